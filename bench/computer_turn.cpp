// One whole computer turn on the sample campaign "Europe 1939": the side to move played by the computer,
// every assessment, plan step and pass in its order, with every move recorded and played at once (quickly,
// as a fast replay). Each iteration plays the same opening turn on a fresh copy of the game, made outside the
// timing; the clock is a test clock, so the pauses take no time. Beside the time, the heap allocations of one
// computer turn (allocs_per_call).
#include "bench_maps.h"
#include "platform/clock.h"
#include "support/stored_graph.h"
#include "window/game_window.h"

namespace qvk {
namespace {

void BM_WholeComputerTurn(benchmark::State& state)
{
    auto campaign = sample_campaign();
    if (!campaign) {
        state.SkipWithError("the build has not written the sample campaign");
        return;
    }
    clock::ScopedTestClock test_clock;
    GameWindow window;
    long long allocated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.set_game(fixtures::game_of(deep_copy(*campaign), fixtures::sample_data_folder()));
        Options& options = *window.game->options;
        options.set_ai(true);
        options.set_axis_ai(window.game->campaign->axis_turn);
        window.ai_turn = window.playing_replay = window.debug_animation = true;
        const long long before = allocations.load();
        state.ResumeTiming();
        window.animate_and_handle_artificial_intelligence();
        state.PauseTiming();
        allocated += allocations.load() - before;
        state.ResumeTiming();
    }
    state.counters["allocs_per_call"] = benchmark::Counter(double(allocated) / double(state.iterations()));
}
BENCHMARK(BM_WholeComputerTurn)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qvk
