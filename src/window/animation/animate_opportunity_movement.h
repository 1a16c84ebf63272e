// A layer of the animation line of the window chain: the computer's moves into opportunities next to the enemy, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimationEngine.
#pragma once

#include "window/animation/animation_engine.h"

namespace qvk {

class AnimateOpportunityMovement : public AnimationEngine {
public:
    using AnimationEngine::AnimationEngine;
};

} // namespace qvk
