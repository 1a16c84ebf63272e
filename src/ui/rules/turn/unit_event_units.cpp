// The window's routines of the units a unit event brings: the rules are the core's
// (rules/turn/unit_event_units.h).
#include "rules/turn/unit_event_units.h"

#include "window/game_window.h"

namespace qvk {

std::shared_ptr<Unit> GameWindow::unit_from_template(int32_t kind, int32_t country_id)
{
    return qvk::unit_from_template(*game, kind, country_id);
}

void GameWindow::give_template_values(Unit& unit) { qvk::give_template_values(*game, unit); }

std::shared_ptr<Unit> GameWindow::new_unit_of_event(const UnitEvent& event, const Unit& model)
{
    return qvk::new_unit_of_event(*game, event, model);
}

std::shared_ptr<MapPosition> GameWindow::event_unit_position(const UnitEvent& event, const std::shared_ptr<Unit>& unit,
                                                             EventOperateList operate_list)
{
    return qvk::event_unit_position(*game, event, unit, operate_list);
}

} // namespace qvk
