#pragma once
#include "events/game_event.h"
#include <cstdint>

namespace qvk {

// A minor country is annexed whole by another country.
class AnnexationEvent : public GameEvent {
public:
    Date date;
    int32_t country_id = 0;  // the minor country annexed
    int32_t transfer_id = 0; // the country that receives it

    QVK_STORED_CLASS(AnnexationEvent)
};

} // namespace qvk
