// The window's routines of the chits the computer buys: the passes are the core's (ai/passes/computer_chits.h).
#include "ai/passes/computer_chits.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_ai_diplomacy_assignment()
{
    guarded_window(*this, "handle_ai_diplomacy_assignment", [&] { qvk::handle_ai_diplomacy_assignment(*game, *this); });
}

void GameWindow::handle_ai_research_assignment()
{
    guarded_window(*this, "handle_ai_research_assignment", [&] { qvk::handle_ai_research_assignment(*game, *this); });
}

} // namespace qvk
