// A layer of the animation line of the window chain: the computer's attacks, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateProtectiveMovement.
#pragma once

#include "window/animation/animate_protective_movement.h"

namespace qvk {

class AnimateCombat : public AnimateProtectiveMovement {
public:
    using AnimateProtectiveMovement::AnimateProtectiveMovement;
};

} // namespace qvk
