/*
 * Describes the date and the winning side, the two fields VictoryEvent adds to GameEvent.
 */
#include "events/victory_event.h"

namespace qvk {

const ClassDescription& VictoryEvent::description()
{
    static const ClassDescription d =
        describe<VictoryEvent>("VICTORY_EVENT", GameEvent::description(), attribute("date", &VictoryEvent::date),
                               attribute("alignment", &VictoryEvent::alignment));
    return d;
}

} // namespace qvk
