// The window's routine of the collection: the rules are the core's (rules/turn/mpp_collection.h).
#include "rules/turn/mpp_collection.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_mpp_collection()
{
    guarded_window(*this, "handle_mpp_collection", [&] { qvk::handle_mpp_collection(*game, *this); });
}

} // namespace qvk
