// The whole-map supply and fog-of-war recomputation of the side to move, on the sample campaign "Europe 1939"
// (argument 1) and on a generated 256 x 128 map (argument 0) given a city on every ninth land cell and a unit
// of the cell's controller on every twenty-third. Beside the time, each benchmark reports the heap
// allocations of one call (allocs_per_call), counted by the replaced global operator new of this program.
// The computer's fog after one move is measured against the whole rebuild in the same run
// (ratio_to_rebuild).
#include <chrono>
#include <optional>

#include "bench_maps.h"
#include "rules/fog/computer_fog_remade.h"
#include "rules/supply/unit_supply_calculations.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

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
    measure_peopled(state,
                    [](Game& game) { UnitSupplyCalculations(game).calculate_map_supply(game.campaign->axis_turn); });
}
BENCHMARK(BM_MapSupply)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UnitSupplyOfTheSideToMove(benchmark::State& state)
{
    measure_peopled(state,
                    [](Game& game) { UnitSupplyCalculations(game).calculate_unit_supply(game.campaign->axis_turn); });
}
BENCHMARK(BM_UnitSupplyOfTheSideToMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Both maps marked whole: the computer's on a fresh map, since a remade one marks only what changed.
void BM_FogOfWar(benchmark::State& state)
{
    measure_peopled(state, [](Game& game) {
        game.calculate_fog_of_war(true);
        game.campaign->ai_fog_of_war_map = Map<Fog>(game.map_width, game.map_height);
        game.calculate_ai_fog_of_war(false);
    });
}
BENCHMARK(BM_FogOfWar)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A land unit of the side to move and an empty land cell next to it, the first found column by column.
std::optional<std::pair<MapPosition, MapPosition>> unit_and_free_neighbour(Game& game)
{
    for (int32_t x = 3; x < game.map_width - 3; ++x)
        for (int32_t y = 2; y < game.map_height - 2; ++y) {
            const Unit* unit = game.campaign->unit_map.item(x, y).get();
            if (!unit || unit->type_id != Kind::land || !game.friendly_unit(*unit)) continue;
            for (int direction = 0; direction < 8; ++direction) {
                const NeighbourOffset step = neighbour_offset(x, direction);
                const MapPosition to(x + step.dx, y + step.dy);
                if (!game.has_unit(to) && game.tile_at(to).type_id == Kind::land)
                    return std::pair{MapPosition(x, y), to};
            }
        }
    return std::nullopt;
}

// The computer's fog after one of its units steps to a neighbouring cell and back, as the replay of its turn
// remakes it: the cells around the step marked again, against the whole rebuild (every cell marked on a
// fresh map) after the same step.
void BM_ComputerFogAfterAMove(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    auto game = game_on(int(state.range(0)));
    if (!game) return state.SkipWithError("the build has not written the sample campaign");
    const auto move = unit_and_free_neighbour(*game);
    if (!move) return state.SkipWithError("no unit of the side to move can step");
    game->calculate_ai_fog_of_war(true);
    MapPosition from = move->first, to = move->second;
    double updating = 0, rebuilding = 0;
    size_t marked = 0;
    for (auto _ : state) {
        std::shared_ptr<Unit> unit = game->campaign->unit_map.item(from.x, from.y);
        game->remove_unit(from);
        game->add_unit(unit, to);
        std::swap(from, to);
        Map<Fog>& fog = game->campaign->ai_fog_of_war_map;
        const auto start = Clock::now();
        game->calculate_ai_fog_of_war(true);
        const auto updated = Clock::now();
        marked += last_computer_fog_remade().cells_marked;
        fog = Map<Fog>(fog.width(), fog.height()); // the rebuild's fresh map, timed with it
        game->calculate_ai_fog_of_war(false);
        const auto rebuilt = Clock::now();
        updating += std::chrono::duration<double>(updated - start).count();
        rebuilding += std::chrono::duration<double>(rebuilt - updated).count();
    }
    state.counters["update_us"] = updating / double(state.iterations()) * 1e6;
    state.counters["rebuild_us"] = rebuilding / double(state.iterations()) * 1e6;
    state.counters["ratio_to_rebuild"] = updating / rebuilding;
    state.counters["cells_marked"] = double(marked) / double(state.iterations());
    state.counters["map_cells"] = double(last_computer_fog_remade().map_cells);
    state.SetLabel(map_label(state.range(0)));
}
BENCHMARK(BM_ComputerFogAfterAMove)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qvk
