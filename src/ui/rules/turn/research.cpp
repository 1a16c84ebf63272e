// The window's routines of the research phase: the phase is the core's (rules/turn/research.h).
#include "rules/turn/research.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_research_development_levels()
{
    guarded_window(*this, "handle_research_development_levels",
                   [&] { qvk::handle_research_development_levels(*game, *this); });
}

void GameWindow::set_research_log_header()
{
    guarded_window(*this, "set_research_log_header", [&] { qvk::set_research_log_header(*game, *this); });
}

} // namespace qvk
