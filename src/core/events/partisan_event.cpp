/*
 * Ties the five fields that PartisanEvent adds to their names, as an extension of the GameEvent
 * description.
 */
#include "events/partisan_event.h"

namespace qvk {

const ClassDescription& PartisanEvent::description()
{
    // GameEvent::description() is evaluated as an argument, so the base description exists before
    // this one is built.
    static const ClassDescription d = describe<PartisanEvent>(
        "PARTISAN_EVENT", GameEvent::description(), attribute("add_unit", &PartisanEvent::add_unit),
        attribute("restricted", &PartisanEvent::restricted), attribute("country_id", &PartisanEvent::country_id),
        attribute("partisan_flag", &PartisanEvent::partisan_flag), attribute("range", &PartisanEvent::range));
    return d;
}

} // namespace qvk
