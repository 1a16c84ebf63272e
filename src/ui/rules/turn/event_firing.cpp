// The dialogs of the scripted events: a decision put to the person, and an event's splash with its pictures and
// sounds (the steps every fired event shows are the core's, rules/turn/event_firing.h).
#include "dialogs/messages/decision_message_main_dialog.h"
#include "dialogs/splash/splash_message_dialog.h"
#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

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
