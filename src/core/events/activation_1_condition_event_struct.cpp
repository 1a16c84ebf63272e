/*
 * Ties the stored names of the three attributes of a political event condition to their members,
 * in one description built on the first call and returned by reference afterwards.
 */
#include "events/activation_1_condition_event_struct.h"

namespace qvk {

const ClassDescription& Activation1ConditionEventStruct::description()
{
    static const ClassDescription d = describe<Activation1ConditionEventStruct>(
        "ACTIVATION_1_CONDITION_EVENT_STRUCT", attribute("country_id", &Activation1ConditionEventStruct::country_id),
        attribute("political_event", &Activation1ConditionEventStruct::political_event),
        attribute("alignment", &Activation1ConditionEventStruct::alignment));
    return d;
}

} // namespace qvk
