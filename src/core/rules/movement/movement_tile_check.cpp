// The step test of the movement floods: every rule that says where a unit may go.
//
// The rules of the cell entered (surfaces, territory, units and resources in the way, frozen seas, impassable
// terrain) are worked out once a cell and flood (movement_flood_rules.h); the rules of the step itself (action
// points, the coastline on the side crossed, a cheaper route to a cell met before) at every step.
#include "model/campaign.h"
#include "rules/engine/map_neighbours.h"
#include "rules/movement/movement_costs.h"
#include "rules/movement/movement_flood_rules.h"
#include "rules/movement/unit_movement_calculations.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"

namespace qvk {

using TileKind = TypeIdConstants;

// Tests one step by itself: the cell facts are built anew for this call and then put to the same
// step_allowed as the other two queries. The caller supplies the step's cost and both maps, which
// are only read here, so marking a cell as visited or storing its points stays with the caller.
bool UnitMovementCalculations::queueable_unit_movement_tile(const Unit& unit, int32_t step_cost,
                                                            const MapPosition& from, const MapPosition& to,
                                                            const Map<int32_t>& points_map,
                                                            const Map<int32_t>& visited_map) const
{
    return guarded_engine("queueable_unit_movement_tile", [&] {
        return single_step_allowed(Mover(unit), step_cost, from, to, points_map, visited_map, FloodSides::own);
    });
}

// Differs from queueable_unit_movement_tile only in passing FloodSides::exchanged, which bears on
// the entry facts of `to`; the point budget, the coastline and the revisit rule stay the same.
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
        // The cell left needs only its shape, for the coastline test; whether a unit may enter is
        // asked of `to` alone.
        fill_shape_facts(tile_at(from), from_facts);
        const Mover mover(unit);
        const CellLayers layers;
        const FloodRules rules(*this, mover, FloodSides::own, layers);
        // Both avoid flags act here, through `enterable`, and play no part in the step test below.
        rules.fill_naval_entry_facts(TileReads(*campaign, layers, tile_at(to), to), avoid_enemy_resources,
                                     avoid_enemy_ships, to_facts);
        // The water rules are fixed to true whatever the unit's type, where single_step_allowed
        // takes them from the unit's type_id.
        return step_allowed(unit, true, step_cost, from, to, from_facts, to_facts, points_map, visited_map);
    });
}

bool UnitMovementCalculations::single_step_allowed(const Mover& mover, int32_t step_cost, const MapPosition& from,
                                                   const MapPosition& to, const Map<int32_t>& points_map,
                                                   const Map<int32_t>& visited_map, FloodSides sides) const
{
    CellFacts from_facts, to_facts;
    fill_shape_facts(tile_at(from), from_facts);
    const CellLayers layers;
    FloodRules(*this, mover, sides, layers).fill_entry_facts(TileReads(*campaign, layers, tile_at(to), to), to_facts);
    return step_allowed(mover.unit, mover.unit.type_id == TileKind::water, step_cost, from, to, from_facts, to_facts,
                        points_map, visited_map);
}

// ---------------------------------------------------------------------------------------------- the step

bool UnitMovementCalculations::step_allowed(const Unit& unit, bool water_rules, int32_t step_cost,
                                            const MapPosition& from, const MapPosition& to, const CellFacts& from_facts,
                                            const CellFacts& to_facts, const Map<int32_t>& points_map,
                                            const Map<int32_t>& visited_map)
{
    // The cell's own answer comes first, so a refused cell costs no map reads.
    if (!to_facts.enterable) return false;
    // Points spent on arrival, counted from the start of the route: 4 at `from` and a step of 2
    // give 6.
    const int32_t reached = points_map.item(from.x, from.y) + step_cost;
    // Spending exactly all the points is allowed: with 6 action points an arrival at 6 passes and
    // one at 7 does not.
    if (reached > unit.action_points) return false;
    const int direction = direction_of_step(from.x, from.y, to.x, to.y);
    // A negative direction skips the coastline test, as there is then no side to cross.
    if (direction >= 0 && !side_crossable(water_rules, direction, from_facts, to_facts)) return false;
    // A visited cell is taken again only for strictly fewer points: if it was reached at 5, an
    // arrival at 4 passes and another at 5 does not, so equal routes don't requeue it. The points
    // of `to` are read only once it is marked visited, so whatever the map holds for an unvisited
    // cell has no effect.
    return visited_map.item(to.x, to.y) == 0 || reached < points_map.item(to.x, to.y);
}

} // namespace qvk
