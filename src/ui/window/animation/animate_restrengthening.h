// A layer of the animation line of the window chain: the computer's reinforcement of weak units, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateFortification.
#pragma once

#include "model/map_position.h"
#include "window/animation/animate_fortification.h"

namespace qvk {

class AnimateRestrengthening : public AnimateFortification {
public:
    using AnimateFortification::AnimateFortification;
};

} // namespace qvk
