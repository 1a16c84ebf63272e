// Clearing the selection, and the two switches of the map view: the grid and the hidden units.
#include "model/campaign.h"
#include "model/unit.h"
#include "support/failure.h"
#include "support/text_directory_file_support.h"
#include "window/game_window.h"

namespace qvk {

namespace {

// hide_show_units puts the menu on this page without touching last_game_menu_buttons_offset, so
// the page shown before can be found again.
constexpr int32_t hidden_units_menu_page = 4;

} // namespace

// A list is wiped only when its own flag is set, and the flag drops with it, so a second call in a
// row finds nothing left to wipe.
void GameWindow::reset_lists_and_flags()
{
    if (unit_position_selected) {
        unit_position_selected = false;
        // After a move the range lists, the weight and selected_unit_is_moveable are kept; only
        // unit_position_selected drops.
        if (!unit_moved && selected_unit_is_moveable) {
            unit_movement_list.wipe_out();
            unit_controlled_movement_list.wipe_out();
            selected_unit_is_moveable = false;
            unit_controlled_movement_weight = 0;
        }
    }
    terrain_position_selected = false;
    resource_position_selected = false;
    if (placing_new_unit) {
        unit_purchase_placement_list.wipe_out();
        placing_new_unit = false;
    }
    if (operating_unit) {
        unit_operate_list.wipe_out();
        operating_unit = false;
    }
    if (unloading_unit) {
        unit_unload_list.wipe_out();
        unloading_unit = false;
    }
    game_menu_buttons_offset = last_game_menu_buttons_offset;
    update_game_menu_tool_tips();
}

void GameWindow::toggle_grid()
{
    change_cursot_to_wait();
    const std::string settings_file = program_folder() + "qvk.ini";
    // The replaced text must match to the character, with one space after the equals sign. The
    // file is rewritten before load_settings reads it, so the new value is loaded.
    if (int32_t(setting_value("#GRID=")) == 1)
        replace_in_file("#GRID= 1", "#GRID= 0", settings_file);
    else
        replace_in_file("#GRID= 0", "#GRID= 1", settings_file);
    grid = !grid;
    load_settings(settings_file);
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    draw_all_game_menu_buttons_to_screen();
    change_cursor_to_default();
}

void GameWindow::hide_show_units()
{
    temporarily_hiding_units = !temporarily_hiding_units;
    change_cursot_to_wait();
    // Must run before the branches below: it puts the menu back on its last page and would undo
    // hidden_units_menu_page.
    reset_lists_and_flags();
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    if (!temporarily_hiding_units) {
        start_unit_flashing();
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
        game_menu_buttons_offset = last_game_menu_buttons_offset;
    } else {
        stop_unit_flashing(true);
        game_menu_buttons_offset = hidden_units_menu_page;
    }
    update_game_menu_tool_tips();
    change_cursor_to_default();
    draw_all_game_menu_buttons_to_screen();
}

} // namespace qvk

namespace qvk {

void GameWindow::select_next_active_unit()
{
    guarded_window(*this, "select_next_active_unit", [&] {
        if (!game->active_units()) return;
        const Campaign& campaign = *game->campaign;
        const MapPosition from =
            unit_moved && unit_moved_to_position ? *unit_moved_to_position : last_unit_position_selected;
        // Column by column from the tile below the last one, round the whole map once; from the first tile
        // when none is selected (a replayed attack leaves none).
        const int32_t cells = map_width * map_height;
        // On a map 4 wide and 10 high, a start of (2,9) gives 2 * 10 + 9 + 1 = 30, which is tile
        // (3,0).
        int32_t index = campaign.unit_map.valid_position(from.x, from.y) ? from.x * map_height + from.y + 1 : 0;
        for (int32_t step = 0; step < cells; ++step, ++index) {
            // The index may run past the last tile; the remainder by map_width wraps it, so 40 on
            // that map is (0,0). The starting tile is tried last, so a lone active unit is found
            // again.
            const int32_t x = (index / map_height) % map_width, y = index % map_height;
            const MapPosition p(x, y);
            if (!game->has_unit(p)) continue;
            const Unit& unit = *campaign.unit_map.item(x, y);
            const bool own_side = campaign.axis_turn ? game->axis_unit(unit) : game->allied_unit(unit);
            if ((unit.action_points > 0 || unit.strikes > 0) && own_side) {
                center_map_on_map_position(p, true);
                // Asked for after centring, since that can shift the tile on the screen. With no
                // point nothing is clicked, yet the search still ends.
                if (const std::optional<Point> point = mouse_map_position(p)) {
                    on_left_button_down(0, point->x, point->y);
                    on_left_button_up(0, point->x, point->y);
                }
                return;
            }
        }
    });
}

} // namespace qvk
