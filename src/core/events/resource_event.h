#pragma once
#include "events/activation_2_condition_event_struct.h"
#include "events/game_event.h"
#include <cstdint>
#include <memory>

namespace qvk {

// The resources at the positions of `list` (MapPosition) keep their strength while the event holds.
class ResourceEvent : public GameEvent {
public:
    LinkedList<std::shared_ptr<Activation2ConditionEventStruct>> condition_position_list; // range conditions
    Date date;
    int32_t country_id = 0; // the country whose flag the message shows

    QVK_STORED_CLASS(ResourceEvent)
};

} // namespace qvk
