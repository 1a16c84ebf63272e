// The window's routines of the convoys' adjustment: the rule is the core's (rules/turn/convoys.h).
#include "rules/turn/convoys.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

// Answers whether a country has a convoy in the lists and starts the convoys' adjustment, through
// the core routines.
bool GameWindow::active_convoy_event_list_has_convoy(int32_t country_id)
{
    return guarded_window(*this, "active_convoy_event_list_has_convoy",
                          [&] { return qvk::active_convoy_event_list_has_convoy(*game, country_id); });
}

bool GameWindow::inactive_convoy_event_list_has_convoy(int32_t country_id)
{
    return guarded_window(*this, "inactive_convoy_event_list_has_convoy",
                          [&] { return qvk::inactive_convoy_event_list_has_convoy(*game, country_id); });
}

// Searches the list it is given and does not touch the game, unlike the two queries above.
bool GameWindow::convoy_list_has_source(const LinkedList<std::shared_ptr<ConvoyEvent>>& convoys,
                                        int32_t country_id) const
{
    return qvk::convoy_list_has_source(convoys, country_id);
}

// The end of turn runs this on a computer turn with the ai option on, after both convoy lists are
// updated and before the convoy scripts.
void GameWindow::handle_dynamic_convoy_adjustment()
{
    guarded_window(*this, "handle_dynamic_convoy_adjustment", [&] { qvk::handle_dynamic_convoy_adjustment(*game); });
}

} // namespace qvk
