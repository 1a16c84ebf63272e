/*
 * Describes the three fields Surrender1Event adds to GameEvent; the tiles that pass over are in
 * the inherited `list`.
 */
#include "events/surrender_1_event.h"

namespace qvk {

const ClassDescription& Surrender1Event::description()
{
    static const ClassDescription d = describe<Surrender1Event>(
        "SURRENDER_1_EVENT", GameEvent::description(), attribute("country_id", &Surrender1Event::country_id),
        attribute("transfer_id", &Surrender1Event::transfer_id),
        attribute("surrendered_to", &Surrender1Event::surrendered_to));
    return d;
}

} // namespace qvk
