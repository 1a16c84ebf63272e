// The computer's transport pass: the plans it met and the transports each still has to gather.
#pragma once

#include <cstdint>
#include <memory>

#include "events/plan_event.h"
#include "support/stored_containers.h"

namespace qvk {

struct TransportPlanState {
    // The plans met in one transport pass, and for each the transports of that plan still to gather
    // within range of its goal before one may land.
    LinkedList<std::shared_ptr<PlanEvent>> plan_list;
    LinkedList<int32_t> plan_size_list;
};

} // namespace qvk
