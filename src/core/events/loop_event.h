#pragma once
#include "events/game_event.h"
#include "model/map_position.h"
#include <cstdint>
#include <memory>

namespace qvk {

// Units that leave the map from the start positions of `list` (MapPosition) and come back later.
class LoopEvent : public GameEvent {
public:
    LinkedList<std::shared_ptr<MapPosition>> finish_list; // where the units may come back
    int32_t country_id = 0;                               // the country whose units go
    int32_t delay = 0;                                    // turns away
    int32_t failed_delay = 0;                             // turns more when they cannot come back

    QVK_STORED_CLASS(LoopEvent)
};

} // namespace qvk
