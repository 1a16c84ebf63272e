/*
 * Builds, on the first call, the description that ties LoopEvent's four own fields to their names
 * on top of GameEvent's, and returns that same object afterwards.
 */
#include "events/loop_event.h"

namespace qvk {

const ClassDescription& LoopEvent::description()
{
    static const ClassDescription d =
        describe<LoopEvent>("LOOP_EVENT", GameEvent::description(), attribute("finish_list", &LoopEvent::finish_list),
                            attribute("country_id", &LoopEvent::country_id), attribute("delay", &LoopEvent::delay),
                            attribute("failed_delay", &LoopEvent::failed_delay));
    return d;
}

} // namespace qvk
