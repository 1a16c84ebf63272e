// One whole economy phase of both sides on the sample campaign "Europe 1939", as the end of a turn runs it:
// the collection of the side that has played, the weather, the resource strength of both sides and the
// statistics the reports count. The campaign is the file the build writes into build/data. The window writes
// its splashes down instead of showing them (there is no main window to show them in), and the clock is a
// test clock, so the pauses after them take no time.
#include <benchmark/benchmark.h>

#include "fixtures/recording_windows.h"
#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "platform/clock.h"
#include "rules/turn/mpp_collection.h"
#include "rules/turn/weather.h"

namespace qvk {
namespace {

void BM_EconomyPhaseOfBothSides(benchmark::State& state)
{
    auto campaign = fixtures::sample_campaign();
    if (!campaign) {
        state.SkipWithError("no sample campaign in build/data");
        return;
    }
    clock::ScopedTestClock test_clock;
    fixtures::RecordingWindow window;
    window.set_game(fixtures::game_of(campaign, fixtures::sample_data_folder()));
    Game& game = *window.game;
    for (auto _ : state) {
        for (bool axis : {true, false}) {
            campaign->axis_turn = axis;
            handle_mpp_collection(*window.game, window);
            handle_weather(*window.game, window.debug_logging(),
                           [&](std::string_view key) { return window.window_text(key); });
            game.calculate_axis_resource_strength();
            game.calculate_allied_resource_strength();
            game.calculate_number_of_axis_resources();
            game.calculate_number_of_allied_resources();
            game.calculate_axis_military_strength();
            game.calculate_allied_military_strength();
        }
        window.calls.clear();
    }
}
BENCHMARK(BM_EconomyPhaseOfBothSides)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qvk
