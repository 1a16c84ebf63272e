// The resident memory of the real program on the game screen, as a player runs it: qvkgame started on an X
// server of its own (Xvfb) in a program folder of the sample data with the settings it ships, its window
// the size of the screen, taken from the splash screens through the main menu's New Game, the campaign, the
// Axis and the options to the map of the first turn by the mouse and the keys, at the player's pace, then
// through turns ended by Ctrl+E and Enter on the question, each until the person's next turn opens after the
// computer's. Where turns are played, the game's own waits (the computer's moves shown one by one) pass at
// once, its timers at the player's pace: ten turns take minutes, not an hour. Rows: 1024 x 768 on the first
// turn, 1600 x 1200 after ten turns. Counters: "rss_mb" on the game screen at the end, "peak_mb" there,
// "main_menu_rss_mb" before the game, "first_turn_rss_mb" on the map of the first turn, and the headless game
// of the same campaign in a child of this process ("headless_rss_mb") to compare.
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
#include "shell/program_folder.h"

// Last: the X headers define short macros.
#include "fixtures/x_input.h"

namespace qvk {
namespace {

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
std::pair<pid_t, std::string> start_x_server(int screen_width, int screen_height)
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

// The newest write time of the saved games in the folder: the game writes its autosave as the person's
// turn opens.
std::filesystem::file_time_type last_save(const std::filesystem::path& folder)
{
    auto last = std::filesystem::file_time_type::min();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        last = std::max(last, entry.last_write_time(error));
    return last;
}

// Ctrl+E, Enter on the question, and the computer's turn until the person's next one opens (its autosave
// written and the program's memory steady). The keys go again while the turn's start still holds them
// back; false when no turn opened within ten minutes.
bool end_turn(testing::X& input, pid_t game, const std::filesystem::path& saves)
{
    const auto before = last_save(saves);
    for (int i = 0; i < 1200 && last_save(saves) == before; ++i) {
        if (i % 120 == 0) {
            input.control_key(XK_e);
            wait_seconds(2);
            input.key(XK_Return);
        }
        wait_seconds(0.5);
    }
    if (last_save(saves) == before) return false;
    // The last turn's summaries come and go over the map.
    wait_seconds(5);
    wait_for_steady(game);
    return true;
}

struct Played {
    Resident main_menu, first_turn, last_turn;
    int turns = 0;
};

Played played_on_the_game_screen(int screen_width, int screen_height, int turns)
{
    Played played;
    testing::ProgramFolder folder;
    const std::string w = std::to_string(screen_width), h = std::to_string(screen_height);
    for (const auto& [key, value] : {std::pair{"#WINDOW_WIDTH=", w},
                                     {"#WINDOW_HEIGHT=", h},
                                     {"#ORIGINAL_SCREEN_WIDTH=", w},
                                     {"#ORIGINAL_SCREEN_HEIGHT=", h}})
        folder.set_line("qvk.ini", key, std::string(key) + " " + value);
    const auto [server, display] = start_x_server(screen_width, screen_height);
    testing::X input;
    if (server > 0 && input.load(display.c_str())) {
        std::vector<std::pair<std::string, std::string>> environment = {
            {"DISPLAY", display}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}};
        // The computer's turns without the waits of their shown moves, which take minutes each.
        if (turns > 0) environment.emplace_back("QVK_TEST_CLOCK", "1");
        const pid_t game =
            start(folder.path().string(), {std::string(fixtures::build_folder()) + "/bin/qvkgame"}, environment);
        const std::string id = std::to_string(game);
        // The splash screens: a key, then a click.
        wait_seconds(4);
        input.key(XK_space);
        wait_seconds(0.5);
        input.click(screen_width / 2, screen_height / 2);
        wait_for_steady(game);
        played.main_menu = resident_of(id);
        // New Game, the campaign's button, the Axis, Enter on the options as they stand.
        const auto [mw, mh] = picture_size(folder.path() / "Interface/main_screen.bmp");
        input.click(screen_width / 2 - mw / 2 + 150, screen_height / 2 - mh / 2 + 230);
        wait_seconds(3);
        const auto [cw, ch] = picture_size(folder.path() / "Interface/select_campaign_dialog.bmp");
        input.click(screen_width / 2 - 233, screen_height / 2 + ch / 2 - 68);
        wait_seconds(3);
        const auto [sw, sh] = picture_size(folder.path() / "Interface/choose_side_dialog.bmp");
        input.click(screen_width / 2 - sw / 2 + 140, screen_height / 2 - sh / 2 + 170);
        wait_seconds(2);
        input.key(XK_Return);
        wait_seconds(5);
        wait_for_steady(game);
        played.first_turn = resident_of(id);
        while (played.turns < turns && end_turn(input, game, folder.path() / "Save")) ++played.turns;
        played.last_turn = resident_of(id);
        stop(game);
    }
    // Before the server goes: a connection that loses its server ends the process.
    if (input.display) input.close(input.display);
    stop(server);
    return played;
}

// Arguments: the screen's width and height, and the turns played.
void BM_GameScreenResidentMemory(benchmark::State& state)
{
    const int turns = int(state.range(2));
    Played played;
    Resident headless;
    for (auto _ : state) {
        headless = headless_game();
        played = played_on_the_game_screen(int(state.range(0)), int(state.range(1)), turns);
    }
    if (headless.now_mb <= 0 || played.first_turn.now_mb <= 0)
        return state.SkipWithError("the program could not be played to its game screen (Xvfb, the sample data?)");
    if (played.turns < turns) return state.SkipWithError("a turn ended did not come back to the person");
    state.counters["rss_mb"] = played.last_turn.now_mb;
    state.counters["peak_mb"] = played.last_turn.peak_mb;
    state.counters["main_menu_rss_mb"] = played.main_menu.now_mb;
    state.counters["first_turn_rss_mb"] = played.first_turn.now_mb;
    state.counters["headless_rss_mb"] = headless.now_mb;
}
BENCHMARK(BM_GameScreenResidentMemory)
    ->ArgNames({"width", "height", "turns"})
    ->Args({1024, 768, 0})
    ->Args({1600, 1200, 10})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qvk
