// A layer of the animation line of the window chain: the computer's sea and amphibious transport, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateReorganization.
#pragma once

#include "window/animation/animate_reorganization.h"
#include "events/plan_event.h"
#include "support/stored_containers.h"

#include <cstdint>
#include <memory>

namespace qvk {

class AnimateTransport : public AnimateReorganization {
public:
    using AnimateReorganization::AnimateReorganization;

    // The plans met in one transport pass, and for each the transports of that plan still to gather
    // within range of its goal before one may land.
    LinkedList<std::shared_ptr<PlanEvent>> plan_list;
    LinkedList<int32_t> plan_size_list;
};

} // namespace qvk
