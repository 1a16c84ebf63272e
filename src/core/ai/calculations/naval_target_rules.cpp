// Whom a ship attacks: the goals of its country's landing plans, then a unit it would destroy, then the unit
// most attacked this turn, then the weakest ship at sea, and only without one the weakest unit on the shore.
// Battleships, cruisers and destroyers also shell enemy towns and ports on the coast; submarines hunt
// neither submarines nor anything on land.
#include "ai/calculations/target_rules.h"

#include "model/unit_kinds.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {
using P = PlanIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;
} // namespace

int32_t TargetRules::choose_naval_target(const PositionValueList& list)
{
    const Candidates candidates = occupied(list);
    int32_t chosen = 0;
    if (has_plan_type(P::build_up_amphibious) || has_plan_type(P::build_up_amphibious_minor))
        chosen = plan_attack_by_sea(candidates, 13, P::build_up_amphibious, P::build_up_amphibious_minor);
    if (!chosen && (has_plan_type(P::amphibious) || has_plan_type(P::amphibious_minor)))
        chosen = plan_attack_by_sea(candidates, 14, P::amphibious, P::amphibious_minor);
    if (!chosen) {
        // A unit the attack destroys at a fair exchange; the last one wins. A gun ship shelling a unit on a
        // resource has to bring the resource down.
        chosen = last_accepted(candidates, 15, [&](const Cell& cell) {
            if (!(enemy_unit(cell) || shore_target(cell, 5))) return false;
            if (!unit_or_resource_at_war(cell) || !visible_at_sea(cell) || !cell.defender) return false;
            if (!(sea_target(cell) || (cell.defender->type_id == TypeIdConstants::land && attacker.id != U::sub)))
                return false;
            const int32_t loss = defender_losses(cell, attacker_moved);
            const int32_t remaining = strength_less_loss(
                surface_ship() && cell.resource ? cell.resource->strength : cell.defender->strength, loss);
            return destroyed_at_fair_exchange(cell, remaining, 1, 2);
        });
    }
    if (!chosen) {
        // The unit attacked most often this turn, at sea or on the shore.
        chosen = most_attacked(
            candidates, 16,
            [&](const Cell& cell) {
                if (!(enemy_unit(cell) || shore_target(cell, 1))) return false;
                if (!unit_or_resource_at_war(cell) || !visible_at_sea(cell) || !cell.defender) return false;
                return sea_target(cell) || shore_unit(cell);
            },
            [&](const Cell& cell) { return fair_follow_up(cell); });
    }
    if (!chosen) chosen = weakest_by_sea(candidates);
    return chosen;
}

bool TargetRules::surface_ship() const
{
    return unit_kinds::one_of(attacker.id, {U::battleship, U::cruiser, U::destroyer});
}

// An enemy coastal resource, not a fortification, that a gun ship can shell.
bool TargetRules::shore_target(const Cell& cell, int32_t minimum_strength) const
{
    return surface_ship() && cell.resource && cell.resource->strength >= minimum_strength &&
           cell.resource->id != R::fortification && game.enemy_tile(*cell.tile);
}

// A gun ship finds a resource through the fog.
bool TargetRules::visible_at_sea(const Cell& cell) const { return (surface_ship() && cell.resource) || visible(cell); }

bool TargetRules::sea_target(const Cell& cell) const
{
    return cell.defender && cell.defender->type_id == TypeIdConstants::water && !cell.resource &&
           !(attacker.id == U::sub && cell.defender->id == U::sub);
}

bool TargetRules::shore_unit(const Cell& cell) const
{
    return cell.defender && cell.defender->type_id == TypeIdConstants::land && attacker.id != U::sub &&
           (!cell.resource || cell.resource->id == R::fortification || attacker.id == U::carrier);
}

// The goal of a landing plan, a unit or a coastal resource of strength 5 or more.
int32_t TargetRules::plan_attack_by_sea(const Candidates& candidates, int32_t mode, int32_t plan_a, int32_t plan_b)
{
    return best_plan_goal(candidates, mode, plan_a, plan_b,
                          [&](const Cell& cell, int32_t best) -> std::optional<int32_t> {
                              if (!((attacker.id != U::sub && enemy_unit(cell)) || shore_target(cell, 5))) return {};
                              if (!unit_or_resource_at_war(cell) || !visible_at_sea(cell)) return {};
                              const int32_t v = value(cell, attacker_moved);
                              const int32_t kept_strength = kept(attacker_losses(cell, attacker_moved));
                              if (v <= best || v < -draw(1, 2) || kept_strength <= 3) return {};
                              return v;
                          });
}

// One walk: the ship at sea left weakest, which displaces a unit on the shore chosen before it; once a ship
// at sea has been met nothing on land is taken any more. A destroyed target ends the walk.
int32_t TargetRules::weakest_by_sea(const Candidates& candidates)
{
    bool ship_seen = false;
    bool shore_chosen = false;
    int32_t best = 1000;
    int32_t chosen = 0;
    for (const Candidate& candidate : candidates) {
        if (best < 1) break;
        const Cell& cell = candidate.cell;
        if (!cell.defender) continue;
        if (!(enemy_unit(cell) || shore_target(cell, 1))) continue;
        if (!unit_or_resource_at_war(cell) || !visible_at_sea(cell)) continue;
        const bool at_sea = sea_target(cell);
        if (!at_sea && (ship_seen || !shore_unit(cell))) continue;
        if (at_sea) {
            ship_seen = true;
            if (shore_chosen) {
                best = 1000;
                shore_chosen = false;
            }
        }
        const int32_t remaining = strength_less_loss(cell.defender->strength, defender_losses(cell, attacker_moved));
        const bool destroyed = remaining < 1;
        if (!(remaining < best || destroyed)) continue;
        const int32_t v = value(cell, attacker_moved);
        const int32_t balance = return_fire(cell, attacker_moved);
        const int32_t kept_strength = kept(attacker_losses(cell, attacker_moved));
        const bool accepted =
            at_sea ? (v >= -draw(0, 1) && balance >= 0 && kept_strength > 4) || (destroyed && kept_strength > 2)
                   : ((v >= 0 && balance >= 0) || destroyed) && kept_strength > 6;
        if (!accepted) continue;
        best = destroyed ? 0 : remaining;
        shore_chosen = !at_sea;
        chosen = candidate.number;
        game.combat_mode = at_sea ? 17 : 18;
    }
    return chosen;
}

} // namespace qvk
