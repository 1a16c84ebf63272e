// A layer of the animation line of the window chain: the computer's attacks, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateProtectiveMovement.
#pragma once

#include <cstdint>
#include <string>

#include "window/animation/animate_protective_movement.h"

namespace qvk {

class AnimateCombat : public AnimateProtectiveMovement {
public:
    using AnimateProtectiveMovement::AnimateProtectiveMovement;

    // The computer's attacks, by kind of attacker.
    void animate_land_unit_combat() {}  // stand-in until built: finds nothing to do
    void animate_bomber_unit_combat() {}  // stand-in until built: finds nothing to do
    void animate_tactical_bomber_unit_combat() {}  // stand-in until built: finds nothing to do
    void animate_air_fleet_unit_combat() {}  // stand-in until built: finds nothing to do
    void animate_rocket_unit_combat();
    void animate_artillery_unit_combat();
    void animate_paratroop_unit_combat() {}  // stand-in until built: finds nothing to do
    void animate_destroyer_unit_combat() {}  // stand-in until built: finds nothing to do
    void animate_naval_combat() {}  // stand-in until built: finds nothing to do

private:
    // ---- shared by the attack passes (ai/passes/combat_pass_lines.cpp) ----

    // "Combat (tag): unit type -> " on the working line.
    void draw_combat_line(const std::string& tag, int32_t unit_id);
    // A unit gathering for a build-up holds its fire unless the build-up's goal lies within its widest reach.
    bool held_back_by_build_up(const MapPosition& position);

    // Rockets or artillery (by type) fire from where they stand (ai/passes/gun_strikes.cpp).
    void fire_guns_in_place(int32_t unit_id);
};

} // namespace qvk
