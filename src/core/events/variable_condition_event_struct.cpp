/*
 * Describes the four fields of a condition on one country.
 */
#include "events/variable_condition_event_struct.h"

namespace qvk {

const ClassDescription& VariableConditionEventStruct::description()
{
    // The struct derives from Stored, so its own attributes directly follow the class name, with
    // no parent description between.
    static const ClassDescription d = describe<VariableConditionEventStruct>(
        "VARIABLE_CONDITION_EVENT_STRUCT", attribute("flag", &VariableConditionEventStruct::flag),
        attribute("country_id", &VariableConditionEventStruct::country_id),
        attribute("alignment", &VariableConditionEventStruct::alignment),
        attribute("activation", &VariableConditionEventStruct::activation));
    return d;
}

} // namespace qvk
