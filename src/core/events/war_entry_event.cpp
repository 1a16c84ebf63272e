#include "events/war_entry_event.h"

namespace qvk {

const ClassDescription& WarEntryEvent::description()
{
    static const ClassDescription d = describe<WarEntryEvent>(
        "WAR_ENTRY_EVENT", GameEvent::description(), attribute("date", &WarEntryEvent::date),
        attribute("country_id", &WarEntryEvent::country_id), attribute("alignment", &WarEntryEvent::alignment));
    return d;
}

} // namespace qvk
