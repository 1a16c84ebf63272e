// The step test of the movement floods: every rule that says where a unit may go.
#include "model/campaign.h"
#include "model/paratroops.h"
#include "rules/engine/crossing_rules.h"
#include "rules/engine/map_neighbours.h"
#include "rules/movement/movement_costs.h"
#include "rules/movement/unit_movement_calculations.h"
#include "support/constants.h"
#include "support/failure.h"

namespace qvk {

using TileKind = TypeIdConstants;

bool UnitMovementCalculations::queueable_unit_movement_tile(const Unit& unit, int32_t step_cost,
                                                            const MapPosition& from, const MapPosition& to,
                                                            const Map<int32_t>& points_map,
                                                            const Map<int32_t>& visited_map) const
{
    return guarded_engine("queueable_unit_movement_tile", [&] {
        return movement_step_allowed(unit, step_cost, from, to, points_map, visited_map, FloodSides::own);
    });
}

bool UnitMovementCalculations::queueable_unit_movement_tile_for_ai_enemy_units(
    const Unit& unit, int32_t step_cost, const MapPosition& from, const MapPosition& to,
    const Map<int32_t>& points_map, const Map<int32_t>& visited_map) const
{
    return guarded_engine("queueable_unit_movement_tile_for_ai_enemy_units", [&] {
        return movement_step_allowed(unit, step_cost, from, to, points_map, visited_map, FloodSides::exchanged);
    });
}

bool UnitMovementCalculations::queueable_unit_movement_tile_for_naval_units(
    const Unit& unit, int32_t step_cost, const MapPosition& from, const MapPosition& to,
    const Map<int32_t>& points_map, const Map<int32_t>& visited_map, bool avoid_enemy_resources,
    bool avoid_enemy_ships) const
{
    return guarded_engine("queueable_unit_movement_tile_for_naval_units", [&] {
        const int32_t reached = points_map.item(from.x, from.y) + step_cost;
        const int direction = direction_of_step(from.x, from.y, to.x, to.y);
        if (!water_step_allowed(unit, reached, to, tile_at(from), tile_at(to), direction, FloodSides::own))
            return false;
        if (avoid_enemy_resources && adjacent_resource(to, TileKind::water, true, false)) return false;
        if (avoid_enemy_ships && adjacent_units(1, to, TileKind::water, TileKind::water, true, false)) return false;
        return visited_map.item(to.x, to.y) == 0 || reached < points_map.item(to.x, to.y);
    });
}

bool UnitMovementCalculations::unit_lets_through(const MapPosition& to, FloodSides sides) const
{
    const Unit* standing = campaign->unit_map.item(to.x, to.y).get();
    if (!standing) return true;
    const bool own_side = sides == FloodSides::own ? friendly_unit(*standing) : enemy_unit(*standing);
    if (own_side) return true;
    const bool other_side = sides == FloodSides::own ? enemy_unit(*standing) : friendly_unit(*standing);
    return other_side && options->fog_of_war && campaign->fog_of_war_map.item(to.x, to.y) == 1;
}

bool UnitMovementCalculations::water_step_allowed(const Unit& unit, int32_t reached_points, const MapPosition& to,
                                                  const Tile& from_tile, const Tile& to_tile, int direction,
                                                  FloodSides sides) const
{
    // Open water, or a coast of the ship's own side.
    if (to_tile.type_id != TileKind::water &&
        !(to_tile.type_id == TileKind::land_and_water && unit_tile_alignment_match(unit, to_tile)))
        return false;
    // Of the resources only a port is entered: one's own, or one of the other side without strength.
    if (const Resource* resource = campaign->resource_map.item(to.x, to.y).get()) {
        if (resource->id != ResourceIdConstants::port) return false;
        const bool other_side =
            sides == FloodSides::own ? enemy_resource(*resource, to) : friendly_resource(*resource, to);
        if (!unit_tile_alignment_match(unit, to_tile) && !(other_side && resource->strength == 0)) return false;
    }
    if (reached_points > unit.action_points) return false;
    if (!unit_lets_through(to, sides)) return false;
    // In winter the seas of frozen zones are closed.
    const int32_t zone_number = campaign->weather_map.item(to.x, to.y);
    if (options->weather && zone_number != 0 && campaign->season == SeasonConstants::winter &&
        weather_zone(*campaign, zone_number).zone == WeatherZoneConstants::frozen)
        return false;
    if (from_tile.type_id == TileKind::water && to_tile.type_id != TileKind::land && direction >= 0 &&
        !crossing::sea_entry_open(to_tile.edge_id, direction))
        return false;
    return true;
}

bool UnitMovementCalculations::movement_step_allowed(const Unit& unit, int32_t step_cost, const MapPosition& from,
                                                     const MapPosition& to, const Map<int32_t>& points_map,
                                                     const Map<int32_t>& visited_map, FloodSides sides) const
{
    const Tile& from_tile = tile_at(from);
    const Tile& to_tile = tile_at(to);
    const int32_t reached = points_map.item(from.x, from.y) + step_cost;
    bool allowed = false;
    switch (unit.type_id) {
    case TileKind::water:
        allowed = water_step_allowed(unit, reached, to, from_tile, to_tile,
                                     direction_of_step(from.x, from.y, to.x, to.y), sides);
        break;
    case TileKind::land: {
        const Terrain* terrain = campaign->terrain_map.item(to.x, to.y).get();
        if (terrain && terrain->movement_cost == impassable_terrain_cost) return false;
        if (flies_over_the_map(unit)) {
            // Aircraft and paratroops ready to drop pass over water, territory and units alike.
            allowed = reached <= unit.action_points;
        } else {
            const bool territory =
                (country(unit.country_id).activation == Country::at_war &&
                 country(to_tile.country_id).activation == Country::at_war) ||
                unit.country_id == to_tile.country_id;
            allowed = (to_tile.type_id == TileKind::land || to_tile.type_id == TileKind::land_and_water) &&
                      territory && reached <= unit.action_points && unit_lets_through(to, sides);
        }
        allowed = allowed && land_crossing_open(from, to_tile, to);
        break;
    }
    default:
        return false;
    }
    return allowed && (visited_map.item(to.x, to.y) == 0 || reached < points_map.item(to.x, to.y));
}

} // namespace qvk
