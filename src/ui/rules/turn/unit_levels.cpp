// The window's routine of a new unit's research levels: the rule is the core's (rules/turn/unit_levels.h).
#include "rules/turn/unit_levels.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::set_unit_levels(const std::shared_ptr<Unit>& unit)
{
    guarded_window(*this, "set_unit_levels", [&] {
        if (unit) qvk::set_unit_levels(*game, *unit);
    });
}

} // namespace qvk
