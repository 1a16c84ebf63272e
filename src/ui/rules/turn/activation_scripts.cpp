// The window's routines of activation: the rules are the core's (rules/turn/activation_scripts.h).
#include "rules/turn/activation_scripts.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

// Forwards the window's activation calls to the core routines of the same names, passing the game
// and the window itself. The qvk:: prefix is needed, since the plain name would find the member
// function.
void GameWindow::handle_activation_scripts(int32_t decision_id)
{
    guarded_window(*this, "handle_activation_scripts",
                   [&] { qvk::handle_activation_scripts(*game, *this, decision_id); });
}

// Runs without guarded_window, so an exception from the core goes straight to the caller.
void GameWindow::handle_surrender_activation_scripts(int32_t surrendered_id, int32_t decision_id)
{
    qvk::handle_surrender_activation_scripts(*game, *this, surrendered_id, decision_id);
}

void GameWindow::apply_activation_change(const ActivationEventStruct& change, int32_t country_id, bool announced)
{
    qvk::apply_activation_change(*game, *this, change, country_id, announced);
}

void GameWindow::handle_declaration_of_war_events(int32_t victim_id)
{
    qvk::handle_declaration_of_war_events(*game, *this, victim_id);
}

} // namespace qvk
