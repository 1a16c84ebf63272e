#pragma once
#include "events/game_event.h"
#include "events/variable_condition_event_struct.h"
#include <cstdint>
#include <memory>
#include <string>

namespace qvk {

// A yes/no question put to the side that plays the country; the answer is kept under `decision` in the
// campaign's decision_variables_array. `list` holds its range conditions (Activation2ConditionEventStruct).
class DecisionEvent : public GameEvent {
public:
    std::string ai_response_popup; // shown when the computer answers yes; empty for none
    Date date;
    LinkedList<std::shared_ptr<VariableConditionEventStruct>> variable_condition_list;
    bool display_first = false; // asked when a turn opens; otherwise when a turn ends
    int32_t country_id = 0;     // the country that decides
    int32_t ai_response = 0;    // percent chance that the computer answers yes
    int32_t decision = 0;       // the decision's id, 1 to 100

    QVK_STORED_CLASS(DecisionEvent)
};

} // namespace qvk
