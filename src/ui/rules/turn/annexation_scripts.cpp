// The window's routines of annexation and territory: the rules are the core's (rules/turn/annexation_scripts.h).
#include "rules/turn/annexation_scripts.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_annexation_scripts(int32_t decision_id)
{
    guarded_window(*this, "handle_annexation_scripts",
                   [&] { qvk::handle_annexation_scripts(*game, *this, decision_id); });
}

void GameWindow::handle_territory_scripts(int32_t decision_id)
{
    guarded_window(*this, "handle_territory_scripts",
                   [&] { qvk::handle_territory_scripts(*game, *this, decision_id); });
}

} // namespace qvk
