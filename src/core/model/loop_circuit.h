#pragma once
// Units travelling a loop off the map: each unit with what it left behind on its tile, and the group that
// left together with where it may come back and when.
#include <cstdint>
#include <memory>

#include "model/map_position.h"
#include "model/unit.h"
#include "support/stored_class.h"
#include "support/stored_containers.h"

namespace qvk {

class PlanEvent;

// One unit in transit.
class LoopStruct : public Stored {
public:
    std::shared_ptr<Unit> unit;                                              // the unit taken off the map
    std::shared_ptr<PlanEvent> plan;                                         // the plan of the tile it left, or none
    std::shared_ptr<LinkedList<std::shared_ptr<MapPosition>>> waypoint_list; // that tile's waypoints, or none
    int32_t turns_passed = 0;                                                // turns travelled; 0 when it leaves

    void make_loop_struct(std::shared_ptr<Unit> unit_, std::shared_ptr<PlanEvent> plan_,
                          std::shared_ptr<LinkedList<std::shared_ptr<MapPosition>>> waypoint_list_,
                          int32_t turns_passed_);

    QVK_STORED_CLASS(LoopStruct)
};

// The units that left on one firing of a loop event.
class LoopCircuit : public Stored {
public:
    LinkedList<std::shared_ptr<LoopStruct>> unit_list;    // the units still in transit
    LinkedList<std::shared_ptr<MapPosition>> start_list;  // the tiles they left from
    LinkedList<std::shared_ptr<MapPosition>> finish_list; // the tiles where they come out
    int32_t delay = 0;                                    // turns in transit before a unit may come out
    int32_t failed_delay = 0; // the last turn count at which it may still come out at a finish tile

    void make_loop_circuit(LinkedList<std::shared_ptr<LoopStruct>> unit_list_,
                           LinkedList<std::shared_ptr<MapPosition>> start_list_,
                           LinkedList<std::shared_ptr<MapPosition>> finish_list_, int32_t delay_,
                           int32_t failed_delay_);

    QVK_STORED_CLASS(LoopCircuit)
};

} // namespace qvk
