// The window's routines of the convoy lists: the lists are the core's (rules/turn/convoy_lists.h).
#include "rules/turn/convoy_lists.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

// Passes the convoy queries and list updates to the core, which needs the game but not the window.
PositionValueList GameWindow::convoy_route(const ConvoyEvent& convoy) { return qvk::convoy_route(*game, convoy); }

// The end of turn calls this with retire_events true.
void GameWindow::handle_active_convoy_event_list(bool retire_events)
{
    guarded_window(*this, "handle_active_convoy_event_list",
                   [&] { qvk::handle_active_convoy_event_list(*game, retire_events); });
}

void GameWindow::handle_inactive_convoy_event_list()
{
    guarded_window(*this, "handle_inactive_convoy_event_list", [&] { qvk::handle_inactive_convoy_event_list(*game); });
}

// Updates the active list first and then the inactive one, the same order as at the end of a turn;
// retire_events reaches the active list alone.
void GameWindow::rebuild_convoy_event_lists(bool retire_events)
{
    handle_active_convoy_event_list(retire_events);
    handle_inactive_convoy_event_list();
}

} // namespace qvk
