// Whether a landing plan's amphibious transports are close enough to its landing area to go ahead.
#include "ai/calculations/ai_position_calculations.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "support/failure.h"
#include "support/unit_ids.h"

namespace qvk {

// Measures from the plan's last goal position in two stages: whether a friendly transport is in
// range at all, then whether enough of those in range serve this same plan and can still act. A
// plan without goals gives false.
bool AiPositionCalculations::amphibious_transports_within_range_of_coastal_position(const PlanEvent& plan,
                                                                                    int32_t count, float factor)
{
    return guarded_engine("amphibious_transports_within_range_of_coastal_position", [&] {
        using U = UnitIdConstants;
        if (plan.goal_position_list.is_empty()) return false;
        const MapPosition landing = *plan.goal_position_list.last();
        // When none is in range at the given factor, a plan with exactly one transport is tried
        // again at 1.0; count plays no part in that answer.
        if (!friendly_units_within_range_of_position(1, landing, U::amphibious_transport, factor, true, false))
            return plan_unit_type_count(plan, U::amphibious_transport) == 1 &&
                   friendly_units_within_range_of_position(1, landing, U::amphibious_transport, 1.0f, true, false);

        const Campaign& campaign = *this->campaign;
        // The first goal helps to identify the plan; with a single goal it is also the landing.
        const MapPosition goal = *plan.goal_position_list.first();
        int32_t found = 0;
        for (const std::shared_ptr<MapPosition>& at :
             friendly_unit_position_within_range_of_position(landing, U::amphibious_transport, factor, true, false)) {
            const Unit* transport = campaign.unit_map.item(at->x, at->y).get();
            const PlanEvent* serving = campaign.plan_map.item(at->x, at->y).get();
            if (transport && transport->action_points != 0 && serving && serving->country_id == plan.country_id &&
                !serving->goal_position_list.is_empty() && *serving->goal_position_list.first() == goal &&
                serving->id == plan.id)
                ++found;
            // Tested after each position, matching or not, so a count of 0 is met at the first one
            // listed.
            if (count <= found) return true;
        }
        return false;
    });
}

} // namespace qvk
