/*
 * Ties the stored names of a range condition to its members: the place, the lower and upper bounds
 * for distance and for units, the side and the country. The names are the stored form, so a
 * renamed member must keep its string if existing data is to be matched.
 */
#include "events/activation_2_condition_event_struct.h"

namespace qvk {

const ClassDescription& Activation2ConditionEventStruct::description()
{
    static const ClassDescription d = describe<Activation2ConditionEventStruct>(
        "ACTIVATION_2_CONDITION_EVENT_STRUCT",
        attribute("map_position", &Activation2ConditionEventStruct::map_position),
        attribute("min_distance", &Activation2ConditionEventStruct::min_distance),
        attribute("max_distance", &Activation2ConditionEventStruct::max_distance),
        attribute("min_units", &Activation2ConditionEventStruct::min_units),
        attribute("max_units", &Activation2ConditionEventStruct::max_units),
        attribute("alignment", &Activation2ConditionEventStruct::alignment),
        attribute("country_id", &Activation2ConditionEventStruct::country_id));
    return d;
}

} // namespace qvk
