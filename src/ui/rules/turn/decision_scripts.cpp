// The window's routines of the decisions: the rules are the core's (rules/turn/decision_scripts.h); the window
// puts a person's decision to them in its dialog.
#include "rules/turn/decision_scripts.h"

#include "platform/raster_ops.h"
#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_beginning_of_turn_decision_scripts()
{
    guarded_window(*this, "handle_beginning_of_turn_decision_scripts",
                   [&] { qvk::handle_beginning_of_turn_decision_scripts(*game, *this); });
}

void GameWindow::handle_end_of_turn_decision_scripts(bool skip_linked_scripts)
{
    guarded_window(*this, "handle_end_of_turn_decision_scripts",
                   [&] { qvk::handle_end_of_turn_decision_scripts(*game, *this, skip_linked_scripts); });
}

bool GameWindow::turn_decision(const std::string& message, const std::vector<std::string>& images,
                               const std::vector<std::string>& sounds)
{
    // The dialog opens over the screen as it stands.
    if (client_dc && client_buffer_dc)
        client_buffer_dc->bit_blt(0, 0, main_window_width, main_window_height, *client_dc, 0, 0, SRCCOPY);
    return show_decision_message(message, images, sounds) == 6;
}

} // namespace qvk
