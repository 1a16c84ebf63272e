// A layer of the animation line of the window chain: the computer's moves into opportunities next to the enemy, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimationEngine.
#pragma once

#include <memory>

#include "model/unit.h"
#include "window/animation/animation_engine.h"

namespace qvk {

class AnimateOpportunityMovement : public AnimationEngine {
public:
    using AnimationEngine::AnimationEngine;

    // The computer's moves onto enemy towns and resources within reach, with the attacks they allow; a unit
    // given checks that unit only, none checks every unit of the side to move.
    void animate_opportunity_movement(const std::shared_ptr<Unit>& /*unit*/) {}  // stand-in until built
};

} // namespace qvk
