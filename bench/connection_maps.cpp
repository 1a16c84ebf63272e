// The land and naval connection maps, the land areas of the countries at war, a land flood (the distance
// across a continent) and the map control recomputation, on a generated 256 x 128 map of continents,
// islands and seas, and on the sample campaign "Europe 1939" when the build has written it into build/data.
// Beside the time, each benchmark reports the heap allocations of one call (allocs_per_call), counted by the
// replaced global operator new of this program, and the time per cell of the map (of the area flooded, for the
// land flood).
#include "bench_maps.h"

#include <algorithm>

namespace qvk {
namespace {

// measure() of a call over the whole map, with its time per cell of the map.
template <class Call>
void measure_whole_map(benchmark::State& state, Call&& call)
{
    size_t cells = 0;
    measure(state, [&](Game& game) {
        call(game);
        cells = size_t(game.map_width) * size_t(game.map_height);
    });
    report_time_per_cell(state, cells);
}

void BM_LandConnectionMap(benchmark::State& state)
{
    measure_whole_map(state, [](Game& game) { game.calculate_land_connection_map(false); });
}
BENCHMARK(BM_LandConnectionMap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LandConnectionMapWithNeutralTerritory(benchmark::State& state)
{
    measure_whole_map(state, [](Game& game) { game.calculate_land_connection_map(true); });
}
BENCHMARK(BM_LandConnectionMapWithNeutralTerritory)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LandConnectionMapOfCountriesAtWar(benchmark::State& state)
{
    measure_whole_map(state, [](Game& game) { game.calculate_land_connection_map_special(); });
}
BENCHMARK(BM_LandConnectionMapOfCountriesAtWar)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_NavalConnectionMap(benchmark::State& state)
{
    measure_whole_map(state, [](Game& game) { game.calculate_naval_connection_map(true); });
}
BENCHMARK(BM_NavalConnectionMap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The largest land area flooded whole: the distance to a cell it cannot reach.
void BM_LandFlood(benchmark::State& state)
{
    MapPosition start, unreachable;
    size_t area_cells = 0;
    measure(state, [&](Game& game) {
        if (start.x == 0) {
            // The first cell of the largest land area, and a cell of the sea.
            const int largest = largest_land_area(game);
            for (int x = 0; x < game.map_width && start.x == 0; ++x)
                for (int y = 0; y < game.map_height; ++y)
                    if (game.land_connection_map.item(x, y) == largest) {
                        start = MapPosition(x, y);
                        break;
                    }
        }
        benchmark::DoNotOptimize(game.calculate_land_distance(start, unreachable, true, false));
        const Map<int32_t>& areas = game.land_connection_map;
        area_cells = size_t(std::count(areas.cells().begin(), areas.cells().end(), areas.item(start.x, start.y)));
    });
    report_time_per_cell(state, area_cells);
}
BENCHMARK(BM_LandFlood)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MapControl(benchmark::State& state)
{
    measure_whole_map(state, [](Game& game) { game.calculate_and_clean_map_control(); });
}
BENCHMARK(BM_MapControl)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qvk
