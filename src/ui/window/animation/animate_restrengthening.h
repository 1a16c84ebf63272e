// A layer of the animation line of the window chain: the computer's reinforcement of weak units, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateFortification.
#pragma once

#include "model/map_position.h"
#include "window/animation/animate_fortification.h"

namespace qvk {

class AnimateRestrengthening : public AnimateFortification {
public:
    using AnimateFortification::AnimateFortification;

    // The core's routines of the same names (ai/passes/restrengthening.h), on the window's pass context
    // (ai/passes/restrengthening.cpp in the window).
    void animate_restrengthening_of_units_in_capitals();
    void animate_restrengthening_of_units_in_cities_and_fortifications();
    void animate_restrengthening_of_land_units();
    void animate_restrengthening_of_land_units_special();
    void animate_restrengthening_of_naval_units();
    void animate_restrengthening_of_unit(const MapPosition& position);
};

} // namespace qvk
