// Clearing the selection, and the two switches of the map view: the grid and the hidden units.
#include "support/text_directory_file_support.h"
#include "window/game_window.h"

namespace qvk {

namespace {

constexpr int32_t hidden_units_menu_page = 4;

} // namespace

void GameWindow::reset_lists_and_flags()
{
    if (unit_position_selected) {
        unit_position_selected = false;
        // The movement lists and the weight are cleared only for a moveable unit that has not
        // moved; otherwise they stay as they are.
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
    // Undoes a switch to another menu page, so a caller that wants a different page must set it
    // after this call.
    game_menu_buttons_offset = last_game_menu_buttons_offset;
    update_game_menu_tool_tips();
}

void GameWindow::toggle_grid()
{
    change_cursot_to_wait();
    const std::string settings_file = program_folder() + "qvk.ini";
    // The setting, not the `grid` member, decides which text is replaced: at 1 the line "#GRID= 1"
    // becomes "#GRID= 0". The settings are loaded again only after the file has changed.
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
    // Flipped first, because the branch below goes by the new state.
    temporarily_hiding_units = !temporarily_hiding_units;
    change_cursot_to_wait();
    // Must run before the branch: it puts the menu offset back to the last page, which would
    // overwrite the page for hidden units.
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
    // Repeated although the reset already did it, since hiding has changed the offset since then.
    update_game_menu_tool_tips();
    change_cursor_to_default();
    draw_all_game_menu_buttons_to_screen();
}

} // namespace qvk
