// The nearest enemy land unit to every cell of the sample campaign "Europe 1939", among the positions of all
// its units, by straight distance: the walk of the nearest-unit queries and the callback it is handed for the
// route. Beside the time, the heap allocations of one pass over the map (allocs_per_call), counted by the
// replaced global operator new of this program.
#include "bench_maps.h"

#include <functional>

#include "support/country_ids.h"
#include "support/function_ref.h"

namespace qvk {
namespace {

void BM_NearestEnemyLandUnitOfEveryCell(benchmark::State& state)
{
    auto game = game_on(int(state.range(0)));
    const PositionList candidates = game ? game->unit_position_list() : PositionList{};
    measure_on(state, std::move(game), [&](Game& game) {
        int found = 0;
        for (int32_t x = 0; x < game.map_width; ++x)
            for (int32_t y = 0; y < game.map_height; ++y)
                found += game.calculate_nearest_land_unit_position(
                             MapPosition(x, y), CountryIdConstants::germany, candidates,
                             {.enemy = true, .straight_distance = true, .terrain_costs = true}, 10) != nullptr;
        benchmark::DoNotOptimize(found);
    });
}
BENCHMARK(BM_NearestEnemyLandUnitOfEveryCell)->Arg(1)->Unit(benchmark::kMillisecond);

// The callback alone, made once a query as the nearest-unit queries make it: the land query's route captures
// the rules object and two of its arguments. As a std::function that is one heap object a query; as a
// FunctionRef none.
template <class Callback>
void route_callback(benchmark::State& state)
{
    bool terrain_costs = true, allow_neutral_tiles = false;
    const MapPosition from(3, 4), to(9, 2);
    auto walk = [](Callback route, const MapPosition& a, const MapPosition& b) { return route(a, b); };
    const long long before = allocations.load();
    for (auto _ : state) {
        const float distance = walk(
            [&](const MapPosition& a, const MapPosition& b) {
                return float(std::abs(a.x - b.x) + std::abs(a.y - b.y)) + (terrain_costs ? 1.0f : 0.0f) +
                       (allow_neutral_tiles ? 1.0f : 0.0f) + float(state.iterations() & 1);
            },
            from, to);
        benchmark::DoNotOptimize(distance);
    }
    state.counters["allocs_per_call"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
}
void BM_RouteCallbackAsStdFunction(benchmark::State& state)
{
    route_callback<const std::function<float(const MapPosition&, const MapPosition&)>&>(state);
}
BENCHMARK(BM_RouteCallbackAsStdFunction);
void BM_RouteCallbackAsFunctionRef(benchmark::State& state)
{
    route_callback<FunctionRef<float(const MapPosition&, const MapPosition&)>>(state);
}
BENCHMARK(BM_RouteCallbackAsFunctionRef);

} // namespace
} // namespace qvk
