#pragma once
#include "events/game_event.h"
#include <cstdint>

namespace qvk {

// A minor country hands the tiles of `list` (MapPosition) to another country.
class TerritoryEvent : public GameEvent {
public:
    Date date;
    int32_t country_id = 0;  // the minor country that loses the tiles
    int32_t transfer_id = 0; // the country that receives them

    QVK_STORED_CLASS(TerritoryEvent)
};

} // namespace qvk
