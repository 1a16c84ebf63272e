// The window's routine of the computer's turn: the turn and every pass of it are the core's
// (ai/passes/computer_turn.h); the window shows them.
#include "ai/passes/computer_turn.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::animate_and_handle_artificial_intelligence()
{
    guarded_window(*this, "animate_and_handle_artificial_intelligence",
                   [&] { qvk::animate_and_handle_artificial_intelligence(*game, pass_context, *this); });
}

void GameWindow::pass_turn_begun()
{
    change_cursot_to_wait();
    stop_unit_flashing(true);
}

} // namespace qvk
