// The window's routine of the computer's turn: the order of the turn is the core's (ai/passes/computer_turn.h);
// the window plays the passes that are still its own when the turn asks for them.
#include "ai/passes/computer_turn.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::animate_and_handle_artificial_intelligence()
{
    guarded_window(*this, "animate_and_handle_artificial_intelligence",
                   [&] { qvk::animate_and_handle_artificial_intelligence(*game, pass_context, *this, *this); });
}

void GameWindow::pass_turn_begun()
{
    change_cursot_to_wait();
    stop_unit_flashing(true);
}

void GameWindow::play_window_pass(WindowPass pass)
{
    using P = WindowPass;
    switch (pass) {
    case P::animate_paratroop_unit_combat: animate_paratroop_unit_combat(); break;
    }
}

} // namespace qvk
