// A layer of the animation line of the window chain: the computer's unit upgrades, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateOpportunityMovement.
#pragma once

#include <string>

#include "window/animation/animate_opportunity_movement.h"

namespace qvk {

class AnimateUpgrades : public AnimateOpportunityMovement {
public:
    using AnimateOpportunityMovement::AnimateOpportunityMovement;

    // What the passes show of an upgrade the other side may see.
    void pass_upgrade_shown(const MapPosition& p, bool resource) override;
};

} // namespace qvk
