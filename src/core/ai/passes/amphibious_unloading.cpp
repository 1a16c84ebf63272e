// Amphibious transports put their troops ashore: those at the end of their route go for the landing beach
// their plan's goal offers once enough of the plan's transports have gathered off it; every other loaded
// amphibious transport of a plan lands on the nearest own coast it can reach.
#include <cmath>

#include "ai/passes/pass_step.h"
#include "ai/passes/transport.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/map_edge.h"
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

// The kinds of range the landing approach is recorded with: the computer's naval range, or the plain one.
constexpr int32_t naval_range = 3;
constexpr int32_t plain_range = 0;

} // namespace

bool plan_list_has_plan(const TransportPlanState& plans, const PlanEvent& plan)
{
    return guarded_engine("plan_list_has_plan", [&] {
        for (const std::shared_ptr<PlanEvent>& listed : plans.plan_list)
            if (Game::same_plan(*listed, plan)) return true;
        return false;
    });
}

int32_t plan_list_index(const TransportPlanState& plans, const PlanEvent& plan)
{
    return guarded_engine("plan_list_index", [&] {
        int32_t index = 1;
        while (index < plans.plan_list.count() && !Game::same_plan(*plans.plan_list.i_th(index), plan)) ++index;
        return index;
    });
}

int32_t gathering_quota(int32_t transports) { return static_cast<int32_t>(std::floor(transports * 0.5 + 0.5)); }

int32_t search_landing_range(Game& game, PassContext& context, const Unit& transport, const MapPosition& at,
                             const std::function<bool()>& search)
{
    const bool naval = !game.options->fog_of_war || game.random_boolean(75);
    context.unit_movement_list =
        naval ? game.calculate_unit_movement_range_list_for_ai_naval_units(transport, at, false, true)
              : game.calculate_unit_movement_range_list(transport, at, PositionList());
    if (search() || !naval) return naval ? naval_range : plain_range;
    context.unit_movement_list = game.calculate_unit_movement_range_list(transport, at, PositionList());
    search();
    return plain_range;
}

namespace {

// The plan of the transport at the position for a landing on its goal (or, `on_goal` false, on the nearest own
// coast), none when it is no candidate.
std::shared_ptr<PlanEvent> amphibious_landing_plan(Game& game, const MapPosition& at, bool on_goal)
{
    const Campaign& campaign = *game.campaign;
    const auto* transport = dynamic_cast<const Transport*>(campaign.unit_map.item(at.x, at.y).get());
    if (!transport || !game.friendly_unit(*transport) || transport->type_id != TypeIdConstants::water ||
        transport->id != U::amphibious_transport || transport->action_points == 0 || transport->moved)
        return nullptr;
    const std::shared_ptr<PlanEvent>& plan = campaign.plan_map.item(at.x, at.y);
    if (!plan || !on_goal) return plan;
    if (plan->id != Plan::amphibious && plan->id != Plan::amphibious_minor) return nullptr;
    // With waypoints still ahead the transport is under way, not landing.
    const auto& route = campaign.waypoint_map.item(at.x, at.y);
    if (route && route->count() > 2) return nullptr;
    return plan;
}

// The transport at `at` sails for the stop tile on the tag's line: where it ended, none when it was lost.
std::optional<MapPosition> approach_coast(Game& game, PassContext& context, PassView& view, const MapPosition& at,
                                          const MapPosition& stop, const char* tag, int32_t list_kind,
                                          const std::optional<MapPosition>& goal)
{
    const Unit& transport = *game.campaign->unit_map.item(at.x, at.y);
    PassStepChoices choices;
    choices.key = "#TRANSPORT=";
    choices.tag = tag;
    choices.unit_kind_only_under_fog = true;
    choices.movement_list_kind = list_kind;
    choices.capital_ship_contact = true;
    // A landing for the plan's goal carries the plan entry along; one on the own coast leaves it.
    choices.plan_entry = goal ? PlanEntryAfterMove::carried : PlanEntryAfterMove::kept;
    // A landing on the own coast is announced only under the fog of war, by the transport's kind.
    if (goal || game.options->fog_of_war) {
        PassProgress progress;
        draw_pass_thinking_line(game, view, transport, at, stop, goal.value_or(stop), choices, progress);
    }
    return move_pass_unit(game, context, view, at, stop, choices);
}

void land_on_goal(Game& game, PassContext& context, PassView& view, const MapPosition& at,
                  const std::shared_ptr<PlanEvent>& plan)
{
    const Unit& transport = *game.campaign->unit_map.item(at.x, at.y);
    TransportPlanState& plans = context.transport_plans;
    if (plan->goal_position_list.is_empty()) return;
    const MapPosition goal = *plan->goal_position_list.first();
    const MapPosition off_goal = *plan->goal_position_list.last();
    std::shared_ptr<MapEdge> beach;
    const int32_t list_kind = search_landing_range(game, context, transport, at, [&] {
        beach = game.calculate_best_amphibious_disembark_position(at, goal, off_goal, context.unit_movement_list);
        return beach != nullptr;
    });
    // The plan's transports land once half of them have gathered off its goal.
    if (!plan_list_has_plan(plans, *plan)) {
        plans.plan_list.extend(plan);
        plans.plan_size_list.extend(gathering_quota(game.plan_unit_type_count(*plan, U::amphibious_transport)));
    }
    const int32_t tally = plan_list_index(plans, *plan);
    if (!game.amphibious_transports_within_range_of_coastal_position(*plan, plans.plan_size_list.i_th(tally), 1.0f))
        return;
    if (!beach) return;
    const MapPosition stop = *beach->node1;
    const MapPosition landing = *beach->node2;
    clear_stop_tile(game, context, view, stop);
    context.unit_operate_list.wipe_out();
    const std::shared_ptr<MapPosition> reachable = game.calculate_position_nearest_desired_destination_position(
        at, stop, context.unit_movement_list, context.unit_operate_list, 0, 0, 0, false, false, true);
    MapPosition tile = at;
    if (reachable && *reachable == stop) {
        plans.plan_size_list.put_i_th(plans.plan_size_list.i_th(tally) - 1, tally);
        const std::optional<MapPosition> end = approach_coast(game, context, view, at, stop, "(3): ", list_kind, goal);
        if (!end) return; // lost on the way
        tile = *end;
    } else if (at == stop) {
        plans.plan_size_list.put_i_th(plans.plan_size_list.i_th(tally) - 1, tally);
    } else {
        return;
    }
    if (game.has_unit(landing)) clear_landing_tile(game, context, view, landing);
    const std::shared_ptr<MapPosition> unload = game.calculate_best_amphibious_unload_position(tile, goal);
    land_troops(game, context, view, goal_landing, tile, unload ? std::optional(*unload) : std::nullopt, goal);
}

void land_on_own_coast(Game& game, PassContext& context, PassView& view, const MapPosition& at)
{
    const Unit& transport = *game.campaign->unit_map.item(at.x, at.y);
    context.unit_movement_list = game.calculate_unit_movement_range_list(transport, at, PositionList());
    const std::shared_ptr<MapEdge> coast =
        game.calculate_nearest_coastal_position_from_sea_position(at, transport.action_points, false);
    if (!coast) return;
    context.unit_movement_list = game.calculate_unit_movement_range_list(transport, at, PositionList());
    context.unit_operate_list.wipe_out();
    const MapPosition stop = *coast->node1;
    const std::shared_ptr<MapPosition> reachable = game.calculate_position_nearest_desired_destination_position(
        at, stop, context.unit_movement_list, context.unit_operate_list, 0, 0, 0, false, false, true);
    MapPosition tile = at;
    if (reachable && *reachable == stop) {
        const std::optional<MapPosition> end =
            approach_coast(game, context, view, at, stop, "(3a): ", plain_range, std::nullopt);
        if (!end) return;
        tile = *end;
    } else if (!(at == stop)) {
        return;
    }
    if (coast->node2) land_troops(game, context, view, coast_landing, tile, *coast->node2, tile);
}

} // namespace

void animate_amphibious_transport_move_and_unload(Game& game, PassContext& context, PassView& view)
{
    draw_pass_opening_line(view);
    std::string dots = ".";
    TransportPlanState& plans = context.transport_plans;
    plans.plan_list = LinkedList<std::shared_ptr<PlanEvent>>();
    plans.plan_size_list = LinkedList<int32_t>();
    if (!game.sorted_amphibious_transport_list) return;
    const PositionValueList transports = *game.sorted_amphibious_transport_list;
    for (const MapPosition& at : transports) {
        if (const std::shared_ptr<PlanEvent> plan = amphibious_landing_plan(game, at, true)) {
            draw_searching_text(view, dots);
            land_on_goal(game, context, view, at, plan);
        } else if (amphibious_landing_plan(game, at, false)) {
            draw_searching_text(view, dots);
            land_on_own_coast(game, context, view, at);
        }
    }
}

} // namespace qvk
