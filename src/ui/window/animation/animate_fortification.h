// A layer of the animation line of the window chain: the computer's fortification work, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateFleet.
#pragma once

#include "window/animation/animate_fleet.h"

namespace qvk {

class AnimateFortification : public AnimateFleet {
public:
    using AnimateFleet::AnimateFleet;
};

} // namespace qvk
