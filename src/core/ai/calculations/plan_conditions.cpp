// Whether a plan of the campaign's scripts may start, or must go: the places it must keep, the countries it
// waits for, the threats it must not face, and the units of either side near its places.
#include "ai/calculations/ai_planning_calculations.h"
#include "events/event_conditions.h"
#include "events/plan_event.h"
#include "events/tactical_condition_event_struct.h"
#include "support/failure.h"

namespace qvk {
namespace {

// The values a tactical condition's id is compared with; 0 makes the condition cover land, air and
// naval threats alike.
struct ThreatKind {
    static constexpr int32_t any = 0;
    static constexpr int32_t land = 1;
    static constexpr int32_t air = 2;
    static constexpr int32_t naval = 3;
};

// The reference points into the plan's own shared position, so it is good only while that position
// is held. A missing position throws rather than counting as met or failed.
const MapPosition& condition_place(const std::shared_ptr<MapPosition>& place)
{
    if (!place) throw Failure("A plan's condition names no position.");
    return *place;
}

} // namespace

// One place on a tile that is not friendly is enough to fail the plan. A plan that lists no places
// cannot fail here.
bool AiPlanningCalculations::plan_friendly_position_condition_failure(const PlanEvent& plan)
{
    return guarded_engine("plan_friendly_position_condition_failure", [&] {
        for (const auto& place : plan.friendly_position_list)
            if (!friendly_tile(tile_at(condition_place(place)))) return true;
        return false;
    });
}

bool AiPlanningCalculations::plan_variable_condition_failure(const PlanEvent& plan)
{
    return guarded_engine("plan_variable_condition_failure",
                          [&] { return !country_conditions_hold(*campaign, plan.list, ConditionForm::war_status); });
}

// The plan fails once a condition's place is on a threatened city or port list of the kind it asks
// about. The lists are read as they stand, so the answer is only as fresh as the last assessment
// that filled them.
bool AiPlanningCalculations::plan_tactical_condition_failure(const PlanEvent& plan)
{
    return guarded_engine("plan_tactical_condition_failure", [&] {
        for (const auto& item : plan.tactical_condition_list) {
            const TacticalConditionEventStruct& condition = event_list_item(item);
            const MapPosition& p = condition_place(condition.map_position);
            const int32_t kind = condition.id;
            // With id 1, a place listed only as threatened by air does not fail the plan; with id
            // 0 it does. An id outside 0 to 3 asks about nothing and never causes a failure.
            const auto asks = [&](int32_t threat) { return kind == ThreatKind::any || kind == threat; };
            const bool by_land = asks(ThreatKind::land) && (sorted_threatened_city_by_land_list.has(p) ||
                                                            sorted_threatened_port_by_land_list.has(p));
            const bool by_air = asks(ThreatKind::air) && (sorted_threatened_city_by_air_list.has(p) ||
                                                          sorted_threatened_port_by_air_list.has(p));
            const bool by_sea = asks(ThreatKind::naval) && (sorted_threatened_city_by_naval_list.has(p) ||
                                                            sorted_threatened_port_by_naval_list.has(p));
            if (by_land || by_air || by_sea) return true;
        }
        return false;
    });
}

bool AiPlanningCalculations::plan_position_condition_holds(const Activation2ConditionEventStruct& condition)
{
    // A plan's condition asks about the units of a whole side; the country it names is not read.
    Activation2ConditionEventStruct side_condition = condition;
    // Cleared on a copy, so the condition stored in the plan keeps its country.
    side_condition.country_id = 0;
    return range_condition_holds(*this, side_condition);
}

// The activation conditions are alternatives: one that holds lets the plan start. With an empty
// list none holds, so the answer is failure.
bool AiPlanningCalculations::plan_position_activate_failure(const PlanEvent& plan)
{
    return guarded_engine("plan_position_activate_failure", [&] {
        for (const auto& condition : plan.activate_list)
            if (plan_position_condition_holds(event_list_item(condition))) return false;
        return true;
    });
}

// Here too a single condition decides, but in the opposite direction: one that holds cancels the
// plan, and an empty list never does.
bool AiPlanningCalculations::plan_position_cancel_failure(const PlanEvent& plan)
{
    return guarded_engine("plan_position_cancel_failure", [&] {
        for (const auto& condition : plan.cancel_list)
            if (plan_position_condition_holds(event_list_item(condition))) return true;
        return false;
    });
}

} // namespace qvk
