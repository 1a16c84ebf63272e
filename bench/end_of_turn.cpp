// One whole end of turn on the sample campaign "Europe 1939", between two people (no computer player): the
// closing of the turn (date, weather, politics, diplomacy, research, income), the turn passed to the other
// side and its start-of-turn calculations (resource strength, supply, morale, fog of war). Each iteration
// ends one turn, so the sides alternate; the clock is a test clock, so the waits of the sequence take no
// time. The window writes its splashes down instead of showing them (there is no main window to show them
// in). Beside the time, the heap allocations of one end of turn (allocs_per_call).
#include "bench_maps.h"
#include "fixtures/recording_windows.h"
#include "platform/clock.h"

namespace qvk {
namespace {

void BM_WholeEndOfTurn(benchmark::State& state)
{
    auto campaign = sample_campaign();
    if (!campaign) {
        state.SkipWithError("the build has not written the sample campaign");
        return;
    }
    clock::ScopedTestClock test_clock;
    fixtures::RecordingWindow window;
    window.set_game(fixtures::game_of(campaign, fixtures::sample_data_folder()));
    window.game->options->set_diplomacy(true);
    window.game->options->set_research(true);
    window.handle_end_turn(); // the first end of turn sizes the kept work storage
    const long long before = allocations.load();
    for (auto _ : state) {
        window.handle_end_turn();
        window.calls.clear();
    }
    state.counters["allocs_per_call"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
}
BENCHMARK(BM_WholeEndOfTurn)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qvk
