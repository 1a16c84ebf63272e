// The window's routines of the debug logs: the logs themselves are the core's (rules/turn/debug_logs.h).
#include "rules/turn/debug_logs.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

// Connects the window to the core's debug logs; this test checks that a game exists before asking
// the core, so it can be called with none loaded.
bool GameWindow::debug_logging() const { return game && qvk::debug_logging(*game, debug_logs); }

// Dereferences the game without a check, as the other writers here do, so a game must be loaded
// first; debug_logging answers false when there is none.
void GameWindow::append_debug_log(const std::string& file_name, const std::string& text)
{
    qvk::append_debug_log(*game, file_name, text);
}

std::string GameWindow::debug_log_date() const { return qvk::debug_log_date(*game); }

void GameWindow::write_debug_log_header(const std::string& file_name, const std::string& header)
{
    qvk::write_debug_log_header(*game, file_name, header);
}

void GameWindow::set_planning_log_header()
{
    guarded_window(*this, "set_planning_log_header", [&] { qvk::set_planning_log_header(*game); });
}

void GameWindow::set_decision_log_header()
{
    guarded_window(*this, "set_decision_log_header", [&] { qvk::set_decision_log_header(*game); });
}

} // namespace qvk
