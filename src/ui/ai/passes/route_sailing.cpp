// Ships sailing their routes: loaded transports on their way to the coast of their plan's goal, and the
// warships of fleet plans on their way to their staging waters or their goal. A route is the waypoint list
// on the ship's tile; it travels with the ship and loses its next point once the ship has reached it.
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/transport.h"
#include "rules/game.h"
#include "support/failure.h"
#include "support/options.h"
#include "support/plan_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "window/animation/animate_transport.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using Plan = PlanIdConstants;

// A waypoint is passed once the ship is this close to it by sea.
constexpr int32_t waypoint_reach = 3;

} // namespace

const AnimateTransport::SailingForm AnimateTransport::amphibious_sailing{
    .routine = "animate_amphibious_transport_move",
    .key = "#TRANSPORT=",
    .tag = "(4): ",
    .lowest_kind = U::amphibious_transport,
    .highest_kind = U::amphibious_transport,
    .plan_ids = {Plan::amphibious, Plan::amphibious_minor},
    .route_points = 2,
    .last_goal = true,
    .capital_ship_contact = true,
    .ends_unit_turn = true};

const AnimateTransport::SailingForm AnimateTransport::sea_sailing{.routine = "animate_sea_transport_move",
                                                                  .key = "#TRANSPORT=",
                                                                  .tag = "(6): ",
                                                                  .lowest_kind = U::transport,
                                                                  .highest_kind = U::transport,
                                                                  .plan_ids = {Plan::transport, Plan::transport_minor},
                                                                  .route_points = 2};

void AnimateTransport::animate_amphibious_transport_move() { sail_along_routes(amphibious_sailing); }

void AnimateTransport::animate_sea_transport_move() { sail_along_routes(sea_sailing); }

MapPosition AnimateTransport::waypoint_target(const MapPosition& waypoint, int32_t control_id) const
{
    if (game->has_unit(waypoint) && game->is_loop_position(waypoint, control_id) &&
        game->adjacent_loop(waypoint, control_id, true))
        return *game->adjacent_loop_position(waypoint, control_id, true);
    return waypoint;
}

bool AnimateTransport::waypoint_reached(const MapPosition& waypoint, const MapPosition& at, int32_t control_id)
{
    if (waypoint == at) return true;
    return game->position_within_range_of_other_position(waypoint, at, waypoint_reach, TypeIdConstants::water) &&
           (!game->is_loop_position(waypoint, control_id) || game->is_loop_position(at, control_id));
}

void AnimateTransport::pass_waypoint(const std::shared_ptr<PositionList>& route, const MapPosition& at,
                                     int32_t control_id)
{
    if (waypoint_reached(*route->i_th(2), at, control_id)) route->remove_i_th(2);
}

void AnimateTransport::sail_along_routes(const SailingForm& form)
{
    guarded_window(*this, form.routine, [&] {
        draw_pass_opening_line();
        std::string dots = ".";
        // A ship moved on in the scan may be met again on its new tile; the tests decide whether it sails on.
        bool contact = false;
        for (int32_t x = 0; x < map_width && !contact; ++x)
            for (int32_t y = 0; y < map_height && !contact; ++y) {
                const MapPosition at(x, y);
                const std::shared_ptr<PlanEvent> plan = sailing_plan(form, at);
                if (!plan) continue;
                draw_searching_text(dots);
                contact = sail_one(form, at, *plan) && form.fights_contact;
            }
    });
}

std::shared_ptr<PlanEvent> AnimateTransport::sailing_plan(const SailingForm& form, const MapPosition& at) const
{
    const Campaign& campaign = *game->campaign;
    const Unit* ship = campaign.unit_map.item(at.x, at.y).get();
    if (!ship || !game->friendly_unit(*ship) || ship->type_id != TypeIdConstants::water) return nullptr;
    if (ship->id < form.lowest_kind || ship->id > form.highest_kind || ship->action_points == 0) return nullptr;
    if (const auto* transport = dynamic_cast<const Transport*>(ship); transport && transport->moved) return nullptr;
    const std::shared_ptr<PlanEvent>& plan = campaign.plan_map.item(at.x, at.y);
    if (!plan || (plan->id != form.plan_ids[0] && plan->id != form.plan_ids[1])) return nullptr;
    return plan;
}

bool AnimateTransport::sail_one(const SailingForm& form, const MapPosition& at, const PlanEvent& plan)
{
    Campaign& campaign = *game->campaign;
    const std::shared_ptr<Unit> ship = campaign.unit_map.item(at.x, at.y);
    const std::shared_ptr<PositionList> route = campaign.waypoint_map.item(at.x, at.y);
    PassStepChoices choices;
    choices.movement_list_kind = choose_naval_movement_list(form, *ship, at);
    unit_operate_list.wipe_out();
    const bool on_route = route && route->count() > form.route_points;
    if (!on_route && form.waits_for_build_up) return false;
    if (plan.goal_position_list.is_empty()) return false;
    const std::optional<MapPosition> waypoint = on_route ? std::optional(*route->i_th(2)) : std::nullopt;
    const MapPosition target = waypoint         ? waypoint_target(*waypoint, ship->control_id)
                               : form.last_goal ? *plan.goal_position_list.last()
                                                : *plan.goal_position_list.first();
    // The tile nearest the target out of the enemy's reach, else any; then the same over the plain range.
    choices.search = NearestTileSearch{.avoid_enemy_threats = true, .relaxed_retry = true};
    std::optional<MapPosition> destination = pass_destination(at, target, choices);
    if (!destination) {
        unit_movement_list = game->calculate_unit_movement_range_list(*ship, at, PositionList());
        choices.movement_list_kind = 0;
        destination = pass_destination(at, target, choices);
    }
    if (!destination) {
        // It stays; a waypoint it stands by is passed all the same.
        if (on_route && build_up_over(form, plan, plan.length)) pass_waypoint(route, at, ship->control_id);
        return false;
    }

    choices.key = form.key;
    choices.tag = form.tag;
    choices.unit_kind_only_under_fog = true;
    choices.goal_cell_in_brackets = !form.bare_goal_cell;
    choices.capital_ship_contact = form.capital_ship_contact;
    choices.strikes_after_contact = form.fights_contact;
    choices.carries_waypoints = true;
    choices.ends_unit_turn = form.ends_unit_turn;
    const MapPosition named = form.names_waypoint ? *waypoint : *plan.goal_position_list.first();
    // The plan is read before the move: a ship lost on the way takes its plan entry with it.
    const bool build_up_done = build_up_over(form, plan, plan.build_length);
    PassProgress progress;
    draw_pass_thinking_line(*ship, at, *destination, named, choices, progress);
    const std::optional<MapPosition> end = move_pass_unit(at, *destination, choices);
    if (end && on_route && build_up_done) pass_waypoint(route, *end, ship->control_id);
    return pass_context.last_pass_move.contact;
}

int32_t AnimateTransport::choose_naval_movement_list(const SailingForm& form, const Unit& ship, const MapPosition& at)
{
    // Kind 1: the computer's naval range with both switches on, kind 2 with the second off, kind 0 the plain
    // range. Under the fog of war the computer does not always take the safest way.
    const bool fog = game->options->fog_of_war;
    int32_t kind = 1;
    if (form.fleet_draws) {
        const bool always_first = !fog || ship.id == U::destroyer || ship.id == U::sub;
        if (!always_first && !game->random_boolean(50)) kind = game->random_boolean(50) ? 2 : 0;
    } else if (fog && !game->random_boolean(75)) {
        kind = 2;
    }
    unit_movement_list = kind == 0
                             ? game->calculate_unit_movement_range_list(ship, at, PositionList())
                             : game->calculate_unit_movement_range_list_for_ai_naval_units(ship, at, true, kind == 1);
    return kind;
}

bool AnimateTransport::build_up_over(const SailingForm& form, const PlanEvent& plan, int32_t field)
{
    return !form.waits_for_build_up || field == 0 || field - 1 <= plan.turns_passed;
}

} // namespace qvk
