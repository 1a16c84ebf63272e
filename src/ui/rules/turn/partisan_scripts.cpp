// The window's routine of the partisans: the rules are the core's (rules/turn/partisan_scripts.h).
#include "rules/turn/partisan_scripts.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_partisan_scripts(int32_t decision_id)
{
    guarded_window(*this, "handle_partisan_scripts", [&] { qvk::handle_partisan_scripts(*game, *this, decision_id); });
}

} // namespace qvk
