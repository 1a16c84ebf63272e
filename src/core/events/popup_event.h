#pragma once
#include "events/game_event.h"
#include "events/variable_condition_event_struct.h"
#include <cstdint>
#include <memory>

namespace qvk {

// A message with pictures and sounds that tells the campaign's story; it changes nothing in the game.
// `list` holds its range conditions (Activation2ConditionEventStruct).
class PopupEvent : public GameEvent {
public:
    Date date;
    LinkedList<std::shared_ptr<VariableConditionEventStruct>> variable_condition_list;
    bool display_first = false; // shown when a turn opens; otherwise when a turn ends
    int32_t country_id = 0;     // the country whose flag the message shows

    QVK_STORED_CLASS(PopupEvent)
};

} // namespace qvk
