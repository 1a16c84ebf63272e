// Ships sailing their routes: loaded transports on their way to the coast of their plan's goal, and the
// warships of fleet plans on their way to their staging waters or their goal. A route is the waypoint list
// on the ship's tile; it travels with the ship and loses its next point once the ship has reached it.
#include "ai/passes/pass_step.h"
#include "ai/passes/transport.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/transport.h"
#include "rules/game.h"
#include "support/failure.h"
#include "support/options.h"
#include "support/plan_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using Plan = PlanIdConstants;

// A waypoint is passed once the ship is this close to it by sea.
constexpr int32_t waypoint_reach = 3;

} // namespace

const SailingForm amphibious_sailing{.routine = "animate_amphibious_transport_move",
                                     .key = "#TRANSPORT=",
                                     .tag = "(4): ",
                                     .lowest_kind = U::amphibious_transport,
                                     .highest_kind = U::amphibious_transport,
                                     .plan_ids = {Plan::amphibious, Plan::amphibious_minor},
                                     .route_points = 2,
                                     .last_goal = true,
                                     .capital_ship_contact = true,
                                     .ends_unit_turn = true};

const SailingForm sea_sailing{.routine = "animate_sea_transport_move",
                              .key = "#TRANSPORT=",
                              .tag = "(6): ",
                              .lowest_kind = U::transport,
                              .highest_kind = U::transport,
                              .plan_ids = {Plan::transport, Plan::transport_minor},
                              .route_points = 2};

void animate_amphibious_transport_move(Game& game, PassContext& context, PassView& view)
{
    sail_along_routes(game, context, view, amphibious_sailing);
}

void animate_sea_transport_move(Game& game, PassContext& context, PassView& view)
{
    sail_along_routes(game, context, view, sea_sailing);
}

MapPosition waypoint_target(Game& game, const MapPosition& waypoint, int32_t control_id)
{
    if (game.has_unit(waypoint) && game.is_loop_position(waypoint, control_id) &&
        game.adjacent_loop(waypoint, control_id, true))
        return *game.adjacent_loop_position(waypoint, control_id, true);
    return waypoint;
}

bool waypoint_reached(Game& game, const MapPosition& waypoint, const MapPosition& at, int32_t control_id)
{
    if (waypoint == at) return true;
    return game.position_within_range_of_other_position(waypoint, at, waypoint_reach, TypeIdConstants::water) &&
           (!game.is_loop_position(waypoint, control_id) || game.is_loop_position(at, control_id));
}

int32_t choose_naval_movement_list(Game& game, PassContext& context, const SailingForm& form, const Unit& ship,
                                   const MapPosition& at)
{
    // Kind 1: the computer's naval range with both switches on, kind 2 with the second off, kind 0 the plain
    // range. Under the fog of war the computer does not always take the safest way.
    const bool fog = game.options->fog_of_war;
    int32_t kind = 1;
    if (form.fleet_draws) {
        const bool always_first = !fog || ship.id == U::destroyer || ship.id == U::sub;
        if (!always_first && !game.random_boolean(50)) kind = game.random_boolean(50) ? 2 : 0;
    } else if (fog && !game.random_boolean(75)) {
        kind = 2;
    }
    context.unit_movement_list =
        kind == 0 ? game.calculate_unit_movement_range_list(ship, at, PositionList())
                  : game.calculate_unit_movement_range_list_for_ai_naval_units(ship, at, true, kind == 1);
    return kind;
}

namespace {

// The waypoint of the route counts as reached from `at`: it leaves the route.
void pass_waypoint(Game& game, const std::shared_ptr<PositionList>& route, const MapPosition& at, int32_t control_id)
{
    if (waypoint_reached(game, *route->i_th(2), at, control_id)) route->remove_i_th(2);
}

// The plan of the ship at the position when the form moves it, else none.
std::shared_ptr<PlanEvent> sailing_plan(Game& game, const SailingForm& form, const MapPosition& at)
{
    const Campaign& campaign = *game.campaign;
    const Unit* ship = campaign.unit_map.item(at.x, at.y).get();
    if (!ship || !game.friendly_unit(*ship) || ship->type_id != TypeIdConstants::water) return nullptr;
    if (ship->id < form.lowest_kind || ship->id > form.highest_kind || ship->action_points == 0) return nullptr;
    if (const auto* transport = dynamic_cast<const Transport*>(ship); transport && transport->moved) return nullptr;
    const std::shared_ptr<PlanEvent>& plan = campaign.plan_map.item(at.x, at.y);
    if (!plan || (plan->id != form.plan_ids[0] && plan->id != form.plan_ids[1])) return nullptr;
    return plan;
}

// The plan's build-up is over by the field (its build_length or length), or the form does not wait.
bool build_up_over(const SailingForm& form, const PlanEvent& plan, int32_t field)
{
    return !form.waits_for_build_up || field == 0 || field - 1 <= plan.turns_passed;
}

// The ship at `at` sails toward its next waypoint or its plan's goal; whether it met a hidden enemy.
bool sail_one(Game& game, PassContext& context, PassView& view, const SailingForm& form, const MapPosition& at,
              const PlanEvent& plan)
{
    Campaign& campaign = *game.campaign;
    const std::shared_ptr<Unit> ship = campaign.unit_map.item(at.x, at.y);
    const std::shared_ptr<PositionList> route = campaign.waypoint_map.item(at.x, at.y);
    PassStepChoices choices;
    choices.movement_list_kind = choose_naval_movement_list(game, context, form, *ship, at);
    context.unit_operate_list.wipe_out();
    const bool on_route = route && route->count() > form.route_points;
    if (!on_route && form.waits_for_build_up) return false;
    if (plan.goal_position_list.is_empty()) return false;
    const std::optional<MapPosition> waypoint = on_route ? std::optional(*route->i_th(2)) : std::nullopt;
    const MapPosition target = waypoint         ? waypoint_target(game, *waypoint, ship->control_id)
                               : form.last_goal ? *plan.goal_position_list.last()
                                                : *plan.goal_position_list.first();
    // The tile nearest the target out of the enemy's reach, else any; then the same over the plain range.
    choices.search = NearestTileSearch{.avoid_enemy_threats = true, .relaxed_retry = true};
    std::optional<MapPosition> destination = pass_destination(game, context, at, target, choices);
    if (!destination) {
        context.unit_movement_list = game.calculate_unit_movement_range_list(*ship, at, PositionList());
        choices.movement_list_kind = 0;
        destination = pass_destination(game, context, at, target, choices);
    }
    if (!destination) {
        // It stays; a waypoint it stands by is passed all the same.
        if (on_route && build_up_over(form, plan, plan.length)) pass_waypoint(game, route, at, ship->control_id);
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
    draw_pass_thinking_line(game, view, *ship, at, *destination, named, choices, progress);
    const std::optional<MapPosition> end = move_pass_unit(game, context, view, at, *destination, choices);
    if (end && on_route && build_up_done) pass_waypoint(game, route, *end, ship->control_id);
    return context.last_pass_move.contact;
}

} // namespace

void sail_along_routes(Game& game, PassContext& context, PassView& view, const SailingForm& form)
{
    guarded_engine(form.routine, [&] {
        draw_pass_opening_line(view);
        std::string dots = ".";
        // A ship moved on in the scan may be met again on its new tile; the tests decide whether it sails on.
        bool contact = false;
        for (int32_t x = 0; x < game.map_width && !contact; ++x)
            for (int32_t y = 0; y < game.map_height && !contact; ++y) {
                const MapPosition at(x, y);
                const std::shared_ptr<PlanEvent> plan = sailing_plan(game, form, at);
                if (!plan) continue;
                draw_searching_text(view, dots);
                contact = sail_one(game, context, view, form, at, *plan) && form.fights_contact;
            }
    });
}

} // namespace qvk
