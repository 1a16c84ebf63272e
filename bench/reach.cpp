// The units within reach, the presence within range and the support around attack goals asked for every cell
// of the sample campaign "Europe 1939", by the plain scan of the whole map (argument 0) and through the index
// of units (argument 1). Beside the time, each benchmark reports the heap allocations of one call
// (allocs_per_call), counted by the replaced global operator new of this program.
#include "bench_maps.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using U = UnitIdConstants;
using Search = PathAndRangeCalculations::UnitSearch;

// Runs `ask(game, cell)` for every cell of the sample campaign in the timed loop, in the form the argument
// names.
template <class Ask>
void every_cell(benchmark::State& state, Ask&& ask)
{
    auto campaign = sample_campaign();
    if (!campaign) {
        state.SkipWithError("the build has not written the sample campaign");
        return;
    }
    auto game = fixtures::game_of(campaign);
    game->unit_search = state.range(0) == 0 ? Search::plain_scan : Search::indexed;
    auto all_cells = [&] {
        for (int x = 0; x < game->map_width; ++x)
            for (int y = 0; y < game->map_height; ++y) ask(*game, MapPosition(x, y));
    };
    all_cells(); // the first pass sizes the kept work storage
    const long long before = allocations.load();
    for (auto _ : state) all_cells();
    state.counters["allocs_per_call"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
    state.SetLabel(state.range(0) == 0 ? "plain scan" : "indexed");
}

// The computer's choice of a destination: enemy land units that could reach or strike the cell.
void BM_EnemyUnitsWithinReach(benchmark::State& state)
{
    every_cell(state, [](Game& game, const MapPosition& p) {
        for (int kind : {U::corps, U::army, U::commando, U::engineers, U::paratroops, U::tank_group, U::partisans})
            benchmark::DoNotOptimize(game.enemy_units_within_range_of_position(1, p, kind, 1.0f, true, true));
    });
}
BENCHMARK(BM_EnemyUnitsWithinReach)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FriendlyAndEnemyUnitPositionsWithinReach(benchmark::State& state)
{
    every_cell(state, [](Game& game, const MapPosition& p) {
        benchmark::DoNotOptimize(game.friendly_unit_position_within_range_of_position(p, U::corps, 1.0f, true, false));
        benchmark::DoNotOptimize(game.enemy_unit_position_within_range_of_position(p, U::sub, 1.0f, true, false));
    });
}
BENCHMARK(BM_FriendlyAndEnemyUnitPositionsWithinReach)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PresenceWithinRange(benchmark::State& state)
{
    every_cell(state, [](Game& game, const MapPosition& p) {
        const TypeId kind = game.tile_at(p).type_id;
        benchmark::DoNotOptimize(game.any_axis_units_within_range_of_position(3, p, kind, 5));
        benchmark::DoNotOptimize(game.any_allied_units_within_range_of_position(1, p, kind, 3));
        benchmark::DoNotOptimize(game.any_country_units_within_range_of_position(1, p, kind, 4, C::germany));
    });
}
BENCHMARK(BM_PresenceWithinRange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The computer's attack plans: support around a goal on every cell, and for an attacker north of it.
void BM_SupportAroundGoals(benchmark::State& state)
{
    every_cell(state, [](Game& game, const MapPosition& p) {
        benchmark::DoNotOptimize(game.friendly_units_within_range_of_offensive_goal_position(p));
        if (p.y > 0)
            benchmark::DoNotOptimize(
                game.friendly_units_within_range_of_current_attack_position(MapPosition(p.x, p.y - 1), p));
    });
}
BENCHMARK(BM_SupportAroundGoals)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qvk
