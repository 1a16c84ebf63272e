/*
 * Describes an activation event with country and range conditions for storage; only the country
 * conditions are named here, as the range conditions sit in the inherited list.
 */
#include "events/activation_2_event.h"

namespace qvk {

const ClassDescription& Activation2Event::description()
{
    static const ClassDescription d = describe<Activation2Event>(
        "ACTIVATION_2_EVENT", GameEvent::description(), attribute("date", &Activation2Event::date),
        attribute("activation", &Activation2Event::activation),
        attribute("variable_condition_list", &Activation2Event::variable_condition_list),
        attribute("country_id", &Activation2Event::country_id));
    return d;
}

} // namespace qvk
