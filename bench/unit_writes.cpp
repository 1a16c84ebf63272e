// A unit's moves on the generated 256 x 128 map with units (map 2), through the rules object's one writer of
// the unit map, which keeps the index of units by type and the count of the units around each cell in step
// with it: with the index kept only (second argument 0) and with the count kept too (1). One call is a move
// there and back: four writes of a cell. Beside the time, the heap allocations of one call (allocs_per_call),
// counted by the replaced global operator new of this program.
#include "bench_maps.h"

namespace qvk {
namespace {

// The first unit, scanning the rows from the map's middle, with an empty cell beside it (its north east).
bool unit_beside_an_empty_cell(const Game& game, MapPosition& from, MapPosition& to)
{
    const Map<std::shared_ptr<Unit>>& units = game.campaign->unit_map;
    for (int32_t y = units.height() / 2; y < units.height() - 2; ++y) {
        for (int32_t x = 2; x < units.width() - 2; ++x) {
            const NeighbourOffset step = neighbour_offset(x, 1);
            if (units.item(x, y) && !units.item(x + step.dx, y + step.dy)) {
                from = MapPosition(x, y);
                to = MapPosition(x + step.dx, y + step.dy);
                return true;
            }
        }
    }
    return false;
}

void BM_UnitMoveThereAndBack(benchmark::State& state)
{
    Game* game = kept_game(int(state.range(0)));
    MapPosition from, to;
    if (!unit_beside_an_empty_cell(*game, from, to)) {
        state.SkipWithError("no unit with an empty cell beside it");
        return;
    }
    // A write past the rules object makes both kept facts again at their next use; only those asked for are kept.
    game->campaign->unit_map.write(from.x, from.y);
    game->units_by_type();
    if (state.range(1) == 1) game->units_around();
    const std::shared_ptr<Unit> unit = game->campaign->unit_map.item(from.x, from.y);
    measure_on(state, game, [&](Game& game) {
        game.remove_unit(from);
        game.add_unit(unit, to);
        game.remove_unit(to);
        game.add_unit(unit, from);
    });
}
BENCHMARK(BM_UnitMoveThereAndBack)->Args({2, 0})->Args({2, 1})->Unit(benchmark::kNanosecond);

} // namespace
} // namespace qvk
