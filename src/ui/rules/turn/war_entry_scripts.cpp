// The window's routine of war entry by script: the rule is the core's (rules/turn/war_entry_scripts.h).
#include "rules/turn/war_entry_scripts.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_war_entry_scripts(int32_t decision_id)
{
    guarded_window(*this, "handle_war_entry_scripts",
                   [&] { qvk::handle_war_entry_scripts(*game, *this, decision_id); });
}

} // namespace qvk
