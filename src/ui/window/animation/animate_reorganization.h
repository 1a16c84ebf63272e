// A layer of the animation line of the window chain: the computer's reorganisation of land, air and naval units, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimatePurchases.
#pragma once

#include "model/map_position.h"
#include "window/animation/animate_purchases.h"

namespace qvk {

class Unit;

class AnimateReorganization : public AnimatePurchases {
public:
    using AnimatePurchases::AnimatePurchases;

    // The core's routines of the same names (ai/passes/reorganization.h), on the window's pass context
    // (ai/passes/reorganization.cpp in the window).
    void handle_land_unit_reorganization();
    void handle_air_unit_reorganization();
    void handle_naval_unit_reorganization();

protected:
    bool position_may_be_left(const MapPosition& position, bool threatened_city_test, bool hq_threats);
    // The end of a unit's work for the turn: no action points, no strikes.
    static void end_unit_turn(Unit& unit);
};

} // namespace qvk
