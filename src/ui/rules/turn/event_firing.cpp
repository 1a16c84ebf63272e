// What every fired scripted event does on the screen (the steps are the core's, rules/turn/event_firing.h), the
// pass that follows an answered decision, and the event dialogs.
#include "rules/turn/event_firing.h"
#include "dialogs/messages/decision_message_main_dialog.h"
#include "dialogs/splash/splash_message_dialog.h"
#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::center_map_on_event_country(int32_t country_id)
{
    qvk::center_map_on_event_country(*game, *this, country_id);
}

void GameWindow::show_event_popup(const GameEvent& event, int32_t country_id, const std::string& routine,
                                  std::optional<int32_t> summary_id)
{
    qvk::show_event_popup(*this, event, country_id, routine, summary_id);
}

void GameWindow::redraw_map_after_event() { qvk::redraw_map_after_event(*this); }

void GameWindow::redraw_map_and_mini_map_after_event() { qvk::redraw_map_and_mini_map_after_event(*this); }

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
