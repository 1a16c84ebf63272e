// The window's routines of scripted attrition: the rules are the core's (rules/turn/attrition_scripts.h).
#include "rules/turn/attrition_scripts.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_supply_scripts(int32_t decision_id)
{
    guarded_window(*this, "handle_supply_scripts", [&] { qvk::handle_supply_scripts(*game, *this, decision_id); });
}

void GameWindow::handle_strength_scripts(int32_t decision_id)
{
    guarded_window(*this, "handle_strength_scripts", [&] { qvk::handle_strength_scripts(*game, *this, decision_id); });
}

} // namespace qvk
