// The window's routine of the units' facing: the rule is the core's (rules/turn/unit_facing.h).
#include "rules/turn/unit_facing.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::verify_mirror_status_of_unit_map()
{
    guarded_window(*this, "verify_mirror_status_of_unit_map",
                   [&] { qvk::verify_mirror_status_of_unit_map(*game, three_d_units, playing_replay); });
}

} // namespace qvk
