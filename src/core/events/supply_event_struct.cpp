/*
 * Describes a resource tile and its two loss bounds, with no parent description since the class
 * derives from Stored.
 */
#include "events/supply_event_struct.h"

namespace qvk {

const ClassDescription& SupplyEventStruct::description()
{
    static const ClassDescription d = describe<SupplyEventStruct>(
        "SUPPLY_EVENT_STRUCT", attribute("map_position", &SupplyEventStruct::map_position),
        attribute("min", &SupplyEventStruct::min), attribute("max", &SupplyEventStruct::max));
    return d;
}

} // namespace qvk
