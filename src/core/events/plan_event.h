#pragma once
#include "events/activation_2_condition_event_struct.h"
#include "events/game_event.h"
#include "events/global_variable_struct.h"
#include "events/link_struct.h"
#include "events/tactical_condition_event_struct.h"
#include "model/map_position.h"
#include <cstdint>
#include <memory>

namespace qvk {

// A plan of the computer player; made by the campaign or at run time by the computer's planning.
class PlanEvent : public GameEvent {
public:
    LinkedList<std::shared_ptr<MapPosition>> goal_position_list;
    Date date;
    LinkedList<std::shared_ptr<MapPosition>> friendly_position_list;
    LinkedList<std::shared_ptr<Activation2ConditionEventStruct>> activate_list;
    LinkedList<std::shared_ptr<Activation2ConditionEventStruct>> cancel_list;
    LinkedList<std::shared_ptr<TacticalConditionEventStruct>> tactical_condition_list;
    int32_t country_id = 0;
    int32_t id = 0; // the plan's kind, 0 to 14
    int32_t steal = 0;
    int32_t size = 0;
    int32_t initial_size = 0;
    int32_t build_length = 0;
    int32_t length = 0;
    int32_t edge_id = 0;
    int32_t turns_passed = 0;
    float start_ratio = 0;
    float cancel_ratio = 0;
    float tactical_defence = 0;
    float tactical_threat = 0;

    // A plan made at run time: no pictures, no sounds, for any play set-up; the counters and ratios at 0.
    void make_plan_event(LinkedList<std::shared_ptr<Stored>> list_, std::string name_, std::string popup_,
                         int32_t trigger_, bool flag_, int32_t type_, int32_t country_id_, int32_t level_, int32_t id_,
                         int32_t size_, int32_t build_length_, int32_t length_, int32_t edge_id_,
                         LinkedList<std::shared_ptr<MapPosition>> goal_position_list_, Date date_, int32_t steal_,
                         LinkedList<std::shared_ptr<MapPosition>> friendly_position_list_,
                         LinkedList<std::shared_ptr<TacticalConditionEventStruct>> tactical_condition_list_,
                         LinkedList<std::shared_ptr<Activation2ConditionEventStruct>> activate_list_,
                         LinkedList<std::shared_ptr<Activation2ConditionEventStruct>> cancel_list_,
                         std::shared_ptr<GlobalVariableStruct> global_variable_, std::shared_ptr<LinkStruct> link_);

    QVK_STORED_CLASS(PlanEvent)
};

} // namespace qvk
