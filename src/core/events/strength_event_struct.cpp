/*
 * Describes the seven fields of one centre of strength loss.
 */
#include "events/strength_event_struct.h"

namespace qvk {

const ClassDescription& StrengthEventStruct::description()
{
    // No parent description is passed, unlike in the event classes, because this class derives
    // straight from Stored. The distance and loss bounds are separate min and max entries.
    static const ClassDescription d = describe<StrengthEventStruct>(
        "STRENGTH_EVENT_STRUCT", attribute("map_position", &StrengthEventStruct::map_position),
        attribute("min_distance", &StrengthEventStruct::min_distance),
        attribute("max_distance", &StrengthEventStruct::max_distance),
        attribute("min_strength_loss", &StrengthEventStruct::min_strength_loss),
        attribute("max_strength_loss", &StrengthEventStruct::max_strength_loss),
        attribute("alignment", &StrengthEventStruct::alignment),
        attribute("country_id", &StrengthEventStruct::country_id));
    return d;
}

} // namespace qvk
