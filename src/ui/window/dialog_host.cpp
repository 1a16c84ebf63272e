/*
 * Passes the calls a dialog makes on its host to the window the host was made with, arguments
 * unchanged, and hands back what the window returns. The host keeps nothing but a reference to
 * that window, so the window must outlive it. Checks and effects are therefore those of the
 * window's own routines.
 */
#include "window/dialog_host.h"

#include "window/main_window.h"

namespace qvk {

void DialogHost::draw_map_to_screen() { window_.draw_map_to_screen(); }
void DialogHost::draw_client_to_buffer_dc() { window_.draw_client_to_buffer_dc(); }
void DialogHost::draw_main_screen_text_to_screen(const std::string& text)
{
    window_.draw_main_screen_text_to_screen(text);
}

void DialogHost::draw_message_text_to_screen(const std::string& text) { window_.draw_message_text_to_screen(text); }
std::string DialogHost::window_text(std::string_view key) const { return window_.window_text(key); }
ScreenLayout DialogHost::screen_layout() const { return window_.screen_layout(); }
std::optional<std::string> DialogHost::bitmap_file_path(std::string_view file_name) const
{
    return window_.bitmap_file_path(file_name);
}

bool DialogHost::lost_surfaces() { return window_.lost_surfaces(); }
void DialogHost::restore_lost_surfaces() { window_.restore_lost_surfaces(); }
void DialogHost::reset_war_map_surface() { window_.reset_war_map_surface(); }
void DialogHost::reset_map_surface() { window_.reset_map_surface(); }

// Returns a reference, so a dialog can change the record through it. The method can still be
// const, because the constness of the host does not extend to the window it refers to.
Country& DialogHost::country_record(int32_t id) const { return window_.country_record(id); }
std::shared_ptr<Options> DialogHost::game_options() const { return window_.game_options(); }
bool DialogHost::computer_side_unit(const Unit& unit) const { return window_.computer_side_unit(unit); }
// PositionList must stay the same type as the linked list of shared positions that the header
// declares here, or the definition would no longer match.
PositionList DialogHost::calculate_unit_purchase_placement_list(const Unit& unit)
{
    return window_.calculate_unit_purchase_placement_list(unit);
}
void DialogHost::handle_declaration_of_war(int32_t country_id) { window_.handle_declaration_of_war(country_id); }
// The default of 0 for value_2 stands in the header, so both values are passed on explicitly here.
void DialogHost::record_action(ReplayAction::Kind type, const std::optional<MapPosition>& start,
                               const std::optional<MapPosition>& end, int32_t value_1, int32_t value_2)
{
    window_.record_action(type, start, end, value_1, value_2);
}
void DialogHost::save_multiplayer_turn() { window_.save_multiplayer_turn(); }

void DialogHost::update_game_menu_tool_tips() { window_.update_game_menu_tool_tips(); }
void DialogHost::change_sound_mode() { window_.change_sound_mode(); }

} // namespace qvk
