// A layer of the animation line of the window chain: the computer's reorganisation of land, air and naval units, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimatePurchases.
#pragma once

#include "window/animation/animate_purchases.h"

namespace qvk {

class AnimateReorganization : public AnimatePurchases {
public:
    using AnimatePurchases::AnimatePurchases;

    // The computer moves idle land units toward plan goals and towns, rebases air units and sends ships to
    // convoy routes, ports or plan goals.
    void handle_land_unit_reorganization() {}  // stand-in until built: finds nothing to do
    void handle_air_unit_reorganization() {}  // stand-in until built: finds nothing to do
    void handle_naval_unit_reorganization() {}  // stand-in until built: finds nothing to do
};

} // namespace qvk
