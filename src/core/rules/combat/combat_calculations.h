// Combat of the rules object: what an attack is expected to cost both sides, its resolution with the game's
// one random sequence, the computer's scores of an attack, submarine dives and river attacks.
//
// The estimates draw no random number; the resolution starts from them, so the player's estimate and the
// combat share one computation. A unit is destroyed when its strength is 0 or less.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "rules/resources/military_and_country_calculations.h"
#include "support/held_in_32_bits.h"

namespace qvk {

// A loss, estimated or spread, is held within a quarter of what 32 bits hold, far above any strength: a saved
// game may hold any 32-bit number or real, and the sums of the resolution and of the computer's scores stay
// within 32 bits.
inline constexpr int32_t loss_ceiling = INT32_MAX / 4;

// x held within -ceiling to ceiling; a real that is not a number, as a stored one may be, counts as 0.
inline double held_within(double x, double ceiling) { return std::isnan(x) ? 0.0 : std::clamp(x, -ceiling, ceiling); }

// The strength a loss leaves, below 0 where the loss is the greater: worked out in 64 bits and held within 32,
// as a saved game may hold any strength.
inline int32_t strength_less_loss(int32_t strength, int32_t loss) { return held_in_32_bits(int64_t(strength) - loss); }

class CombatCalculations : public MilitaryAndCountryCalculations {
public:
    // ---- what lies next to a position (combat_adjacent_queries.cpp; the other forms are the root's) ----

    // A resource of the kind with at least the strength, of the other side (enemy) or of the side to move.
    bool adjacent_resource_type(const MapPosition& position, TypeId medium, int32_t resource_id,
                                int32_t minimum_strength, bool enemy) const;
    // adjacent_units for the Axis (Allied) units, whichever side moves.
    bool adjacent_axis_units(int32_t minimum, const MapPosition& position, TypeId medium, TypeId kind) const;
    bool adjacent_allied_units(int32_t minimum, const MapPosition& position, TypeId medium, TypeId kind) const;

    // ---- loss estimates (loss_estimates.cpp) ----

    // The strength the unit at the attacker's position is expected to lose attacking the unit, or the
    // resource, at the defender's position. `computer_attack` (the surprise contact flag of the other
    // estimates) adds the computer's readiness bonus, the attacker's own terrain and the computer's
    // reduction; `attacker_moved` (no land bonus) withholds the bonus of an unmoved land attacker.
    int32_t calculate_estimated_attacker_losses(const MapPosition& attacker_position,
                                                const MapPosition& defender_position, bool computer_attack,
                                                bool attacker_moved);
    // The strength the target is expected to lose. With `exposed_defender` it fights outside its position:
    // no terrain, resource, fortification or entrenchment.
    int32_t calculate_estimated_defender_losses(const MapPosition& attacker_position,
                                                const MapPosition& defender_position, bool enemy_contact,
                                                bool no_land_bonus, bool exposed_defender);

    // ---- resolution (combat_resolution.cpp) ----

    // Resolves one attack: both losses with their random spread and suppression, then strengths, morale,
    // entrenchment, HQ experience and attachment, naval supply and experience. Removing a destroyed unit
    // is the caller's.
    void calculate_and_update_actual_combat_losses_and_values(const MapPosition& attacker_position,
                                                              const MapPosition& defender_position, bool enemy_contact,
                                                              bool no_land_bonus, bool exposed_defender);
    // Whether the attacked submarine dives away: one draw.
    bool submarine_dives_from_attack(const Unit& attacker, const Unit& submarine);

    // ---- the computer's scores of an attack (combat_assessment.cpp) ----

    // What the attack costs the defender less what the defender's supporting fire and return fire cost.
    int32_t calcluate_defender_minus_attacker_attack_value(const MapPosition& attacker_position,
                                                           const MapPosition& defender_position, bool enemy_contact,
                                                           bool no_land_bonus);
    // The balance of the attack and of the counter-attack that would follow it.
    int32_t calcluate_return_fire_value(const MapPosition& attacker_position, const MapPosition& defender_position,
                                        bool enemy_contact, bool no_land_bonus);

    // ---- rivers and strike ranges (combat_assessment.cpp) ----

    // Whether the attack from the neighbouring cell crosses a river on either cell's facing side.
    bool is_attack_across_a_river(const MapPosition& attacker_position, const MapPosition& defender_position,
                                  const Unit& attacker) const;
    // The number of cells within the range of a cell: 4 × range × (range + 1).
    int32_t tile_strike_range_multiple(int32_t range) const;

    // ---- storms at sea (naval_damage.cpp) ----

    // The storm's roll for the ship on the position: a warship, or a transport the computer does not play,
    // of the side given by axis_turn, in a zone with storms and the weather on, draws its loss and then the
    // chance of damage. The strength it is to lose, or none when it is untouched (also in port or beside a
    // port of the side to move, after its draws).
    std::optional<int32_t> naval_storm_loss(const MapPosition& position);
    // The ship loses the strength; with less than 1 left it is lost: off the map, counted in its
    // controller's losses (a transport with its cargo) and its name (a transport's cargo's) out of its
    // country's build list. Whether it was lost.
    bool apply_naval_storm_loss(const MapPosition& position, int32_t loss);

    // ---- what the last estimate and combat left for the panels and the animation ----

    std::string defender_type_value;   // the defence value the attacker estimate used, "%g"
    std::string attacker_type_value;   // the attack value the defender estimate used
    std::string defender_bonus_value;  // "(+bonus)" of the defender estimate, empty against a resource
    bool attacker_suppression = false; // the attacker's loss was cancelled by a chance roll
    bool defender_suppression = false;

protected:
    using MilitaryAndCountryCalculations::MilitaryAndCountryCalculations;

    static bool destroyed(const Unit& unit) { return unit.strength <= 0; }
    // The computer plays the unit's side.
    bool computer_side(const Unit& unit) const;
    // The unit's experience, with the computer's bonus when the computer plays it.
    float combat_experience(const Unit& unit) const;
    // How the target fires back at the attacker's class: a unit's own values, a resource's from the record
    // of its type in the country that controls its cell (plus its level against strategic bombers).
    float return_fire_value(const Unit& attacker, const Unit* defender, const Resource* resource,
                            const Tile& tile) const;
    // Bad weather over the target halves a loss once.
    bool weather_halves_loss(const Unit& attacker, const MapPosition& defender_position) const;
    // The defence bonus of entry `entry` of the terrain defence list against the class; none for a class
    // outside 0 to 6.
    std::optional<int32_t> terrain_bonus(int32_t entry, int32_t target_type) const;
    float combat_value(int32_t item) const;
};

} // namespace qvk
