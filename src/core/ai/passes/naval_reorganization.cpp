// The computer's naval reorganisation: after the combat passes, the side's warships that can still move put
// to sea: submarines out to the enemy's convoy routes, destroyers after the raiders that threaten the side's
// convoys, ships of a plan towards its goal, and every other ship into the nearest safe friendly port. A ship
// that moves leaves its plan.
#include <memory>

#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "ai/passes/reorganization.h"
#include "ai/passes/reorganization_rules.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/raider_edge.h"
#include "rules/commits/move_commit.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/country_ids.h"
#include "support/months_and_seasons.h"
#include "support/plan_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using P = PlanIdConstants;
using U = UnitIdConstants;

// Which movement range a ship's move was planned on, as the replay record tells it.
constexpr int32_t own_range = 0;
constexpr int32_t range_avoiding_resources_and_ships = 1;
constexpr int32_t range_avoiding_resources = 2;

bool hunter(const Unit& unit) { return unit.id == U::sub || unit.id == U::destroyer; }

// Where a ship goes, and whether it keeps out of the enemy's reach on the way.
struct NavalGoal {
    MapPosition destination;
    bool avoid_enemy_threats = false;
};

std::optional<NavalGoal> naval_reorganization_destination(Game& rules, const MapPosition& position, const Unit& unit,
                                                          const PlanEvent* plan)
{
    const bool war = country_at_war(checked_country(*rules.campaign, unit.country_id));
    const bool strong = unit.strength > 5;
    const bool supplied = unit.supply > 5;
    auto safe_port = [&]() -> std::shared_ptr<MapPosition> {
        if (auto port = rules.calculate_nearest_non_threatened_port_position(position, true, war)) return port;
        return rules.calculate_nearest_port_position(position, true, false, war);
    };
    auto goal_of = [](const std::shared_ptr<MapPosition>& p, bool avoid) -> std::optional<NavalGoal> {
        if (!p) return std::nullopt;
        return NavalGoal{*p, avoid};
    };

    if (plan) {
        const MapPosition first_goal = *plan->goal_position_list.first();
        switch (plan->id) {
        case P::offensive:
            if (strong && supplied) return NavalGoal{first_goal, false};
            return goal_of(safe_port(), false);
        case P::defensive:
            if (is_minor_country_id(unit.country_id) || !strong || !supplied) return NavalGoal{first_goal, false};
            return std::nullopt;
        case P::build_up_offensive:
        case P::build_up_amphibious:
        case P::build_up_transport:
        case P::build_up_amphibious_minor:
        case P::build_up_transport_minor:
            // A goal already within the ship's strike range needs no move.
            if (!strong || rules.calculate_unit_strike_range_list(position).has(first_goal)) return std::nullopt;
            return NavalGoal{first_goal, false};
        default: return std::nullopt;
        }
    }

    const float reach = float(unit.combat_target_info->maximum_action_points());
    std::shared_ptr<MapPosition> destination;
    bool avoid = false;
    bool hunted = false; // a hunter's own rule ran; it does not fall back on the safe-port search
    if (unit.id == U::sub && strong && supplied && war) {
        hunted = true;
        avoid = true;
        destination = rules.calculate_nearest_convoy_path_position(position, unit);
        // In summer a far convoy route is worth the voyage only for a submarine surplus where it lies.
        if (destination && rules.campaign->season == SeasonConstants::summer &&
            rules.calculate_distance_between_naval_positions(position, *destination) > 2 * reach &&
            !(rules.sub_to_be_moved_list.has(position) && !(position == *destination)))
            destination = nullptr;
    } else if (unit.id == U::destroyer && strong && unit.supply > 3 && war) {
        hunted = true;
        if (const std::shared_ptr<RaiderEdge> raid = rules.calculate_nearest_convoy_raider_position(position)) {
            for (const auto& node : {raid->node1, raid->node2, raid->node3})
                if (node && rules.calculate_distance_between_naval_positions(position, *node) <= 3 * reach) {
                    destination = raid->node1;
                    break;
                }
        }
    }
    if (!hunted) {
        destination = rules.calculate_nearest_non_threatened_port_position(position, true, war);
        avoid = true;
    }
    if (!destination) {
        destination = rules.calculate_nearest_port_position(position, true, false, war);
        avoid = true;
    }
    return goal_of(destination, avoid);
}

void move_naval_unit_for_reorganization(Game& rules, PassContext& context, PassView& view, const MapPosition& position,
                                        const NavalGoal& goal)
{
    Campaign& campaign = *rules.campaign;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(position.x, position.y);

    // Hunters, and every ship without the fog of war, plan on the computer's naval range; under the fog the
    // others sometimes take a bolder range, or their own.
    int32_t range_kind = range_avoiding_resources_and_ships;
    if (!hunter(*unit) && rules.options->fog_of_war && !rules.random_boolean(50))
        range_kind = rules.random_boolean(50) ? range_avoiding_resources : own_range;
    if (range_kind == own_range)
        context.unit_movement_list = rules.calculate_unit_movement_range_list(*unit, position, PositionList());
    else
        context.unit_movement_list = rules.calculate_unit_movement_range_list_for_ai_naval_units(
            *unit, position, true, range_kind == range_avoiding_resources_and_ships);
    context.unit_operate_list.wipe_out();

    auto nearest = [&] {
        std::shared_ptr<MapPosition> next = rules.calculate_position_nearest_desired_destination_position(
            position, goal.destination, context.unit_movement_list, context.unit_operate_list, 0, 0, 0,
            goal.avoid_enemy_threats, false, true);
        if (!next && goal.avoid_enemy_threats)
            next = rules.calculate_position_nearest_desired_destination_position(
                position, goal.destination, context.unit_movement_list, context.unit_operate_list, 0, 0, 0, false,
                false, true);
        return next;
    };
    std::shared_ptr<MapPosition> next = nearest();
    // A hunter that gets nowhere on the computer's range tries its own once.
    if ((!next || *next == position) && hunter(*unit)) {
        context.unit_movement_list = rules.calculate_unit_movement_range_list(*unit, position, PositionList());
        range_kind = own_range;
        next = nearest();
    }
    if (!next || *next == position) return;

    PassStepChoices choices;
    choices.key = "#REORGANIZATION=";
    choices.tag = "(3): ";
    choices.movement_list_kind = range_kind;
    choices.plan_entry = PlanEntryAfterMove::kept;
    // Every warship fights from where it ends (no guns ashore fire at ships).
    choices.attacks_after_move = true;
    choices.strikes_after_contact = true;
    PassProgress progress;
    draw_pass_thinking_line(rules, view, *unit, position, *next, goal.destination, choices, progress);
    if (!rules.edge_list_has_map_position(context.unit_movement_list, *next)) return;
    move_pass_unit(rules, context, view, position, *next, choices);
    end_unit_turn(*unit);
    if (campaign.plan_map.item(position.x, position.y)) rules.remove_entry_from_plan(position);
}

} // namespace

void handle_naval_unit_reorganization(Game& game, PassContext& context, PassView& view)
{
    draw_pass_opening_line(view);
    std::string dots = ".";
    game.calculate_sub_to_be_moved_lists();
    walk_pass_list(
        *game.campaign, game.sorted_offensive_naval_unit_list,
        [&](const MapPosition& p, const std::shared_ptr<Unit>& unit, const std::shared_ptr<PlanEvent>& plan) {
            if (!unit || unit->action_points == 0) return;
            if (unit->id == U::transport || unit->id == U::amphibious_transport) return;
            draw_searching_text(view, dots);
            if (const std::optional<NavalGoal> goal = naval_reorganization_destination(game, p, *unit, plan.get()))
                move_naval_unit_for_reorganization(game, context, view, p, *goal);
        });
}

} // namespace qvk
