// The resident memory of the game screen of the sample campaign, against the headless game of the same
// campaign in the same run (the counter "ratio_to_headless"). Each is set up in a child process of its own,
// which reports its resident and peak resident memory once everything is made and the screen drawn once.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "child_measure.h"
#include "fixtures/game_screen.h"

namespace qvk {
namespace {

struct Resident {
    double now_mb = 0;
    double peak_mb = 0;
};

// Runs `make` in a child process and returns the child's resident memory after it, with everything `make`
// made still held; none (zeros) when the child fails.
Resident resident_after(const std::function<void()>& make)
{
    return bench::measured_in_child<Resident>([&] {
        make();
        return Resident{bench::status_kb("VmRSS:") / 1024, bench::status_kb("VmHWM:") / 1024};
    });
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
