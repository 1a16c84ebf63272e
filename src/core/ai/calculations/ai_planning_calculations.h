// The computer player's view of the war and its plans: the power, threat and defence maps, the ranked units and
// the threatened towns and ports of the side to move, and the bookkeeping and tests of the campaign's plans.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/calculations/ai_position_calculations.h"
#include "rules/engine/flood_work.h"

namespace qvk {

class Activation2ConditionEventStruct;
class PlanEvent;

class AiPlanningCalculations : public AiPositionCalculations {
public:
    using AiPositionCalculations::AiPositionCalculations;

    // ---- the assessment: power maps, ranked units, threat and defence maps, threatened towns and ports ----
    // Rebuilt whole, in the order declared here, at the head of every block of the computer's turn; each stage
    // reads what the one before wrote. Scans go column by column and equal keys keep that order.

    // The fighting power of the unit on each cell, 0 where none counts. Units of countries at war count on
    // both sides, and every unit of the side to move (power_maps.cpp).
    void calculate_offensive_power_map();
    void calculate_defensive_power_map();
    // The side to move's land and air units, then its ships, strongest first by the power maps.
    void calculate_sorted_offensive_land_unit_list();
    void calculate_sorted_defensive_land_unit_list();
    void calculate_sorted_offensive_naval_unit_list();
    void calculate_sorted_defensive_naval_unit_list();
    // The side to move's amphibious transports, by the offence of the unit type each carries.
    void calculate_sorted_amphibious_transport_list();

    // The enemy power that could come at each cell the side to move holds or stands on, and its own power that
    // could come to the cell's aid; 0 elsewhere (tactical_maps.cpp).
    void calculate_tactical_land_maps();
    void calculate_tactical_air_maps();
    void calculate_tactical_naval_maps();

    // The side to move's towns and ports in danger (threatened_places.cpp). The sorted ones list the places
    // whose threat exceeds their defence, greatest threat first; the two others the places next to an enemy
    // ship (towns) or an enemy land unit (ports) of a country at war, in scan order.
    void calculate_sorted_threatened_city_by_land_list();
    void calculate_sorted_threatened_city_by_air_list();
    void calculate_sorted_threatened_city_by_naval_list();
    void calculate_sorted_threatened_port_by_land_list();
    void calculate_sorted_threatened_port_by_air_list();
    void calculate_sorted_threatened_port_by_naval_list();

    // ---- plan bookkeeping ----
    // A plan is known by its country, its kind and its first goal, never by being the same object: plans of
    // one country and kind aimed at the same first goal are one plan. plan_map holds, cell by cell, the
    // stored plan the unit there serves; size and the two tactical sums follow the cells entered into it
    // (plan_bookkeeping.cpp).

    using PlanList = LinkedList<std::shared_ptr<PlanEvent>>;

    // Same country, same kind and same first goal (two plans without goals share it).
    static bool same_plan(const PlanEvent& a, const PlanEvent& b);
    // The place (from 1) in plan_event_list of the first plan the same as this one; the plan must be listed.
    int32_t plan_index(const PlanEvent& plan) const;
    // The listed plan the same as this one; the plan must be listed.
    std::shared_ptr<PlanEvent> retrieve_plan(const PlanEvent& plan) const;
    bool has_plan(const PlanEvent& plan) const;
    bool has_plan_type(int32_t plan_id, int32_t country_id) const;
    // A build-up plan whose operation, of the same country and first goal, is listed already.
    bool has_active_plan(const PlanEvent& plan) const;
    // The units of the type on the map serving the plan; a transport counts as what it carries unless a
    // transport type is asked for. Units in loops do not count.
    int32_t plan_unit_type_count(const PlanEvent& plan, int32_t unit_id) const override;
    // A unit of the type serves the plan, on the map (counted as above) or travelling a loop (a transport
    // there always judged by what it carries).
    bool plan_has_unit_type(const PlanEvent& plan, int32_t unit_id) const;
    // The unit at the position joins the listed plan: its size grows by one and the cell's threat and
    // defence (land plus half the air) join its sums. An earlier entry of the cell is overwritten as it is.
    void add_entry_to_plan(const MapPosition& position, const PlanEvent& plan);
    // The unit at the position leaves its plan: size and defence go down (defence not below 0); the threat
    // it brought stays until the sums are rebuilt. The cell must have a plan entry.
    void remove_entry_from_plan(const MapPosition& position);
    // The first listed plan the same as this one goes, and every cell serving that plan is cleared; a
    // paratroop unit prepared for a drop there stands down. Units in loops keep their plan.
    void remove_plan(const PlanEvent& plan);
    void remove_all_plans(int32_t country_id);
    // The plans of the side to move have lasted one more of its turns; neutral plans never age.
    void increment_plans();
    // The same plans, largest first; plans of one size keep their order.
    PlanList sorted_plan_list_by_size(const PlanList& list) const;
    // Every cell that holds a unit, column by column.
    PositionList unit_position_list() const;
    // The cells of the units of the side to move (or of the other side, with `enemy`), nearest the position
    // first; units at one distance keep the column-by-column order.
    PositionList sorted_unit_distance_list_from_position(const MapPosition& position, bool enemy) const;
    // The same of the units of the side to move of one kind (UnitIdConstants) only.
    PositionList sorted_unit_distance_list_of_kind(const MapPosition& position, int32_t kind) const;
    // The names of the plan kinds, 0 to 14 by PlanIdConstants.
    static const Array<std::string>& plan_type_names();

    // ---- plan tests ----
    // Each answers true when the plan fails on its account, stops at the first condition that decides, and
    // changes nothing; the two position tests draw from the game's random numbers (plan_conditions.cpp).

    // A position the plan must keep is not the side to move's.
    bool plan_friendly_position_condition_failure(const PlanEvent& plan);
    // A country condition of the plan does not hold (its activation asked for below war, or at war).
    bool plan_variable_condition_failure(const PlanEvent& plan);
    // A position the plan watches is threatened in the way its condition names (0 any, 1 land, 2 air, 3 sea).
    bool plan_tactical_condition_failure(const PlanEvent& plan);
    // None of the plan's activate conditions holds: a plan without one is never started.
    bool plan_position_activate_failure(const PlanEvent& plan);
    // One of the plan's cancel conditions holds.
    bool plan_position_cancel_failure(const PlanEvent& plan);
    // Fewer suitable units of the plan's country exist than the plan wants: engineers for a fortification,
    // fighting land units for an offensive build-up, free transports and the troops that could board one for
    // a landing, free warships for a fleet. Garrisons and operations never fail it (plan_size_check.cpp).
    bool plan_size_failure(const PlanEvent& plan);

    // ---- air move cancellation ----
    // Whether moving the anti-air unit (the air fleet) on `start` to the empty `destination` would leave a
    // threatened town of the side to move, or one of its towns whose air defence hangs on this unit, without
    // cover (air_move_cancellation.cpp). The unit map is as before afterwards.
    bool cancel_anti_air_move(const MapPosition& start, const MapPosition& destination);
    bool cancel_air_fleet_move(const MapPosition& start, const MapPosition& destination);

private:
    // visit(x, y) for every cell of the map that holds a unit, in the order of a scan of the map column by
    // column from the west, each column from the top (through the index of the units); visit returns false to
    // stop.
    template <class Visit>
    void for_each_unit_cell(Visit&& visit) const;
    // visit(plan, unit) for every unit of the map that serves a plan, in that order; false stops.
    template <class Visit>
    void for_each_planned_unit(Visit&& visit) const;
    // The cells, nearest the position first; cells at one distance keep their order.
    PositionList sorted_by_distance_from(const MapPosition& position, std::vector<MapPosition> cells) const;

    // The power of a unit that counts on the maps, by its offence or its defence value.
    float unit_power(const Unit& unit, const MapPosition& position, bool offence);
    void calculate_power_map(Map<float>& power_map, bool offence);
    // The power on the cell `from`, weighed by its distance from `to` (whole when the distance rounds to 0).
    float weighted_power(const Map<float>& power_map, const MapPosition& to, const MapPosition& from) const;
    // The threat and defence maps of land or sea: for each cell assessed(p, unit on p), a range flood over the
    // surface, in which each unit that counts adds its weighed power to the threat (enemy) or the defence.
    template <class Assessed, class Counts>
    void calculate_tactical_surface_maps(Map<float>& threat_map, Map<float>& defence_map, TypeId surface,
                                         bool ignore_terrain, bool own_cell_defends, Assessed&& assessed,
                                         Counts&& counts);
    // The side to move's towns (villages, cities, capitals, fortresses) or ports where threat > defence.
    void calculate_threatened_list(PositionValueList& list, bool towns, const Map<float>& threat_map,
                                   const Map<float>& defence_map);

    // The plan's position condition holds, for the units of its whole side.
    bool plan_position_condition_holds(const Activation2ConditionEventStruct& condition);
    // The steps both cancellation tests share, with the unit's cover from a position and its unit type.
    template <class Cover>
    bool cancel_air_cover_move(const MapPosition& start, const MapPosition& destination, int32_t unit_type,
                               Cover&& cover_from);

    // The storage of the assessment's range floods, kept between the nine rebuilds of a turn.
    FloodWork assessment_flood_work;
};

} // namespace qvk
