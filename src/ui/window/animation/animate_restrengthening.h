// A layer of the animation line of the window chain: the computer's reinforcement of weak units, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateFortification.
#pragma once

#include <string>

#include "model/map_position.h"
#include "window/animation/animate_fortification.h"

namespace qvk {

class AnimateRestrengthening : public AnimateFortification {
public:
    using AnimateFortification::AnimateFortification;

    // The computer reinforces its weakened units for MPP (ai/passes/restrengthening.cpp), and gives an
    // experienced unit at full strength an elite point now and then: (1) units in capitals, (2) units in
    // threatened towns and fortifications, (3) badly weakened land units, (4) land units whatever their
    // strength, (5) units in ports.
    void animate_restrengthening_of_units_in_capitals();
    void animate_restrengthening_of_units_in_cities_and_fortifications();
    void animate_restrengthening_of_land_units();
    void animate_restrengthening_of_land_units_special();
    void animate_restrengthening_of_naval_units();
    // The land unit on the position is reinforced where it stands when it may be.
    void animate_restrengthening_of_unit(const MapPosition& position);

private:
    enum class RestrengtheningPass { single, capitals, towns, land, land_special, naval };
    void restrengthen_units(RestrengtheningPass pass);
    // Reinforces the unit on the position as the pass's rules allow, normally or as elite.
    void consider_restrengthening(RestrengtheningPass pass, const MapPosition& position);
    // The tests every restrengthening asks first: the place, a unit of the side with action points that may
    // take points.
    bool restrengthening_place_and_unit(RestrengtheningPass pass, const MapPosition& position) const;
    void restrengthen_unit(RestrengtheningPass pass, const MapPosition& position, bool elite);
};

} // namespace qvk
