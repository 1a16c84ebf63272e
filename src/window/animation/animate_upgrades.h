// A layer of the animation line of the window chain: the computer's unit upgrades, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateOpportunityMovement.
#pragma once

#include "window/animation/animate_opportunity_movement.h"

namespace qvk {

class AnimateUpgrades : public AnimateOpportunityMovement {
public:
    using AnimateOpportunityMovement::AnimateOpportunityMovement;

    // The computer's upgrades of its units and resources.
    void animate_upgrades_of_land_units() {}  // stand-in until built: finds nothing to do
    void animate_upgrades_of_land_units_special() {}  // stand-in until built: finds nothing to do
    void animate_upgrades_of_naval_units() {}  // stand-in until built: finds nothing to do
    void animate_upgrades_of_naval_units_special() {}  // stand-in until built: finds nothing to do
    void animate_upgrades_of_resources() {}  // stand-in until built: finds nothing to do
};

} // namespace qvk
