/*
 * Describes the six fields UnitEvent adds to GameEvent. The units to create are in unit_list,
 * while the inherited `list` holds range conditions.
 */
#include "events/unit_event.h"

namespace qvk {

const ClassDescription& UnitEvent::description()
{
    static const ClassDescription d = describe<UnitEvent>(
        "UNIT_EVENT", GameEvent::description(), attribute("date", &UnitEvent::date),
        attribute("map_position", &UnitEvent::map_position),
        attribute("variable_condition_list", &UnitEvent::variable_condition_list),
        attribute("unit_list", &UnitEvent::unit_list), attribute("full_research", &UnitEvent::full_research),
        attribute("country_id", &UnitEvent::country_id));
    return d;
}

} // namespace qvk
