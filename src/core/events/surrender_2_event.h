#pragma once
#include "events/game_event.h"
#include "events/variable_condition_event_struct.h"
#include <cstdint>
#include <memory>

namespace qvk {

// A whole country surrenders to a conqueror by script. `list` holds its range conditions
// (Activation2ConditionEventStruct).
class Surrender2Event : public GameEvent {
public:
    Date date;
    LinkedList<std::shared_ptr<VariableConditionEventStruct>> variable_condition_list;
    int32_t country_id = 0;  // the country that surrenders
    int32_t transfer_id = 0; // the conquering country

    QVK_STORED_CLASS(Surrender2Event)
};

} // namespace qvk
