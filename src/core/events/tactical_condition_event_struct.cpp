/*
 * Describes a tactical condition's place and test id, with no parent description since the class
 * derives from Stored.
 */
#include "events/tactical_condition_event_struct.h"

namespace qvk {

const ClassDescription& TacticalConditionEventStruct::description()
{
    static const ClassDescription d = describe<TacticalConditionEventStruct>(
        "TACTICAL_CONDITION_EVENT_STRUCT", attribute("map_position", &TacticalConditionEventStruct::map_position),
        attribute("id", &TacticalConditionEventStruct::id));
    return d;
}

} // namespace qvk
