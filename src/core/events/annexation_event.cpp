/*
 * Describes an annexation for storage, adding its date and the two countries to what GameEvent
 * already describes.
 */
#include "events/annexation_event.h"

namespace qvk {

const ClassDescription& AnnexationEvent::description()
{
    static const ClassDescription d = describe<AnnexationEvent>(
        "ANNEXATION_EVENT", GameEvent::description(), attribute("date", &AnnexationEvent::date),
        attribute("country_id", &AnnexationEvent::country_id), attribute("transfer_id", &AnnexationEvent::transfer_id));
    return d;
}

} // namespace qvk
