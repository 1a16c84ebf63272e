// The operate list of a land unit (and of an air unit, which also sweeps the whole map for places of its side)
// on the sample campaign "Europe 1939" and on a generated 256 x 128 map, plain (0) and with tile costs,
// terrain, roads, rivers, resources and units (2). On "Europe 1939" the unit is the land unit of a major power
// whose flood takes the most cells; on the generated maps a corps of the ground's owner on a city of its own,
// at the land cell nearest the middle of the map that a major power owns and holds. With the heap allocations
// per call and the time per cell the connection flood takes. The list is read where the rules object keeps it,
// as a caller that reads it at once does. The rules object keeps its work storage from call to call, and each
// map's game is made once: the benchmark library's repeated runs measure calls on the same game, as the computer
// player makes them.
#include "bench_maps.h"
#include "fixtures/operate_by_step_tests.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

#include <array>

namespace qvk {
namespace {

using R = ResourceIdConstants;
using U = UnitIdConstants;

bool on_the_ground(const Unit& unit)
{
    return unit.type_id == Kind::land && (unit.id <= U::tank_group || unit.id == U::partisans);
}

// The land unit of a major power whose connection flood takes the most cells, the first of them column by
// column.
MapPosition widest_operator(const Game& game)
{
    MapPosition best(-1, -1);
    size_t most = 0;
    for (int x = 0; x < game.map_width; ++x)
        for (int y = 0; y < game.map_height; ++y) {
            const Unit* unit = game.campaign->unit_map.item(x, y).get();
            if (!unit || !on_the_ground(*unit) || !is_major_country_id(unit->country_id)) continue;
            const size_t cells = fixtures::operate_list_by_step_tests(game, MapPosition(x, y), false).cells_taken;
            if (best.x < 0 || cells > most) {
                best = MapPosition(x, y);
                most = cells;
            }
        }
    return best;
}

// The land cell nearest the middle that a major power owns and holds, with a city of strength 10 and a corps
// of that power (or an air fleet) on it, the power's side to move.
MapPosition unit_in_the_middle(Game& game, int unit_type)
{
    MapPosition best;
    int best_distance = 1 << 30;
    for (int x = 0; x < game.map_width; ++x)
        for (int y = 0; y < game.map_height; ++y) {
            const Tile& tile = game.tile_at(x, y);
            const int distance = std::abs(x - game.map_width / 2) + std::abs(y - game.map_height / 2);
            if (tile.type_id == Kind::land && is_major_country_id(tile.country_id) &&
                tile.control_id == tile.country_id && !game.has_unit(MapPosition(x, y)) && distance < best_distance) {
                best = MapPosition(x, y);
                best_distance = distance;
            }
        }
    Campaign& c = *game.campaign;
    const int owner = game.tile_at(best).country_id;
    auto city = std::make_shared<Resource>();
    city->id = R::city;
    city->strength = 10;
    c.resource_map.put(city, best.x, best.y);
    auto unit = fixtures::unit(*c.country_array.item(owner), unit_type, "Operator");
    unit->control_id = owner;
    game.add_unit(unit, best);
    c.axis_turn = c.country_array.item(owner)->alignment == PoliticalAlignmentConstants::axis;
    return best;
}

// Where the unit of the kind stands on the map the argument names, placed once (air units on the generated
// maps only; on "Europe 1939" both measure its land unit).
MapPosition operator_of(int which, bool air)
{
    static std::array<std::array<MapPosition, 2>, 3> at;
    static std::array<std::array<bool, 2>, 3> chosen{};
    Game* game = kept_game(which);
    if (!chosen[size_t(which)][air] && game) {
        chosen[size_t(which)][air] = true;
        at[size_t(which)][air] =
            which == 1 ? widest_operator(*game) : unit_in_the_middle(*game, air ? U::air_fleet : U::corps);
    }
    return at[size_t(which)][air];
}

void measure_operate_list(benchmark::State& state, bool air)
{
    const int which = int(state.range(0));
    const MapPosition at = operator_of(which, air);
    size_t cells = 0, destinations = 0;
    if (Game* game = kept_game(which)) {
        const fixtures::OperateSteps steps = fixtures::operate_list_by_step_tests(*game, at, false);
        cells = steps.cells_taken;
        destinations = steps.destinations.size();
    }
    measure_on(state, kept_game(which), [&](Game& game) {
        const PositionValueList& list = game.operate_places(at, false);
        benchmark::DoNotOptimize(list.count());
    });
    state.counters["destinations"] = double(destinations);
    report_time_per_cell(state, cells);
}

void BM_LandUnitOperateList(benchmark::State& state) { measure_operate_list(state, false); }
BENCHMARK(BM_LandUnitOperateList)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_AirUnitOperateList(benchmark::State& state) { measure_operate_list(state, true); }
BENCHMARK(BM_AirUnitOperateList)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qvk
