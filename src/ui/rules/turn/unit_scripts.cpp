// The window's routine of the unit events: the rules are the core's (rules/turn/unit_scripts.h).
#include "rules/turn/unit_scripts.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_unit_scripts(int32_t decision_id)
{
    guarded_window(*this, "handle_unit_scripts", [&] { qvk::handle_unit_scripts(*game, *this, decision_id); });
}

} // namespace qvk
