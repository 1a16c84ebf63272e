// The computer's ground attacks: every ground combat unit either goes to an attack position (or into a city it
// can take) and strikes from there, or strikes from where it stands and may then advance. A first sweep lets
// the units with several strikes strike while they can, a second lets every unit strike once.
#include <algorithm>
#include <memory>
#include <string>

#include "ai/passes/combat_passes.h"
#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "ai/passes/unit_tasks.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "model/map_edge.h"
#include "model/resource.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"
#include "support/vorn_delay.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using P = PlanIdConstants;

// Ground combat units: HQs, anti-aircraft, artillery, rockets and aircraft take no part, nor units kept at
// their own tasks.
bool ground_combat_unit(const LandUnit& unit)
{
    // Anti-tank units are not in this list, so unlike the guns they take part in the attacks.
    switch (unit.id) {
    case U::hq:
    case U::anti_air:
    case U::artillery:
    case U::rockets:
    case U::air_fleet:
    case U::tactical_bombers:
    case U::strategic_bombers: return false;
    default: return !kept_at_own_task(unit);
    }
}

// A range test on ids: it holds only while all build-up plans are numbered without a gap between
// these two. No plan gives false.
bool building_up_plan(const PlanEvent* plan)
{
    return plan && plan->id >= P::build_up_offensive && plan->id <= P::build_up_transport_minor;
}

void land_combat_from_attack_position(Game& game, PassContext& context, PassView& view, const MapPosition& position,
                                      bool first_sweep);
void land_combat_in_place(Game& game, PassContext& context, PassView& view, const MapPosition& position,
                          bool first_sweep, std::shared_ptr<MapPosition> target, const std::string& tag);

// Sends each unit that can fight down one of two paths: free units look for an attack position,
// the others strike from where they stand.
void land_combat_sweep(Game& game, PassContext& context, PassView& view, bool first_sweep)
{
    const Campaign& campaign = *game.campaign;
    // By index: the opportunity pass called in between walks the same list but leaves it as it is.
    const PositionValueList& positions = game.sorted_offensive_land_unit_list;
    for (int32_t i = 1; i <= positions.count(); ++i) {
        process_pending_message();
        const MapPosition position = positions.i_th(i);
        // The list holds positions, not units, so the map is asked each time; earlier fights and
        // moves may have emptied the tile.
        const auto* unit = dynamic_cast<const LandUnit*>(campaign.unit_map.item(position.x, position.y).get());
        if (!unit || !ground_combat_unit(*unit) || unit->action_points == 0 || unit->strength <= 5) continue;
        // A unit with a single strike waits for the second sweep, so that units with more go
        // first.
        if (first_sweep && unit->strikes <= 1) continue;
        if (checked_country(campaign, unit->country_id).activation != Country::at_war) continue;

        const PlanEvent* plan = campaign.plan_map.item(position.x, position.y).get();
        // Only units without a plan or of an offensive plan may leave, and only if the position
        // can spare them.
        const bool free_to_leave = may_leave_position(game, position,
                                                      {U::corps, U::army, U::commando, U::engineers, U::paratroops,
                                                       U::tank_group, U::partisans}) &&
                                   (!plan || plan->id == P::offensive);
        if (free_to_leave) {
            land_combat_from_attack_position(game, context, view, position, first_sweep);
        } else if (!building_up_plan(plan)) {
            land_combat_in_place(game, context, view, position, first_sweep,
                                 game.calculate_weakest_attackable_enemy_position(
                                     position, game.calculate_unit_strike_range_list(position), false),
                                 {});
        }
    }
}

void land_combat_from_attack_position(Game& game, PassContext& context, PassView& view, const MapPosition& position,
                                      bool first_sweep)
{
    Campaign& campaign = *game.campaign;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(position.x, position.y);
    // The movement list is shared through the context and other steps overwrite it, so it is made
    // again before each use that follows such a step.
    auto movement_range = [&] {
        context.unit_movement_list = game.calculate_unit_movement_range_list(*unit, position, PositionList());
    };
    movement_range();
    // An open city comes before any attack position. When one is found, best stays null, and with
    // it the target and the tag.
    std::shared_ptr<MapPosition> destination = game.calculate_capturable_city_position(context.unit_movement_list);
    if (destination) {
        // The units after this one may take the city first; then the unit looks again.
        animate_opportunity_movement(game, context, view, std::make_shared<MapPosition>(position));
        // The unit itself is compared, not just the tile being occupied: if it has gone, or
        // another unit stands there, its turn here is over.
        if (campaign.unit_map.item(position.x, position.y) != unit) return;
        movement_range();
        destination = game.calculate_capturable_city_position(context.unit_movement_list);
    }

    const std::shared_ptr<PlanEvent> plan = campaign.plan_map.item(position.x, position.y);
    const std::shared_ptr<MapPosition> goal =
        plan && !plan->goal_position_list.is_empty() ? plan->goal_position_list.first() : nullptr;
    std::shared_ptr<MapEdge> best;
    if (!destination) {
        // Without a goal the unit's own position serves as the point to attack towards. In the
        // result, node1 is the place to strike from and node2 the enemy to strike.
        best = game.calculate_best_attack_position(position, goal ? *goal : position, context.unit_movement_list);
        if (best) destination = best->node1;
    }

    // A fortress on the way is not stormed while the unit can still come nearer its goal.
    if (goal && best && !(*best->node2 == *goal)) {
        const std::shared_ptr<Resource> resource = campaign.resource_map.item(best->node2->x, best->node2->y);
        if (resource && resource->id == ResourceIdConstants::fortress) {
            prepare_pass_movement(game, context, *unit, position, OperationalMoves::land);
            const std::shared_ptr<MapPosition> nearer = game.calculate_position_nearest_desired_destination_position(
                position, *goal, context.unit_movement_list, context.unit_operate_list, 0, 0, 5, false, false, true);
            // Only a real gain counts: at equal distance the fortress is attacked after all. The
            // return spends nothing, so the unit can still be moved by a later pass.
            if (nearer && game.calculate_distance_between_land_positions(*nearer, *goal, true, false) <
                              game.calculate_distance_between_land_positions(position, *goal, true, false))
                return;
        }
    }
    if (!destination) return;

    const std::string tag = best ? weight_tag(best->weight) : std::string();
    const std::shared_ptr<MapPosition> first_target = best ? best->node2 : nullptr;
    // No move is needed, so the unit fights in place, keeping the target already chosen if there
    // is one.
    if (*destination == position) {
        land_combat_in_place(game, context, view, position, first_sweep,
                             first_target ? first_target
                                          : game.calculate_weakest_attackable_enemy_position(
                                                position, game.calculate_unit_strike_range_list(position), false),
                             tag);
        return;
    }

    // The fortress test may have filled both lists for an operational move. The attack is an
    // ordinary move, so the range is made anew and the operational list emptied.
    movement_range();
    context.unit_operate_list.wipe_out();
    PassStepChoices choices;
    choices.strikes_after_contact = true;
    choices.plan_entry = PlanEntryAfterMove::removed;
    const std::optional<MapPosition> end = move_pass_unit(game, context, view, position, *destination, choices);
    // Without an end position, or after running into an enemy on the way, no further strike is
    // made from here.
    if (!end || context.last_pass_move.contact) return;
    if (first_sweep) {
        attack_with_artillery_support(game, context, view, *end, tag, first_target);
        return;
    }
    // The planned target is kept; only a unit that came without one, for instance into a city,
    // looks for the weakest enemy from its new position.
    const std::shared_ptr<MapPosition> target =
        first_target
            ? first_target
            : game.calculate_weakest_attackable_enemy_position(*end, game.calculate_unit_strike_range_list(*end), true);
    if (!target) return;
    strike_with_artillery_support(game, context, view, *end, *target, true, tag);
    unit->set_strikes(0);
}

// Strikes from the position, then advances if the unit still stands. The target may be null, and
// is replaced during the first sweep as defenders fall.
void land_combat_in_place(Game& game, PassContext& context, PassView& view, const MapPosition& position,
                          bool first_sweep, std::shared_ptr<MapPosition> target, const std::string& tag)
{
    Campaign& campaign = *game.campaign;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(position.x, position.y);
    const int32_t attack_cost = campaign.movement_cost_list.i_th(12);
    // Captures by reference, so each call hits the current target. Points stop at zero: 3 left and
    // a cost of 5 gives 0, not -2.
    auto strike = [&] {
        strike_with_artillery_support(game, context, view, position, *target, false, tag);
        unit->set_action_points(std::max(0, unit->action_points - attack_cost));
    };

    if (!first_sweep) {
        if (target) {
            strike();
            unit->set_strikes(0);
        }
    } else {
        // A defender that survives is struck again without a new choice. With 3 strikes the count
        // runs 3, 2, 1, 0 unless a fall on either side changes the course.
        while (unit->strikes != 0 && target) {
            strike();
            unit->set_strikes(unit->strikes <= 1 ? 0 : unit->strikes - 1);
            // The attacker was destroyed; its object is still held here, and zero strikes end the
            // loop.
            if (!game.has_unit(position)) {
                unit->set_strikes(0);
            } else if (!game.has_unit(*target)) {
                // The defender is gone: a city now in reach is taken by the advance, else a new target.
                context.unit_movement_list = game.calculate_unit_movement_range_list(*unit, position, PositionList());
                if (game.calculate_capturable_city_position(context.unit_movement_list)) break;
                auto weakest = [&] {
                    return game.calculate_weakest_attackable_enemy_position(
                        position, game.calculate_unit_strike_range_list(position), false);
                };
                if (!weakest()) break;
                target = weakest(); // asked again: the target rules draw their tolerances anew
            }
        }
    }

    // A unit that was given no target keeps its points and strikes, so the second sweep may look
    // at it again.
    if (!target) return;
    if (game.has_unit(position))
        advance_after_combat(game, context, view, position, first_sweep);
    else if (campaign.plan_map.item(position.x, position.y))
        game.remove_entry_from_plan(position);
    unit->set_action_points(0);
    unit->set_strikes(0);
}

} // namespace

void animate_land_unit_combat(Game& game, PassContext& context, PassView& view)
{
    draw_pass_opening_line(view);
    // The order matters: a unit that struck in place here ends with no action points, so the
    // second sweep passes over it.
    land_combat_sweep(game, context, view, true);
    land_combat_sweep(game, context, view, false);
}

} // namespace qvk
