/*
 * Fills and describes the two records of a loop: a LoopStruct for one unit in transit and a
 * LoopCircuit that holds a list of them with the start tiles, finish tiles and delays. The header
 * only forward-declares PlanEvent, so its full definition is included here.
 */
#include "model/loop_circuit.h"
#include "events/plan_event.h"

#include <utility>

namespace qvk {

void LoopStruct::make_loop_struct(std::shared_ptr<Unit> unit_, std::shared_ptr<PlanEvent> plan_,
                                  std::shared_ptr<LinkedList<std::shared_ptr<MapPosition>>> waypoint_list_,
                                  int32_t turns_passed_)
{
    // The pointers arrive by value and are moved on, so the record takes a share in the unit, plan
    // and waypoints without an extra reference count change. A null plan or waypoint list is
    // stored as it is.
    unit = std::move(unit_);
    plan = std::move(plan_);
    waypoint_list = std::move(waypoint_list_);
    turns_passed = turns_passed_;
}

const ClassDescription& LoopStruct::description()
{
    static const ClassDescription d = describe<LoopStruct>(
        "LOOP_STRUCT", attribute("unit", &LoopStruct::unit), attribute("plan", &LoopStruct::plan),
        attribute("waypoint_list", &LoopStruct::waypoint_list), attribute("turns_passed", &LoopStruct::turns_passed));
    return d;
}

void LoopCircuit::make_loop_circuit(LinkedList<std::shared_ptr<LoopStruct>> unit_list_,
                                    LinkedList<std::shared_ptr<MapPosition>> start_list_,
                                    LinkedList<std::shared_ptr<MapPosition>> finish_list_, int32_t delay_,
                                    int32_t failed_delay_)
{
    // Replaces whatever the circuit held before. The two delays are stored as given and are not
    // compared with each other.
    unit_list = std::move(unit_list_);
    start_list = std::move(start_list_);
    finish_list = std::move(finish_list_);
    delay = delay_;
    failed_delay = failed_delay_;
}

const ClassDescription& LoopCircuit::description()
{
    static const ClassDescription d = describe<LoopCircuit>(
        "LOOP_CIRCUIT", attribute("unit_list", &LoopCircuit::unit_list),
        attribute("start_list", &LoopCircuit::start_list), attribute("finish_list", &LoopCircuit::finish_list),
        attribute("delay", &LoopCircuit::delay), attribute("failed_delay", &LoopCircuit::failed_delay));
    return d;
}

} // namespace qvk
