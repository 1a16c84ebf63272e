// A layer of the animation line of the window chain: the computer's attacks, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateProtectiveMovement.
#pragma once

#include "window/animation/animate_protective_movement.h"

namespace qvk {

class AnimateCombat : public AnimateProtectiveMovement {
public:
    using AnimateProtectiveMovement::AnimateProtectiveMovement;

    // The computer's attacks, by kind of attacker: the core's routines of the same names
    // (ai/passes/combat_passes.h), on the window's pass context (ai/passes/combat_passes.cpp in the window).
    void animate_land_unit_combat();
    void animate_bomber_unit_combat();
    void animate_tactical_bomber_unit_combat();
    void animate_air_fleet_unit_combat();
    void animate_rocket_unit_combat();
    void animate_artillery_unit_combat();
    void animate_paratroop_unit_combat();
    void animate_destroyer_unit_combat();
    void animate_naval_combat();
};

} // namespace qvk
