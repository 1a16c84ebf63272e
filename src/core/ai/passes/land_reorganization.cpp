// The computer's land reorganisation: after the combat passes, the side's land units that can still move go
// where they are wanted: members of a plan towards its goal (or towards the transport that will carry them),
// weak units back to the nearest friendly town, idle strong units towards the nearest enemy, HQs to a town.
// Paratroops far from an offensive goal are readied for a drop there.
#include <memory>

#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "ai/passes/reorganization.h"
#include "ai/passes/reorganization_rules.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/engineers.h"
#include "model/paratroops.h"
#include "model/resource.h"
#include "model/tile.h"
#include "model/unit_kinds.h"
#include "rules/commits/move_commit.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/country_ids.h"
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

constexpr int32_t neutral_country = CountryIdConstants::neutral;

// Units that support the line rather than hold it: they keep out of the enemy's reach on the way.
bool support_unit(const Unit& unit)
{
    return unit.id == U::hq || unit.id == U::anti_tank || unit.id == U::anti_air || unit.id == U::artillery ||
           unit.id == U::rockets;
}

// The plan must have at least one goal here, for the first and last entries are read without a
// test. The two ends matter: land and transport plans are steered by the first goal, while the
// search for an amphibious transport below uses the last.
MapPosition first_goal(const PlanEvent& plan) { return *plan.goal_position_list.first(); }
MapPosition last_goal(const PlanEvent& plan) { return *plan.goal_position_list.last(); }

// Compares positions by value, so a different object with the same coordinates counts as found;
// null entries are skipped, and an empty list gives false.
bool in_list(const LinkedList<std::shared_ptr<MapPosition>>& list, const MapPosition& p)
{
    for (const auto& item : list)
        if (item && *item == p) return true;
    return false;
}

} // namespace

// Tells whether a unit may give up this position. Kept outside the unnamed namespace because the
// fortification pass calls it too, without the threatened city test.
bool position_may_be_left(Game& game, const MapPosition& position, bool threatened_city_test, bool hq_threats)
{
    const std::shared_ptr<Resource> resource = game.campaign->resource_map.item(position.x, position.y);
    // The cheap tests come first. Only resources whose id is village or higher are protected this
    // way, so the order of the resource ids matters here.
    if (threatened_city_test && resource && resource->id >= R::village &&
        game.sorted_threatened_city_by_land_list.has(position))
        return false;
    // hq_threats only adds HQs to the unit kinds handed on; the other seven kinds are the same in
    // both calls and must be kept in step.
    if (hq_threats)
        return may_leave_position(
            game, position,
            {U::hq, U::corps, U::army, U::commando, U::engineers, U::paratroops, U::tank_group, U::partisans});
    return may_leave_position(
        game, position, {U::corps, U::army, U::commando, U::engineers, U::paratroops, U::tank_group, U::partisans});
}

namespace {

bool defensive_plan_releases(Game& game, const MapPosition& position, const Unit& unit, const PlanEvent& plan);

// Chooses where the unit should go; an empty result means that it stays. Every branch for a unit
// with a plan returns, so the code after the plan block serves only units without one.
std::optional<MapPosition> land_reorganization_destination(Game& game, const MapPosition& position, const Unit& unit,
                                                           const PlanEvent* plan)
{
    const bool war = country_at_war(checked_country(*game.campaign, unit.country_id));
    // Strength 5 is still weak and 6 is strong. The same limit is used for Defensive plans and for
    // paratroop drops below, so the three should change together.
    const bool strong = unit.strength > 5;
    auto nearest_friendly_city = [&] { return nearest_friendly_town(game, position, war); };

    if (plan) {
        // Tested ahead of the general leave rule, because defensive_plan_releases applies that
        // rule itself and makes an exception to it for guards of a capital.
        if (plan->id == P::defensive)
            return defensive_plan_releases(game, position, unit, *plan) ? std::optional(first_goal(*plan))
                                                                        : std::nullopt;
        if (!position_may_be_left(game, position, true, true)) return std::nullopt;
        switch (plan->id) {
        // Build-up plans call their units whatever their strength. A unit of strength 4 still goes
        // to the goal here, but once the plan is offensive it is sent back to a friendly town.
        case P::build_up_offensive: return first_goal(*plan);
        case P::build_up_amphibious:
        case P::build_up_amphibious_minor:
            return position_of(game.calculate_nearest_transport_position(position, last_goal(*plan), true, true));
        case P::build_up_transport:
        case P::build_up_transport_minor:
            return position_of(game.calculate_nearest_transport_position(position, first_goal(*plan), true, true));
        case P::offensive: return strong ? std::optional(first_goal(*plan)) : nearest_friendly_city();
        case P::amphibious:
        case P::amphibious_minor:
            if (!strong) return nearest_friendly_city();
            return position_of(game.calculate_nearest_transport_position(position, last_goal(*plan), true, true));
        case P::transport:
        case P::transport_minor:
            if (!strong) return nearest_friendly_city();
            return position_of(game.calculate_nearest_transport_position(position, first_goal(*plan), true, true));
        default: return std::nullopt; // fleets never call on land units
        }
    }

    if (!position_may_be_left(game, position, true, true)) return std::nullopt;
    // At peace, or at war with strength 5 or less, a unit without a plan goes no further than a
    // friendly town, HQs included. The searches below are for strong units at war.
    if (!war || !strong) return nearest_friendly_city();
    std::optional<MapPosition> destination;
    // The searches widen step by step, each run only if the one before found nothing: enemy units
    // within 8 by terrain cost, then within 1000 by straight distance, then a city. An HQ skips
    // all of these and takes the last search below.
    if (unit.id != U::hq) {
        const PositionList units = game.unit_position_list();
        destination = position_of(game.calculate_nearest_land_unit_position(
            position, unit.country_id, units, {.connected = true, .enemy = true, .at_war = true, .terrain_costs = true},
            8));
        if (!destination)
            destination = position_of(game.calculate_nearest_land_unit_position(
                position, unit.country_id, units,
                {.connected = true, .enemy = true, .at_war = true, .straight_distance = true}, 1000));
        if (!destination) destination = position_of(game.calculate_nearest_city_position(position, true, true, true));
    }
    // Last resort for the other units and the only search for HQs; it differs from the city search
    // above in its second flag.
    if (!destination) destination = position_of(game.calculate_nearest_city_position(position, true, false, true));
    return destination;
}

// A unit of a Defensive plan goes to the plan's goal when it is of little use where it stands, and it may
// give up a fortification or fortress, never a town, to guard one of its country's capitals.
bool defensive_plan_releases(Game& game, const MapPosition& position, const Unit& unit, const PlanEvent& plan)
{
    const Country& country = checked_country(*game.campaign, unit.country_id);
    // Only the plan's first goal is compared with the capitals, which is also the position the
    // unit will be sent to.
    const bool guards_capital = in_list(country.capitals_list, first_goal(plan));
    const auto* land = dynamic_cast<const LandUnit*>(&unit);
    // One reason is enough. A major country's corps with strength 8, supply 8 and entrenchment 4
    // stays, unless the goal is a capital; with entrenchment 3 it may be released.
    const bool eligible = support_unit(unit) || is_minor_country_id(unit.country_id) || unit.strength <= 5 ||
                          unit.supply <= 5 || (land && land->entrenchment < 4) || guards_capital;
    if (!eligible) return false;
    if (position_may_be_left(game, position, true, true)) return true;
    const std::shared_ptr<Resource> resource = game.campaign->resource_map.item(position.x, position.y);
    // Reached only when the general rule forbids leaving. Without a resource on the tile, or with
    // any kind but these two, the unit stays.
    return guards_capital && resource && (resource->id == R::fortification || resource->id == R::fortress);
}

// Paratroops far from the goal of one of their country's offensive or amphibious plans are readied to drop on
// it from where they stand; they stay ready only when the drop can be made.
void prepare_paratroops_for_drop(Game& rules, const MapPosition& position, Paratroops& unit)
{
    // Works by trial: for each suitable plan the unit is given its readied state, the drop is
    // tested, and the state is either kept with a plan entry or put back before the next plan is
    // tried.
    Campaign& campaign = *rules.campaign;
    const Country& country = checked_country(*rules.campaign, unit.country_id);
    if (unit.prepared || unit.action_points == 0 || unit.strength <= 5) return;
    if (unit.supply < country.paratroops_supply || !country_at_war(country)) return;
    if (!position_may_be_left(rules, position, false, false)) return;

    const auto plans = campaign.plan_event_list;
    for (const std::shared_ptr<PlanEvent>& plan : plans) {
        // The first plan in list order that allows a drop wins, not the nearest one.
        if (unit.prepared) break;
        const int32_t kind = plan->id;
        if (kind != P::build_up_offensive && kind != P::offensive && kind != P::build_up_amphibious &&
            kind != P::amphibious)
            continue;
        if (plan->country_id != unit.country_id) continue;
        const MapPosition goal = first_goal(*plan);
        const Tile& goal_tile = *campaign.tile_map.item(goal.x, goal.y);
        // Far means on land that is not connected, or too long a march. With 5 maximum action
        // points a distance of 6 is not far (6 - 1 = 5), while 6.5 is. The connection test comes
        // first, so the land distance is worked out only for connected positions.
        const bool far =
            rules.land_connection_map.item(position.x, position.y) != rules.land_connection_map.item(goal.x, goal.y) ||
            rules.calculate_distance_between_land_positions(position, goal, true,
                                                            goal_tile.control_id == neutral_country) -
                    1.0f >
                float(unit.combat_target_info->maximum_action_points());
        if (!far) continue;

        // Remembered so that a refused drop leaves the unit its ordinary movement for this turn.
        const int32_t action_points_before = unit.action_points;
        unit.set_action_points(unit.combat_target_info->opr);
        // Bad weather halves the drop range, rounded up: 7 points become (7 + 1) / 2 = 4, and 1
        // stays 1.
        if (bad_flying_weather_at(rules, position)) unit.set_action_points((unit.action_points + 1) / 2);
        if (unit.action_points < 1) {
            unit.set_action_points(1);
            unit.set_strikes(1);
        }
        unit.set_prepared(true);

        // The range is the action points just set, so the weather has already shortened it. An
        // enemy land unit at war next to the unit also rules the drop out.
        bool drop = rules.calculate_distance_between_positions(position, goal) <= float(unit.action_points) &&
                    !rules.adjacent_units(1, position, T::land, T::land, true, true);
        // An empty goal needs no support. On an occupied one the paratroops must not land alone,
        // so other forces of the attack have to be close.
        if (drop && rules.has_unit(goal)) {
            if (kind == P::build_up_offensive || kind == P::offensive)
                drop = rules.friendly_units_within_range_of_offensive_goal_position(goal);
            else
                // An occupied landing goal only with about half the plan's amphibious transports near its coast.
                drop = rules.amphibious_transports_within_range_of_coastal_position(
                    *plan, (rules.plan_unit_type_count(*plan, U::amphibious_transport) + 1) / 2, 0.5f);
        }
        if (drop) {
            // Plans are found by position, so this entry makes the unit a member of the plan it
            // will drop for.
            campaign.plan_map.put(plan, position.x, position.y);
            end_unit_turn(unit);
        } else {
            unit.set_prepared(false);
            unit.set_action_points(action_points_before);
        }
    }
}

// Moves the unit as near to the destination as it can get this turn, fighting on contact where its
// kind allows, and then ends its turn. Without a reachable position nothing happens and its turn
// is not ended here.
void move_land_unit_for_reorganization(Game& rules, PassContext& context, PassView& view, const MapPosition& position,
                                       const MapPosition& destination)
{
    Campaign& campaign = *rules.campaign;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(position.x, position.y);
    const Tile& tile = *campaign.tile_map.item(destination.x, destination.y);
    const bool neutral = tile.control_id == neutral_country;
    // For a neutral destination the connection map is remade for the search and the move, and made
    // again with the other setting at the end. Nothing between the two calls may return early, or
    // later units would work with the wrong map.
    if (neutral) rules.calculate_land_connection_map(true);

    prepare_pass_movement(rules, context, *unit, position, OperationalMoves::land);
    // 5 is passed for a destination in a country at war, the unit's own included, and 0 otherwise.
    // The neutral test must come first, as it keeps the country lookup from running for a neutral
    // tile.
    const int32_t gap = !neutral && country_at_war(checked_country(*rules.campaign, tile.country_id)) ? 5 : 0;
    const std::shared_ptr<MapPosition> next = rules.calculate_position_nearest_desired_destination_position(
        position, destination, context.unit_movement_list, context.unit_operate_list, 0, 0, gap, support_unit(*unit),
        false, true);
    if (next && !rules.cancel_anti_air_move(position, *next)) {
        PassStepChoices choices;
        choices.key = "#REORGANIZATION=";
        choices.tag = "(1): ";
        // Where the move ends next to the enemy the unit fights, unless it is an HQ or a gun.
        choices.attacks_after_move = true;
        choices.strikes_after_contact = true;
        // Not the same set as support_unit: an anti-tank unit keeps out of the enemy's reach on
        // the way but is not barred from attacking at the end.
        choices.attack_rule = [](const Unit& mover) {
            return mover.id != U::hq && mover.id != U::anti_air && mover.id != U::artillery && mover.id != U::rockets;
        };
        PassProgress progress;
        draw_pass_thinking_line(rules, view, *unit, position, *next, destination, choices, progress);
        move_pass_unit(rules, context, view, position, *next, choices);
        // Done however the move went. The shared pointer keeps the unit object alive even if it
        // has left the map in a fight.
        end_unit_turn(*unit);
        view.pass_mpp_shown();
    }
    if (neutral) rules.calculate_land_connection_map(false);
}

} // namespace

void handle_land_unit_reorganization(Game& game, PassContext& context, PassView& view)
{
    draw_pass_opening_line(view);
    walk_pass_list(*game.campaign, game.sorted_offensive_land_unit_list,
                   [&](const MapPosition& p, const std::shared_ptr<Unit>& any, const std::shared_ptr<PlanEvent>& plan) {
                       const auto unit = std::dynamic_pointer_cast<LandUnit>(any);
                       // Garrisons hold their place, and Fortify plans are served by the
                       // fortification pass.
                       if (plan && (plan->id == P::garrison || plan->id == P::fortify)) return;
                       if (!unit || unit->action_points == 0 || unit_kinds::is_aircraft(unit->id)) return;
                       // An engineer with a start date is building, and moving it would take it
                       // off its site.
                       if (const auto* engineer = dynamic_cast<const Engineers*>(unit.get()))
                           if (engineer->fortification_start_date) return;
                       auto* paratroops = dynamic_cast<Paratroops*>(unit.get());
                       if (paratroops && paratroops->prepared) return;

                       // Chosen before the paratroop step, which may put a new plan on this tile;
                       // the destination therefore rests on the plan the walk handed over.
                       const std::optional<MapPosition> destination =
                           land_reorganization_destination(game, p, *unit, plan.get());
                       if (paratroops) prepare_paratroops_for_drop(game, p, *paratroops);
                       if (destination) move_land_unit_for_reorganization(game, context, view, p, *destination);
                   });
}

} // namespace qvk
