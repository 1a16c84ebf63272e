#pragma once
#include "events/game_event.h"
#include "events/supply_event_struct.h"
#include "events/variable_condition_event_struct.h"
#include "model/map_position.h"
#include <cstdint>
#include <memory>

namespace qvk {

// Resource tiles of `list` (SupplyEventStruct) lose strength, by season and conditions.
class SupplyEvent : public GameEvent {
public:
    std::shared_ptr<MapPosition> map_position; // where a unit of the country must stand, or none
    Date date;
    LinkedList<std::shared_ptr<VariableConditionEventStruct>> variable_condition_list;
    int32_t country_id = 0;  // the country the event serves
    int32_t unit_id = 0;     // the unit type that must stand there; 20 accepts any
    int32_t season_flag = 0; // 0 any season, else the season 1 to 4

    QVK_STORED_CLASS(SupplyEvent)
};

} // namespace qvk
