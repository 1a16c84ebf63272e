/*
 * Describes the six fields that SupplyEvent adds to GameEvent. The map_position here is the
 * event's own condition, apart from the one in each SupplyEventStruct of `list`.
 */
#include "events/supply_event.h"

namespace qvk {

const ClassDescription& SupplyEvent::description()
{
    static const ClassDescription d = describe<SupplyEvent>(
        "SUPPLY_EVENT", GameEvent::description(), attribute("map_position", &SupplyEvent::map_position),
        attribute("date", &SupplyEvent::date),
        attribute("variable_condition_list", &SupplyEvent::variable_condition_list),
        attribute("country_id", &SupplyEvent::country_id), attribute("unit_id", &SupplyEvent::unit_id),
        attribute("season_flag", &SupplyEvent::season_flag));
    return d;
}

} // namespace qvk
