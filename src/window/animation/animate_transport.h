// A layer of the animation line of the window chain: the computer's sea and amphibious transport, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateReorganization.
#pragma once

#include "window/animation/animate_reorganization.h"
#include "window/state/transport_plan_state.h"

namespace qvk {

class AnimateTransport : public AnimateReorganization, public TransportPlanState {
public:
    using AnimateReorganization::AnimateReorganization;
};

} // namespace qvk
