// The computer player's view of the war and its plans: the power, threat and defence maps, the ranked units and
// the threatened towns and ports of the side to move, and the bookkeeping and tests of the campaign's plans.
#pragma once

#include "ai/calculations/ai_position_calculations.h"

namespace qvk {

class AiPlanningCalculations : public AiPositionCalculations {
public:
    using AiPositionCalculations::AiPositionCalculations;

    // ---- the assessment: power maps, ranked units, threat and defence maps, threatened towns and ports ----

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
    int32_t plan_unit_type_count(const PlanEvent& plan, int32_t unit_id) const;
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
    // The cells of the units of the side to move (or of the other side, with `enemy`), nearest the position
    // first; units at one distance keep the column-by-column order.
    PositionList sorted_unit_distance_list_from_position(const MapPosition& position, bool enemy) const;
    // The names of the plan kinds, 0 to 14 by PlanIdConstants.
    static const Array<std::string>& plan_type_names();

    // ---- plan tests ----

    // ---- air move cancellation ----
};

} // namespace qvk
