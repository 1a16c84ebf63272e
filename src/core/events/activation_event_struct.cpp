/*
 * Ties the stored names of an activation change, its two bounds and its side, to the members that
 * hold them.
 */
#include "events/activation_event_struct.h"

namespace qvk {

const ClassDescription& ActivationEventStruct::description()
{
    static const ClassDescription d = describe<ActivationEventStruct>(
        "ACTIVATION_EVENT_STRUCT", attribute("min", &ActivationEventStruct::min),
        attribute("max", &ActivationEventStruct::max), attribute("alignment", &ActivationEventStruct::alignment));
    return d;
}

} // namespace qvk
