/*
 * Describes a political activation event for storage, adding its change, its condition and its
 * country to what GameEvent already describes.
 */
#include "events/activation_1_event.h"

namespace qvk {

const ClassDescription& Activation1Event::description()
{
    static const ClassDescription d = describe<Activation1Event>(
        "ACTIVATION_1_EVENT", GameEvent::description(), attribute("activation", &Activation1Event::activation),
        attribute("condition", &Activation1Event::condition), attribute("country_id", &Activation1Event::country_id));
    return d;
}

} // namespace qvk
