// The computer's choice of a target: the weather that grounds aircraft, the rules of each kind of attacker,
// and the tests and estimates the rules share.
#include "ai/calculations/target_rules.h"

#include "events/plan_event.h"
#include "model/unit_kinds.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {

using unit_kinds::one_of;
using U = UnitIdConstants;

// Replaces the map of attack counts that most_attacked reads, dropping the counts gathered so far.
void AiCombatCalculations::reset_combat_map()
{
    guarded_engine("reset_combat_map", [&] { combat_map = make_map<int32_t>(map_height, map_width); });
}

// Chooses the rule set by the attacker's kind and returns a new position for the chosen candidate,
// or null when there is none. A unit must stand at attacker_position, as it is dereferenced
// untested. The caller's candidate_list itself loses the cells ruled out by weather.
std::shared_ptr<MapPosition> AiCombatCalculations::calculate_weakest_attackable_enemy_position(
    const MapPosition& attacker_position, PositionValueList& candidate_list, bool attacker_moved)
{
    return guarded_engine("calculate_weakest_attackable_enemy_position", [&]() -> std::shared_ptr<MapPosition> {
        // Cleared first so that, when no rule chooses a target, the mode of an earlier attacker
        // does not linger.
        combat_mode = 0;
        const Unit& attacker = *campaign->unit_map.item(attacker_position.x, attacker_position.y);

        // Rain, fog, snow and sandstorms keep aircraft and carriers from striking into them.
        if (options->weather && unit_kinds::air_or_carrier(attacker.id)) {
            // This has to come before the rules run: they answer with a number in the list, which
            // is looked up again below, so the list must not change in between.
            std::erase_if(candidate_list.items(), [&](const MapPosition& p) {
                const int32_t zone = campaign->weather_map.item(p.x, p.y);
                // Such a cell has no entry in the zone list to look up, so it stays a candidate.
                if (zone == no_weather_zone) return false;
                const Sky sky = campaign->weather_zone_list.i_th(zone)->secondary;
                return sky == Sky::rain_fog || sky == Sky::snow || sky == Sky::sandstorms;
            });
        }

        TargetRules rules(*this, attacker_position, attacker_moved);
        int32_t chosen = 0;
        // The kinds come before the surface types, so one of these units never reaches the land or
        // naval rules, whatever its type_id.
        if (one_of(attacker.id, {U::artillery, U::rockets, U::air_fleet, U::tactical_bombers, U::strategic_bombers}))
            chosen = rules.choose_air_artillery_or_rocket_target(candidate_list);
        else if (attacker.type_id == TypeIdConstants::land)
            chosen = rules.choose_land_target(candidate_list);
        else if (attacker.type_id == TypeIdConstants::water)
            chosen = rules.choose_naval_target(candidate_list);
        // Also reached with 0 when none of the three branches fits the attacker.
        if (chosen == 0) return nullptr;
        return std::make_shared<MapPosition>(candidate_list.i_th(chosen));
    });
}

// Keeps references to the game, the position and the attacking unit, so all three must outlive
// this object; `from` must not be a temporary.
TargetRules::TargetRules(AiCombatCalculations& game_, const MapPosition& from_, bool attacker_moved_)
    : game(game_), from(from_), attacker(*game_.campaign->unit_map.item(from_.x, from_.y)),
      attacker_moved(attacker_moved_)
{}

// The tile is always set, while resource and defender may be null. The shared pointer keeps the
// defender alive even if it leaves the map, but the resource is a bare pointer that relies on the
// map keeping it.
TargetRules::Cell TargetRules::cell_at(const MapPosition& position) const
{
    const Campaign& c = *game.campaign;
    return {position, &game.tile_at(position), c.resource_map.item(position.x, position.y).get(),
            c.unit_map.item(position.x, position.y)};
}

TargetRules::Candidates TargetRules::occupied(const PositionValueList& list) const
{
    const Campaign& c = *game.campaign;
    Candidates cells;
    int32_t number = 0;
    for (const MapPosition& p : list) {
        // Counted before the test, so skipped cells use up numbers too. If only the third of three
        // cells is occupied, the one entry returned has number 3 and still matches the caller's
        // list.
        ++number;
        if (c.unit_map.item(p.x, p.y) || c.resource_map.item(p.x, p.y)) cells.push_back({number, cell_at(p)});
    }
    return cells;
}

bool TargetRules::enemy_unit(const Cell& cell) const { return cell.defender && game.enemy_unit(*cell.defender); }

bool TargetRules::at_war(int32_t country_id) const { return game.country(country_id).is_at_war(); }

bool TargetRules::defender_at_war(const Cell& cell) const { return cell.defender && at_war(cell.defender->country_id); }

// The two owners can differ: the unit is judged by its own country and the resource by that of the
// tile. Either one at war is enough.
bool TargetRules::unit_or_resource_at_war(const Cell& cell) const
{
    return defender_at_war(cell) || (cell.resource && at_war(cell.tile->country_id));
}

bool TargetRules::visible(const Cell& cell) const
{
    return !game.options->fog_of_war ||
           game.campaign->fog_of_war_map.item(cell.position.x, cell.position.y) != Fog::hidden;
}

bool TargetRules::land_target_kind(const Cell& cell) const
{
    if (!cell.defender) return false;
    return cell.defender->type_id == TypeIdConstants::land ||
           (cell.defender->type_id == TypeIdConstants::water && cell.resource);
}

// Kinds 0 to 31 are answered from a bit mask built on the first question; others do not fit in it
// and go to the game. The mask is not rebuilt, so plans added during this object's life go unseen.
bool TargetRules::has_plan_type(int32_t plan_id) const
{
    if (plan_id < 0 || plan_id >= 32) return game.has_plan_type(plan_id, attacker.country_id);
    // The rules ask for several kinds: one walk over the plans answers them all.
    if (!plan_types) {
        plan_types = 0;
        // Plans of kinds 2 and 5 give a mask of 36. Shifted by 5 it leaves 1, a yes; shifted by 3
        // it leaves 4, whose lowest bit is 0, a no.
        for (const auto& plan : game.campaign->plan_event_list)
            if (plan->country_id == attacker.country_id && plan->id >= 0 && plan->id < 32)
                *plan_types |= uint32_t(1) << plan->id;
    }
    return (*plan_types >> plan_id) & 1;
}

// Builds a throwaway plan with this country, kind and single goal, and leaves the matching to
// has_plan.
bool TargetRules::plan_goal(int32_t plan_id, const MapPosition& position) const
{
    PlanEvent plan;
    plan.country_id = attacker.country_id;
    plan.id = plan_id;
    plan.goal_position_list.extend(std::make_shared<MapPosition>(position));
    return game.has_plan(plan);
}

bool TargetRules::across_river(const Cell& cell) const
{
    return game.is_attack_across_a_river(from, cell.position, attacker);
}

int32_t TargetRules::value(const Cell& cell, bool moved) const
{
    return game.calcluate_defender_minus_attacker_attack_value(from, cell.position, false, moved);
}

int32_t TargetRules::attacker_losses(const Cell& cell, bool moved) const
{
    return game.calculate_estimated_attacker_losses(from, cell.position, false, moved);
}

int32_t TargetRules::defender_losses(const Cell& cell, bool moved) const
{
    return game.calculate_estimated_defender_losses(from, cell.position, false, moved, false);
}

int32_t TargetRules::return_fire(const Cell& cell, bool moved) const
{
    return game.calcluate_return_fire_value(from, cell.position, false, moved);
}

int32_t TargetRules::draw(int32_t low, int32_t high) const { return game.random_integer(low, high); }

int32_t TargetRules::best_plan_goal(const Candidates& candidates, int32_t mode, int32_t plan_a, int32_t plan_b,
                                    FunctionRef<std::optional<int32_t>(const Cell&, int32_t best)> exchange)
{
    int32_t best = -100;
    int32_t chosen = 0;
    for (const Candidate& candidate : candidates) {
        const Cell& cell = candidate.cell;
        if (!plan_goal(plan_a, cell.position) && (plan_b == plan_a || !plan_goal(plan_b, cell.position))) continue;
        const std::optional<int32_t> v = exchange(cell, best);
        if (!v) continue;
        // Taken without a comparison, so `exchange` itself must refuse whatever does not beat
        // `best`. If it answered 1 while the best was 3, the worse target would win.
        best = *v;
        chosen = candidate.number;
        game.combat_mode = mode;
    }
    return chosen;
}

// There is no early exit: `accepts` runs for each candidate, including any random draws it makes,
// and a later acceptance replaces an earlier one.
int32_t TargetRules::last_accepted(const Candidates& candidates, int32_t mode, FunctionRef<bool(const Cell&)> accepts)
{
    int32_t chosen = 0;
    for (const Candidate& candidate : candidates) {
        if (!accepts(candidate.cell)) continue;
        chosen = candidate.number;
        game.combat_mode = mode;
    }
    return chosen;
}

int32_t TargetRules::most_attacked(const Candidates& candidates, int32_t mode, FunctionRef<bool(const Cell&)> worth,
                                   FunctionRef<bool(const Cell&)> accepts)
{
    int32_t best = 0;
    int32_t chosen = 0;
    for (const Candidate& candidate : candidates) {
        const Cell& cell = candidate.cell;
        if (!worth(cell)) continue;
        const int32_t attacks = game.combat_map.item(cell.position.x, cell.position.y);
        // `accepts` stands last so that its work is done only for a cell that would take the lead.
        // With counts 2, 0, 2, 3, all acceptable, the first is taken, the next two are passed over
        // and the fourth replaces it.
        if (attacks == 0 || attacks <= best || !accepts(cell)) continue;
        best = attacks;
        chosen = candidate.number;
        game.combat_mode = mode;
    }
    return chosen;
}

bool TargetRules::destroyed_at_fair_exchange(const Cell& cell, int32_t remaining, int32_t low, int32_t high)
{
    if (remaining >= 1) {
        draw(low, high);
        return false;
    }
    const int32_t v = value(cell, false);
    // Only this estimate uses the attacker's real moved flag; the exchange and the losses are
    // taken as if it had not moved.
    const int32_t balance = return_fire(cell, attacker_moved);
    const int32_t kept_strength = kept(attacker_losses(cell, false));
    // The draw is the leftmost test, so it happens whatever the others say, giving one draw per
    // call as in the branch above. With a draw of 2, an exchange of -2 passes and -3 fails; a kept
    // strength of 2 fails and 3 passes.
    return v >= -draw(low, high) && balance >= 0 && kept_strength > 2;
}

bool TargetRules::fair_follow_up(const Cell& cell)
{
    const int32_t v = value(cell, false);
    const int32_t balance = return_fire(cell, attacker_moved);
    const int32_t kept_strength = kept(attacker_losses(cell, false));
    // A draw of 1 refuses an exchange of -2 that a draw of 2 allows. Keeping 4 points is too few,
    // 5 is enough.
    return v >= -draw(1, 2) && balance >= 0 && kept_strength > 4;
}

} // namespace qvk
