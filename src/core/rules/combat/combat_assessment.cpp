// The computer's scores of an attack, and the two small queries of its attack choice: river attacks and
// the number of cells within a strike range.
#include <algorithm>
#include <climits>

#include "model/air_fleet.h"
#include "model/unit_kinds.h"
#include "rules/combat/combat_calculations.h"
#include "rules/engine/map_neighbours.h"
#include "rules/engine/what_if.h"
#include "support/failure.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using unit_kinds::one_of;
using unit_kinds::fires_from_afar;
using unit_kinds::air_or_carrier;

using UnitId = UnitIdConstants;

// A unit that can still fire in support: strong enough and with action points left.
bool ready_to_fire(const Unit& unit) { return unit.strength > 4 && unit.action_points != 0; }

} // namespace

// The score is the defender's estimated loss less the attacker's, so a result above 0 favours the
// attack. At most one supporting shot at the attacker is counted, the first that applies of
// anti-air, interceptor and artillery, as each case returns at once. An attack of 6, support of 2
// and return fire of 3 score 6 - 2 - 3 = 1. The attacker's position must hold a unit; the
// defender's may be empty.
int32_t CombatCalculations::calcluate_defender_minus_attacker_attack_value(const MapPosition& attacker_position,
                                                                           const MapPosition& defender_position,
                                                                           bool enemy_contact, bool no_land_bonus)
{
    return guarded_engine("calcluate_defender_minus_attacker_attack_value", [&]() -> int32_t {
        const Unit* attacker = campaign->unit_map.item(attacker_position.x, attacker_position.y).get();
        if (!attacker) throw Failure("No unit stands on the attacker's position.");
        const Unit* defender = campaign->unit_map.item(defender_position.x, defender_position.y).get();
        const Tile& tile = tile_at(defender_position);
        // Anti-air can cover an empty tile too, so the tile's controller stands in for the missing
        // defender's.
        const int32_t defending_country = defender ? defender->control_id : tile.control_id;

        auto attack = [&] {
            return calculate_estimated_defender_losses(attacker_position, defender_position, enemy_contact,
                                                       no_land_bonus, false);
        };
        auto return_fire = [&] {
            return calculate_estimated_attacker_losses(attacker_position, defender_position, enemy_contact,
                                                       no_land_bonus);
        };
        // The attack less the supporting fire from `firing` (the attacker caught in the open) and return fire.
        auto with_support_from = [&](const MapPosition& firing) {
            // The supporting unit is the one attacking in this estimate, so the "defender" losses
            // it returns are the attacker's and are subtracted.
            return attack() -
                   calculate_estimated_defender_losses(firing, attacker_position, enemy_contact, no_land_bonus, true) -
                   return_fire();
        };

        if (air_or_carrier(attacker->id)) {
            const bool anti_air_in_range =
                enemy_anti_air_within_range_of_position(defender_position, defending_country, true, false);
            const bool anti_air_itself = defender && defender->id == UnitId::anti_air && ready_to_fire(*defender);
            if (anti_air_in_range || anti_air_itself) {
                // Anti-air elsewhere in range comes first. Without it the defender is itself the
                // anti-air unit, and its shot comes on top of the return fire.
                auto firing = anti_air_in_range ? enemy_anti_air_position_within_range_of_position(
                                                      defender_position, defending_country, true, false)
                                                : nullptr;
                return with_support_from(firing ? *firing : defender_position);
            }
        }
        // Null both for an empty tile and for a defender of another class, so the test of the
        // defender's own interception needs no further check.
        const auto* air_fleet = dynamic_cast<const AirFleet*>(defender);
        const bool interceptor_in_range =
            air_or_carrier(attacker->id) &&
            enemy_air_fleet_within_range_of_position(
                defender_position, {.within_spotting_range = true, .with_action_points = true, .intercept_mode = true});
        // Escort and ground mode rule the defending air fleet out, as do no supply, no action
        // points or a strength of 4 or less.
        const bool intercepts_itself =
            attacker->id == UnitId::strategic_bombers && air_fleet &&
            (air_fleet->mode == AirModeConstants::automatic || air_fleet->mode == AirModeConstants::intercept) &&
            air_fleet->supply > 0 && ready_to_fire(*air_fleet);
        if (interceptor_in_range || intercepts_itself) {
            auto firing = interceptor_in_range
                              ? enemy_air_fleet_position_within_range_of_position(
                                    defender_position,
                                    {.within_spotting_range = true, .with_action_points = true, .intercept_mode = true})
                              : nullptr;
            return with_support_from(firing ? *firing : defender_position);
        }
        const bool ground_attacker =
            one_of(attacker->id, {UnitId::corps, UnitId::army, UnitId::commando, UnitId::engineers, UnitId::paratroops,
                                  UnitId::anti_tank, UnitId::tank_group, UnitId::partisans});
        // The search is centred on the attacker's position, unlike the anti-air and interceptor
        // searches, which look around the defender's. It needs a defender, whose controller is
        // passed to the query.
        if (ground_attacker && defender &&
            enemy_artillery_within_range_of_position(attacker_position, defender->control_id, true, false)) {
            auto firing =
                enemy_artillery_position_within_range_of_position(attacker_position, defender->control_id, true, false);
            return with_support_from(firing ? *firing : defender_position);
        }
        return attack() - return_fire();
    });
}

// Scores two exchanges, the attack and then the defender's counter-attack with what is left. If
// attacker and defender lose 2 and 4, then 3 and 1, the result is (4 + 1) - (2 + 3) = 0. It is
// also 0, without any estimate, when nobody defends or the attacker is of one of the four listed
// types.
int32_t CombatCalculations::calcluate_return_fire_value(const MapPosition& attacker_position,
                                                        const MapPosition& defender_position, bool enemy_contact,
                                                        bool no_land_bonus)
{
    return guarded_engine("calcluate_return_fire_value", [&]() -> int32_t {
        Unit* attacker = campaign->unit_map.item(attacker_position.x, attacker_position.y).get();
        if (!attacker) throw Failure("No unit stands on the attacker's position.");
        Unit* defender = campaign->unit_map.item(defender_position.x, defender_position.y).get();
        if (!defender ||
            one_of(attacker->id, {UnitId::strategic_bombers, UnitId::battleship, UnitId::cruiser, UnitId::destroyer}))
            return 0;
        // The counter-attack is weighed on the strengths the first exchange leaves.
        const int32_t attacker_first =
            calculate_estimated_attacker_losses(attacker_position, defender_position, enemy_contact, no_land_bonus);
        const int32_t defender_first = calculate_estimated_defender_losses(attacker_position, defender_position,
                                                                           enemy_contact, no_land_bonus, false);
        // Both first losses have to be taken before this point, since the strengths set below are
        // meant for the next two estimates only. A loss greater than the strength leaves 0, not a
        // negative number.
        WhatIf what_if(*this);
        what_if.set_strength(*attacker, std::max(strength_less_loss(attacker->strength, attacker_first), 0));
        what_if.set_strength(*defender, std::max(strength_less_loss(defender->strength, defender_first), 0));
        // The positions are swapped: the old defender now attacks, so the losses of this
        // estimate's defender belong to the original attacker. The counter-attack is estimated
        // with both flags false, whatever the caller passed.
        const int32_t attacker_total = attacker_first + calculate_estimated_defender_losses(
                                                            defender_position, attacker_position, false, false, false);
        const int32_t defender_total =
            defender_first + calculate_estimated_attacker_losses(defender_position, attacker_position, false, false);
        return defender_total - attacker_total;
    });
}

// A river may be recorded on either cell of the pair, so both are asked. For units that fire from
// afar the answer is always false, and a carrier is tested on its own cell only.
bool CombatCalculations::is_attack_across_a_river(const MapPosition& attacker_position,
                                                  const MapPosition& defender_position, const Unit& attacker) const
{
    return guarded_engine("is_attack_across_a_river", [&] {
        const bool from_afar = fires_from_afar(attacker.id);
        auto river_side = [&](const MapPosition& river_cell, const MapPosition& other) {
            const Terrain* river = campaign->river_map.item(river_cell.x, river_cell.y).get();
            const int direction = direction_of_step(river_cell.x, river_cell.y, other.x, other.y);
            // A negative direction must be ruled out before the shift, which is undefined for
            // negative amounts. Direction 2 with an edge_id of 4 gives (4 >> 2) & 1 = 1, a river
            // on that side.
            return river && direction >= 0 && ((river->edge_id >> direction) & 1);
        };
        bool across = false;
        if (!from_afar && attacker.id != UnitId::carrier) across = river_side(defender_position, attacker_position);
        if (!from_afar) across = river_side(attacker_position, defender_position) || across;
        return across;
    });
}

// Equals the cells of a square of side 2r + 1 without its centre: range 2 gives 4 * 2 * 3 = 24,
// which is 5 * 5 - 1.
int32_t CombatCalculations::tile_strike_range_multiple(int32_t range) const
{
    // Worked out in 64 bits and held within 32: a campaign may give any strike range a 32-bit number holds.
    return guarded_engine("tile_strike_range_multiple", [&] {
        const int64_t r = range;
        // The cap is applied before the multiplication by 4, so the product cannot pass INT32_MAX;
        // from range 23170 on the answer stays at 2147483644.
        return int32_t(4 * std::min<int64_t>(r * (r + 1), INT32_MAX / 4));
    });
}

} // namespace qvk
