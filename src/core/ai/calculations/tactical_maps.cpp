// The second stage of the computer's assessment: for each cell the side to move holds or stands on, the enemy
// power that could come at it and the own power that could come to its aid, on land, in the air and at sea.
#include <cmath>

#include "ai/calculations/ai_planning_calculations.h"
#include "ai/calculations/assessment_support.h"
#include "model/land_unit.h"
#include "model/unit_kinds.h"
#include "rules/paths/range_flood.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace {

using R = ResourceIdConstants;

// How far the land and naval maps look for units, in movement points.
constexpr int32_t tactical_reach = 5;

} // namespace

// Reads the power stored at `from` and divides it by the rounded distance to `to`, so a unit
// counts for less the farther off it stands. A power of 12 at distance 3 gives 4, and at distance
// 1 it stays 12.
float AiPlanningCalculations::weighted_power(const Map<float>& power_map, const MapPosition& to,
                                             const MapPosition& from) const
{
    const float power = power_map.item(from.x, from.y);
    const float distance = std::round(calculate_distance_between_positions(to, from));
    // Distance 0 would divide by zero. Since rounding comes first, a distance below one half also
    // lands here and keeps the full power.
    return distance == 0.0f ? power : power / distance;
}

// Shared body of the land and naval maps: it floods outward from each cell that `assessed` accepts
// and adds up the units that `counts` accepts. The offensive and defensive power maps are only
// read here, so they must be up to date before the call. `assessed` receives a null unit for an
// empty cell and has to cope with it, while `counts` always gets a real unit.
template <class Assessed, class Counts>
void AiPlanningCalculations::calculate_tactical_surface_maps(Map<float>& threat_map, Map<float>& defence_map,
                                                             TypeId surface, bool ignore_terrain, bool own_cell_defends,
                                                             Assessed&& assessed, Counts&& counts)
{
    // Cells that are not assessed are skipped without a write, so clearing both maps first is what
    // keeps results of an earlier run out of them.
    clear_map(threat_map, map_width, map_height);
    clear_map(defence_map, map_width, map_height);
    for (int32_t x = 0; x < map_width; ++x) {
        for (int32_t y = 0; y < map_height; ++y) {
            const MapPosition p(x, y);
            if (!assessed(p, campaign->unit_map.item(x, y).get())) continue;
            float threat = 0.0f;
            // With own_cell_defends the sum starts from the cell's own defensive power at full
            // weight; otherwise it starts from nothing.
            float defence = own_cell_defends ? defensive_power_map.item(x, y) : 0.0f;
            // An enemy with offensive power 6 two tiles away adds 3 to the threat, and a friend
            // with defensive power 8 four tiles away adds 2 to the defence. A unit that is neither
            // enemy nor friendly adds to neither sum.
            range_flood(assessment_flood_work, p, tactical_reach, surface, ignore_terrain, [&](const MapPosition& q) {
                const Unit* unit = campaign->unit_map.item(q.x, q.y).get();
                if (!unit || !counts(*unit)) return;
                if (enemy_unit(*unit))
                    threat += weighted_power(offensive_power_map, p, q);
                else if (friendly_unit(*unit))
                    defence += weighted_power(defensive_power_map, p, q);
            });
            threat_map.put(threat, x, y);
            defence_map.put(defence, x, y);
        }
    }
}

// The flood runs over land with terrain taken into account, and the defence sum does not start
// from the cell's own power.
void AiPlanningCalculations::calculate_tactical_land_maps()
{
    guarded_engine("calculate_tactical_land_maps", [&] {
        // Land and air units hold a cell, towns without them too; only the ground forces around count.
        const auto land_unit = [](const Unit* unit) { return dynamic_cast<const LandUnit*>(unit) != nullptr; };
        calculate_tactical_surface_maps(
            tactical_land_threat_map, tactical_land_defence_map, TypeIdConstants::land, false, false,
            [&](const MapPosition& p, const Unit* own) {
                // A null unit fails the cast, so an empty cell is never dereferenced and goes on
                // to the town test. A cell holding some other unit goes on too, so a town on a
                // friendly tile is assessed whoever stands in it.
                if (land_unit(own) && friendly_unit(*own)) return true;
                const Resource* resource = campaign->resource_map.item(p.x, p.y).get();
                return resource && is_town(resource->id) && friendly_tile(tile_at(p));
            },
            [&](const Unit& unit) { return land_unit(&unit) && !unit_kinds::is_aircraft(unit.id); });
    });
}

void AiPlanningCalculations::calculate_tactical_naval_maps()
{
    guarded_engine("calculate_tactical_naval_maps", [&] {
        // A ship counts for its own cell too.
        const auto ship = [](const Unit& unit) { return unit.type_id == TypeIdConstants::water; };
        calculate_tactical_surface_maps(
            tactical_naval_threat_map, tactical_naval_defence_map, TypeIdConstants::water, true, true,
            [&](const MapPosition& p, const Unit* own) {
                // Here a unit on the cell settles the matter alone: a friendly port with a land
                // unit in it is not assessed. Only an empty cell reaches the port test.
                if (own) return ship(*own) && friendly_unit(*own);
                const Resource* resource = campaign->resource_map.item(p.x, p.y).get();
                return resource && resource->id == R::port && friendly_tile(tile_at(p));
            },
            ship);
    });
}

// Works from lists of positions in range instead of a flood, and adds the powers at those
// positions undivided.
void AiPlanningCalculations::calculate_tactical_air_maps()
{
    guarded_engine("calculate_tactical_air_maps", [&] {
        clear_map(tactical_air_threat_map, map_width, map_height);
        clear_map(tactical_air_defence_map, map_width, map_height);
        const auto sum_of = [](const Map<float>& power_map, const PositionList& positions) {
            float sum = 0.0f;
            for (const auto& q : positions) sum += power_map.item(q->x, q->y);
            return sum;
        };
        for (int32_t x = 0; x < map_width; ++x) {
            for (int32_t y = 0; y < map_height; ++y) {
                const MapPosition p(x, y);
                const Unit* own = campaign->unit_map.item(x, y).get();
                const Tile& tile = tile_at(p);
                const Resource* resource = campaign->resource_map.item(x, y).get();
                // Any friendly unit makes its cell count, whatever its kind, and any other unit
                // rules the cell out even in a port or town. Only empty cells are judged by their
                // resource and tile.
                const bool assessed =
                    own ? friendly_unit(*own)
                        : resource && (resource->id == R::port || is_town(resource->id)) && friendly_tile(tile);
                if (!assessed) continue;
                // Only the air fleets and carriers each enemy major controls itself; no distance weight.
                const float threat =
                    sum_of(offensive_power_map,
                           enemy_air_fleet_position_list_within_range_of_position(p, {.by_control = true}));
                // Without air cover anti-air alone defends nothing.
                const int32_t side_country = own ? own->control_id : tile.control_id;
                const PositionList fleets =
                    friendly_air_fleet_position_list_within_range_of_position(p, side_country, {.by_control = true});
                // Two fleets of power 4 and 6 with anti-air of 3 give 13; with no fleet in range
                // the same anti-air leaves 0.
                float defence = 0.0f;
                if (!fleets.is_empty())
                    defence =
                        sum_of(defensive_power_map, fleets) +
                        sum_of(defensive_power_map,
                               friendly_anti_air_position_list_within_range_of_position(p, side_country, false, true));
                tactical_air_threat_map.put(threat, x, y);
                tactical_air_defence_map.put(defence, x, y);
            }
        }
    });
}

} // namespace qvk
