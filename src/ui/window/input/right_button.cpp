// The right button: on the start screens it moves through the splash screens and ends the credits; on the
// game screen it cancels a pending order, opens a major's production view from its flag, clears a
// selection or opens the HQ attachment menus, and on a tile with nothing selected opens the unit pop-up.
#include "model/campaign.h"
#include "model/engineers.h"
#include "model/hq.h"
#include "model/paratroops.h"
#include "model/unit_kinds.h"
#include "platform/message_loop.h"
#include "sound/sound.h"
#include "support/failure.h"
#include "support/options.h"
#include "support/vorn_delay.h"
#include "window/input/menu_command_ids.h"
#include "window/main_window.h"

namespace qvk {

// The branches are tried in order and only the first match acts, so a pending order is cancelled
// wherever the click lands, even on a flag or a unit. Clicks are ignored while the computer moves
// or a network game has not started.
void MainWindow::on_right_button_down(int, int x, int y)
{
    guarded_window(*this, "on_right_button_down", [&] {
        if (advance_splash_screen()) return;
        if (show_credits) return end_credits();
        if (!show_game || !game || computer_moving() || (game->options->network && !network_started)) return;
        if (placing_new_unit) {
            // The lists are cleared before the redraw, so the placement tiles are gone from the
            // map when the new units command runs again.
            reset_lists_and_flags();
            whole_redraw(x, y);
            on_menu_command(MenuCommandIds::new_units);
        } else if (operating_unit || unloading_unit) {
            reset_lists_and_flags();
            whole_redraw(x, y);
        } else if (temporarily_hiding_units) {
            hide_show_units();
        } else if (mouse_on_rect(screen_layout().mpp_flags_rectangle(), x, y) && !playing_replay) {
            open_production_view_of_flag(x, y);
        } else if (mouse_on_rect(map_rect, x, y) && (unit_position_selected || resource_position_selected) &&
                   !playing_replay) {
            right_click_with_selection(x, y);
        } else if (mouse_on_rect(map_rect, x, y) && !playing_replay) {
            open_unit_popup(x, y);
        }
        if (!playing_replay) change_cursor_to_default();
    });
}

// The map surface is rebuilt before it is copied to the screen. Callers reset the selection first,
// so that boxes and buttons are drawn without it.
void MainWindow::whole_redraw(int x, int y)
{
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    draw_mpp_text_to_screen();
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    draw_all_game_menu_buttons_to_screen();
    if (mouse_on_rect(map_rect, x, y)) draw_info_bar_text_to_mouse_tile(x, y);
    start_unit_flashing();
}

void MainWindow::open_production_view_of_flag(int x, int y)
{
    const Campaign& campaign = *game->campaign;
    const std::vector<int32_t> countries = mpp_flag_country_ids();
    const auto rects = screen_layout().mpp_flag_rectangles();
    // Countries and rectangles belong together by index, and the shorter of the two lists sets the
    // limit.
    for (size_t k = 0; k < countries.size() && k < rects.size(); ++k) {
        if (!mouse_on_rect(rects[k], x, y)) continue;
        const Alignment alignment = country_record(countries[k]).alignment;
        // Any country that is not axis counts as the other side. On an axis turn an allied country
        // gives false == true, so not own; on the other turn it gives false == false, so own.
        // Under fog only the own side's production can be opened.
        const bool own_side = (alignment == Alignment::axis) == campaign.axis_turn;
        if (game->options->fog_of_war && !own_side) continue;
        if (Sound* s = effects()) s->play_menu_selection_sound();
        run_game_production_dialog(countries[k]);
        change_cursot_to_wait();
        draw_mpp_text_to_buffer_dc();
        draw_client_buffer_to_screen();
        start_unit_flashing();
        change_cursor_to_default();
    }
}

// With an HQ selected, a click on a unit can open an attachment menu. In all other cases the click
// ends the selection and finishes a move still open.
void MainWindow::right_click_with_selection(int x, int y)
{
    const Campaign& campaign = *game->campaign;
    if (Sound* s = effects()) s->play_button_click_sound();
    const std::optional<MapPosition> at = map_mouse_position(x, y);
    if (!at) return;
    const MapPosition pos = *at;
    const Unit* unit = campaign.unit_map.item(pos.x, pos.y).get();
    // Null unless the selected unit is an HQ that has not moved, which rules out the attachment
    // menus further down.
    const Hq* hq = unit_position_selected && !unit_moved
                       ? dynamic_cast<const Hq*>(
                             campaign.unit_map.item(last_unit_position_selected.x, last_unit_position_selected.y).get())
                       : nullptr;
    const auto* paratroops = dynamic_cast<const Paratroops*>(unit);
    const auto* engineers = dynamic_cast<const Engineers*>(unit);
    // Units without action points still count as able to act if they are prepared paratroops or
    // engineers building a fortification.
    const bool can_act = unit && (unit->action_points != 0 || (paratroops && paratroops->prepared) ||
                                  (engineers && engineers->fortification_start_date));
    if (hq_attachment_highlights && unit && !hidden_by_fog(pos) && hq && game->friendly_unit(*hq) && hq->mode != 0) {
        UnitMenus& menus = unit_menus();
        PopupMenu* menu = nullptr;
        // The first match wins: a unit in attachment range gets the attach menu, an attached one
        // the detach menu, and an attached unit that cannot act only the cancel menu. A full HQ
        // still shows the attach menu, with the command grayed: with a limit of 5, the fifth
        // attached unit grays it.
        if (can_act && position_listed(hq->attachment_range_list, pos)) {
            const bool full = hq->attached_unit_list.count() >= country_record(hq->country_id).max_hq_attachments;
            menus.attach_popup_menu.enable_item(MenuCommandIds::attach, full ? MenuFlags::grayed : MenuFlags::enabled);
            menu = &menus.attach_popup_menu;
            // Set before the menu opens, so the chosen command can find the clicked unit.
            unit_attach_detach_position = pos;
        } else if (can_act && position_listed(hq->attached_unit_list, pos)) {
            menu = &menus.detach_popup_menu;
            unit_attach_detach_position = pos;
        } else if (position_listed(hq->attached_unit_list, pos)) {
            menu = &menus.cancel_popup_menu;
        }
        if (menu) {
            draw_unit_selection_highlight_on_map_surface(pos);
            draw_map_to_screen();
            return show_popup(*menu, x, y);
        }
    }
    track_menu_popped_up = false;
    // The commits read the selected tile and the movement lists, so they come before
    // reset_lists_and_flags. Committing a move also clears selected_unit_on_second_move, so the
    // second commit does not run for the same unit.
    if (unit_moved) commit_last_unit_moved();
    if (selected_unit_on_second_move) commit_last_unit_on_second_move();
    reset_lists_and_flags();
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    draw_all_game_menu_buttons_to_screen();
    start_unit_flashing();
    draw_info_bar_text_to_screen(pos.x, pos.y);
    if (target_cursor_set) {
        target_cursor_set = false;
        draw_map_to_screen();
    }
}

// Terrain, resource and unit of one tile can all become selected by the same click. A tile with
// none of them returns before any selection changes.
void MainWindow::open_unit_popup(int x, int y)
{
    const std::optional<MapPosition> at = map_mouse_position(x, y);
    if (!at) return;
    const MapPosition pos = *at;
    const TileContents c = tile_contents(pos);
    build_unit_popup_menu(pos);
    if (!c.river && !c.terrain && !c.resource && !c.visible_unit) return;
    if (Sound* s = effects()) s->play_button_click_sound();
    stop_unit_flashing(false);
    if (c.river || c.terrain) {
        last_terrain_position_selected = pos;
        terrain_position_selected = true;
    }
    if (c.resource) {
        last_resource_position_selected = pos;
        resource_position_selected = true;
    }
    // A unit the fog hides is neither selected nor shown.
    if (c.visible_unit) {
        last_unit_position_selected = pos;
        unit_position_selected = true;
        // The range of a unit with fighters is worked out before the map layers are drawn from the
        // new selection.
        if (unit_kinds::has_fighters(c.unit->id)) air_fleet_range_list = calculate_air_fleet_range_list(pos, false);
    }
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    if (c.visible_unit && c.unit->type_id == TypeId::land)
        unit_operate_list = positions_of(game->operate_places(pos, false));
    // Comes after the operate list has been filled for a land unit, and after the selection is
    // set.
    set_unit_popup_menu_states(pos);
    if (c.resource) draw_resource_text_to_screen(pos.x, pos.y);
    if (c.visible_unit) draw_unit_text_to_screen(pos.x, pos.y);
    show_popup(unit_menus().unit_popup_menu, x, y);
}

// Expects client coordinates and converts them, as the menu is placed in screen coordinates.
// track_menu_popped_up is left set here; callers and commands clear it.
void MainWindow::show_popup(PopupMenu& menu, int x, int y)
{
    // The client area is saved to the buffer before the menu covers it.
    draw_client_to_buffer_dc();
    track_menu_popped_up = true;
    track_popup_menu(menu, *this, client_to_screen(Point{x, y}));
    // The menu cleared the info bar as it opened; closed, it leaves the bar describing the tile under the
    // pointer again, in the buffer too, which a command chosen from the menu puts back on the screen.
    const Point at = screen_to_client(cursor_position());
    if (mouse_on_rect(map_rect, at.x, at.y) && !target_cursor_set && !operating_unit && !unloading_unit &&
        !placing_new_unit)
        draw_info_bar_text_to_mouse_tile(at.x, at.y);
    // The pointer may stand elsewhere than on the tile it last crossed: its next move describes its tile anew.
    reset_last_map_position();
}

} // namespace qvk
