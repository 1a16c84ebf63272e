#pragma once
#include "events/game_event.h"
#include <cstdint>

namespace qvk {

// Units of a surrendering country that escape to another country.
class FreeUnitEvent : public GameEvent {
public:
    int32_t country_id = 0;       // the surrendering country
    int32_t transfer_id = 0;      // the country that receives the freed units
    int32_t land_percentage = 0;  // percent chance per land unit
    int32_t naval_percentage = 0; // percent chance per naval unit

    QVK_STORED_CLASS(FreeUnitEvent)
};

} // namespace qvk
