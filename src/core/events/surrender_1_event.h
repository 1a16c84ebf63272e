#pragma once
#include "events/game_event.h"
#include <cstdint>

namespace qvk {

// When a country has surrendered, the tiles of `list` (MapPosition) pass to another country.
class Surrender1Event : public GameEvent {
public:
    int32_t country_id = 0;     // the country whose surrender the event waits for
    int32_t transfer_id = 0;    // the country that receives the tiles
    int32_t surrendered_to = 0; // the alignment the occupier must have

    QVK_STORED_CLASS(Surrender1Event)
};

} // namespace qvk
