// The window's routines of the computer's events in force: the passes are the core's
// (ai/passes/events_in_force.h); a fired event's message is the window's to show.
#include <string>

#include "ai/passes/events_in_force.h"
#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::announce_computer_script_event(const std::string& popup, int32_t country_id)
{
    if (popup.empty()) return;
    show_splash_message(5000, popup, country_id);
    draw_map_to_screen();
    wait_milliseconds(500);
    activity_summary_list.extend(popup + std::to_string(country_id));
}

void GameWindow::handle_ai_purchases()
{
    guarded_window(*this, "handle_ai_purchases", [&] { qvk::handle_ai_purchases(*game, *this); });
}

void GameWindow::handle_ai_diplomacy()
{
    guarded_window(*this, "handle_ai_diplomacy", [&] { qvk::handle_ai_diplomacy(*game, *this); });
}

void GameWindow::handle_ai_research()
{
    guarded_window(*this, "handle_ai_research", [&] { qvk::handle_ai_research(*game, *this); });
}

} // namespace qvk
