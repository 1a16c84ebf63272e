// A layer of the animation line of the window chain: the computer's purchases and their placing, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateUpgrades.
#pragma once

#include "window/animation/animate_upgrades.h"

namespace qvk {

class AnimatePurchases : public AnimateUpgrades {
public:
    using AnimateUpgrades::AnimateUpgrades;

    // The computer buys units and places them.
    void animate_purchases() {}  // stand-in until built: finds nothing to do
};

} // namespace qvk
