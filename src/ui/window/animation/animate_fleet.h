// A layer of the animation line of the window chain: the computer's fleets, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateTransport.
#pragma once

#include "window/animation/animate_transport.h"

namespace qvk {

class AnimateFleet : public AnimateTransport {
public:
    using AnimateTransport::AnimateTransport;
};

} // namespace qvk
