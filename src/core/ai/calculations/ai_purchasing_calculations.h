// What the computer player buys and where new units enter the map: the purchase events in force, the tiles a
// new unit may be placed on (also for the player's own purchases) and the costs of upgrades.
#pragma once

#include "ai/calculations/ai_combat_calculations.h"

namespace qvk {

class PurchaseEvent;

class AiPurchasingCalculations : public AiCombatCalculations {
public:
    using AiCombatCalculations::AiCombatCalculations;

    // ---- the purchase events in force (computer_script_events.cpp) ----
    // The campaign's purchase_event_list holds at most one event per buying country.

    bool has_purchase_event(const PurchaseEvent& event) const;
    // Takes out the first event in force of the event's country, if any.
    void remove_purchase(const PurchaseEvent& event);
    void remove_all_purchase_events();
    // The event's conditions, each true when the event must not fire on its account: a place it must keep is
    // not the side's, a country is not as it asks, a place it watches is threatened, no activate condition
    // holds, a cancel condition holds. The last two draw random numbers.
    bool purchase_friendly_position_condition_failure(const PurchaseEvent& event);
    bool purchase_variable_condition_failure(const PurchaseEvent& event);
    bool purchase_tactical_condition_failure(const PurchaseEvent& event);
    bool purchase_position_activate_failure(const PurchaseEvent& event);
    bool purchase_position_cancel_failure(const PurchaseEvent& event);

    // ---- where a new unit may be set up (purchase_placement.cpp) ----

    // The tiles on which the unit, about to enter the map, may be set up: the free towns (ports for a ship)
    // of strength 5 or more reached by floods over its side's ground from its country's first capital and
    // from each industrial centre, for air units the further towns its country holds, and the free tiles
    // beside each town of its own country that it could step onto. The caller sets the unit's controller
    // first. The list follows the order the towns were found and may repeat a tile; empty when the unit has
    // nowhere to go.
    PositionList calculate_unit_purchase_placement_list(const Unit& unit) const;
    // Whether the placement flood, having taken `from` off its queue, may pass on into its neighbour `to`:
    // passable terrain, no sea beyond the first sea tile, ground of the unit's side, not reached before, no
    // closed land crossing.
    bool queable_unit_purchase_placement_tile(const Unit& unit, const MapPosition& from, const MapPosition& to,
                                              const Map<int32_t>& visited) const;

    // Where the computer sets up a unit it bought: among the tiles of the placement list where the unit is
    // not exposed (an HQ or aircraft out of reach of enemy land forces and enemy fighters without cover of
    // its own, anti-tank, anti-air guns and artillery away from enemy units, ships out of threatened ports),
    // the one nearest the desired position that stands on or beside the strongest resource; beside a free
    // town (or port) of the side the unit goes onto it. None when no tile is safe.
    std::shared_ptr<MapPosition> calculate_placement_position_nearest_desired_purchase_position(
        const Unit& unit, const MapPosition& desired, const PositionList& placement_list);

private:
    struct PlacementFlood;
    void flood_placement_towns(const Unit& unit, const MapPosition& start, bool from_capital,
                               PlacementFlood& flood) const;
    bool listed_by_capital_flood(const Unit& unit, const Country& own, const MapPosition& p) const;
    bool listed_by_industrial_flood(const Unit& unit, const Country& own, const MapPosition& p,
                                    const PlacementFlood& flood) const;
    bool listed_by_air_base_scan(const Unit& unit, const Country& own, const MapPosition& p,
                                 const PlacementFlood& flood) const;
    void append_placement_neighbours(const Unit& unit, const MapPosition& town, const Map<int32_t>& step_map,
                                     PositionList& list) const;
    bool safe_placement(const Unit& unit, const MapPosition& p);
    // The resource that makes a placement tile worth having: the one on it, else a town (a port for a
    // ship) of the side beside it; none when there is neither.
    const Resource* placement_resource(const Unit& unit, const MapPosition& p) const;
};

} // namespace qvk
