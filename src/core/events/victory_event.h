#pragma once
#include "events/game_event.h"
#include <cstdint>

namespace qvk {

// The war is won by a side that controls every position of `list` (MapPosition) from a date on.
class VictoryEvent : public GameEvent {
public:
    Date date;
    int32_t alignment = 0; // the side that wins: 1 Axis, 2 Allied

    QVK_STORED_CLASS(VictoryEvent)
};

} // namespace qvk
