#pragma once
#include "events/game_event.h"
#include <cstdint>

namespace qvk {

// Partisans rise on the candidate tiles of `list` (MapPosition), in order of preference.
class PartisanEvent : public GameEvent {
public:
    bool add_unit = false; // a partisan unit is placed
    bool restricted = false;
    int32_t country_id = 0;    // the country whose partisans rise
    int32_t partisan_flag = 0; // 1 only before the country surrenders, 2 only after, 3 either
    int32_t range = 0;         // the radius of the sabotage

    QVK_STORED_CLASS(PartisanEvent)
};

} // namespace qvk
