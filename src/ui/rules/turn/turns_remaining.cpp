// The window's routine of the countdown: the rule is the core's (rules/turn/turns_remaining.h); the window
// shows the notice over the black map.
#include "rules/turn/turns_remaining.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_turns_remaining()
{
    guarded_window(*this, "handle_turns_remaining", [&] { qvk::handle_turns_remaining(*game, *this); });
}

void GameWindow::turn_countdown(int32_t delay, const std::string& first, const std::string& second)
{
    splash_summary_dialog_popup = true;
    draw_panels_over_black_map_to_screen();
    show_splash_turn_summary(delay, first, second);
    splash_summary_dialog_popup = false;
    dialog_popped_up = false;
}

} // namespace qvk
