/*
 * Describes ResourceEvent's own three fields; its range conditions have a field of their own,
 * because `list` holds the resource positions.
 */
#include "events/resource_event.h"

namespace qvk {

const ClassDescription& ResourceEvent::description()
{
    static const ClassDescription d = describe<ResourceEvent>(
        "RESOURCE_EVENT", GameEvent::description(),
        attribute("condition_position_list", &ResourceEvent::condition_position_list),
        attribute("date", &ResourceEvent::date), attribute("country_id", &ResourceEvent::country_id));
    return d;
}

} // namespace qvk
