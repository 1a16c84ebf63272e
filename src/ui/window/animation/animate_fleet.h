// A layer of the animation line of the window chain: the computer's fleets, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateTransport.
// The passes are the core's (ai/passes/fleet.h); the routines here call them on the window's pass context
// (ai/passes/fleet_passes.cpp in the window).
#pragma once

#include "window/animation/animate_transport.h"

namespace qvk {

class AnimateFleet : public AnimateTransport {
public:
    using AnimateTransport::AnimateTransport;

    void animate_fleet_staging();
    void animate_fleet_movement();
};

} // namespace qvk
