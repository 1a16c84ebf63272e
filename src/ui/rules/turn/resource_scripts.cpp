// The window's routine of the resource events: the rule is the core's (rules/turn/resource_scripts.h).
#include "rules/turn/resource_scripts.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_resource_scripts(int32_t decision_id)
{
    guarded_window(*this, "handle_resource_scripts", [&] { qvk::handle_resource_scripts(*game, *this, decision_id); });
}

} // namespace qvk
