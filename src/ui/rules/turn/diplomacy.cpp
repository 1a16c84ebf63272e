// The window's routines of the diplomacy phase: the phase is the core's (rules/turn/diplomacy.h).
#include "rules/turn/diplomacy.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_diplomacy()
{
    guarded_window(*this, "handle_diplomacy", [&] { qvk::handle_diplomacy(*game, *this); });
}

void GameWindow::set_diplomacy_log_header()
{
    guarded_window(*this, "set_diplomacy_log_header", [&] { qvk::set_diplomacy_log_header(*game, *this); });
}

} // namespace qvk
