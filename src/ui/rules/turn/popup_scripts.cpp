// The window's routines of the campaign's story messages: the rules are the core's (rules/turn/popup_scripts.h).
#include "rules/turn/popup_scripts.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_beginning_of_turn_popup_scripts()
{
    handle_popup_scripts(true, "handle_beginning_of_turn_popup_scripts");
}

void GameWindow::handle_end_of_turn_popup_scripts() { handle_popup_scripts(false, "handle_end_of_turn_popup_scripts"); }

void GameWindow::handle_popup_scripts(bool display_first, const std::string& routine)
{
    guarded_window(*this, routine, [&] { qvk::handle_popup_scripts(*game, *this, display_first, routine); });
}

} // namespace qvk
