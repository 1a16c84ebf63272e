// The resident memory of the real program on the game screen, as a player runs it: qvkgame started on an X
// server of its own (Xvfb, 1024 x 768) in a copy of the sample data folder with the settings it ships, taken
// from the splash screens through the main menu's New Game, the campaign, the Axis and the options to the map
// of the first turn by the mouse and the keys, at the player's pace (no test clock). Counters: "rss_mb" on
// the game screen, "peak_mb" there, "main_menu_rss_mb" before the game, and the headless game of the same
// campaign in a child of this process ("headless_rss_mb") to compare.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "child_measure.h"
#include "fixtures/build_folders.h"
#include "fixtures/game_screen.h"
#include "fixtures/x_input.h"

namespace qvk {
namespace {

constexpr int screen_width = 1024, screen_height = 768;

struct Resident {
    double now_mb = 0;
    double peak_mb = 0;
};

Resident resident_of(const std::string& process)
{
    return {bench::status_kb("VmRSS:", process) / 1024, bench::status_kb("VmHWM:", process) / 1024};
}

// The held objects outlive the measurement: the child ends without freeing them.
Resident headless_game()
{
    return bench::measured_in_child<Resident>([] {
        auto campaign = fixtures::sample_campaign();
        if (!campaign) throw std::runtime_error("no sample campaign");
        new std::shared_ptr<Game>(fixtures::game_of(campaign));
        return resident_of("self");
    });
}

// A child process of the program with its environment; answers its id.
pid_t start(const std::string& folder, const std::vector<std::string>& arguments,
            const std::vector<std::pair<std::string, std::string>>& environment, int keep_fd = -1)
{
    const pid_t child = fork();
    if (child != 0) return child;
    if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    // Quiet: the server's and the program's lines are not the benchmark's.
    if (FILE* null = std::fopen("/dev/null", "w")) {
        dup2(fileno(null), 1);
        dup2(fileno(null), 2);
    }
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keep_fd) ::close(fd);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

void stop(pid_t process)
{
    if (process <= 0) return;
    kill(process, SIGTERM);
    for (int i = 0; i < 50 && waitpid(process, nullptr, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

// An X server on a display number it chooses itself; answers its process and display name.
std::pair<pid_t, std::string> start_x_server()
{
    int channel[2];
    if (pipe(channel) != 0) return {-1, ""};
    const pid_t server =
        start("",
              {"Xvfb", "-displayfd", std::to_string(channel[1]), "-screen", "0",
               std::to_string(screen_width) + "x" + std::to_string(screen_height) + "x24", "-nolisten", "tcp"},
              {}, channel[1]);
    ::close(channel[1]);
    std::string number;
    char c = 0;
    while (read(channel[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(channel[0]);
    if (number.empty()) {
        stop(server);
        return {-1, ""};
    }
    return {server, ":" + number};
}

// The width and height a picture's header gives.
std::pair<int, int> picture_size(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    char header[26] = {};
    in.read(header, sizeof header);
    int32_t w = 0, h = 0;
    std::memcpy(&w, header + 18, 4);
    std::memcpy(&h, header + 22, 4);
    return {w, h < 0 ? -h : h};
}

void wait_seconds(double seconds) { std::this_thread::sleep_for(std::chrono::milliseconds(int(seconds * 1000))); }

// Waits until the program's resident memory has held for two seconds (at most a minute).
void wait_for_steady(pid_t game)
{
    double last = -1;
    int steady = 0;
    for (int i = 0; i < 120 && steady < 4; ++i) {
        wait_seconds(0.5);
        const double now = bench::status_kb("VmRSS:", std::to_string(game));
        steady = now == last ? steady + 1 : 0;
        last = now;
    }
}

struct Played {
    Resident main_menu, game_screen;
};

Played played_to_the_game_screen()
{
    Played played;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qvk_memory_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::copy(std::filesystem::path(fixtures::build_folder()) / "data", folder,
                          std::filesystem::copy_options::recursive);
    const auto [server, display] = start_x_server();
    testing::X input;
    if (server > 0 && input.load(display.c_str())) {
        const pid_t game = start(folder.string(), {std::string(fixtures::build_folder()) + "/bin/qvkgame"},
                                 {{"DISPLAY", display}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}});
        const std::string id = std::to_string(game);
        // The splash screens: a key, then a click.
        wait_seconds(4);
        input.key(XK_space);
        wait_seconds(0.5);
        input.click(screen_width / 2, screen_height / 2);
        wait_for_steady(game);
        played.main_menu = resident_of(id);
        // New Game, the campaign's button, the Axis, Enter on the options as they stand.
        const auto [mw, mh] = picture_size(folder / "Interface/main_screen.bmp");
        input.click(screen_width / 2 - mw / 2 + 150, screen_height / 2 - mh / 2 + 230);
        wait_seconds(3);
        const auto [cw, ch] = picture_size(folder / "Interface/select_campaign_dialog.bmp");
        input.click(screen_width / 2 - 233, screen_height / 2 + ch / 2 - 68);
        wait_seconds(3);
        const auto [sw, sh] = picture_size(folder / "Interface/choose_side_dialog.bmp");
        input.click(screen_width / 2 - sw / 2 + 140, screen_height / 2 - sh / 2 + 170);
        wait_seconds(2);
        input.key(XK_Return);
        wait_seconds(5);
        wait_for_steady(game);
        played.game_screen = resident_of(id);
        stop(game);
    }
    // Before the server goes: a connection that loses its server ends the process.
    if (input.display) input.close(input.display);
    stop(server);
    std::filesystem::remove_all(folder);
    return played;
}

void BM_GameScreenResidentMemory(benchmark::State& state)
{
    Played played;
    Resident headless;
    for (auto _ : state) {
        headless = headless_game();
        played = played_to_the_game_screen();
    }
    if (headless.now_mb <= 0 || played.game_screen.now_mb <= 0)
        return state.SkipWithError("the program could not be played to its game screen (Xvfb, the sample data?)");
    state.counters["rss_mb"] = played.game_screen.now_mb;
    state.counters["peak_mb"] = played.game_screen.peak_mb;
    state.counters["main_menu_rss_mb"] = played.main_menu.now_mb;
    state.counters["headless_rss_mb"] = headless.now_mb;
}
BENCHMARK(BM_GameScreenResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qvk
