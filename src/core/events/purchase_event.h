/*
 * Declares the purchase event: GameEvent's data plus the units, the date and the condition lists.
 */
#pragma once
#include "events/activation_2_condition_event_struct.h"
#include "events/game_event.h"
#include "events/tactical_condition_event_struct.h"
#include "model/map_position.h"
#include <cstdint>
#include <memory>

namespace qvk {

// What the computer player buys, and when.
class PurchaseEvent : public GameEvent {
public:
    // An array of arrays, so the inner arrays need not share one length.
    Array<Array<int32_t>> unit_array;
    Date date;
    LinkedList<std::shared_ptr<MapPosition>> friendly_position_list;
    LinkedList<std::shared_ptr<TacticalConditionEventStruct>> tactical_condition_list;
    // Same element type as cancel_list, so only the field name tells the two apart.
    LinkedList<std::shared_ptr<Activation2ConditionEventStruct>> activate_list;
    LinkedList<std::shared_ptr<Activation2ConditionEventStruct>> cancel_list;
    int32_t country_id = 0;

    QVK_STORED_CLASS(PurchaseEvent)
};

} // namespace qvk
