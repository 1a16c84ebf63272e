// The computer's troops go aboard: a land unit of an amphibious or transport plan that stands by one of its
// side's ports on the sea of its plan's goal becomes a transport in the port or next to it, and takes its
// plan's goals along as its route. When every tile by the port is taken, one of its own ships makes way.
#include <algorithm>

#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "ai/passes/transport.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/engineers.h"
#include "model/land_unit.h"
#include "model/paratroops.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/transport.h"
#include "rules/commits/transport_commit.h"
#include "rules/game.h"
#include "rules/movement/boarding_rules.h"
#include "rules/turn/checked_country.h"
#include "support/constant_texts.h"
#include "support/failure.h"
#include "support/options.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using Plan = PlanIdConstants;
using U = UnitIdConstants;
using TileKind = TypeIdConstants;

// The entry of the movement cost list that prices a voyage; both kinds of transport are priced by it.
constexpr int32_t voyage_cost_entry = 20;
// A port must be at least this strong to take troops aboard, and troops this strong to go.
constexpr int32_t boarding_port_strength = 5;
constexpr int32_t weakest_boarding_strength = 6;

bool ground_unit(const Unit& unit) { return (unit.id >= U::hq && unit.id <= U::tank_group) || unit.id == U::partisans; }

} // namespace

const BoardingForm amphibious_boarding{
    "animate_amphibious_transport",
    &Campaign::amphibious_transports,
    {Plan::build_up_amphibious, Plan::build_up_amphibious_minor, Plan::amphibious, Plan::amphibious_minor},
    true,
    "(1): ",
    U::amphibious_transport,
    ReplayAction::amphibious_embarkation};

const BoardingForm sea_boarding{
    "animate_sea_transport",
    &Campaign::transports,
    {Plan::build_up_transport, Plan::build_up_transport_minor, Plan::transport, Plan::transport_minor},
    false,
    "(2): ",
    U::transport,
    ReplayAction::embarkation};

std::optional<MapPosition> boarding_port(Game& game, const BoardingForm& form, const MapPosition& position)
{
    const Campaign& campaign = *game.campaign;
    if (!(campaign.*form.campaign_switch)) return std::nullopt;
    const std::shared_ptr<PlanEvent>& plan = campaign.plan_map.item(position.x, position.y);
    if (!plan || std::ranges::find(form.plan_ids, plan->id) == std::end(form.plan_ids)) return std::nullopt;
    const auto* unit = dynamic_cast<const LandUnit*>(campaign.unit_map.item(position.x, position.y).get());
    if (!unit || !game.friendly_unit(*unit)) return std::nullopt;
    if (const auto* engineers = dynamic_cast<const Engineers*>(unit);
        engineers && unit->id == U::engineers && engineers->fortification_start_date)
        return std::nullopt;
    if (const auto* paratroops = dynamic_cast<const Paratroops*>(unit);
        paratroops && unit->id == U::paratroops && paratroops->prepared)
        return std::nullopt;
    if (frozen_sea_at(game, position) || unit->action_points == 0 || unit->unloaded ||
        unit->strength < weakest_boarding_strength || !ground_unit(*unit))
        return std::nullopt;
    if (!game.adjacent_resource_type(position, TileKind::land, ResourceIdConstants::port, boarding_port_strength,
                                     false))
        return std::nullopt;
    const std::shared_ptr<MapPosition> port = game.adjacent_resource_type_position(
        position, TileKind::land, ResourceIdConstants::port, boarding_port_strength, false);
    if (plan->goal_position_list.is_empty()) return std::nullopt;
    const MapPosition& goal =
        form.sea_area_of_last_goal ? *plan->goal_position_list.last() : *plan->goal_position_list.first();
    if (game.naval_connection_map.item(port->x, port->y) != game.naval_connection_map.item(goal.x, goal.y))
        return std::nullopt;
    if (checked_country(campaign, unit->control_id).mpp < movement_cost_in_mpp(campaign, *unit, voyage_cost_entry))
        return std::nullopt;
    return *port;
}

std::optional<MapPosition> nearest_bump_tile(Game& game, const MapPosition& position)
{
    const Unit& unit = *game.campaign->unit_map.item(position.x, position.y);
    const EdgeList range = game.calculate_unit_movement_range_list(unit, position, PositionList());
    const std::shared_ptr<MapPosition> aside = game.calculate_nearest_unit_bump_position(position, range);
    return aside ? std::optional(*aside) : std::nullopt;
}

namespace {

// The ship goes to the nearest tile of its range it can make way to; its plan and route go with it.
void move_ship_aside(Game& game, PassContext& context, PassView& view, const MapPosition& ship)
{
    const std::optional<MapPosition> aside = nearest_bump_tile(game, ship);
    if (!aside) return;
    const Unit& unit = *game.campaign->unit_map.item(ship.x, ship.y);
    context.unit_movement_list = game.calculate_unit_movement_range_list(unit, ship, PositionList());
    PassStepChoices choices;
    choices.carries_waypoints = true;
    choices.strikes_after_contact = true;
    // It strikes from its new tile unless an enemy it met there struck first.
    if (const std::optional<MapPosition> end = move_pass_unit(game, context, view, ship, *aside, choices);
        end && !context.last_pass_move.contact)
        strike_after_pass_move(game, context, view, *end);
}

// The land unit at `position` goes aboard at the port (its ships moved aside first when every tile is taken).
// Nothing happens when no tile will take it.
void board_at_port(Game& game, PassContext& context, PassView& view, const BoardingForm& form,
                   const MapPosition& position, const MapPosition& port)
{
    Campaign& campaign = *game.campaign;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(position.x, position.y);
    const bool port_free = !game.has_unit(port);
    PositionList tiles = game.adjacent_empty_tile_list(port, TileKind::water, TileKind::water, true);
    // The port itself counts among the tiles that make boarding possible, but is tried last.
    PositionList possible = tiles;
    if (port_free) possible.extend(std::make_shared<MapPosition>(port));
    if (!first_boarding_tile(game, *unit, possible)) {
        const std::optional<MapPosition> ship = ship_to_move_aside(game, port);
        if (!ship) return;
        move_ship_aside(game, context, view, *ship);
        tiles = game.adjacent_empty_tile_list(port, TileKind::water, TileKind::water, true);
    }
    // A free port takes the transport itself; else the first tile by it that will.
    const std::optional<MapPosition> destination =
        port_free ? std::optional(port) : first_boarding_tile(game, *unit, tiles);
    if (!destination) return; // the tile made free is a coast the transport may not start on

    const Options& options = *game.options;
    const Map<Fog>& hidden = campaign.ai_fog_of_war_map;
    if (!options.fog_of_war || hidden.item(position.x, position.y) != Fog::hidden ||
        hidden.item(destination->x, destination->y) != Fog::hidden) {
        const std::string shown = options.fog_of_war   ? view.pass_text(unit_type_text_key(form.transport_kind))
                                  : unit->name.empty() ? view.pass_text(unit_type_text_key(unit->id))
                                                       : unit->name;
        view.pass_working_line(view.pass_text("#TRANSPORT=") + form.tag + shown + " -> ");
    }

    auto record = std::make_shared<ReplayStruct>();
    record->make(std::make_shared<MapPosition>(position), std::make_shared<MapPosition>(*destination), 0, 0,
                 form.record_type, 0, {}, nullptr, false, false);
    context.replay_list.extend(record);
    view.pass_play();
    context.replay_list.wipe_out();
    const auto* boarded = dynamic_cast<const Transport*>(campaign.unit_map.item(destination->x, destination->y).get());
    if (!boarded || boarded->unit != unit) return; // the replay refused the boarding: the unit keeps its plan

    const std::shared_ptr<PlanEvent> plan = campaign.plan_map.item(position.x, position.y);
    campaign.plan_map.put(plan, destination->x, destination->y);
    campaign.plan_map.put(nullptr, position.x, position.y);
    auto route = std::make_shared<LinkedList<std::shared_ptr<MapPosition>>>();
    for (const std::shared_ptr<MapPosition>& goal : plan->goal_position_list)
        route->extend(std::make_shared<MapPosition>(*goal));
    campaign.waypoint_map.put(route, destination->x, destination->y);
}

void board_transports(Game& game, PassContext& context, PassView& view, const BoardingForm& form)
{
    guarded_engine(form.routine, [&] {
        draw_pass_opening_line(view);
        game.calculate_naval_connection_map(true);
        // The list as the assessment left it: boardings change the map, not the list.
        const PositionValueList positions = game.sorted_offensive_land_unit_list;
        for (const MapPosition& position : positions)
            if (const std::optional<MapPosition> port = boarding_port(game, form, position))
                board_at_port(game, context, view, form, position, *port);
    });
}

} // namespace

void animate_amphibious_transport(Game& game, PassContext& context, PassView& view)
{
    board_transports(game, context, view, amphibious_boarding);
}

void animate_sea_transport(Game& game, PassContext& context, PassView& view)
{
    board_transports(game, context, view, sea_boarding);
}

std::optional<MapPosition> ship_to_move_aside(Game& game, const MapPosition& port)
{
    const Campaign& campaign = *game.campaign;
    for (const std::shared_ptr<MapPosition>& p :
         game.adjacent_tile_type_list(port, TileKind::water, TileKind::water, false)) {
        const Unit* ship = campaign.unit_map.item(p->x, p->y).get();
        if (!ship || ship->action_points == 0 || !game.friendly_unit(*ship) || ship->type_id == TileKind::land)
            continue;
        // A transport gathering for a plan keeps its place only once its build-up is done.
        const PlanEvent* plan = campaign.plan_map.item(p->x, p->y).get();
        const bool kept =
            (ship->id == U::transport && plan && (plan->id != Plan::build_up_transport || plan->build_length == 0)) ||
            (ship->id == U::amphibious_transport && plan &&
             (plan->id != Plan::build_up_amphibious || plan->build_length == 0));
        if (!kept && nearest_bump_tile(game, *p)) return *p;
    }
    return std::nullopt;
}

} // namespace qvk
