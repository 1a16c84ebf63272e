// The window's routines of the scripted surrenders: the rules are the core's (rules/turn/surrender_scripts.h).
#include "rules/turn/surrender_scripts.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_surrender_1_scripts(int32_t decision_id)
{
    guarded_window(*this, "handle_surrender_1_scripts",
                   [&] { qvk::handle_surrender_1_scripts(*game, *this, decision_id); });
}

void GameWindow::handle_surrender_2_scripts(int32_t decision_id)
{
    guarded_window(*this, "handle_surrender_2_scripts",
                   [&] { qvk::handle_surrender_2_scripts(*game, *this, decision_id); });
}

} // namespace qvk
