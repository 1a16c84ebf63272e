/*
 * Describes the four fields Surrender2Event adds to GameEvent, among them a date and country
 * conditions that Surrender1Event does not have.
 */
#include "events/surrender_2_event.h"

namespace qvk {

const ClassDescription& Surrender2Event::description()
{
    static const ClassDescription d = describe<Surrender2Event>(
        "SURRENDER_2_EVENT", GameEvent::description(), attribute("date", &Surrender2Event::date),
        attribute("variable_condition_list", &Surrender2Event::variable_condition_list),
        attribute("country_id", &Surrender2Event::country_id), attribute("transfer_id", &Surrender2Event::transfer_id));
    return d;
}

} // namespace qvk
