/*
 * Describes the fields of a plan by name, and fills a plan from arguments when one is made in
 * code. The filling goes through the GameEvent part first and then sets the plan's own fields,
 * leaving the running counters and ratios alone.
 */
#include "events/plan_event.h"

namespace qvk {

const ClassDescription& PlanEvent::description()
{
    // The names are literals of their own, so renaming a member leaves its described name as it
    // was. A new member is not described until it gets an entry here.
    static const ClassDescription d = describe<PlanEvent>(
        "PLAN_EVENT", GameEvent::description(), attribute("goal_position_list", &PlanEvent::goal_position_list),
        attribute("date", &PlanEvent::date), attribute("friendly_position_list", &PlanEvent::friendly_position_list),
        attribute("activate_list", &PlanEvent::activate_list), attribute("cancel_list", &PlanEvent::cancel_list),
        attribute("tactical_condition_list", &PlanEvent::tactical_condition_list),
        attribute("country_id", &PlanEvent::country_id), attribute("id", &PlanEvent::id),
        attribute("steal", &PlanEvent::steal), attribute("size", &PlanEvent::size),
        attribute("initial_size", &PlanEvent::initial_size), attribute("build_length", &PlanEvent::build_length),
        attribute("length", &PlanEvent::length), attribute("edge_id", &PlanEvent::edge_id),
        attribute("turns_passed", &PlanEvent::turns_passed), attribute("start_ratio", &PlanEvent::start_ratio),
        attribute("cancel_ratio", &PlanEvent::cancel_ratio),
        attribute("tactical_defence", &PlanEvent::tactical_defence),
        attribute("tactical_threat", &PlanEvent::tactical_threat));
    return d;
}

// The long run of int32_t arguments, and activate_list_ next to cancel_list_ of the same type, let
// the compiler accept swapped arguments, so check the order at each call.
void PlanEvent::make_plan_event(LinkedList<std::shared_ptr<Stored>> list_, std::string name_, std::string popup_,
                                int32_t trigger_, bool flag_, int32_t type_, int32_t country_id_, int32_t level_,
                                int32_t id_, int32_t size_, int32_t build_length_, int32_t length_, int32_t edge_id_,
                                LinkedList<std::shared_ptr<MapPosition>> goal_position_list_, Date date_,
                                int32_t steal_, LinkedList<std::shared_ptr<MapPosition>> friendly_position_list_,
                                LinkedList<std::shared_ptr<TacticalConditionEventStruct>> tactical_condition_list_,
                                LinkedList<std::shared_ptr<Activation2ConditionEventStruct>> activate_list_,
                                LinkedList<std::shared_ptr<Activation2ConditionEventStruct>> cancel_list_,
                                std::shared_ptr<GlobalVariableStruct> global_variable_,
                                std::shared_ptr<LinkStruct> link_)
{
    // The two empty strings stand for the pictures and sounds. The strings, lists and pointers are
    // the method's own parameters, so they are moved on and must not be read after this call.
    make_game_event(std::move(list_), std::move(name_), std::move(popup_), std::string(), std::string(), trigger_,
                    flag_, type_, AiIdConstants::any, level_, std::move(global_variable_), std::move(link_));
    // initial_size, turns_passed, the two ratios and the two tactical values are not assigned
    // here. They are 0 on a new object through their initialisers; an object used before keeps its
    // old values.
    country_id = country_id_;
    id = id_;
    size = size_;
    build_length = build_length_;
    length = length_;
    edge_id = edge_id_;
    goal_position_list = std::move(goal_position_list_);
    date = date_;
    steal = steal_;
    friendly_position_list = std::move(friendly_position_list_);
    tactical_condition_list = std::move(tactical_condition_list_);
    activate_list = std::move(activate_list_);
    cancel_list = std::move(cancel_list_);
}

} // namespace qvk
