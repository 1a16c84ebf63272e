// A layer of the animation line of the window chain: the computer's unit upgrades, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateOpportunityMovement.
#pragma once

#include <string>

#include "window/animation/animate_opportunity_movement.h"

namespace qvk {

class AnimateUpgrades : public AnimateOpportunityMovement {
public:
    using AnimateOpportunityMovement::AnimateOpportunityMovement;

    // The computer's upgrades (the passes are the core's, ai/passes/upgrades.h; the window's routines in
    // ai/passes/unit_upgrades.cpp): (1) land units and air fleets when the weather or the season gives a
    // chance, (2) those of a major holding more than twice its income, (3) warships in port, (4) those of a
    // major holding more than twice its income; (5) the side's resources within reach of enemy bombers.
    void animate_upgrades_of_land_units();
    void animate_upgrades_of_land_units_special();
    void animate_upgrades_of_naval_units();
    void animate_upgrades_of_naval_units_special();
    void animate_upgrades_of_resources();
    // What the unit would cost after raising each of its three levels by one, item k for level k; 0 where the
    // level cannot rise or its own country cannot pay the step.
    Array<int32_t> upgrade_helper(const Unit& unit);

    // What the passes show of an upgrade the other side may see.
    void pass_upgrade_shown(const MapPosition& p, bool resource) override;
};

} // namespace qvk
