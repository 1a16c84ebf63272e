// The window's routines of liberation: the rules are the core's (rules/turn/liberation.h).
#include "rules/turn/liberation.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

// The qvk:: in the call is needed: inside this method the bare name finds the method itself and
// hides the core's function of the same name. The other routines here follow suit.
void GameWindow::handle_country_liberation(const LinkedList<int32_t>& liberated)
{
    guarded_window(*this, "handle_country_liberation",
                   [&] { qvk::handle_country_liberation(*game, *this, liberated); });
}

// Takes one country, not a list.
void GameWindow::animate_and_update_control_id_for_a_liberated_country(int32_t country_id)
{
    guarded_window(*this, "animate_and_update_control_id_for_a_liberated_country",
                   [&] { qvk::animate_and_update_control_id_for_a_liberated_country(*game, *this, country_id); });
}

} // namespace qvk
