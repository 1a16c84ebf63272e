#pragma once
#include "events/game_event.h"
#include "support/political_alignments.h"
#include <cstdint>

namespace qvk {

// When a country has surrendered, the tiles of `list` (MapPosition) pass to another country.
class Surrender1Event : public GameEvent {
public:
    int32_t country_id = 0;                        // the country whose surrender the event waits for
    int32_t transfer_id = 0;                       // the country that receives the tiles
    Alignment surrendered_to = Alignment::neutral; // the alignment the occupier must have

    QVK_STORED_CLASS(Surrender1Event)
};

} // namespace qvk
