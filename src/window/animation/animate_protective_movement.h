// A layer of the animation line of the window chain: the computer's protection of cities, capitals, garrisons and fronts, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateRestrengthening.
#pragma once

#include "window/animation/animate_restrengthening.h"

namespace qvk {

class AnimateProtectiveMovement : public AnimateRestrengthening {
public:
    using AnimateRestrengthening::AnimateRestrengthening;
};

} // namespace qvk
