// Whom a land unit attacks: the goals of its country's offensive and landing plans, then a unit it would
// destroy, then the unit most attacked this turn, then the one it would leave weakest. A strike that the
// estimate says would cost the target nothing is never chosen: it only bleeds the attacker.
#include "ai/calculations/target_rules.h"
#include "events/plan_event.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"

namespace qvk {

namespace {
using P = PlanIdConstants;
using R = ResourceIdConstants;
} // namespace

int32_t TargetRules::choose_land_target(const PositionValueList& list)
{
    const Candidates candidates = occupied(list);
    int32_t chosen = 0;
    if (has_plan_type(P::offensive)) chosen = plan_attack_by_land(candidates, 8, P::offensive, P::offensive, true);
    if (!chosen && (has_plan_type(P::amphibious) || has_plan_type(P::amphibious_minor)))
        chosen = plan_attack_by_land(candidates, 9, P::amphibious, P::amphibious_minor, false);
    if (!chosen) {
        // A unit the attack destroys at a fair exchange; the last one wins.
        chosen = last_accepted(candidates, 10, [&](const Cell& cell) {
            if (!enemy_unit(cell) || !land_target_kind(cell) || !defender_at_war(cell) || !visible(cell)) return false;
            return destroyed_at_fair_exchange(
                cell, strength_less_loss(cell.defender->strength, defender_losses(cell, attacker_moved)), 2, 3);
        });
    }
    if (!chosen) {
        // The unit attacked most often this turn: one on land outside a fortress, or a ship in port.
        chosen = most_attacked(
            candidates, 11,
            [&](const Cell& cell) {
                if (!enemy_unit(cell) || !defender_at_war(cell) || !visible(cell)) return false;
                return (cell.defender->type_id == TypeIdConstants::land && !cell.resource_of_kind(R::fortress)) ||
                       (cell.defender->type_id == TypeIdConstants::water && cell.resource);
            },
            [&](const Cell& cell) { return hurts(cell) && fair_follow_up(cell); });
    }
    if (!chosen) chosen = weakest_by_land(candidates);
    return chosen;
}

// A plan's goal, or any unit the attack destroys; the last destroyed one wins, else the best exchange. The
// attacker gambles a little more where no river stands between.
int32_t TargetRules::plan_attack_by_land(const Candidates& candidates, int32_t mode, int32_t plan_a, int32_t plan_b,
                                         bool spare_fortresses)
{
    int32_t best = -100;
    int32_t chosen = 0;
    for (const Candidate& candidate : candidates) {
        const Cell& cell = candidate.cell;
        if (!cell.defender) continue;
        if (spare_fortresses && cell.resource_of_kind(R::fortress)) continue;
        if (!enemy_unit(cell) || !land_target_kind(cell) || !defender_at_war(cell) || !visible(cell)) continue;
        const int32_t losses = defender_losses(cell, attacker_moved);
        const bool destroyed = strength_less_loss(cell.defender->strength, losses) < 1;
        if (!destroyed && losses < 1) continue;
        if (!destroyed && !plan_goal(plan_a, cell.position) && (plan_b == plan_a || !plan_goal(plan_b, cell.position)))
            continue;
        const int32_t v = value(cell, attacker_moved);
        if (!(v > best || destroyed)) continue;
        const int32_t kept_strength = kept(attacker_losses(cell, attacker_moved));
        const int32_t tolerance = across_river(cell) ? draw(0, 1) : draw(2, 3);
        if (v < -tolerance || kept_strength <= 3) continue;
        best = destroyed ? 1000 : v;
        chosen = candidate.number;
        game.combat_mode = mode;
    }
    return chosen;
}

// The unit left weakest; the first one destroyed ends the search. A unit holding a town, or serving a
// garrison or a defence, risks less than one standing in the open.
int32_t TargetRules::weakest_by_land(const Candidates& candidates)
{
    const Resource* own_resource = game.campaign->resource_map.item(from.x, from.y).get();
    const PlanEvent* own_plan = game.campaign->plan_map.item(from.x, from.y).get();
    int32_t best = 1000;
    int32_t chosen = 0;
    for (const Candidate& candidate : candidates) {
        if (best < 1) break;
        const Cell& cell = candidate.cell;
        if (!cell.defender) continue;
        if (!enemy_unit(cell) || !land_target_kind(cell) || !defender_at_war(cell) || !visible(cell)) continue;
        const int32_t losses = defender_losses(cell, attacker_moved);
        const int32_t remaining = strength_less_loss(cell.defender->strength, losses);
        const bool destroyed = remaining < 1;
        if (!(remaining < best || destroyed) || (!destroyed && losses < 1)) continue;
        const int32_t v = value(cell, attacker_moved);
        const int32_t balance = return_fire(cell, attacker_moved);
        const int32_t kept_strength = kept(attacker_losses(cell, attacker_moved));
        // The tolerance is drawn where a branch asks for a fair exchange, never on a town.
        auto fair = [&] { return v >= -(across_river(cell) ? draw(0, 1) : draw(2, 3)) && balance >= 0; };
        bool accepted;
        if (!own_resource) {
            const bool holding = own_plan && (own_plan->id == P::garrison || own_plan->id == P::defensive);
            accepted = holding ? (fair() && kept_strength > 6) || (destroyed && kept_strength > 2)
                               : (fair() || destroyed) && kept_strength > 4;
        } else if (own_resource->id <= R::mine || own_resource->id == R::fortification) {
            accepted = (fair() && kept_strength > 6) || (destroyed && kept_strength > 2);
        } else {
            accepted = (v >= 0 && balance >= 0 && kept_strength > 6) || (destroyed && kept_strength > 2);
        }
        if (!accepted) continue;
        best = destroyed ? 0 : remaining;
        chosen = candidate.number;
        game.combat_mode = 12;
    }
    return chosen;
}

bool TargetRules::hurts(const Cell& cell) const
{
    const int32_t losses = defender_losses(cell, attacker_moved);
    return losses >= 1 || strength_less_loss(cell.defender->strength, losses) < 1;
}

} // namespace qvk
