// The window's routines of the computer's plan steps: the steps themselves are the core's
// (ai/passes/plan_passes.h).
#include "ai/passes/plan_passes.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_plan_removals()
{
    guarded_window(*this, "handle_plan_removals", [&] { qvk::handle_plan_removals(*game, *this); });
}

void GameWindow::handle_plan_primary_assignment()
{
    guarded_window(*this, "handle_plan_primary_assignment", [&] { qvk::handle_plan_primary_assignment(*game, *this); });
}

void GameWindow::handle_plan_secondary_assignment()
{
    guarded_window(*this, "handle_plan_secondary_assignment", [&] { qvk::handle_plan_secondary_assignment(*game); });
}

} // namespace qvk
