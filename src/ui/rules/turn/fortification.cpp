// The window's routine of the fortification completions: the rule is the core's (rules/turn/fortification.h).
#include "rules/turn/fortification.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_fortification_completions()
{
    guarded_window(*this, "handle_fortification_completions",
                   [&] { qvk::handle_fortification_completions(*game, *this); });
}

} // namespace qvk
