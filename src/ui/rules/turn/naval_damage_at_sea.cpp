// The window's routine of the naval damage at sea: the rule is the core's (rules/turn/naval_damage_at_sea.h).
#include "rules/turn/naval_damage_at_sea.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_naval_damages_at_sea()
{
    guarded_window(*this, "handle_naval_damages_at_sea", [&] { qvk::handle_naval_damages_at_sea(*game, *this); });
}

} // namespace qvk
