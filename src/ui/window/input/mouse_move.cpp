// Mouse moves: on the main menu the button under the cursor is highlighted and its help line shown; on the
// game screen the mini map drags the view, the target cursor shows what an attack would be, the no-entry
// cursor marks tiles out of reach, the way to a tile is previewed, the info bar follows the cursor and the
// game menu button under it lights up with its help text.
#include "model/campaign.h"
#include "model/engineers.h"
#include "model/paratroops.h"
#include "model/resource.h"
#include "model/tile.h"
#include "model/unit_kinds.h"
#include "model/weather.h"
#include "platform/message_loop.h"
#include "sound/sound.h"
#include "support/drawing_routines.h"
#include "support/failure.h"
#include "support/options.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"
#include "support/vorn_delay.h"
#include "support/weather_states.h"
#include "window/input/game_menu_button_ids.h"
#include "window/main_window.h"

namespace qvk {

using B = GameMenuButtonIds;

using U = UnitIdConstants;

namespace {

// Indexed by button number minus one: button 3 reads entry 2, "#MAIN_MENU_TEXT_3=". The table must
// stay as long as the button loop in hover_main_menu.
constexpr const char* main_menu_help_keys[6] = {"#MAIN_MENU_TEXT_1=", "#MAIN_MENU_TEXT_2=", "#MAIN_MENU_TEXT_3=",
                                                "#MAIN_MENU_TEXT_4=", "#MAIN_MENU_TEXT_5=", "#MAIN_MENU_TEXT_6="};
constexpr int left_button_key = 1;

} // namespace

// Only one screen reacts to a move: while show_main_screen is set the game screen gets nothing,
// even if a game exists. The test of game matters because hover_game_screen dereferences it
// unchecked.
void MainWindow::on_mouse_move(int keys, int x, int y)
{
    guarded_window(*this, "on_mouse_move", [&] {
        // While a network game waits, the main menu is only the background of its message.
        if (show_main_screen) {
            if (network_wait_text().empty()) hover_main_menu(x, y);
            return;
        }
        if (show_game && game) hover_game_screen(keys, x, y);
    });
}

// Works in two halves, first finding a button to highlight and then dropping a highlight the
// cursor has left. last_button_highlighted holds the button number, zero or less meaning none, and
// hover_game_menu uses the same field for its own buttons.
void MainWindow::hover_main_menu(int x, int y)
{
    // A new button is looked for only while none is highlighted: the cursor leaves one first.
    for (int32_t i = 1; i <= 6 && last_button_highlighted <= 0; ++i) {
        if (point_in_rectangle(main_menu_button_rectangle(i), x, y)) {
            draw_main_menu_button_to_screen(i, 2);
            // This also ends the loop through its condition, so at most one button lights up per
            // move.
            last_button_highlighted = i;
            draw_main_screen_text_to_screen(localized_text(main_menu_help_keys[i - 1]));
        }
    }
    // A fast jump from button 2 to button 4 skips the loop, because 2 is still highlighted; this
    // block clears 2, and button 4 lights up on the next move.
    if (last_button_highlighted > 0 && !point_in_rectangle(main_menu_button_rectangle(last_button_highlighted), x, y)) {
        draw_main_menu_button_to_screen(last_button_highlighted, 1);
        last_button_down = -1;
        last_button_highlighted = -1;
        // Between two buttons of the column the help line is blanked; only outside the column does
        // the general menu text return.
        const bool in_column = point_in_rectangle(main_menu_buttons_rectangle(), x, y);
        draw_main_screen_text_to_screen(in_column ? std::string() : localized_text("#MAIN_MENU="));
    }
}

// After a move the unit stands on unit_moved_to_position while last_unit_position_selected still
// holds the tile it came from, so the destination goes first.
const Unit* MainWindow::selected_unit() const
{
    // None when no tile is selected: a replayed attack leaves the selected tile off the map.
    const MapPosition p = unit_moved && unit_moved_to_position ? *unit_moved_to_position : last_unit_position_selected;
    return unit_at(p.x, p.y);
}

// Decides whether the target cursor may show on a tile. A first answer comes from the visible unit
// or else from the resource there, and the later tests can only take it away. The position must
// lie on the map.
bool MainWindow::attack_target(const Unit& attacker, const MapPosition& pos) const
{
    const Campaign& campaign = *game->campaign;
    const Options& options = *game->options;
    const Unit* unit = campaign.unit_map.item(pos.x, pos.y).get();
    const Resource* resource = campaign.resource_map.item(pos.x, pos.y).get();
    // The fog map counts only while the fog option is on.
    const bool fogged = campaign.fog_of_war_map.item(pos.x, pos.y) == Fog::hidden && options.fog_of_war;
    const bool own_at_war = country_record(attacker.country_id).is_at_war();
    const int32_t attacker_id = attacker.id;
    bool target =
        unit && game->enemy_unit(*unit) && own_at_war && country_record(unit->country_id).is_at_war() && !fogged;
    const bool long_arm = unit_kinds::fires_from_afar(attacker_id);
    // A land unit reaches a unit on water only while that unit lies in a port, unless the attacker
    // fires from afar.
    if (target && unit->type_id == TypeId::water && attacker.type_id == TypeId::land && !long_arm)
        target = resource && resource->id == ResourceIdConstants::port;
    // With no visible unit the answer is worked out afresh from the resource, which is a target
    // only for certain attackers. Ids from air_fleet to carrier are tested as one range, so the
    // order of the unit ids matters here. Artillery and rockets qualify only if the tile is not
    // one they could move to.
    if (!unit || fogged) {
        const Tile& tile = game->tile_at(pos);
        const Alignment controller_alignment = country_record(tile.control_id).alignment;
        const Alignment own_alignment = country_record(attacker.control_id).alignment;
        // War is judged by the country the tile belongs to, but the side by whoever controls it
        // now: a tile held by the attacker's own side or by a neutral is no target.
        target = resource && own_at_war && country_record(tile.country_id).is_at_war() &&
                 controller_alignment != own_alignment && controller_alignment != Alignment::neutral &&
                 ((attacker_id >= U::air_fleet && attacker_id <= U::carrier) ||
                  ((attacker_id == U::artillery || attacker_id == U::rockets) &&
                   !game->edge_list_has_map_position(unit_movement_list, pos)));
    }
    const auto* paratroops = dynamic_cast<const Paratroops*>(&attacker);
    const auto* engineers = dynamic_cast<const Engineers*>(&attacker);
    // Prepared paratroops, engineers with a fortification under way and anti-air units get no
    // target, whatever stands on the tile.
    if ((paratroops && paratroops->prepared) || (engineers && engineers->fortification_start_date) ||
        attacker_id == U::anti_air)
        return false;
    if (target && attacker_id == U::sub && unit && (unit->id == U::sub || unit->type_id == TypeId::land)) return false;
    if (!target || !position_listed(unit_strike_range_list, pos)) return false;
    const int32_t zone = campaign.weather_map.item(pos.x, pos.y);
    // The zone is tested against no_weather_zone before it serves as an index into
    // weather_zone_list. Foul weather in the zone of the target tile stops only aircraft and
    // carriers.
    if (options.weather && zone != no_weather_zone && unit_kinds::air_or_carrier(attacker_id)) {
        if (foul_sky(campaign.weather_zone_list.i_th(zone)->secondary)) return false;
    }
    return true;
}

// Takes one of three paths: dragging on the mini map, leaving the map, or crossing a map tile. The
// wait cursor of a network game is then settled, and the game menu gets its turn last in each
// case. The game must exist.
void MainWindow::hover_game_screen(int, int x, int y)
{
    if (!is_visible() || die_error_raised || lost_surfaces() || dialog_popped_up || splash_summary_dialog_popup ||
        new_units_dialog_skipped || hotseat_password_dialog_skipped || email_save_game_dialog_skipped)
        return;
    const Campaign& campaign = *game->campaign;
    const Options& options = *game->options;
    const bool network = options.network;
    // During a replay no point counts as on the map, so tile previews and attack cursors stay off.
    const bool on_map = mouse_on_rect(map_rect, x, y) && !playing_replay;
    // The button is asked for directly instead of being read from the keys sent with the message,
    // which this method ignores. In a replay the drag works only in a network game.
    if (mouse_on_rect(mini_map_rect(), x, y) && (is_key_down(left_button_key)) && (!playing_replay || network)) {
        center_map_on_map_position(scaled_map_mouse_position(mini_map_rect(), map_width, map_height, x, y), true);
    } else if (!on_map) {
        if (!playing_replay && !(network && !network_started)) change_cursor_to_default();
    } else if (const std::optional<MapPosition> at = map_mouse_position(x, y)) {
        const MapPosition pos = *at;
        const Unit* unit = campaign.unit_map.item(pos.x, pos.y).get();
        const Resource* resource = campaign.resource_map.item(pos.x, pos.y).get();
        const Unit* selected = selected_unit();
        // The costly drawing below runs only when the cursor enters another tile;
        // last_map_position is the memory for this, and reset_last_map_position makes the next
        // move count as new.
        const bool moved_over = !(pos == last_map_position);
        const bool fog_value_hides = campaign.fog_of_war_map.item(pos.x, pos.y) == Fog::hidden;
        // A unit on its second move needs a strike left, and the unit must either still be able to
        // move or have moved already.
        if (moved_over && unit_position_selected && selected &&
            (!selected_unit_on_second_move || selected->strikes > 0) && (selected_unit_is_moveable || unit_moved)) {
            if (attack_target(*selected, pos)) {
                target_cursor_set = true;
                change_cursor_to_default();
                // The buffer is refilled from the map surface first, which wipes the target cursor
                // drawn for the previous tile; without it old cursors would pile up.
                draw_map_surface_to_buffer();
                draw_target_cursor_to_buffer(pos);
                draw_map_to_screen_from_buffer();
                const MapPosition from =
                    unit_moved && unit_moved_to_position ? *unit_moved_to_position : last_unit_position_selected;
                draw_estimated_combat_losses_text_to_screen(from, pos);
                const int32_t attacker_id = selected->id;
                // A unit that bombards hits the resource even when a unit stands on it, so the
                // resource is described instead of the defender. A fortification is the exception.
                const bool strikes_resource =
                    resource && resource->id != ResourceIdConstants::fortification && unit_kinds::bombards(attacker_id);
                if (!unit || strikes_resource)
                    draw_resource_text_to_screen(pos.x, pos.y);
                else
                    draw_defender_text_to_screen(pos.x, pos.y);
            } else if (target_cursor_set) {
                // The first tile that is no target puts back the resource box and the plain map.
                // The flag must fall here, because the no-entry test and the info bar below read
                // it.
                draw_resource_box_to_screen();
                target_cursor_set = false;
                draw_map_to_screen();
            }
        }
        if (moved_over) {
            const bool moveable = unit_position_selected && selected_unit_is_moveable;
            // Four separate reasons bar a tile: the selected unit cannot move there, or the tile
            // is missing from the list of the pending operate, unload or placement order. An enemy
            // port is barred even when the movement list contains it.
            const bool no_entry =
                (moveable && !target_cursor_set && (!unit || fog_value_hides) &&
                 (!game->edge_list_has_map_position(unit_movement_list, pos) || enemy_port_at(pos))) ||
                (operating_unit && !position_listed(unit_operate_list, pos)) ||
                (unloading_unit && !position_listed(unit_unload_list, pos)) ||
                (placing_new_unit && !position_listed(unit_purchase_placement_list, pos));
            if (no_entry)
                change_cursor_to_no();
            else
                change_cursor_to_default();
            const bool ordering = operating_unit || unloading_unit || placing_new_unit;
            // Over a target the info bar is left alone, so the estimated losses just drawn are not
            // overwritten. A pending order shows its instruction instead of the tile.
            if (!target_cursor_set && !ordering)
                draw_info_bar_text_to_screen(pos.x, pos.y);
            else if (ordering)
                draw_message_text_to_screen(localized_text("#OPERATIONAL_MOVEMENT_TEXT_3="));
            const bool own_tile = pos == last_unit_position_selected;
            const bool passable_resource =
                !resource || game->friendly_resource(*resource, pos) ||
                (game->enemy_resource(*resource, pos) && resource->id != ResourceIdConstants::port);
            // A way is drawn only for a unit that has not moved yet, to another tile in its
            // movement list. A unit hidden by fog does not suppress the preview, and an enemy port
            // does.
            if (!target_cursor_set && moveable && !unit_moved && !own_tile &&
                (!unit || (options.fog_of_war && fog_value_hides)) &&
                game->edge_list_has_map_position(unit_movement_list, pos) && passable_resource &&
                !position_listed(unit_controlled_movement_list, pos)) {
                draw_map_surface_to_buffer();
                draw_weighted_unit_movement_path_to_buffer(pos);
                draw_map_to_screen_from_buffer();
            }
            if (unit_position_selected && !own_tile && !unit && position_listed(unit_unload_list, pos)) {
                draw_map_surface_to_buffer();
                draw_weighted_unit_unload_path_to_buffer(pos);
                draw_map_to_screen_from_buffer();
            }
            // Stored last, since moved_over was worked out against the old value.
            last_map_position = pos;
            // Tile coordinates relative to the visible part of the map: column 30 with an offset
            // of 20 gives 10.
            last_map_x_before_scroll = pos.x - map_offset_x;
            last_map_y_before_scroll = pos.y - map_offset_y;
        }
    }
    if (network && !network_started) {
        // The highlight tested here is the one left by the previous move, since hover_game_menu
        // runs only afterwards. It also overrides any cursor chosen above.
        const bool free = (playing_replay && (last_button_highlighted == 44 || last_button_highlighted == 47)) ||
                          last_button_highlighted == 55;
        free ? change_cursor_to_default() : change_cursot_to_wait();
    } else if (network && playing_replay) {
        last_button_highlighted == 44 || last_button_highlighted == 47 ? change_cursor_to_default()
                                                                       : change_cursot_to_wait();
    }
    hover_game_menu(x, y);
}

// Runs when a move can still be undone or when no order is pending. Otherwise it returns at once
// and leaves highlight and help text as they are.
void MainWindow::hover_game_menu(int x, int y)
{
    const Options& options = *game->options;
    const bool undo_open = unit_moved && !unit_permanently_moved && options.undo_moves;
    const bool idle = (!unit_permanently_moved || unit_held_after_lasting_move()) && !placing_new_unit &&
                      !operating_unit && !unloading_unit && (!playing_replay || options.network);
    if (!undo_open && !idle) return;
    const std::vector<Rect> buttons = game_menu_buttons_rect_array();
    for (int32_t i = 1; i <= 8 && last_button_highlighted <= 0; ++i) {
        // The slot on the visible page becomes a button number valid across pages: with an offset
        // of 2, slot 3 is button 19. State, picture and help text go by that number, the
        // rectangles by the slot.
        const int32_t n = game_menu_buttons_offset * 8 + i;
        if (!mouse_on_rect(buttons[i], x, y) || last_button_highlighted == n) continue;
        last_button_highlighted = n;
        const bool enabled = game_menu_buttons_state_array[n] != B::disabled;
        // A disabled button is still recorded as highlighted and explained, in the style for
        // disabled text, but it is neither redrawn nor heard and the units go on flashing.
        if (enabled) {
            stop_unit_flashing(true);
            draw_game_menu_button_to_screen(n, 2);
            if (Sound* s = effects()) s->play_hover_click_sound();
            wait_milliseconds(50);
        }
        const std::string key = game_menu_button_help_key(n);
        const std::string help = key.empty() ? std::string() : localized_text(key);
        enabled ? draw_message_text_to_screen(help) : draw_disabled_message_text_to_screen(help);
    }
    // Turns the number back into its slot: 19 gives 18 % 8 + 1 = 3, and 16 gives 15 % 8 + 1 = 8.
    // Subtracting one first keeps the eighth slot from becoming 0.
    if (last_button_highlighted > 0 && !mouse_on_rect(buttons[(last_button_highlighted - 1) % 8 + 1], x, y)) {
        const int32_t n = last_button_highlighted;
        // The grid button returns to picture 3 while the grid is shown, so leaving it does not
        // make it look switched off.
        if (game_menu_buttons_state_array[n] != B::disabled)
            draw_game_menu_button_to_screen(n, n == B::grid && grid ? 3 : 1);
        last_button_down = -1;
        last_button_highlighted = -1;
        // Between two buttons the help text stays until the next one replaces it. Off the menu it
        // is cleared, and flashing resumes unless a unit in use, a pending order, hidden units or
        // a replay forbids it.
        if (!mouse_on_rect(game_menu_buttons_rectangle(), x, y)) {
            draw_message_text_to_screen("");
            const bool busy = (unit_position_selected && (selected_unit_is_moveable || unit_moved)) ||
                              placing_new_unit || operating_unit || unloading_unit || temporarily_hiding_units ||
                              playing_replay;
            if (!busy) start_unit_flashing();
        }
    }
}

} // namespace qvk
