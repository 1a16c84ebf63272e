// The computer's air reorganisation: after the combat passes, the side's aircraft that can still act rebase:
// those of a plan to a base from which its goal lies within their strike range, weak ones back to the nearest
// friendly town, idle strong ones towards the nearest enemy. An air unit lands where it is sent; it meets no
// one on the way and attacks no one.
#include <memory>

#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "ai/passes/reorganization.h"
#include "ai/passes/reorganization_rules.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/tile.h"
#include "rules/commits/move_commit.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using P = PlanIdConstants;
using U = UnitIdConstants;

// The test is a range over the plan ids, so it relies on the build-up kinds lying together between
// these two; a new kind numbered in between would be taken in as well. No plan gives false.
bool build_up_plan(const PlanEvent* plan)
{
    return plan && plan->id >= P::build_up_offensive && plan->id <= P::build_up_transport_minor;
}

// An empty result means that the aircraft stays where it is. A plan decides alone, and the search
// for an enemy further down is for units without one. A plan needs at least one goal, because the
// first is read before the plan's kind is looked at.
std::optional<MapPosition> air_reorganization_destination(Game& game, const MapPosition& position, const Unit& unit,
                                                          const PlanEvent* plan)
{
    const bool war = country_at_war(checked_country(*game.campaign, unit.country_id));
    // Strength 5 is still weak and 6 is strong.
    const bool strong = unit.strength > 5;
    if (plan) {
        const MapPosition goal = *plan->goal_position_list.first();
        switch (plan->id) {
        // A weak unit building up stays put instead of falling back to a town, unlike one in the
        // plans under way below. Cover is measured by the worst-case strike range here, not by the
        // current one.
        case P::build_up_offensive:
        case P::build_up_amphibious:
        case P::build_up_transport:
        case P::build_up_amphibious_minor:
        case P::build_up_transport_minor:
            // A goal already covered from here needs no move.
            if (!strong || game.calculate_worst_case_air_unit_strike_range_list(position).has(goal))
                return std::nullopt;
            return goal;
        case P::offensive: return strong ? std::optional(goal) : nearest_friendly_town(game, position, war);
        // A defensive plan sends the unit to its goal whatever its strength.
        case P::defensive: return goal;
        case P::amphibious:
        case P::transport:
        case P::amphibious_minor:
        case P::transport_minor:
            // Weakness is tested before range, so a weak unit leaves for a town even when the goal
            // is within its reach.
            if (!strong) return nearest_friendly_town(game, position, war);
            if (game.calculate_unit_strike_range_list(position).has(goal)) return std::nullopt;
            return goal;
        // Other kinds of plan keep the unit in place; they do not fall through to the rules for
        // units without a plan.
        default: return std::nullopt;
        }
    }

    if (!war || !strong) return nearest_friendly_town(game, position, war);
    const PositionList units = game.unit_position_list();
    // The searches run from the preferred target to the last resort: a connected enemy land unit,
    // then one by straight distance, then a city under two settings. Each is tried only if those
    // before it found nothing, and if all fail the unit stays.
    std::optional<MapPosition> destination = position_of(game.calculate_nearest_land_unit_position(
        position, unit.country_id, units, {.connected = true, .enemy = true, .at_war = true}, 8));
    if (!destination)
        destination = position_of(game.calculate_nearest_land_unit_position(
            position, unit.country_id, units, {.enemy = true, .at_war = true, .straight_distance = true}, 1000));
    if (!destination) destination = position_of(game.calculate_nearest_city_position(position, true, true, true));
    if (!destination) destination = position_of(game.calculate_nearest_city_position(position, true, false, true));
    return destination;
}

void move_air_unit_for_reorganization(Game& rules, PassContext& context, PassView& view, const MapPosition& position,
                                      const MapPosition& destination, const PlanEvent* plan)
{
    Campaign& campaign = *rules.campaign;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(position.x, position.y);
    const Tile& tile = *campaign.tile_map.item(destination.x, destination.y);
    const bool neutral = tile.control_id == CountryIdConstants::neutral;
    // Switched on only for a neutral destination and switched back at the end. A return added in
    // between would have to switch it back too.
    if (neutral) rules.calculate_land_connection_map(true);

    prepare_pass_movement(rules, context, *unit, position, OperationalMoves::air);
    // The country is looked up only when the tile is not under neutral control. A destination in a
    // country at war gives 1000, any other 0.
    const int32_t reach = !neutral && country_at_war(checked_country(*rules.campaign, tile.country_id)) ? 1000 : 0;
    std::shared_ptr<MapPosition> next = rules.calculate_position_nearest_desired_destination_position(
        position, destination, context.unit_movement_list, context.unit_operate_list, 0, reach, 0, true, false, true);
    // Aircraft stay on the ground when rebasing is not played, or under a bad sky over their own tile.
    if (next && (!campaign.rebasing || bad_flying_weather_at(rules, position))) next = nullptr;
    // The step must bring the unit strictly nearer: from distance 6 to 4 it goes, from 6 to
    // another tile at 6 it stays and keeps its action points.
    const bool nearer = next && rules.calculate_distance_between_positions(*next, destination) <
                                    rules.calculate_distance_between_positions(position, destination);
    // The rules may call the move off, but not for a unit whose plan is still building up.
    if (nearer && (!rules.cancel_air_fleet_move(position, *next) || build_up_plan(plan))) {
        PassStepChoices choices;
        choices.key = "#REORGANIZATION=";
        choices.tag = "(2): ";
        PassProgress progress;
        draw_pass_thinking_line(rules, view, *unit, position, *next, destination, choices, progress);
        // A tile outside the movement range goes through the shared move step; one inside it is
        // recorded directly below.
        if (!rules.edge_list_has_map_position(context.unit_movement_list, *next)) {
            move_pass_unit(rules, context, view, position, *next, choices);
        } else {
            // Straight to the base: an air unit takes no path and meets no one on the way.
            auto record = std::make_shared<ReplayStruct>();
            record->make(std::make_shared<MapPosition>(position), std::make_shared<MapPosition>(*next), 0, 0,
                         ReplayAction::move, 0, {}, nullptr, false, false);
            // The record has to be in the list before the play, and the list is emptied afterwards
            // so that the next unit's play does not repeat this move.
            context.replay_list.extend(record);
            view.pass_play();
            context.replay_list.wipe_out();
            rules.update_hq_attached_unit_list_with_new_unit_position(position, *next, unit->country_id);
            // The plan entry follows the unit to its new base. The old tile can be cleared after
            // the new one is set because the two differ: the step was strictly nearer.
            if (const std::shared_ptr<PlanEvent> entry = campaign.plan_map.item(position.x, position.y)) {
                campaign.plan_map.put(entry, next->x, next->y);
                campaign.plan_map.put(nullptr, position.x, position.y);
            }
        }
        // Reached by both ways of moving, so a unit that has rebased is done for the turn.
        end_unit_turn(*unit);
        view.pass_mpp_shown();
    }
    if (neutral) rules.calculate_land_connection_map(false);
}

} // namespace

void handle_air_unit_reorganization(Game& game, PassContext& context, PassView& view)
{
    draw_pass_opening_line(view);
    walk_pass_list(
        *game.campaign, game.sorted_offensive_land_unit_list,
        [&](const MapPosition& p, const std::shared_ptr<Unit>& unit, const std::shared_ptr<PlanEvent>& plan) {
            // The walk can hand over a tile without a unit, hence the null test before anything is
            // read from it.
            if (!unit || unit->action_points == 0) return;
            // The list also holds units that are not aircraft; these three kinds are picked out of
            // it.
            if (unit->id != U::air_fleet && unit->id != U::tactical_bombers && unit->id != U::strategic_bombers) return;
            if (plan && plan->id == P::garrison) return;
            if (!position_may_be_left(game, p, false, true)) return;
            if (const std::optional<MapPosition> destination =
                    air_reorganization_destination(game, p, *unit, plan.get()))
                move_air_unit_for_reorganization(game, context, view, p, *destination, plan.get());
        });
}

} // namespace qvk
