// What the computer's attack passes share: the hold-back of units gathering for a build-up.
#include "events/plan_event.h"
#include "model/campaign.h"
#include "rules/game.h"
#include "window/animation/animate_combat.h"

namespace qvk {

bool AnimateCombat::held_back_by_build_up(const MapPosition& position)
{
    const PlanEvent* plan = game->campaign->plan_map.item(position.x, position.y).get();
    if (!plan || plan->id < PlanIdConstants::build_up_offensive || plan->id > PlanIdConstants::build_up_transport_minor)
        return false;
    if (plan->goal_position_list.is_empty()) return true;
    return !game->calculate_worst_case_air_unit_strike_range_list(position).has(*plan->goal_position_list.first());
}

} // namespace qvk
