// The window's routines of the control updates at the end of a turn: the rules are the core's
// (rules/turn/control_updates.h).
#include "rules/turn/control_updates.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_control_update_of_empty_tiles_around_resources()
{
    guarded_window(*this, "handle_control_update_of_empty_tiles_around_resources",
                   [&] { qvk::handle_control_update_of_empty_tiles_around_resources(*game, *this); });
}

void GameWindow::handle_control_update_of_abandoned_tiles()
{
    guarded_window(*this, "handle_control_update_of_abandoned_tiles",
                   [&] { qvk::handle_control_update_of_abandoned_tiles(*game, *this); });
}

} // namespace qvk
