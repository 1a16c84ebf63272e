#pragma once
#include "events/game_event.h"
#include "support/political_alignments.h"
#include <cstdint>

namespace qvk {

// A country not yet at war enters it, on the side it already leans to, from a date on.
// `list` holds its country conditions (VariableConditionEventStruct).
class WarEntryEvent : public GameEvent {
public:
    Date date;                                // the first date of a try
    int32_t country_id = 0;                   // the country that enters the war
    Alignment alignment = Alignment::neutral; // the side it enters on; it must lean there already

    QVK_STORED_CLASS(WarEntryEvent)
};

} // namespace qvk
