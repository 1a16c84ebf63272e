// The computer keeps its ships out of harm and brings its loaded transports in: transports lying in a port land
// their troops; damaged ships, and loaded transports that serve no plan, sail for the nearest safe port; ships
// at sea where the enemy is much the stronger, and ships in a port with enemy troops beside it, sail for one too.
#include <vector>

#include "ai/passes/protective_choices.h"
#include "ai/passes/transport.h"
#include "model/campaign.h"
#include "model/transport.h"
#include "rules/game.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using T = TypeIdConstants;

bool transport_ship(int32_t unit_id) { return unit_id == U::transport || unit_id == U::amphibious_transport; }

// The transport on the tile with the troops it carries; none for any other unit.
const Transport* loaded_transport(const Campaign& campaign, const MapPosition& p)
{
    const auto* transport = dynamic_cast<const Transport*>(campaign.unit_map.item(p.x, p.y).get());
    return transport && transport->unit ? transport : nullptr;
}

// The unit that makes room beside the port for a landing fights from its new tile unless it is an HQ.
bool not_hq(int32_t unit_id) { return unit_id != U::hq; }
constexpr RoomMakersFight quay_fight{not_hq, not_hq};

// The ship's move for the naval pass: along its path, the contact with a hidden enemy, the attacks; the pass
// keeps the plan books itself.
PassStepChoices naval_move(const char* tag, bool attack_loop)
{
    PassStepChoices choices;
    choices.key = "#PROTECTIVE_MOVEMENT=";
    choices.tag = tag;
    choices.plan_entry = PlanEntryAfterMove::kept;
    choices.strikes_after_contact = true;
    choices.attacks_after_move = attack_loop;
    return choices;
}

} // namespace

void ProtectiveMovement::animate_protective_movement_of_naval_units()
{
    land_troops_in_port();
    bring_damaged_ships_in();
    take_ships_out_of_danger(false);
    take_ships_out_of_danger(true);
}

std::shared_ptr<MapPosition> ProtectiveMovement::naval_goal_port(const MapPosition& tile, bool at_war)
{
    Game& rules = game;
    if (auto port =
            rules.calculate_nearest_non_threatened_empty_port_position(tile, context.unit_movement_list, true, at_war))
        return port;
    if (auto port = rules.calculate_nearest_non_threatened_port_position(tile, true, at_war)) return port;
    return rules.calculate_nearest_port_position(tile, true, false, at_war);
}

std::optional<MapPosition> ProtectiveMovement::naval_destination(const MapPosition& tile, const MapPosition& port)
{
    context.unit_operate_list.wipe_out(); // ships never move operationally
    // A ship already lying in the port it heads for stays there: the search would take it to the nearest
    // other tile.
    if (port == tile) return tile;
    PassStepChoices choices;
    choices.search =
        NearestTileSearch{.avoid_enemy_threats = true, .ignore_current_distance = true, .relaxed_retry = true};
    return pass_destination(game, context, tile, port, choices);
}

// (5) A loaded transport lying in a port, serving no plan, lands its troops from there.
void ProtectiveMovement::land_troops_in_port()
{
    const Campaign& campaign = *game.campaign;
    draw_pass_opening_line(view);
    PassProgress progress;
    for (int32_t x = 0; x < game.map_width; ++x)
        for (int32_t y = 0; y < game.map_height; ++y) {
            const MapPosition p(x, y);
            const Transport* transport = loaded_transport(campaign, p);
            if (!campaign.resource_map.item(x, y) || !transport || !game.friendly_unit(*transport) ||
                transport->action_points == 0 || transport->moved || campaign.plan_map.item(x, y))
                continue;
            draw_searching_text(view, progress.dots);
            make_room_for_unloading(game, context, view, p, quay_fight);
            unload_transport(p, true);
        }
}

// (6) Damaged ships at sea (in a plan or not) and loaded transports serving no plan sail for port, from the
// end of the ranked naval list back to its start; in a port only such a transport is taken.
void ProtectiveMovement::bring_damaged_ships_in()
{
    Game& rules = game;
    const Campaign& campaign = *rules.campaign;
    draw_pass_opening_line(view);
    PassProgress progress;
    std::vector<MapPosition> ships; // a copy: the moves do not change the walk
    for (const MapPosition& p : rules.sorted_offensive_naval_unit_list) ships.push_back(p);
    for (auto at = ships.rbegin(); at != ships.rend(); ++at) {
        const MapPosition p = *at;
        const std::shared_ptr<Unit> unit = campaign.unit_map.item(p.x, p.y);
        if (!unit || !rules.friendly_unit(*unit) || unit->type_id != T::water || unit->action_points == 0) continue;
        const Transport* transport = loaded_transport(campaign, p);
        if (transport && transport->moved) continue;
        const bool transport_without_plan = transport && !campaign.plan_map.item(p.x, p.y);
        if (unit->strength > 5 && !transport_without_plan) continue;
        if (campaign.resource_map.item(p.x, p.y) && !transport_without_plan) continue;

        draw_searching_text(view, progress.dots);
        context.unit_movement_list = rules.calculate_unit_movement_range_list(*unit, p, PositionList());
        const std::shared_ptr<MapPosition> port = naval_goal_port(p, unit_at_war(*unit));
        if (!port) continue;
        clear_destination_port(*port);
        // The port may be free now.
        context.unit_movement_list = rules.calculate_unit_movement_range_list(*unit, p, PositionList());
        std::optional<MapPosition> destination = naval_destination(p, *port);
        // A free port in reach is where the ship goes, whatever tile the search found.
        if (!(destination && *destination == *port) && !rules.has_unit(*port) &&
            rules.edge_list_has_map_position(context.unit_movement_list, *port))
            destination = *port;
        if (!destination || *destination == p) {
            if (transport_ship(unit->id)) unload_transport(p, false);
            continue;
        }
        // Transports strike only when a hidden enemy met on the way held back.
        const PassStepChoices choices = naval_move("(6): ", !transport_ship(unit->id));
        draw_pass_thinking_line(game, view, *unit, p, *destination, *port, choices, progress);
        const std::optional<MapPosition> end = move_pass_unit(game, context, view, p, *destination, choices);
        if (end && transport_ship(unit->id) && unit->action_points > 0) {
            make_room_for_unloading(game, context, view, *end, quay_fight);
            unload_transport(*end, false);
        }
    }
}

// (7) Ships at sea, but transports and subs, where the enemy's naval or air threat is more than twice the
// side's defence; (8) ships, subs too, in a port that enemy troops stand beside. Both sail for a safe port.
void ProtectiveMovement::take_ships_out_of_danger(bool in_port)
{
    Game& rules = game;
    const Campaign& campaign = *rules.campaign;
    auto threatened_at_sea = [&](const Unit& unit, const MapPosition& p) {
        if (transport_ship(unit.id) || unit.id == U::sub) return false;
        return rules.tactical_naval_threat_map.item(p.x, p.y) >
                   2.0f * rules.tactical_naval_defence_map.item(p.x, p.y) ||
               rules.tactical_air_threat_map.item(p.x, p.y) > 2.0f * rules.tactical_air_defence_map.item(p.x, p.y);
    };
    auto besieged_in_port = [&](const Unit& unit, const MapPosition& p) {
        return !transport_ship(unit.id) && rules.adjacent_units(1, p, T::water, T::land, true, true);
    };

    draw_pass_opening_line(view);
    PassProgress progress;
    for (int32_t x = 0; x < game.map_width; ++x)
        for (int32_t y = 0; y < game.map_height; ++y) {
            const MapPosition p(x, y);
            const std::shared_ptr<Unit> unit = campaign.unit_map.item(x, y);
            const bool on_resource = campaign.resource_map.item(x, y) != nullptr;
            if (on_resource != in_port || !unit || !rules.friendly_unit(*unit) || unit->type_id != T::water ||
                unit->action_points == 0)
                continue;
            if (in_port ? !besieged_in_port(*unit, p) : !threatened_at_sea(*unit, p)) continue;

            draw_searching_text(view, progress.dots);
            context.unit_movement_list = rules.calculate_unit_movement_range_list(*unit, p, PositionList());
            const std::shared_ptr<MapPosition> port = naval_goal_port(p, unit_at_war(*unit));
            if (!port) continue;
            const std::optional<MapPosition> destination = naval_destination(p, *port);
            if (!destination) continue;
            const PassStepChoices choices = naval_move(in_port ? "(8): " : "(7): ", true);
            draw_pass_thinking_line(game, view, *unit, p, *destination, *port, choices, progress);
            move_pass_unit(game, context, view, p, *destination, choices);
            if (campaign.plan_map.item(x, y)) rules.remove_entry_from_plan(p);
        }
}

void animate_protective_movement_of_naval_units(Game& game, PassContext& context, PassView& view)
{
    ProtectiveMovement(game, context, view).animate_protective_movement_of_naval_units();
}

} // namespace qvk
