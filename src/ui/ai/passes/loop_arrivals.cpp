// Loop arrivals: the core's (rules/turn/loop_arrivals.h), the window showing them.
#include "rules/turn/loop_arrivals.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_loop_arrivals(bool advance)
{
    guarded_window(*this, "handle_loop_arrivals", [&] { qvk::handle_loop_arrivals(*game, *this, advance); });
}

} // namespace qvk
