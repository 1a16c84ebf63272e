#pragma once
#include "events/game_event.h"
#include "events/strength_event_struct.h"
#include "events/variable_condition_event_struct.h"
#include <cstdint>
#include <memory>

namespace qvk {

// Units around the centres of `list` (StrengthEventStruct) lose strength, by season and conditions.
class StrengthEvent : public GameEvent {
public:
    Date date;
    LinkedList<std::shared_ptr<VariableConditionEventStruct>> variable_condition_list;
    int32_t country_id = 0;  // the country that must be at war
    int32_t season_flag = 0; // 0 any season, else the season 1 to 4

    QVK_STORED_CLASS(StrengthEvent)
};

} // namespace qvk
