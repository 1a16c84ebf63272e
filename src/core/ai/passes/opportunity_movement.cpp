// The computer's land units take what lies undefended within their reach: an empty enemy town, else an enemy
// oil field or mine beside them, and attack from there.
#include <memory>

#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "ai/passes/unit_tasks.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/land_unit.h"
#include "rules/game.h"
#include "support/plan_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using P = PlanIdConstants;

// Corps, armies, commandos, tank groups, engineers and paratroops not kept at their own tasks.
bool seizes_opportunities(const LandUnit& unit)
{
    const bool kind = (unit.id >= U::corps && unit.id <= U::paratroops) || unit.id == U::tank_group;
    return kind && !kept_at_own_task(unit);
}

// The unit at the position moves onto a capturable tile in its reach, when it may go there.
void seize_opportunity(Game& game, PassContext& context, PassView& view, const MapPosition& position)
{
    Campaign& campaign = *game.campaign;
    if (!may_leave_position(
            game, position,
            {U::hq, U::corps, U::army, U::commando, U::engineers, U::paratroops, U::tank_group, U::partisans}))
        return;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(position.x, position.y);
    const auto* land = dynamic_cast<const LandUnit*>(unit.get());
    if (!land || !game.friendly_unit(*land) || !seizes_opportunities(*land)) return;
    if (land->strength < 5 || land->action_points == 0) return;
    if (const PlanEvent* plan = campaign.plan_map.item(position.x, position.y).get();
        plan && (plan->id == P::garrison || plan->id == P::fortify))
        return;

    context.unit_movement_list = game.calculate_unit_movement_range_list(*unit, position, PositionList());
    std::shared_ptr<MapPosition> target = game.calculate_capturable_city_position(context.unit_movement_list);
    if (!target) target = game.calculate_capturable_resource_position(context.unit_movement_list);
    if (!target) return;

    PassStepChoices choices;
    choices.key = "#OPPORTUNITY=";
    choices.tag = "(1): ";
    choices.wide_surprise_search = false;
    choices.attacks_after_move = true;
    choices.strikes_after_contact = true;
    choices.plan_entry = PlanEntryAfterMove::removed;
    context.unit_operate_list.wipe_out();
    PassProgress progress;
    draw_pass_thinking_line(game, view, *unit, position, *target, *target, choices, progress);
    move_pass_unit(game, context, view, position, *target, choices);
}

} // namespace

void animate_opportunity_movement(Game& game, PassContext& context, PassView& view,
                                  const std::shared_ptr<MapPosition>& stop_position)
{
    draw_pass_opening_line(view);
    const PositionValueList& positions = game.sorted_offensive_land_unit_list;
    // From the end back: the units after the stop position come first, the last one first.
    for (int32_t i = positions.count(); i >= 1; --i) {
        const MapPosition position = positions.i_th(i);
        if (stop_position && position == *stop_position) break;
        seize_opportunity(game, context, view, position);
    }
}

} // namespace qvk
