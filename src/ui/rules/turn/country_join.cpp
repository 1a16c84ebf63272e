// The window's routines of war entry: the rules are the core's (rules/turn/country_join.h).
#include "rules/turn/country_join.h"

#include "rules/turn/checked_country.h"
#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

// Gives the window checked access to a country's record and passes war entry and activation shifts
// to the core.
Country& GameWindow::country_of(int32_t id) const { return checked_country(*game->campaign, id); }

void GameWindow::handle_country_join(int32_t country_id, Alignment side)
{
    guarded_window(*this, "handle_country_join", [&] { qvk::handle_country_join(*game, *this, country_id, side); });
}

// Hands back the core's result directly, outside guarded_window, so an exception reaches the
// caller. An empty join_side is passed on as it is, and before_join is handed over for the core to
// call.
bool GameWindow::shift_activation(int32_t country_id, Alignment side, int32_t amount,
                                  std::optional<Alignment> join_side, const std::function<void()>& before_join)
{
    return qvk::shift_activation(*game, *this, country_id, side, amount, join_side, before_join);
}

void GameWindow::handle_declaration_of_war(int32_t country_id)
{
    guarded_window(*this, "handle_declaration_of_war",
                   [&] { qvk::handle_declaration_of_war(*game, *this, country_id); });
}

} // namespace qvk
