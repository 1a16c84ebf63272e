#pragma once
#include "events/activation_event_struct.h"
#include "events/game_event.h"
#include "events/variable_condition_event_struct.h"
#include <cstdint>
#include <memory>

namespace qvk {

// A change of a country's activation under country and range conditions; `list` holds the range
// conditions (Activation2ConditionEventStruct).
class Activation2Event : public GameEvent {
public:
    Date date;
    std::shared_ptr<ActivationEventStruct> activation; // the change
    LinkedList<std::shared_ptr<VariableConditionEventStruct>> variable_condition_list;
    int32_t country_id = 0; // the country whose activation changes

    QVK_STORED_CLASS(Activation2Event)
};

} // namespace qvk
