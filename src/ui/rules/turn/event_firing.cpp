// What every fired scripted event does on the screen, and the pass that follows an answered decision.
#include "dialogs/messages/decision_message_main_dialog.h"
#include "dialogs/splash/splash_message_dialog.h"
#include "events/game_event.h"
#include "events/media_names.h"
#include "model/campaign.h"
#include "support/failure.h"
#include "support/vorn_delay.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::center_map_on_event_country(int32_t country_id)
{
    const Country& country = *game->campaign->country_array.item(country_id);
    if (country.capitals_list.is_empty()) throw Failure("country " + std::to_string(country_id) + " has no capital");
    center_map_on_map_position(*country.capitals_list.first(), true);
    wait_milliseconds(500);
}

void GameWindow::show_event_popup(const GameEvent& event, int32_t country_id, const std::string& routine,
                                  std::optional<int32_t> summary_id)
{
    if (event.popup.empty()) return;
    show_event_splash_message(5000, event.popup, country_id, media_names(event.image, routine),
                              media_names(event.sound, routine));
    draw_map_to_screen();
    wait_milliseconds(500);
    activity_summary_list.extend(event.popup + std::to_string(summary_id.value_or(country_id)));
}

void GameWindow::redraw_map_after_event()
{
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    wait_milliseconds(500);
}

void GameWindow::redraw_map_and_mini_map_after_event()
{
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    draw_mini_map_to_screen();
    draw_scroll_box_to_screen(map_offset_x, map_offset_y);
    wait_milliseconds(500);
}

void GameWindow::handle_linked_scripts(int32_t decision_id)
{
    handle_surrender_1_scripts(decision_id);
    handle_surrender_2_scripts(decision_id);
    handle_surrender_status_update();
    handle_war_entry_scripts(decision_id);
    handle_activation_scripts(decision_id);
    handle_annexation_scripts(decision_id);
    handle_territory_scripts(decision_id);
    handle_resource_scripts(decision_id);
    handle_unit_scripts(decision_id);
    handle_partisan_scripts(decision_id);
    handle_loop_scripts(decision_id);
    handle_supply_scripts(decision_id);
    handle_strength_scripts(decision_id);
}

namespace {

// The names as the dialogs take them: one text, the names separated by commas.
std::string comma_list(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

int32_t GameWindow::show_decision_message(const std::string& message, const std::vector<std::string>& images,
                                          const std::vector<std::string>& sounds)
{
    return decision_message_main_dialog().activate_dialog(*this, message, comma_list(images), comma_list(sounds));
}

void GameWindow::show_event_splash_message(int32_t delay, const std::string& message, int32_t country_id,
                                           const std::vector<std::string>& images,
                                           const std::vector<std::string>& sounds)
{
    splash_message_dialog().activate_dialog(delay, message, country_id, comma_list(images), comma_list(sounds));
}

} // namespace qvk
