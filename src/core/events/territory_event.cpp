/*
 * Describes the three fields TerritoryEvent adds to GameEvent: the date, the losing country and
 * the receiving one.
 */
#include "events/territory_event.h"

namespace qvk {

const ClassDescription& TerritoryEvent::description()
{
    static const ClassDescription d = describe<TerritoryEvent>(
        "TERRITORY_EVENT", GameEvent::description(), attribute("date", &TerritoryEvent::date),
        attribute("country_id", &TerritoryEvent::country_id), attribute("transfer_id", &TerritoryEvent::transfer_id));
    return d;
}

} // namespace qvk
