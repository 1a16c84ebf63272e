// How the protective passes carry out a move: the shared step, with the destination search and the plan
// books of each pass around it.
#include "ai/passes/protective_choices.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/unit.h"
#include "rules/game.h"
#include "support/plan_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;

// Kinds that do not count towards the size an Offensive or Defensive plan started with.
constexpr UnitKindSet uncounted_kinds{U::hq,      U::anti_tank, U::anti_air,         U::artillery,
                                      U::rockets, U::air_fleet, U::tactical_bombers, U::strategic_bombers};

} // namespace

ProtectiveMoveResult ProtectiveMovement::protective_step(const MapPosition& from, const MapPosition& goal,
                                                         const ProtectiveMoveChoices& how, PassProgress& progress)
{
    ProtectiveMoveResult result;
    const std::shared_ptr<Unit> unit = game.campaign->unit_map.item(from.x, from.y);
    if (!unit) return result;
    prepare_pass_movement(game, context, *unit, from, how.step.operational);
    const std::optional<MapPosition> destination = pass_destination(game, context, from, goal, how.step);
    if (!destination) return result;
    result.moved = true;
    result.end = protective_move(from, *destination, goal, how, progress);
    return result;
}

std::optional<MapPosition> ProtectiveMovement::protective_move(const MapPosition& from, const MapPosition& destination,
                                                               const MapPosition& goal,
                                                               const ProtectiveMoveChoices& how, PassProgress& progress)
{
    Campaign& campaign = *game.campaign;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(from.x, from.y);
    const std::shared_ptr<PlanEvent> plan = campaign.plan_map.item(from.x, from.y);
    draw_pass_thinking_line(game, view, *unit, from, destination, goal, how.step, progress);
    PassStepChoices step = how.step;
    step.plan_entry = PlanEntryAfterMove::kept;
    step.attacks_after_move = step.strikes_after_contact = true;
    step.attack_rule = [&how](const Unit& mover) { return how.attackers.has(mover.id); };
    const std::optional<MapPosition> end = move_pass_unit(game, context, view, from, destination, step);
    if (!plan) return end;
    // The pass's books on the plan of the tile left.
    switch (how.plan_rule) {
    case ProtectivePlanRule::kept: break;
    case ProtectivePlanRule::shrunk_and_removed:
        // A fighting unit leaves an Offensive or Defensive plan smaller than it started.
        if (!uncounted_kinds.has(unit->id) &&
            (plan->id == PlanIdConstants::offensive || plan->id == PlanIdConstants::defensive))
            plan->initial_size -= 1;
        game.remove_entry_from_plan(from);
        break;
    case ProtectivePlanRule::removed: game.remove_entry_from_plan(from); break;
    case ProtectivePlanRule::cleared: campaign.plan_map.put(nullptr, from.x, from.y); break;
    }
    return end;
}

std::optional<MapPosition> ProtectiveMovement::move_straight_to(const MapPosition& from, const MapPosition& target,
                                                                bool by_rail, const ProtectiveMoveChoices& how,
                                                                PassProgress& progress)
{
    const std::shared_ptr<Unit> unit = game.campaign->unit_map.item(from.x, from.y);
    prepare_pass_movement(game, context, *unit, from, OperationalMoves::none);
    // By rail even where the unit could walk: the step moves it operationally when its range leaves the
    // target out.
    if (by_rail) context.unit_movement_list.wipe_out();
    return protective_move(from, target, target, how, progress);
}

} // namespace qvk
