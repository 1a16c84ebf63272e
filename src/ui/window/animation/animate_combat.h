// A layer of the animation line of the window chain: the computer's attacks, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateProtectiveMovement.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "window/animation/animate_protective_movement.h"

namespace qvk {

class AnimateCombat : public AnimateProtectiveMovement {
public:
    using AnimateProtectiveMovement::AnimateProtectiveMovement;

    // The computer's attacks, by kind of attacker.
    void animate_land_unit_combat();
    void animate_bomber_unit_combat();
    void animate_tactical_bomber_unit_combat();
    void animate_air_fleet_unit_combat();
    void animate_rocket_unit_combat();
    void animate_artillery_unit_combat();
    void animate_paratroop_unit_combat();
    void animate_destroyer_unit_combat();
    void animate_naval_combat();

private:
    // ---- shared by the attack passes (ai/passes/combat_pass_lines.cpp) ----

    // A unit gathering for a build-up holds its fire unless the build-up's goal lies within its widest reach.
    bool held_back_by_build_up(const MapPosition& position);

    // The units of the kind (by type) that are ready strike from where they stand, at a target chosen anew
    // before every strike, while they have strikes and targets; `strike` makes and plays one strike, or
    // answers false when the unit holds its fire for the turn.
    using StrikeFromTile = std::function<bool(Unit& unit, const MapPosition& position, const MapPosition& target)>;
    void strike_from_where_they_stand(int32_t unit_id, const StrikeFromTile& strike);

    // One shot of rockets or artillery (ai/passes/gun_strikes.cpp).
    bool fire_gun(Unit& unit, const MapPosition& position, const MapPosition& target);

    // ---- shared by the passes that strike after a move (ai/passes/strike_moves.cpp) ----

    // A best attack position's weight as a combat line's tag: 12.5 stays 12.5, 3.0 shows as 3.
    static std::string weight_tag(float weight);

    // A move to strike from, through the passes' shared step, the plan entry left where it is (the passes
    // carry it after their strikes): where the unit ended, its own tile when it found no way, none when it
    // was lost; pass_context.last_pass_move tells what it met. With `strike_after_contact`, after a hidden enemy that did
    // not strike first the unit strikes once.
    std::optional<MapPosition> move_to_strike(const MapPosition& from, const MapPosition& to, int32_t range_kind,
                                              bool strike_after_contact);

    // One sortie of a bomber, tactical bomber or air fleet, played, with those who fought it spent; false
    // when it spares the target (ai/passes/air_strikes.cpp).
    bool strike_from_the_air(Unit& unit, const MapPosition& position, const MapPosition& target);
    // One sortie of the unit at `position` on `target`, after the enemy's air defence over the target: the
    // units that fought it (anti-air, interceptor, escort), which cannot act again this turn.
    std::vector<std::shared_ptr<Unit>> fly_sortie(Unit& unit, const MapPosition& position, const MapPosition& target);
    // An air unit of an offensive leaves a fortress off its way alone while it can still come nearer the goal.
    bool spares_fortress(const Unit& unit, const MapPosition& position, const MapPosition& target);

    // Destroyers hunting submarines, or the whole surface fleet and submarines, strike and sail on
    // (ai/passes/sea_strikes.cpp).
    class SeaStrikes;
    // Paratroops are readied for a drop next to a plan's goal, then dropped (ai/passes/paratroop_drops.cpp).
    class ParatroopDrops;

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
