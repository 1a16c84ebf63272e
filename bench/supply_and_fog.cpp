// The whole-map supply and fog-of-war recomputation of the side to move, on the sample campaign "Europe 1939"
// (argument 1) and on a generated 256 x 128 map (argument 0) given a city on every ninth land cell and a unit
// of the cell's controller on every twenty-third. Beside the time, each benchmark reports the heap
// allocations of one call (allocs_per_call), counted by the replaced global operator new of this program.
#include "bench_maps.h"

namespace qvk {
namespace {

using U = UnitIdConstants;

// The generated map gets its cities and units; the sample campaign keeps its own.
std::unique_ptr<Game> peopled_game(int which)
{
    auto game = game_on(which);
    if (!game || which != 0) return game;
    Campaign& campaign = *game->campaign;
    int land = 0;
    for (int x = 1; x < game->map_width - 1; ++x) {
        for (int y = 1; y < game->map_height - 1; ++y) {
            const Tile& tile = game->tile_at(x, y);
            if (tile.type_id == Kind::water || !is_major_country_id(tile.control_id)) continue;
            ++land;
            if (land % 9 == 0) {
                auto city = std::make_shared<Resource>();
                city->id = ResourceIdConstants::city;
                city->type_id = tile.type_id;
                city->strength = 8;
                campaign.resource_map.put(city, x, y);
            } else if (land % 23 == 0) {
                const Country& owner = *campaign.country_array.item(tile.control_id);
                auto unit = fixtures::unit(owner, land % 5 == 0 ? U::hq : U::corps, "Unit");
                unit->control_id = tile.control_id;
                game->add_unit(unit, MapPosition(x, y));
            }
        }
    }
    return game;
}

template <class Call>
void measure_peopled(benchmark::State& state, Call&& call)
{
    measure_on(state, peopled_game(int(state.range(0))), call);
}

void BM_MapSupply(benchmark::State& state)
{
    measure_peopled(state, [](Game& game) { game.calculate_map_supply(game.campaign->axis_turn); });
}
BENCHMARK(BM_MapSupply)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UnitSupplyOfTheSideToMove(benchmark::State& state)
{
    measure_peopled(state, [](Game& game) { game.calculate_unit_supply(game.campaign->axis_turn); });
}
BENCHMARK(BM_UnitSupplyOfTheSideToMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FogOfWar(benchmark::State& state)
{
    measure_peopled(state, [](Game& game) {
        game.calculate_fog_of_war(true);
        game.calculate_ai_fog_of_war(true);
    });
}
BENCHMARK(BM_FogOfWar)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qvk
