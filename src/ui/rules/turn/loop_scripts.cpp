// The window's routines of the loops: the rules are the core's (rules/turn/loop_scripts.h).
#include "rules/turn/loop_scripts.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_loop_scripts(int32_t decision_id)
{
    guarded_window(*this, "handle_loop_scripts", [&] { qvk::handle_loop_scripts(*game, *this, decision_id); });
}

void GameWindow::remove_loop_units_of_country(int32_t country_id)
{
    qvk::remove_loop_units_of_country(*game, country_id);
}

} // namespace qvk
