// A layer of the animation line of the window chain: the computer's attacks, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateProtectiveMovement.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "window/animation/animate_protective_movement.h"

namespace qvk {

class AnimateCombat : public AnimateProtectiveMovement {
public:
    using AnimateProtectiveMovement::AnimateProtectiveMovement;

    // The computer's attacks, by kind of attacker.
    void animate_land_unit_combat();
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

    // A unit gathering for a build-up holds its fire unless the build-up's goal lies within its widest reach.
    bool held_back_by_build_up(const MapPosition& position);

    // Rockets or artillery (by type) fire from where they stand (ai/passes/gun_strikes.cpp).
    void fire_guns_in_place(int32_t unit_id);

    // ---- the land unit combat pass (ai/passes/land_unit_combat.cpp, advance_after_combat.cpp) ----
    // The first sweep takes the units with two strikes or more and lets them strike while they can; the
    // second takes every unit and lets it strike once.
    void land_combat_sweep(bool first_sweep);
    // A unit free to leave its tile goes into a capturable city or to its best attack position and attacks.
    void land_combat_from_attack_position(const MapPosition& position, bool first_sweep);
    // The unit attacks from where it stands, first on `target`, and may then advance.
    void land_combat_in_place(const MapPosition& position, bool first_sweep, std::shared_ptr<MapPosition> target,
                              const std::string& tag);
    // After attacking in place, the unit moves on into a city, towards its goal or an enemy city, or aside
    // to make room before its goal.
    void advance_after_combat(const MapPosition& position, bool first_sweep);
};

} // namespace qvk
