// A layer of the animation line of the window chain: the computer's reinforcement of weak units, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateFortification.
#pragma once

#include "model/map_position.h"
#include "window/animation/animate_fortification.h"

namespace qvk {

class AnimateRestrengthening : public AnimateFortification {
public:
    using AnimateFortification::AnimateFortification;

    // The computer reinforces its weakened units.
    void animate_restrengthening_of_units_in_capitals() {}  // stand-in until built: finds nothing to do
    void animate_restrengthening_of_units_in_cities_and_fortifications() {}  // stand-in until built: finds nothing to do
    void animate_restrengthening_of_land_units() {}  // stand-in until built: finds nothing to do
    void animate_restrengthening_of_land_units_special() {}  // stand-in until built: finds nothing to do
    void animate_restrengthening_of_naval_units() {}  // stand-in until built: finds nothing to do
    void animate_restrengthening_of_unit(const MapPosition& /*position*/) {}  // stand-in until built
};

} // namespace qvk
