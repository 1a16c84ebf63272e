#pragma once
#include "events/game_event.h"
#include "events/variable_condition_event_struct.h"
#include "model/map_position.h"
#include "model/unit.h"
#include "support/cursor_list.h"
#include <cstdint>
#include <memory>

namespace qvk {

// New units for a country at a position. `list` holds its range conditions
// (Activation2ConditionEventStruct).
class UnitEvent : public GameEvent {
public:
    Date date;
    std::shared_ptr<MapPosition> map_position; // where the new units go
    LinkedList<std::shared_ptr<VariableConditionEventStruct>> variable_condition_list;
    // The units to create. Its cursor tells which of them a placement test tries; it is kept with the
    // campaign.
    CursorList<std::shared_ptr<Unit>> unit_list;
    bool full_research = false; // the new units get their country's research levels
    int32_t country_id = 0;     // the country that receives them

    QVK_STORED_CLASS(UnitEvent)
};

} // namespace qvk
