// One whole assessment of the map by the computer player on the sample campaign "Europe 1939", as its turn
// driver makes it nine times a turn: the power maps and ranked units, the tactical land, air and naval maps
// (a range flood or the air reach searches for every cell the side to move holds or stands on), and the
// threatened towns and ports. Each stage is also timed alone. Beside the time, each benchmark reports the heap
// allocations of one call (allocs_per_call), counted by the replaced global operator new of this program.
#include "bench_maps.h"

#include "fixtures/computer_assessment.h"

namespace qvk {
namespace {

void BM_WholeAssessment(benchmark::State& state)
{
    measure(state, [](Game& game) { fixtures::assess(game); });
}
BENCHMARK(BM_WholeAssessment)->Arg(1)->Unit(benchmark::kMillisecond);

// A stage on a game whose earlier stages have been made once.
template <class Stage>
void measure_stage(benchmark::State& state, Stage&& stage)
{
    measure(state, [&, first = true](Game& game) mutable {
        if (first) fixtures::assess(game);
        first = false;
        stage(game);
    });
}

void BM_PowerMapsAndRankedUnits(benchmark::State& state)
{
    measure_stage(state, [](Game& game) { fixtures::assess_power(game); });
}
BENCHMARK(BM_PowerMapsAndRankedUnits)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TacticalLandMaps(benchmark::State& state)
{
    measure_stage(state, [](Game& game) { game.calculate_tactical_land_maps(); });
}
BENCHMARK(BM_TacticalLandMaps)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TacticalAirMaps(benchmark::State& state)
{
    measure_stage(state, [](Game& game) { game.calculate_tactical_air_maps(); });
}
BENCHMARK(BM_TacticalAirMaps)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TacticalNavalMaps(benchmark::State& state)
{
    measure_stage(state, [](Game& game) { game.calculate_tactical_naval_maps(); });
}
BENCHMARK(BM_TacticalNavalMaps)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ThreatenedPlaces(benchmark::State& state)
{
    measure_stage(state, [](Game& game) { fixtures::assess_threatened_places(game); });
}
BENCHMARK(BM_ThreatenedPlaces)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qvk
