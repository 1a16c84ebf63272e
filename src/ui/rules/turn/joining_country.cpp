// The window's routines of a country that joins the war: the rules are the core's (rules/turn/joining_country.h).
#include "rules/turn/joining_country.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::animate_and_update_control_id_for_a_joining_country(int32_t country_id)
{
    guarded_window(*this, "animate_and_update_control_id_for_a_joining_country",
                   [&] { qvk::animate_and_update_control_id_for_a_joining_country(*game, *this, country_id); });
}

void GameWindow::animate_and_update_unit_map_for_a_country_when_adding_units(int32_t country_id)
{
    guarded_window(*this, "animate_and_update_unit_map_for_a_country_when_adding_units",
                   [&] { qvk::animate_and_update_unit_map_for_a_country_when_adding_units(*game, *this, country_id); });
}

} // namespace qvk
