// A layer of the animation line of the window chain: the computer's fleets, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateTransport.
#pragma once

#include "window/animation/animate_transport.h"

namespace qvk {

class AnimateFleet : public AnimateTransport {
public:
    using AnimateTransport::AnimateTransport;

    // The ships of the computer's fleet plans go to their staging tiles, then toward their goals.
    void animate_fleet_staging() {}  // stand-in until built: finds nothing to do
    void animate_fleet_movement() {}  // stand-in until built: finds nothing to do
};

} // namespace qvk
