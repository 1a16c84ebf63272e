// Whom aircraft, artillery and rockets strike from where they stand. Air fleets, tactical bombers and
// artillery strike units; strategic bombers and rockets strike enemy towns, ports and industry, and units
// standing in the open. The goals of the country's plans come first, then a target the strike destroys,
// the target most struck this turn, and the weakest target next to the side's own units. The fog is not
// consulted: these units strike what the reports tell.
#include <vector>

#include "ai/calculations/target_rules.h"
#include "rules/engine/unit_off_its_tile.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {
using P = PlanIdConstants;
using R = ResourceIdConstants;
using T = TypeIdConstants;
using U = UnitIdConstants;
} // namespace

UnitOffItsTile TargetRules::lift_off_resource(const Cell& cell)
{
    return UnitOffItsTile(game, cell.position, resource_striker() && cell.resource);
}

int32_t TargetRules::choose_air_artillery_or_rocket_target(const PositionValueList& list)
{
    const Candidates candidates = occupied(list);
    int32_t chosen = 0;
    if (has_plan_type(P::build_up_amphibious) || has_plan_type(P::build_up_amphibious_minor))
        chosen = plan_strike(candidates, 1, P::build_up_amphibious, P::build_up_amphibious_minor, false);
    if (!chosen && (has_plan_type(P::amphibious) || has_plan_type(P::amphibious_minor)))
        chosen = plan_strike(candidates, 2, P::amphibious, P::amphibious_minor, false);
    if (!chosen && has_plan_type(P::offensive)) chosen = plan_strike(candidates, 3, P::offensive, P::offensive, true);
    if (!chosen) {
        // A target the strike destroys; the last one wins.
        chosen = last_accepted(candidates, 4, [&](const Cell& cell) {
            const bool worth = unit_target(cell) || lone_unit_target(cell) ||
                               (valuable_resource_target(cell) && !cell.resource_of_kind(R::fortress));
            if (!worth || !unit_or_resource_at_war(cell)) return false;
            const UnitOffItsTile lift = lift_off_resource(cell);
            if (remaining_after_strike(cell) >= 1) return false;
            const int32_t v = value(cell, false);
            return kept(attacker_losses(cell, false)) > 2 && odds(v, 2, 3);
        });
    }
    if (!chosen) {
        // The target struck most often this turn.
        chosen = most_attacked(
            candidates, 5,
            [&](const Cell& cell) {
                const bool worth =
                    (unit_target(cell) && !cell.resource_of_kind(R::fortress)) || valuable_resource_target(cell);
                return worth && unit_or_resource_at_war(cell);
            },
            [&](const Cell& cell) {
                const UnitOffItsTile lift = lift_off_resource(cell);
                const int32_t v = value(cell, false);
                return kept(attacker_losses(cell, false)) > 4 && odds(v, 2, 3);
            });
    }
    if (!chosen) chosen = weakest_supported_strike(candidates);
    if (!chosen) chosen = weakest_strike_beside_friends(candidates);
    return chosen;
}

bool TargetRules::unit_striker() const
{
    return attacker.id == U::air_fleet || attacker.id == U::tactical_bombers || attacker.id == U::artillery;
}

bool TargetRules::resource_striker() const { return attacker.id == U::strategic_bombers || attacker.id == U::rockets; }

bool TargetRules::unit_target(const Cell& cell) const { return unit_striker() && enemy_unit(cell); }

bool TargetRules::resource_target(const Cell& cell) const
{
    return resource_striker() && cell.resource && cell.resource->strength >= 3 && game.enemy_tile(*cell.tile);
}

// A resource worth a strike: one of some value, or a port that at least two enemy units beside it depend on.
// Fortifications never are.
bool TargetRules::valuable_resource_target(const Cell& cell) const
{
    if (!resource_target(cell) || cell.resource->id == R::fortification) return false;
    if (cell.resource->id == R::port && game.adjacent_units(2, cell.position, T::water, T::land, true, true))
        return true;
    return game.campaign->resource_list.i_th(cell.resource->id + 1)->value != 0;
}

bool TargetRules::lone_unit_target(const Cell& cell) const
{
    return resource_striker() && !cell.resource && enemy_unit(cell);
}

float TargetRules::air_margin() const
{
    return game.tactical_air_defence_map.item(from.x, from.y) - game.tactical_air_threat_map.item(from.x, from.y);
}

bool TargetRules::odds(int32_t value, int32_t low, int32_t high) const
{
    const int32_t tolerance = draw(low, high);
    return value >= -tolerance || attacker.id == U::tactical_bombers ||
           (attacker.id == U::strategic_bombers && air_margin() > 0.0f);
}

// The goal of a plan, a unit or a resource. An offensive's goal must have two of the side's units beside it.
int32_t TargetRules::plan_strike(const Candidates& candidates, int32_t mode, int32_t plan_a, int32_t plan_b,
                                 bool beside_friends)
{
    return best_plan_goal(candidates, mode, plan_a, plan_b,
                          [&](const Cell& cell, int32_t best) -> std::optional<int32_t> {
                              if (!(unit_target(cell) || resource_target(cell)) || !unit_or_resource_at_war(cell))
                                  return {};
                              if (beside_friends && !game.adjacent_units(2, cell.position, cell.tile->type_id,
                                                                         cell.tile->type_id, false, true))
                                  return {};
                              const UnitOffItsTile lift = lift_off_resource(cell);
                              const int32_t v = value(cell, false);
                              if (!(v > best && kept(attacker_losses(cell, false)) > 3) || !odds(v, 2, 3)) return {};
                              return v;
                          });
}

// Of the targets beside the side's own units whose odds are good enough, the one left weakest; a destroyed
// one ends the search.
int32_t TargetRules::weakest_supported_strike(const Candidates& candidates)
{
    std::vector<const Candidate*> supported;
    for (const Candidate& candidate : candidates) {
        const Cell& cell = candidate.cell;
        if (!cell.defender) continue;
        const bool worth = (unit_target(cell) && !cell.resource_of_kind(R::fortress)) || lone_unit_target(cell) ||
                           (valuable_resource_target(cell) && !cell.resource_of_kind(R::fortress));
        if (!worth || !unit_or_resource_at_war(cell)) continue;
        if (!game.adjacent_units(1, cell.position, T::land, T::land, false, true) &&
            !game.adjacent_units(1, cell.position, T::water, T::water, false, true))
            continue;
        const UnitOffItsTile lift = lift_off_resource(cell);
        const int32_t v = value(cell, false);
        if (kept(attacker_losses(cell, false)) > 4 && odds(v, 2, 3)) supported.push_back(&candidate);
    }
    int32_t best = 1000;
    int32_t chosen = 0;
    for (const Candidate* candidate : supported) {
        if (best < 1) break;
        const Cell& cell = candidate->cell;
        const UnitOffItsTile lift = lift_off_resource(cell);
        const int32_t remaining = remaining_after_strike(cell);
        if (remaining >= best) continue;
        best = remaining < 1 ? 0 : remaining;
        chosen = candidate->number;
        game.combat_mode = 6;
    }
    return chosen;
}

// The target in contact with the side's own units left weakest, with less tolerance; a submarine needs no
// contact. A destroyed one ends the search.
int32_t TargetRules::weakest_strike_beside_friends(const Candidates& candidates)
{
    int32_t best = 1000;
    int32_t chosen = 0;
    for (const Candidate& candidate : candidates) {
        if (best < 1) break;
        const Cell& cell = candidate.cell;
        const bool worth = (unit_target(cell) && !cell.resource_of_kind(R::fortress)) || valuable_resource_target(cell);
        if (!worth || !unit_or_resource_at_war(cell) || !defender_at_war(cell)) continue;
        const Unit& defender = *cell.defender;
        bool in_contact = false;
        if (defender.type_id == T::water)
            in_contact = defender.id == U::sub || game.adjacent_units(1, cell.position, T::water, T::land, false, true);
        else if (defender.type_id == T::land)
            in_contact = game.adjacent_units(1, cell.position, T::land, T::land, false, true) &&
                         (!cell.resource || unit_striker() || cell.resource->id > R::mine);
        if (!in_contact) continue;
        const UnitOffItsTile lift = lift_off_resource(cell);
        const int32_t v = value(cell, false);
        const int32_t kept_strength = kept(attacker_losses(cell, false));
        const int32_t remaining = strength_less_loss(defender.strength, defender_losses(cell, false));
        const bool destroyed = remaining < 1;
        if (!(remaining < best || destroyed)) continue;
        if (!((odds(v, 0, 1) && kept_strength > 4) || (destroyed && kept_strength > 2))) continue;
        best = destroyed ? 0 : remaining;
        chosen = candidate.number;
        game.combat_mode = 7;
    }
    return chosen;
}

int32_t TargetRules::remaining_after_strike(const Cell& cell) const
{
    const int32_t loss = defender_losses(cell, false);
    if (resource_striker() && cell.resource) return strength_less_loss(cell.resource->strength, loss);
    return strength_less_loss(cell.defender->strength, loss);
}

} // namespace qvk
