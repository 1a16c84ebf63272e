// A layer of the animation line of the window chain: the computer's protection of cities, capitals, garrisons and fronts, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateRestrengthening.
#pragma once

#include "window/animation/animate_restrengthening.h"

namespace qvk {

class AnimateProtectiveMovement : public AnimateRestrengthening {
public:
    using AnimateRestrengthening::AnimateRestrengthening;

    // The computer protects its capitals, towns, garrisons and fronts, and pulls threatened units back.
    void animate_protection_of_capitals() {}  // stand-in until built: finds nothing to do
    void animate_protection_of_cities_and_fortifications() {}  // stand-in until built: finds nothing to do
    void animate_replacement_of_garrisoned_positions() {}  // stand-in until built: finds nothing to do
    void animate_protection_of_land_garrison_positions() {}  // stand-in until built: finds nothing to do
    void animate_protective_movement_of_naval_units() {}  // stand-in until built: finds nothing to do
    void animate_protective_movement_of_special_units() {}  // stand-in until built: finds nothing to do
    void animate_protective_movement_of_land_units() {}  // stand-in until built: finds nothing to do
    void animate_protection_of_weak_fronts() {}  // stand-in until built: finds nothing to do
};

} // namespace qvk
