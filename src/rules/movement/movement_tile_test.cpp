// The step test of the movement floods: every rule that says where a unit may go.
//
// The rules of the cell entered (surfaces, territory, units and resources in the way, frozen seas, impassable
// terrain) are worked out once a cell and flood (movement_cell_facts.h); the rules of the step itself (action
// points, the coastline on the side crossed, a cheaper route to a cell met before) at every step.
#include "model/campaign.h"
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
        return single_step_allowed(Mover(unit), step_cost, from, to, points_map, visited_map, FloodSides::own);
    });
}

bool UnitMovementCalculations::queueable_unit_movement_tile_for_ai_enemy_units(const Unit& unit, int32_t step_cost,
                                                                               const MapPosition& from,
                                                                               const MapPosition& to,
                                                                               const Map<int32_t>& points_map,
                                                                               const Map<int32_t>& visited_map) const
{
    return guarded_engine("queueable_unit_movement_tile_for_ai_enemy_units", [&] {
        return single_step_allowed(Mover(unit), step_cost, from, to, points_map, visited_map, FloodSides::exchanged);
    });
}

bool UnitMovementCalculations::queueable_unit_movement_tile_for_naval_units(
    const Unit& unit, int32_t step_cost, const MapPosition& from, const MapPosition& to, const Map<int32_t>& points_map,
    const Map<int32_t>& visited_map, bool avoid_enemy_resources, bool avoid_enemy_ships) const
{
    return guarded_engine("queueable_unit_movement_tile_for_naval_units", [&] {
        CellFacts from_facts, to_facts;
        fill_shape_facts(tile_at(from), from_facts);
        const Mover mover(unit);
        const FloodRules rules(*this, mover, FloodSides::own, CellLayers());
        fill_naval_entry_facts(rules, to, tile_at(to), avoid_enemy_resources, avoid_enemy_ships, to_facts);
        return step_allowed(unit, true, step_cost, from, to, from_facts, to_facts, points_map, visited_map);
    });
}

bool UnitMovementCalculations::single_step_allowed(const Mover& mover, int32_t step_cost, const MapPosition& from,
                                                   const MapPosition& to, const Map<int32_t>& points_map,
                                                   const Map<int32_t>& visited_map, FloodSides sides) const
{
    CellFacts from_facts, to_facts;
    fill_shape_facts(tile_at(from), from_facts);
    fill_entry_facts(FloodRules(*this, mover, sides, CellLayers()), to, tile_at(to), to_facts);
    return step_allowed(mover.unit, mover.unit.type_id == TileKind::water, step_cost, from, to, from_facts, to_facts,
                        points_map, visited_map);
}

// ---------------------------------------------------------------------------------------------- the step

bool UnitMovementCalculations::step_allowed(const Unit& unit, bool water_rules, int32_t step_cost,
                                            const MapPosition& from, const MapPosition& to, const CellFacts& from_facts,
                                            const CellFacts& to_facts, const Map<int32_t>& points_map,
                                            const Map<int32_t>& visited_map)
{
    if (!to_facts.enterable) return false;
    const int32_t reached = points_map.item(from.x, from.y) + step_cost;
    if (reached > unit.action_points) return false;
    const int direction = direction_of_step(from.x, from.y, to.x, to.y);
    if (direction >= 0 && !side_crossable(water_rules, direction, from_facts, to_facts)) return false;
    return visited_map.item(to.x, to.y) == 0 || reached < points_map.item(to.x, to.y);
}

// ---------------------------------------------------------------------------------------------- the cell entered

void UnitMovementCalculations::fill_entry_facts(const FloodRules& rules, const MapPosition& to, const Tile& tile,
                                                CellFacts& facts) const
{
    fill_shape_facts(tile, facts);
    const Mover& mover = rules.mover;
    const Unit& unit = mover.unit;
    switch (unit.type_id) {
    case TileKind::water: facts.enterable = water_cell_enterable(rules, to, tile); return;
    case TileKind::land: {
        const Terrain* terrain = rules.layers.item(campaign->terrain_map, to).get();
        if (terrain && terrain->movement_cost == impassable_terrain_cost) {
            facts.enterable = false;
        } else if (mover.flies()) {
            facts.enterable = true;
        } else {
            // A unit of a country not at war stays on its own ground; a country not at war is entered by none
            // but its own units. Who controls the tile does not matter here.
            const bool territory =
                (rules.at_war(unit.country_id) && rules.at_war(tile.country_id)) || unit.country_id == tile.country_id;
            facts.enterable = (tile.type_id == TileKind::land || tile.type_id == TileKind::land_and_water) &&
                              territory && unit_lets_through(rules, to);
        }
        return;
    }
    default: facts.enterable = false;
    }
}

void UnitMovementCalculations::fill_naval_entry_facts(const FloodRules& rules, const MapPosition& to, const Tile& tile,
                                                      bool avoid_enemy_resources, bool avoid_enemy_ships,
                                                      CellFacts& facts) const
{
    fill_shape_facts(tile, facts);
    facts.enterable = water_cell_enterable(rules, to, tile) &&
                      !(avoid_enemy_resources && adjacent_resource(to, TileKind::water, true, false)) &&
                      !(avoid_enemy_ships && adjacent_units(1, to, TileKind::water, TileKind::water, true, false));
}

bool UnitMovementCalculations::unit_lets_through(const FloodRules& rules, const MapPosition& to) const
{
    const Unit* standing = rules.layers.item(campaign->unit_map, to).get();
    if (!standing) return true;
    const int32_t side = rules.alignment(standing->control_id);
    if (side == rules.own_alignment) return true;
    return side == rules.other_alignment && options->fog_of_war && rules.layers.item(campaign->fog_of_war_map, to) == 1;
}

bool UnitMovementCalculations::water_cell_enterable(const FloodRules& rules, const MapPosition& to,
                                                    const Tile& to_tile) const
{
    // Open water, or a coast of the ship's own side.
    if (to_tile.type_id != TileKind::water &&
        !(to_tile.type_id == TileKind::land_and_water && rules.mover_matches(to_tile)))
        return false;
    // Of the resources only a port is entered: one's own, or one of the other side without strength.
    if (const Resource* resource = rules.layers.item(campaign->resource_map, to).get()) {
        if (resource->id != ResourceIdConstants::port) return false;
        // A resource's side is that of its tile.
        const bool other_side = rules.alignment(to_tile.control_id) == rules.other_alignment;
        if (!rules.mover_matches(to_tile) && !(other_side && resource->strength == 0)) return false;
    }
    if (!unit_lets_through(rules, to)) return false;
    // In winter the seas of frozen zones are closed.
    const int32_t zone_number = rules.layers.item(campaign->weather_map, to);
    return !(options->weather && zone_number != 0 && campaign->season == SeasonConstants::winter &&
             weather_zone(*campaign, zone_number).zone == WeatherZoneConstants::frozen);
}

} // namespace qvk
