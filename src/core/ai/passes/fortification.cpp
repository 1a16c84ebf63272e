// The computer's fortification work: engineers of a Fortify plan that stand on the plan's site start building
// there; the others go towards the site, normally or by operational move, and start as soon as they arrive.
// Once building, an engineer is left where it is by every pass.
#include <memory>

#include "ai/passes/fortification.h"
#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "ai/passes/reorganization.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/engineers.h"
#include "model/resource.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/failure.h"
#include "support/plan_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

std::shared_ptr<Engineers> engineer_at(const Campaign& campaign, const MapPosition& p)
{
    const auto engineer = std::dynamic_pointer_cast<Engineers>(campaign.unit_map.item(p.x, p.y));
    if (!engineer || engineer->id != UnitIdConstants::engineers || engineer->fortification_start_date) return nullptr;
    return engineer;
}

std::shared_ptr<PlanEvent> fortify_plan_at(const Campaign& campaign, const MapPosition& p)
{
    std::shared_ptr<PlanEvent> plan = campaign.plan_map.item(p.x, p.y);
    return plan && plan->id == PlanIdConstants::fortify ? plan : nullptr;
}

// The engineer on the position may start now: its country is at peace, or no enemy land unit of a country at
// war stands next to it.
bool fortification_may_start(Game& game, const Engineers& engineer, const MapPosition& position)
{
    return checked_country(*game.campaign, engineer.country_id).activation != Country::at_war ||
           !game.adjacent_units(1, position, TypeIdConstants::land, TypeIdConstants::land, true, true);
}

void start_fortification(Engineers& engineer, const PlanEvent& plan, const Date& date)
{
    engineer.set_fortification_edge_id(plan.edge_id);
    engineer.set_fortification_start_date(std::make_shared<Date>(date));
}

void move_engineer_to_site(Game& rules, PassContext& context, PassView& view, const MapPosition& position,
                           const PlanEvent& plan)
{
    const Campaign& campaign = *rules.campaign;
    const std::shared_ptr<Unit> engineer = campaign.unit_map.item(position.x, position.y);
    const MapPosition site = *plan.goal_position_list.first();
    if (!position_may_be_left(rules, position, false, true)) return;

    prepare_pass_movement(rules, context, *engineer, position, OperationalMoves::land);
    const std::shared_ptr<MapPosition> next = rules.calculate_position_nearest_desired_destination_position(
        position, site, context.unit_movement_list, context.unit_operate_list, 0, 0, 5, false, false, true);
    if (!next) return;

    PassStepChoices choices;
    choices.key = "#FORTIFICATION=";
    choices.tag = " ";
    choices.attacks_after_move = true;
    choices.strikes_after_contact = true;
    PassProgress progress;
    draw_pass_thinking_line(rules, view, *engineer, position, *next, site, choices, progress);
    const std::optional<MapPosition> end = move_pass_unit(rules, context, view, position, *next, choices);
    view.pass_mpp_shown();

    if (!end || !(*end == site)) return;
    const std::shared_ptr<PlanEvent> arrived_plan = campaign.plan_map.item(end->x, end->y);
    auto arrived = std::dynamic_pointer_cast<Engineers>(campaign.unit_map.item(end->x, end->y));
    if (arrived_plan && arrived && fortification_may_start(rules, *arrived, *end))
        start_fortification(*arrived, *arrived_plan, campaign.date);
}

} // namespace

void animate_fortification(Game& game, PassContext& context, PassView& view)
{
    const Campaign& campaign = *game.campaign;
    draw_pass_opening_line(view);
    const PositionValueList positions = game.sorted_offensive_land_unit_list;

    // Engineers already on their site start building.
    for (const MapPosition& p : positions) {
        const std::shared_ptr<Engineers> engineer = engineer_at(campaign, p);
        const std::shared_ptr<PlanEvent> plan = engineer ? fortify_plan_at(campaign, p) : nullptr;
        if (!plan || plan->country_id != engineer->country_id) continue;
        if (fortification_may_start(game, *engineer, p) && p == *plan->goal_position_list.first())
            start_fortification(*engineer, *plan, campaign.date);
    }

    // The others go to it.
    for (const MapPosition& p : positions) {
        const std::shared_ptr<Engineers> engineer = engineer_at(campaign, p);
        const std::shared_ptr<PlanEvent> plan = engineer ? fortify_plan_at(campaign, p) : nullptr;
        if (plan) move_engineer_to_site(game, context, view, p, *plan);
    }
}

} // namespace qvk
