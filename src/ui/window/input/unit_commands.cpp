// The orders of the unit pop-up menus and the undo button: each finds its unit, resource or tile at the
// selected position, does its work or opens the dialog that does it, and redraws.

#include "model/air_fleet.h"
#include "model/campaign.h"
#include "model/carrier.h"
#include "model/engineers.h"
#include "model/hq.h"
#include "model/hq_struct.h"
#include "model/paratroops.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/resource.h"
#include "model/sub.h"
#include "model/terrain.h"
#include "model/unit_build_struct.h"
#include "model/unit_kinds.h"
#include "platform/keys.h"
#include "rules/commits/purchase_commit.h"
#include "rules/commits/transport_commit.h"
#include "rules/commits/unit_orders_commit.h"
#include "sound/sound.h"
#include "support/failure.h"
#include "support/options.h"
#include "support/unit_ids.h"
#include "window/input/menu_command_ids.h"
#include "window/main_window.h"

namespace qvk {

using Command = MenuCommandIds;

namespace {

// Gives an empty pointer when the tile is empty or holds a unit of another kind. The position must
// lie on the map. Several orders below dereference the result at once, so they may only be given
// for a unit of the matching kind.
template <class Kind>
std::shared_ptr<Kind> unit_of(const Campaign& campaign, const MapPosition& p)
{
    return std::dynamic_pointer_cast<Kind>(campaign.unit_map.item(p.x, p.y));
}

} // namespace

int32_t MainWindow::disband_refund(const Unit& unit) { return qvk::disband_refund(unit); }

int32_t MainWindow::nation_set(const Unit& unit) const { return nation_set_of(*game->campaign, unit); }

// The reset comes first and wipes the operate and unload lists with their flags. Orders that have
// just filled one of those lists therefore draw the screen themselves instead of calling this.
void MainWindow::redraw_after_unit_command(bool with_mpp)
{
    reset_lists_and_flags();
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    if (with_mpp) draw_mpp_text_to_screen();
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    draw_all_game_menu_buttons_to_screen();
    start_unit_flashing();
}

// Keeps the order of hq_list and leaves out commanders whose name has_unit_name already finds for
// the country. The order matters, because replace_commander picks by position: from A, B, C with B
// in use the result is A, C, and number 2 means C.
std::vector<std::shared_ptr<HqStruct>> MainWindow::commander_candidates(const Hq& hq) const
{
    std::vector<std::shared_ptr<HqStruct>> candidates;
    const UnitBuildStruct& build = *country_record(hq.country_id).unit_build_info;
    for (const std::shared_ptr<HqStruct>& commander : build.hq_list)
        if (!game->has_unit_name(hq.country_id, 0, commander->name)) candidates.push_back(commander);
    return candidates;
}

// Fetches the unit at the last selected position, then carries out one order. Most orders end in
// redraw_after_unit_command, which drops the selection and starts the flashing again; operate and
// unload instead leave a list of target tiles standing for a later step.
void MainWindow::run_unit_command(int command_id)
{
    Campaign& campaign = *game->campaign;
    const Options& options = *game->options;
    const MapPosition selected = last_unit_position_selected;
    // The menu of a tile or a resource leaves the selection as it was: after the computer's moves, off the map.
    std::shared_ptr<Unit> unit;
    // The pointer stays empty when nothing is selected. Orders for a tile or a resource do not
    // need it, but reinforce, operate, unload, disband and the mode orders act on the selected
    // unit and rely on a valid selection.
    if (campaign.unit_map.valid_position(selected.x, selected.y)) unit = campaign.unit_map.item(selected.x, selected.y);
    // Undo leaves before the click sound and before the common ending, so track_menu_popped_up
    // keeps its value.
    if (command_id == Command::undo_move) return undo_last_move();
    if (sound_effects && sound) sound->play_click_sound();
    if (command_id != Command::unload || track_menu_popped_up) draw_client_buffer_to_screen();
    // Stops the flashing but does not start it again; each order that uses this does so
    // afterwards, through redraw_after_unit_command or start_unit_flashing.
    auto dialog = [&](auto&& run) {
        change_cursot_to_wait();
        stop_unit_flashing(true);
        run();
        // The dialog covered the map: the pointer's next move describes its tile, even the one it last crossed.
        reset_last_map_position();
        change_cursor_to_default();
    };
    switch (command_id) {
    case Command::reinforce:
    case Command::elite_reinforce:
        dialog([&] { run_reinforce_unit_dialog(command_id == Command::elite_reinforce); });
        redraw_after_unit_command(true);
        break;
    case Command::upgrade_resource:
    case Command::upgrade_unit: {
        const MapPosition& p = command_id == Command::upgrade_resource ? last_resource_position_selected : selected;
        // Both branches are cast to Stored because the conditional needs one common type; the
        // dialog takes a resource or a unit through the same parameter.
        std::shared_ptr<Stored> shown = command_id == Command::upgrade_resource
                                            ? std::static_pointer_cast<Stored>(campaign.resource_map.item(p.x, p.y))
                                            : std::static_pointer_cast<Stored>(unit);
        dialog([&] { run_upgrade_dialog(shown); });
        redraw_after_unit_command(true);
        break;
    }
    case Command::operate: {
        const std::string cost = std::to_string(qvk::movement_cost_in_mpp(*game->campaign, *unit, 19));
        const int32_t answer = show_question_message(localized_text("#OPERATIONAL_MOVEMENT="), "", "",
                                                     localized_text("#OPERATIONAL_MOVEMENT_TEXT_1=") + " " + cost +
                                                         " " + localized_text("#OPERATIONAL_MOVEMENT_TEXT_2="));
        track_menu_popped_up = false;
        if (answer != DialogResult::yes) {
            redraw_after_unit_command(true);
            break;
        }
        // A yes moves nothing yet. The flag and the list of target tiles stay until
        // reset_lists_and_flags clears them, which is why redraw_after_unit_command is called only
        // for the other answers.
        operating_unit = true;
        unit_operate_list = positions_of(game->operate_places(selected, false));
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
        draw_mpp_text_to_screen();
        draw_message_text_to_screen(localized_text("#OPERATIONAL_MOVEMENT_TEXT_3="));
        draw_blank_game_menu_buttons_to_screen();
        break;
    }
    case Command::transport:
    case Command::amphibious_transport: put_to_sea(command_id == Command::amphibious_transport); break;
    case Command::unload:
        track_menu_popped_up = false;
        // Works like the operational move: the flag and the list are set together and must outlive
        // this call, so the drawing is done here without a reset.
        unloading_unit = true;
        unit_unload_list = positions_of(game->calculate_unit_unload_list(selected, unit->country_id, true, false));
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
        draw_unit_box_to_screen();
        draw_resource_box_to_screen();
        draw_message_text_to_screen(localized_text("#OPERATIONAL_MOVEMENT_TEXT_3="));
        draw_blank_game_menu_buttons_to_screen();
        break;
    case Command::disband: {
        // Worked out while the unit is still on the map, since the question quotes the amount
        // before anything is disbanded.
        const int32_t refund = disband_refund(*unit);
        const int32_t answer =
            show_question_message(localized_text("#DISBAND_UNIT="), "", "",
                                  localized_text("#DISBAND_UNIT_TEXT_1=") + " " + std::to_string(refund) + " " +
                                      localized_text("#MPP=") + localized_text("#DISBAND_UNIT_TEXT_2="));
        track_menu_popped_up = false;
        if (answer == DialogResult::yes) {
            disband_unit(*game, selected);
            draw_mpp_text_to_screen();
            // Between people on two machines the removal is also recorded for the replay. The
            // record gets a position object of its own.
            if (options.email || options.network) {
                auto record = std::make_shared<ReplayStruct>();
                record->start_position = std::make_shared<MapPosition>(selected);
                record->type = ReplayAction::unit_leaves;
                replay_list.extend(record);
            }
        }
        redraw_after_unit_command(true);
        break;
    }
    case Command::rename:
        dialog([&] { run_rename_dialog(); });
        track_menu_popped_up = false;
        reset_lists_and_flags();
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
        draw_unit_box_to_screen();
        draw_resource_box_to_screen();
        start_unit_flashing();
        break;
    case Command::river_properties:
    case Command::terrain_properties:
    case Command::resource_properties:
    case Command::unit_properties: {
        // Tiles and resources are looked up at their own last selected positions, which may differ
        // from the unit's.
        const MapPosition& terrain_at = last_terrain_position_selected;
        const MapPosition& resource_at = last_resource_position_selected;
        std::shared_ptr<const Stored> shown;
        if (command_id == Command::river_properties)
            shown = std::shared_ptr<const Terrain>(campaign.river_map.item(terrain_at.x, terrain_at.y));
        else if (command_id == Command::terrain_properties)
            shown = std::shared_ptr<const Terrain>(campaign.terrain_map.item(terrain_at.x, terrain_at.y));
        else if (command_id == Command::resource_properties)
            shown = campaign.resource_map.item(resource_at.x, resource_at.y);
        else
            shown = unit;
        dialog([&] { run_properties_dialog(shown); });
        redraw_after_unit_command(false);
        break;
    }
    case Command::sub_hunt:
    case Command::sub_silent: {
        const int32_t mode = command_id == Command::sub_hunt ? SubModeConstants::hunt : SubModeConstants::silent;
        order_unit_mode(campaign, selected, mode);
        // In an e-mail game last_campaign is the state the other side's replay starts from, so the
        // mode is set there too. That needs action points left and a Sub on the same tile of that
        // older state, where another unit or none may have stood.
        if (unit->action_points > 0 && options.email && last_campaign && unit_of<Sub>(*last_campaign, selected))
            order_unit_mode(*last_campaign, selected, mode);
        change_cursot_to_wait();
        redraw_after_unit_command(false);
        break;
    }
    case Command::automatic_mode:
    case Command::air_intercept:
    case Command::air_escort:
    case Command::air_ground_attack:
    case Command::hq_automatic_assisted:
    case Command::hq_manual: {
        // Indexed by the distance from Command::automatic_mode, so the four command ids must
        // follow one another in this order: an id two above automatic_mode picks escort. Adding or
        // moving an id means changing this array with it.
        constexpr int air_modes[] = {AirModeConstants::automatic, AirModeConstants::intercept, AirModeConstants::escort,
                                     AirModeConstants::ground};
        const bool flies = std::dynamic_pointer_cast<AirFleet>(unit) || std::dynamic_pointer_cast<Carrier>(unit);
        // automatic_mode serves both flying units and headquarters, so the kind of unit decides
        // which constant is meant. The comparisons also need the two hq ids to lie above
        // air_ground_attack. A command that does not fit the unit changes no mode and only
        // redraws.
        if (command_id <= Command::air_ground_attack && flies)
            order_unit_mode(campaign, selected, air_modes[command_id - Command::automatic_mode]);
        else if ((command_id == Command::automatic_mode || command_id >= Command::hq_automatic_assisted) &&
                 unit_of<Hq>(campaign, selected))
            order_unit_mode(campaign, selected,
                            command_id == Command::automatic_mode          ? HqModeConstants::automatic
                            : command_id == Command::hq_automatic_assisted ? HqModeConstants::automatic_assisted
                                                                           : HqModeConstants::manual);
        change_cursot_to_wait();
        redraw_after_unit_command(false);
        break;
    }
    case Command::prepare_drop: {
        toggle_drop_preparation(*unit_of<Paratroops>(campaign, selected));
        redraw_after_unit_command(false);
        break;
    }
    case Command::fortify: {
        Engineers& engineers = *unit_of<Engineers>(campaign, selected);
        // The start date doubles as the sign that work is under way, so the same command starts
        // and stops it.
        if (engineers.fortification_start_date) {
            stop_fortification_work(engineers);
        } else {
            // Filled inside the dialog's lambda by reference; it stays empty when no edge is
            // chosen, and then no work starts.
            std::optional<int32_t> edge;
            dialog([&] { edge = run_fortify_dialog(); });
            if (edge) start_fortification_work(engineers, *edge, campaign.date);
        }
        redraw_after_unit_command(false);
        break;
    }
    case Command::attach:
    case Command::detach: {
        change_cursot_to_wait();
        // The unit concerned stands at unit_attach_detach_position, while the selected tile is the
        // headquarters' side of the link. A null pointer asks for the link to be removed.
        change_hq_attachment(*game, unit_attach_detach_position, command_id == Command::attach ? &selected : nullptr);
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
        change_cursor_to_default();
        // The early return skips reset_lists_and_flags, so the selection stays in place; detaching
        // also leaves track_menu_popped_up as it was.
        if (command_id == Command::attach) track_menu_popped_up = false;
        return;
    }
    case Command::cancel:
        reset_lists_and_flags();
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
        start_unit_flashing();
        track_menu_popped_up = false;
        break;
    default:
        // Ids from first_replacement_commander upwards carry the number of the chosen commander.
        // Lower ids without a case above do nothing.
        if (command_id >= Command::first_replacement_commander)
            replace_commander(Command::replacement_commander_number(command_id));
        break;
    }
    if (command_id != Command::detach) track_menu_popped_up = false;
    change_cursor_to_default();
}

// The number counts from 1 through commander_candidates, which is worked out afresh here, so the
// menu must have been numbered from the same list in the same order. A number outside it only
// redraws.
void MainWindow::replace_commander(int32_t n)
{
    Campaign& campaign = *game->campaign;
    Hq& hq = *unit_of<Hq>(campaign, last_unit_position_selected);
    const Country& country = *campaign.country_array.item(hq.country_id);
    const std::vector<std::shared_ptr<HqStruct>> candidates = commander_candidates(hq);
    if (n < 1 || n > static_cast<int32_t>(candidates.size())) return redraw_after_unit_command(true);
    const HqStruct& chosen = *candidates[n - 1];
    const int32_t cost = country.commander_cost(hq.id, chosen.rating);
    // The country must hold more than the price: with 100 points a commander costing 100 is
    // refused and one costing 99 goes on to the question.
    if (country.mpp <= cost) {
        show_information_message(localized_text("#SACK_HQ="), "", "", localized_text("#GAME_RESEARCH_WARNING_1="));
        return redraw_after_unit_command(true);
    }
    const int32_t answer = show_question_message(localized_text("#SACK_HQ="), "", "",
                                                 localized_text("#SACK_HQ_TEXT_1=") + " " + std::to_string(cost) + " " +
                                                     localized_text("#SACK_HQ_TEXT_2=") + " " + hq.name + " " +
                                                     localized_text("#SACK_HQ_TEXT_3=") + " " + chosen.name +
                                                     localized_text("#SACK_HQ_TEXT_4="));
    if (answer == DialogResult::yes) {
        replace_hq_commander(*game, hq, chosen);
        draw_mpp_text_to_screen();
    }
    redraw_after_unit_command(true);
}

// Puts the moved unit back and leaves it selected with its ranges worked out again, ready for
// another move. Without a recorded target, or with no unit standing there, it does nothing.
void MainWindow::undo_last_move()
{
    Campaign& campaign = *game->campaign;
    if (!unit_moved_to_position) return;
    const MapPosition to = *unit_moved_to_position, from = last_unit_position_selected;
    // Fetched before the undo, while the unit is still at its target tile; the shared pointer goes
    // on serving the range calculations after it has gone back.
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(to.x, to.y);
    if (!unit) return;
    guarded_window(*this, "undo_last_move", [&] { undo_unit_move(*game, to, from, three_d_units); });
    // Clearing unit_moved and setting selected_unit_is_moveable go together: reset_lists_and_flags
    // wipes the movement lists only in that state.
    unit_moved = false;
    selected_unit_is_moveable = true;
    unit_controlled_movement_list.wipe_out();
    unit_controlled_movement_weight = 0;
    // Must follow the undo, because the range is counted from the old tile with the unit back in
    // its earlier state. The empty list stands for no controlled steps taken yet.
    unit_movement_list = game->calculate_unit_movement_range_list(*unit, from, PositionList{});
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    draw_unit_text_to_screen(from.x, from.y);
    unit_strike_range_list = calculate_unit_strike_range_list(from);
    if (unit_kinds::has_fighters(unit->id)) air_fleet_range_list = calculate_air_fleet_range_list(from, false);
    // Only the current page changes; last_game_menu_buttons_offset stays, so the next
    // reset_lists_and_flags returns to the earlier page.
    game_menu_buttons_offset = 3;
    update_game_menu_tool_tips();
    draw_all_game_menu_buttons_to_screen();
    draw_message_text_to_screen("");
    const Options& options = *game->options;
    // Drops the last record, so that the replay does not show a move that was taken back.
    // Positions count from 1 here: with three records, number 3 goes.
    if ((options.email || options.network) && !replay_list.is_empty()) replay_list.remove_i_th(replay_list.count());
}

} // namespace qvk

namespace qvk {

PositionList positions_of(const PositionValueList& values);

PositionList MainWindow::calculate_unit_strike_range_list(const MapPosition& position)
{
    return positions_of(game->calculate_unit_strike_range_list(position));
}

// Turns the rules object's list of values into the window's list of pointers, in the same order.
// Every entry is a new MapPosition, so changing the result leaves the source alone; an empty input
// gives an empty list.
PositionList positions_of(const PositionValueList& values)
{
    PositionList list;
    for (const MapPosition& p : values) list.extend(std::make_shared<MapPosition>(p));
    return list;
}

} // namespace qvk
