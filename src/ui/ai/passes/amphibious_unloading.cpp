// Amphibious transports put their troops ashore: those at the end of their route go for the landing beach
// their plan's goal offers once enough of the plan's transports have gathered off it; every other loaded
// amphibious transport of a plan lands on the nearest own coast it can reach.
#include <cmath>
#include <exception>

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
#include "window/animation/animate_transport.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using Plan = PlanIdConstants;

// The kinds of range the landing approach is recorded with: the computer's naval range, or the plain one.
constexpr int32_t naval_range = 3;
constexpr int32_t plain_range = 0;

// The plan lists' lookups report a failure and pass it on to the pass, which ends the game.
template <class Body>
auto reported(AnimateTransport& window, const char* routine, Body&& body)
{
    try {
        return body();
    } catch (const std::exception& failure) {
        window.log_error_and_report(routine, failure.what());
        // The bare throw passes on the same exception with its own type, so a caller can still
        // tell failures apart.
        throw;
    }
}

} // namespace

// Plans are matched by Game::same_plan and not by pointer, so two objects for one plan count as
// the same entry.
bool AnimateTransport::plan_list_has_plan(const PlanEvent& plan)
{
    return reported(*this, "plan_list_has_plan", [&] {
        for (const std::shared_ptr<PlanEvent>& listed : plan_list)
            if (Game::same_plan(*listed, plan)) return true;
        return false;
    });
}

// Gives the 1-based place of the plan. The loop stops at the last entry without testing it, so a
// plan that is not listed gets the last index, and an empty list gives 1. Callers therefore make
// sure first that the plan is listed.
int32_t AnimateTransport::plan_list_index(const PlanEvent& plan)
{
    return reported(*this, "plan_list_index", [&] {
        int32_t index = 1;
        while (index < plan_list.count() && !Game::same_plan(*plan_list.i_th(index), plan)) ++index;
        return index;
    });
}

// Half of the transports, with halves rounded up: 1 gives 1, 2 gives 1, 3 gives 2 and 5 gives 3.
int32_t AnimateTransport::gathering_quota(int32_t transports)
{
    return static_cast<int32_t>(std::floor(transports * 0.5 + 0.5));
}

// Fills unit_movement_list and runs the search on it, at most twice: a naval range that yields
// nothing is replaced by the plain one. The result names the range left in the list, not whether
// the search succeeded; the caller learns that from what its search captured.
int32_t AnimateTransport::search_landing_range(const Unit& transport, const MapPosition& at,
                                               const std::function<bool()>& search)
{
    // Without fog of war the naval range is always tried first, and no random number is drawn.
    const bool naval = !game->options->fog_of_war || game->random_boolean(75);
    unit_movement_list = naval ? game->calculate_unit_movement_range_list_for_ai_naval_units(transport, at, false, true)
                               : game->calculate_unit_movement_range_list(transport, at, PositionList());
    if (search() || !naval) return naval ? naval_range : plain_range;
    unit_movement_list = game->calculate_unit_movement_range_list(transport, at, PositionList());
    search();
    return plain_range;
}

void AnimateTransport::animate_amphibious_transport_move_and_unload()
{
    guarded_window(*this, "animate_amphibious_transport_move_and_unload", [&] {
        draw_pass_opening_line();
        std::string dots = ".";
        // The two lists run in parallel, with one quota for each plan at the same index, and start
        // empty in each pass.
        plan_list = LinkedList<std::shared_ptr<PlanEvent>>();
        plan_size_list = LinkedList<int32_t>();
        if (!game->sorted_amphibious_transport_list) return;
        const PositionValueList transports = *game->sorted_amphibious_transport_list;
        for (const MapPosition& at : transports) {
            // The choice is made once for each transport: one that qualifies for its goal but
            // cannot land there yet is not sent to the own coast instead.
            if (const std::shared_ptr<PlanEvent> plan = amphibious_landing_plan(at, true)) {
                draw_searching_text(dots);
                land_on_goal(at, plan);
            } else if (amphibious_landing_plan(at, false)) {
                draw_searching_text(dots);
                land_on_own_coast(at);
            }
        }
    });
}

// Gives the plan of a transport that may still act, or null. With on_goal false any plan will do;
// with it true the plan has to be an amphibious one and the route at its end. The caller gets its
// own share of the plan, which keeps it alive if a move changes the plan map.
std::shared_ptr<PlanEvent> AnimateTransport::amphibious_landing_plan(const MapPosition& at, bool on_goal) const
{
    const Campaign& campaign = *game->campaign;
    // The cast gives null both for an empty tile and for a unit that is no transport.
    const auto* transport = dynamic_cast<const Transport*>(campaign.unit_map.item(at.x, at.y).get());
    if (!transport || !game->friendly_unit(*transport) || transport->type_id != TypeIdConstants::water ||
        transport->id != U::amphibious_transport || transport->action_points == 0 || transport->moved)
        return nullptr;
    const std::shared_ptr<PlanEvent>& plan = campaign.plan_map.item(at.x, at.y);
    if (!plan || !on_goal) return plan;
    if (plan->id != Plan::amphibious && plan->id != Plan::amphibious_minor) return nullptr;
    // With waypoints still ahead the transport is under way, not landing.
    const auto& route = campaign.waypoint_map.item(at.x, at.y);
    // A missing route or one of two entries passes; three or more do not.
    if (route && route->count() > 2) return nullptr;
    return plan;
}

// Brings one transport to its plan's beach and unloads it. The quota entry is made even when no
// beach was found, and the transport stays put until enough others have gathered. It then has to
// be able to reach the stop tile itself, or be there already.
void AnimateTransport::land_on_goal(const MapPosition& at, const std::shared_ptr<PlanEvent>& plan)
{
    const Unit& transport = *game->campaign->unit_map.item(at.x, at.y);
    if (plan->goal_position_list.is_empty()) return;
    // In a list of one position, goal and off_goal are the same tile.
    const MapPosition goal = *plan->goal_position_list.first();
    const MapPosition off_goal = *plan->goal_position_list.last();
    std::shared_ptr<MapEdge> beach;
    const int32_t list_kind = search_landing_range(transport, at, [&] {
        // Each search overwrites beach, so it belongs to the range now in unit_movement_list.
        beach = game->calculate_best_amphibious_disembark_position(at, goal, off_goal, unit_movement_list);
        return beach != nullptr;
    });
    // The plan's transports land once half of them have gathered off its goal.
    if (!plan_list_has_plan(*plan)) {
        // Both lists grow together to keep their indexes equal. The quota is taken once, when the
        // plan is first met in the pass, and is not worked out again as transports leave.
        plan_list.extend(plan);
        plan_size_list.extend(gathering_quota(game->plan_unit_type_count(*plan, U::amphibious_transport)));
    }
    const int32_t tally = plan_list_index(*plan);
    if (!game->amphibious_transports_within_range_of_coastal_position(*plan, plan_size_list.i_th(tally), 1.0f)) return;
    if (!beach) return;
    const MapPosition stop = *beach->node1;
    const MapPosition landing = *beach->node2;
    clear_stop_tile(stop);
    // Emptied first so that no tiles of an earlier transport are left in it for this search.
    unit_operate_list.wipe_out();
    const std::shared_ptr<MapPosition> reachable = game->calculate_position_nearest_desired_destination_position(
        at, stop, unit_movement_list, unit_operate_list, 0, 0, 0, false, false, true);
    MapPosition tile = at;
    if (reachable && *reachable == stop) {
        // A transport that goes in no longer waits off the goal, so the quota for the rest falls
        // by one: 4 transports start at 2, and the next one needs 1. It is lowered before the
        // move, and so also counts a transport lost on the way.
        plan_size_list.put_i_th(plan_size_list.i_th(tally) - 1, tally);
        const std::optional<MapPosition> end = approach_coast(at, stop, "(3): ", list_kind, goal);
        if (!end) return; // lost on the way
        tile = *end;
    } else if (at == stop) {
        plan_size_list.put_i_th(plan_size_list.i_th(tally) - 1, tally);
    } else {
        return;
    }
    if (game->has_unit(landing)) clear_landing_tile(landing);
    // Worked out from the tile where the transport ended up, so the unloading tile need not be the
    // landing tile cleared above.
    const std::shared_ptr<MapPosition> unload = game->calculate_best_amphibious_unload_position(tile, goal);
    land_troops(goal_landing, tile, unload ? std::optional(*unload) : std::nullopt, goal);
}

void AnimateTransport::land_on_own_coast(const MapPosition& at)
{
    const Unit& transport = *game->campaign->unit_map.item(at.x, at.y);
    unit_movement_list = game->calculate_unit_movement_range_list(transport, at, PositionList());
    const std::shared_ptr<MapEdge> coast =
        game->calculate_nearest_coastal_position_from_sea_position(at, transport.action_points, false);
    if (!coast) return;
    unit_movement_list = game->calculate_unit_movement_range_list(transport, at, PositionList());
    unit_operate_list.wipe_out();
    // The first node is the tile to stop on, the second the tile the troops go to.
    const MapPosition stop = *coast->node1;
    const std::shared_ptr<MapPosition> reachable = game->calculate_position_nearest_desired_destination_position(
        at, stop, unit_movement_list, unit_operate_list, 0, 0, 0, false, false, true);
    MapPosition tile = at;
    if (reachable && *reachable == stop) {
        const std::optional<MapPosition> end = approach_coast(at, stop, "(3a): ", plain_range, std::nullopt);
        if (!end) return;
        tile = *end;
    } else if (!(at == stop)) {
        // A coast that can only be approached but not reached leaves the transport where it is.
        return;
    }
    // There is no goal here, so the transport's own tile is passed in its place. Without a second
    // node nothing is unloaded, even if the transport has already moved.
    if (coast->node2) land_troops(coast_landing, tile, *coast->node2, tile);
}

// Moves the transport and gives the tile where it ended, or nullopt if it was lost. Whether a goal
// is passed also decides what becomes of the plan entry and when the move is announced.
std::optional<MapPosition> AnimateTransport::approach_coast(const MapPosition& at, const MapPosition& stop,
                                                            const char* tag, int32_t list_kind,
                                                            const std::optional<MapPosition>& goal)
{
    const Unit& transport = *game->campaign->unit_map.item(at.x, at.y);
    PassStepChoices choices;
    choices.key = "#TRANSPORT=";
    choices.tag = tag;
    choices.unit_kind_only_under_fog = true;
    // Has to name the range that unit_movement_list holds at this moment, which is why the callers
    // pass on the kind they filled it with.
    choices.movement_list_kind = list_kind;
    choices.capital_ship_contact = true;
    // A landing for the plan's goal carries the plan entry along; one on the own coast leaves it.
    choices.plan_entry = goal ? PlanEntryAfterMove::carried : PlanEntryAfterMove::kept;
    // A landing on the own coast is announced only under the fog of war, by the transport's kind.
    if (goal || game->options->fog_of_war) {
        PassProgress progress;
        // Drawn before the move, while the transport is still on its starting tile; without a goal
        // the stop tile is shown as the target.
        draw_pass_thinking_line(transport, at, stop, goal.value_or(stop), choices, progress);
    }
    return move_pass_unit(at, stop, choices);
}

} // namespace qvk
