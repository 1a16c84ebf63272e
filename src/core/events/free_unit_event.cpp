/*
 * Describes the four fields of a freed-units event for storage, naming GameEvent's description as
 * parent so the inherited attributes are not listed again here.
 */
#include "events/free_unit_event.h"

namespace qvk {

const ClassDescription& FreeUnitEvent::description()
{
    static const ClassDescription d = describe<FreeUnitEvent>(
        "FREE_UNIT_EVENT", GameEvent::description(), attribute("country_id", &FreeUnitEvent::country_id),
        attribute("transfer_id", &FreeUnitEvent::transfer_id),
        attribute("land_percentage", &FreeUnitEvent::land_percentage),
        attribute("naval_percentage", &FreeUnitEvent::naval_percentage));
    return d;
}

} // namespace qvk
