// The end of the animation line of the window chain: every animation layer, with one copy of the engine.
#pragma once

#include "window/animation/animate_combat.h"

namespace qvk {

class AnimationWindow : public AnimateCombat {
public:
    using AnimateCombat::AnimateCombat;
};

} // namespace qvk
