// Mature build-up plans of the side to move become their operations, and the offensives and landings that
// need a war have the view declare it on the owner of their goal: an offensive as it starts, a landing once
// about half its amphibious transports are within reach of the coast. A goal on the side's own ground (the
// planner's, or a country leaning its way) needs no war: nobody declares war on a friend.
#include <cmath>
#include <memory>
#include <string>

#include "ai/passes/pass_view.h"
#include "ai/passes/plan_passes.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/tile.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/failure.h"
#include "support/plan_ids.h"
#include "support/political_alignments.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using P = PlanIdConstants;
using U = UnitIdConstants;

// A build-up plan turns into its operation, which starts afresh.
void start_operation(PlanEvent& plan, int32_t operation, float start_ratio)
{
    plan.id = operation;
    plan.steal = 0;
    plan.start_ratio = start_ratio;
    plan.cancel_ratio = 0;
    plan.turns_passed = 0;
}

} // namespace

void handle_plan_declarations_of_war(Game& game, PassView& view)
{
    guarded_engine("handle_plan_declarations_of_war", [&] {
        Campaign& campaign = *game.campaign;
        const Alignment side =
            campaign.axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
        // By index: a declaration runs the events that answer it, and they may add plans.
        for (int32_t i = 1; i <= campaign.plan_event_list.count(); ++i) {
            const std::shared_ptr<PlanEvent> plan = campaign.plan_event_list.i_th(i);
            if (!plan || plan->goal_position_list.is_empty() || !plan->goal_position_list.first()) continue;
            if (checked_country(campaign, plan->country_id).alignment != side) continue;
            const MapPosition goal = *plan->goal_position_list.first();
            const int32_t owner = campaign.tile_map.item(goal.x, goal.y)->country_id;
            const bool mature = plan->build_length <= plan->turns_passed;
            const bool enemy_to_be = checked_country(campaign, owner).activation != Country::at_war &&
                                     checked_country(campaign, owner).alignment != side;

            if (plan->id == P::build_up_offensive && mature) {
                start_operation(*plan, P::offensive, plan->tactical_defence);
                if (enemy_to_be) view.pass_declaration_of_war(*plan, owner);
            } else if (plan->id >= P::build_up_amphibious && plan->id <= P::build_up_transport_minor && mature) {
                start_operation(*plan, plan->id - P::build_up_amphibious + P::amphibious, 0);
            } else if ((plan->id == P::amphibious || plan->id == P::amphibious_minor) &&
                       game.plan_has_unit_type(*plan, U::amphibious_transport)) {
                // About half the plan's amphibious transports must be within reach of the coast.
                if (enemy_to_be) {
                    const int32_t transports = game.plan_unit_type_count(*plan, U::amphibious_transport);
                    const auto wanted = static_cast<int32_t>(std::lround(transports * 0.5));
                    if (game.amphibious_transports_within_range_of_coastal_position(*plan, wanted, 0.5f))
                        view.pass_declaration_of_war(*plan, owner);
                }
            } else if (plan->id == P::build_up_fleet && mature) {
                start_operation(*plan, P::fleet, 0);
            }
        }
    });
}

} // namespace qvk
