#pragma once
#include "events/game_event.h"
#include "support/political_alignments.h"
#include <cstdint>

namespace qvk {

// The war is won by a side that controls every position of `list` (MapPosition) from a date on.
class VictoryEvent : public GameEvent {
public:
    Date date;
    Alignment alignment = Alignment::neutral; // the side that wins

    QVK_STORED_CLASS(VictoryEvent)
};

} // namespace qvk
