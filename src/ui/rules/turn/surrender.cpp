// The window's routines of surrender: the rules are the core's (rules/turn/surrender.h).
#include "rules/turn/surrender.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_country_surrender(const LinkedList<int32_t>& falling)
{
    guarded_window(*this, "handle_country_surrender", [&] { qvk::handle_country_surrender(*game, *this, falling); });
}

void GameWindow::handle_surrender_status_update()
{
    guarded_window(*this, "handle_surrender_status_update", [&] { qvk::handle_surrender_status_update(*game); });
}

} // namespace qvk
