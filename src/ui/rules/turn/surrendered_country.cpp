// The window's routines of the map of a surrendered country: the rules are the core's
// (rules/turn/surrendered_country.h).
#include "rules/turn/surrendered_country.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

// Both ids are int32_t, so swapping them still compiles: keep the country that surrendered first
// and the transfer id second, as the core's call takes them.
void GameWindow::animate_and_update_control_id_for_a_surrendered_country(int32_t country_id, int32_t transfer_id)
{
    guarded_window(*this, "animate_and_update_control_id_for_a_surrendered_country", [&] {
        qvk::animate_and_update_control_id_for_a_surrendered_country(*game, *this, country_id, transfer_id);
    });
}

// Takes no transfer id, unlike the routine above. The spelling "auxilary" is shared with the
// core's function, so rename both together.
void GameWindow::animate_and_update_auxilary_control_id_for_a_surrendered_country(int32_t country_id)
{
    guarded_window(*this, "animate_and_update_auxilary_control_id_for_a_surrendered_country", [&] {
        qvk::animate_and_update_auxilary_control_id_for_a_surrendered_country(*game, *this, country_id);
    });
}

// The lambda captures by reference, so the caller's list of kept positions reaches the call
// without a copy made here.
void GameWindow::animate_and_update_unit_map_for_a_country_when_removing_their_units(int32_t country_id,
                                                                                     const PositionValueList& kept)
{
    guarded_window(*this, "animate_and_update_unit_map_for_a_country_when_removing_their_units", [&] {
        qvk::animate_and_update_unit_map_for_a_country_when_removing_their_units(*game, *this, country_id, kept);
    });
}

} // namespace qvk
