/*
 * Describes an activation event with country conditions for storage; those conditions sit in the
 * inherited list and so are not named here.
 */
#include "events/activation_3_event.h"

namespace qvk {

const ClassDescription& Activation3Event::description()
{
    static const ClassDescription d = describe<Activation3Event>(
        "ACTIVATION_3_EVENT", GameEvent::description(), attribute("date", &Activation3Event::date),
        attribute("activation", &Activation3Event::activation), attribute("country_id", &Activation3Event::country_id));
    return d;
}

} // namespace qvk
