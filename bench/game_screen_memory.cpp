// The resident memory of the game screen of the sample campaign, against the headless game of the same
// campaign in the same run (the counter "ratio_to_headless"). Each is set up in a child process of its own,
// which reports its resident and peak resident memory once everything is made and the screen drawn once.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "fixtures/game_screen.h"

namespace qvk {
namespace {

struct Resident {
    double now_mb = 0;
    double peak_mb = 0;
};

// The kilobytes of a line of /proc/self/status ("VmRSS:", "VmHWM:").
double status_kb(const char* key)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    double kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, key, std::strlen(key)) == 0) kb = std::atof(line + std::strlen(key));
    std::fclose(status);
    return kb;
}

// Runs `make` in a child process and returns the child's resident memory after it, with everything `make`
// made still held; none (zeros) when the child fails.
Resident resident_after(const std::function<void()>& make)
{
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        Resident r;
        try {
            make();
            r = {status_kb("VmRSS:") / 1024, status_kb("VmHWM:") / 1024};
        } catch (...) {}
        [[maybe_unused]] const auto written = write(channel[1], &r, sizeof r);
        _exit(0);
    }
    close(channel[1]);
    Resident r;
    if (child < 0 || read(channel[0], &r, sizeof r) != sizeof r) r = {};
    close(channel[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return r;
}

// The held objects outlive the measurement: the child ends without freeing them.
Resident headless_game()
{
    return resident_after([] {
        auto campaign = fixtures::sample_campaign();
        if (!campaign) throw std::runtime_error("no sample campaign");
        new std::shared_ptr<Game>(fixtures::game_of(campaign));
    });
}

Resident game_screen(int32_t width, int32_t height)
{
    return resident_after([=] {
        auto* window = new GameDrawWindow(fixtures::sample_data_folder());
        fixtures::set_up_game_screen(*window, width, height);
        window->center_map_on_map_position(MapPosition(50, 29), false);
        window->draw_map_layers_on_map_surface();
        window->draw_reset_buffer_dc();
        window->draw_client_buffer_to_screen();
    });
}

void BM_GameScreenResidentMemory(benchmark::State& state)
{
    const int32_t width = int32_t(state.range(0)), height = int32_t(state.range(1));
    Resident headless, screen;
    for (auto _ : state) {
        headless = headless_game();
        screen = game_screen(width, height);
    }
    if (headless.now_mb <= 0 || screen.now_mb <= 0)
        return state.SkipWithError("the game or its screen could not be set up (is the sample data written?)");
    state.counters["rss_MB"] = screen.now_mb;
    state.counters["peak_MB"] = screen.peak_mb;
    state.counters["headless_rss_MB"] = headless.now_mb;
    state.counters["ratio_to_headless"] = screen.now_mb / headless.now_mb;
}
BENCHMARK(BM_GameScreenResidentMemory)
    ->Args({1024, 768})
    ->Args({1600, 1200})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qvk
