// The whole sample campaign "Europe 1939" played by the computer on both sides, headless, with real combat
// and the test clock, through the game's own turn loop (the self-play of tools/autoplay): the time of the
// whole game, and of one side-turn, mean and longest (side_turn_mean_s, side_turn_max_s), the mean of each
// side's (axis_side_turn_mean_s, allies_side_turn_mean_s), with the number of side-turns played. A game that logs a failure is reported as an error.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>

#include "fixtures/build_folders.h"
#include "self_play.h"

namespace qvk {
namespace {

void BM_WholeSelfPlayedGame(benchmark::State& state)
{
    autoplay::SelfPlaySettings settings;
    settings.data_folder = std::filesystem::path(fixtures::build_folder()) / "data";
    settings.side_turn_limit = int32_t(state.range(0));
    double mean = 0.0, longest = 0.0, side_turns = 0.0;
    std::array<double, 2> side_seconds{}, side_counts{};
    for (auto _ : state) {
        const autoplay::SelfPlaySummary summary = autoplay::play_whole_game(settings);
        if (summary.side_turns.empty() || !summary.failures.empty()) {
            state.SkipWithError(summary.side_turns.empty() ? "the game did not start"
                                                           : summary.failures.front().c_str());
            return;
        }
        mean += summary.mean_side_turn_seconds();
        longest = std::max(longest, summary.max_side_turn_seconds());
        side_turns += double(summary.side_turns.size());
        for (const autoplay::SideTurn& turn : summary.side_turns) {
            side_seconds[turn.axis ? 0 : 1] += turn.seconds;
            side_counts[turn.axis ? 0 : 1] += 1;
        }
    }
    const double runs = double(state.iterations());
    state.counters["side_turn_mean_s"] = mean / runs;
    state.counters["side_turn_max_s"] = longest;
    state.counters["side_turns"] = side_turns / runs;
    state.counters["axis_side_turn_mean_s"] = side_counts[0] > 0 ? side_seconds[0] / side_counts[0] : 0.0;
    state.counters["allies_side_turn_mean_s"] = side_counts[1] > 0 ? side_seconds[1] / side_counts[1] : 0.0;
}
// 0: to the end of the game; 6: the first six side-turns only (the test suite's brief run: the whole game
// is played in full by its own test).
BENCHMARK(BM_WholeSelfPlayedGame)->Arg(0)->Arg(6)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace qvk
