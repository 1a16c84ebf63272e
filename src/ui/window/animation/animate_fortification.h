// A layer of the animation line of the window chain: the computer's fortification work, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateFleet.
#pragma once

#include "window/animation/animate_fleet.h"

namespace qvk {

class Date;
class Engineers;
class PlanEvent;

class AnimateFortification : public AnimateFleet {
public:
    using AnimateFleet::AnimateFleet;

    // The computer's engineers of Fortify plans start building on their plan's site, or go there and start
    // on arrival (ai/passes/fortification.cpp).
    void animate_fortification();

private:
    // The engineer on the position may start now: its country is at peace, or no enemy land unit of a
    // country at war stands next to it.
    bool fortification_may_start(const Engineers& engineer, const MapPosition& position) const;
    static void start_fortification(Engineers& engineer, const PlanEvent& plan, const Date& date);
    void move_engineer_to_site(const MapPosition& position, const PlanEvent& plan);
};

} // namespace qvk
