// The land and naval connection maps, the land areas of the countries at war, the land and naval distance
// floods (across the largest continent and the largest sea) and the map control recomputation, on a generated 256 x 128 map of continents,
// islands and seas, and on the sample campaign "Europe 1939" when the build has written it into build/data.
// Beside the time, each benchmark reports the heap allocations of one call (allocs_per_call), counted by the
// replaced global operator new of this program, and the time per cell of the map (of the area flooded, for the
// distance floods).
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

// The number of the area of `areas` with the most cells, and its first cell column by column.
struct LargestArea {
    int32_t number = 0;
    size_t cells = 0;
    MapPosition first;
};
LargestArea largest_area(const Map<int32_t>& areas)
{
    std::vector<size_t> size;
    for (int32_t area : areas.cells()) {
        if (area <= 0) continue;
        if (area >= int32_t(size.size())) size.resize(size_t(area) + 1);
        ++size[size_t(area)];
    }
    LargestArea largest;
    for (size_t a = 1; a < size.size(); ++a)
        if (size[a] > largest.cells) largest = {int32_t(a), size[a], {}};
    for (int x = 0; x < areas.width(); ++x)
        for (int y = 0; y < areas.height(); ++y)
            if (areas.item(x, y) == largest.number) {
                largest.first = MapPosition(x, y);
                return largest;
            }
    return largest;
}

// A distance flood over the largest area of the connection map the game keeps, flooded whole: the distance to
// a cell outside it. The time is given per cell of that area.
template <class Flood>
void measure_area_flood(benchmark::State& state, const Map<int32_t> Game::*areas, Flood&& flood)
{
    LargestArea area;
    MapPosition outside;
    measure(state, [&](Game& game) {
        if (area.cells == 0) {
            area = largest_area(game.*areas);
            const auto& cells = (game.*areas).cells();
            const size_t index = size_t(
                std::find_if(cells.begin(), cells.end(), [&](int32_t a) { return a != area.number; }) - cells.begin());
            outside = MapPosition(int32_t(index % size_t(game.map_width)), int32_t(index / size_t(game.map_width)));
        }
        benchmark::DoNotOptimize(flood(game, area.first, outside));
    });
    report_time_per_cell(state, area.cells);
}

void BM_LandFlood(benchmark::State& state)
{
    measure_area_flood(state, &Game::land_connection_map, [](Game& game, MapPosition start, MapPosition outside) {
        return game.calculate_land_distance(start, outside, true, false);
    });
}
BENCHMARK(BM_LandFlood)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_NavalFlood(benchmark::State& state)
{
    measure_area_flood(state, &Game::naval_connection_map, [](Game& game, MapPosition start, MapPosition outside) {
        return game.calculate_naval_distance(start, outside);
    });
}
BENCHMARK(BM_NavalFlood)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MapControl(benchmark::State& state)
{
    measure_whole_map(state, [](Game& game) { game.calculate_and_clean_map_control(); });
}
BENCHMARK(BM_MapControl)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qvk
