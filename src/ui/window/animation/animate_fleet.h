// A layer of the animation line of the window chain: the computer's fleets, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateTransport.
// The passes live in ai/passes/fleet_passes.cpp, over the route sailing the transports use.
#pragma once

#include "window/animation/animate_transport.h"

namespace qvk {

class AnimateFleet : public AnimateTransport {
public:
    using AnimateTransport::AnimateTransport;

    // The ships of the computer's fleet plans go to their staging tiles, then toward their goals.
    void animate_fleet_staging();
    void animate_fleet_movement();

    static const SailingForm fleet_staging;
    static const SailingForm fleet_movement;
};

} // namespace qvk
