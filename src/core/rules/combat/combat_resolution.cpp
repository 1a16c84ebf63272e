// One attack resolved with the game's random sequence, and the dive of an attacked submarine.
#include <algorithm>
#include <climits>
#include <cmath>

#include "model/land_unit.h"
#include "model/unit_kinds.h"
#include "rules/combat/combat_calculations.h"
#include "support/failure.h"
#include "support/research_areas.h"
#include "support/rounding.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using unit_kinds::one_of;
using unit_kinds::fires_from_afar;
using unit_kinds::air_or_carrier;

using UnitId = UnitIdConstants;
using Surface = TypeIdConstants;

// combat_list items of the resolution.
namespace item {
// Positions in the campaign's combat_list, read through combat_value, so they must follow the
// order of that list. Items 17 and 18 of the same list are read by the loss estimates.
constexpr int32_t attacker_gain = 1, attacker_kill_gain = 2, defender_gain = 3, defender_gain_from_afar = 4,
                  strategic_gain = 6, other_attacker_gain = 7, winner_hq_gain = 8, loser_hq_gain = 9,
                  attacker_hq_gain = 10, defender_hq_gain = 11, experience_ceiling = 12, attacker_spread = 13,
                  defender_spread = 14, naval_attacker_supply = 15, naval_defender_supply = 16;
}

// Rolls lie between 1 and 100, so a chance of 100 cannot fail and a chance of 0 cannot succeed.
constexpr int32_t certain = 100;

} // namespace

// The chance is the submarine country's initial_dive plus its advanced_subs increment times the
// submarine's level_1. With 20, 10 and level 2 that is 40; a destroyer at level_2 1 whose country
// has the increment 10 lowers it to 30.
bool CombatCalculations::submarine_dives_from_attack(const Unit& attacker, const Unit& submarine)
{
    return guarded_engine("submarine_dives_from_attack", [&] {
        const Research* own = country(submarine.country_id).research.get();
        if (!own) throw Failure("The submarine's country has no research.");
        // In double precision, which holds every sum of 32-bit research values and levels a saved game may hold.
        double chance =
            own->initial_dive + double(own->increment_array.item(ResearchConstants::advanced_subs)) * submarine.level_1;
        // Just these four ship kinds lower the chance, so the research of the attacker's country
        // is required for them alone.
        if (one_of(attacker.id, {UnitId::battleship, UnitId::cruiser, UnitId::destroyer, UnitId::carrier})) {
            const Research* hunter = country(attacker.country_id).research.get();
            if (!hunter) throw Failure("The attacker's country has no research.");
            chance -= double(hunter->increment_array.item(ResearchConstants::advanced_subs)) * attacker.level_2;
        }
        // The clamp comes before the conversion because a double outside the range of int32_t has
        // no defined conversion. A chance driven below 0 counts as 0, and a fraction is cut off.
        return random_boolean(int32_t(std::clamp(chance, 0.0, double(INT32_MAX))));
    });
}

// Works in a fixed order: attacker's loss, defender's loss, strengths, morale and entrenchment,
// HQs, supply, experience. Both losses are settled before a strength changes, so neither estimate
// sees the other side's loss. The draws share one random sequence, so moving, adding or dropping
// one changes the results of those after it.
void CombatCalculations::calculate_and_update_actual_combat_losses_and_values(const MapPosition& attacker_position,
                                                                              const MapPosition& defender_position,
                                                                              bool enemy_contact, bool no_land_bonus,
                                                                              bool exposed_defender)
{
    guarded_engine("calculate_and_update_actual_combat_losses_and_values", [&] {
        // Cleared first, so that the flags tell of this combat and not of the one before.
        attacker_suppression = false;
        defender_suppression = false;
        Unit* attacker = campaign->unit_map.item(attacker_position.x, attacker_position.y).get();
        if (!attacker) throw Failure("No unit stands on the attacker's position.");
        // Either the unit or the resource may be null, but not both: the estimates raise a Failure
        // then. Below, a null defender therefore means that the resource is the target.
        Unit* defender = campaign->unit_map.item(defender_position.x, defender_position.y).get();
        Resource* resource = campaign->resource_map.item(defender_position.x, defender_position.y).get();
        const Tile& tile = tile_at(defender_position);
        if (!attacker->combat_target_info) throw Failure("The attacker has no combat values.");
        const CombatTargetStruct& values = *attacker->combat_target_info;
        auto roll = [&] { return random_integer(1, 100); };
        // Draws a whole number around 0: a listed 2.7 is floored to 2 and gives -2 to 2. Holding
        // the value within loss_ceiling keeps the sum of estimate and spread within 32 bits.
        auto spread = [&](int32_t item) {
            const int32_t v = int32_t(std::floor(held_within(combat_value(item), loss_ceiling)));
            return random_integer(-v, v);
        };

        // The attacker's loss: the estimate, spread, and perhaps suppressed.
        int32_t attacker_loss =
            calculate_estimated_attacker_losses(attacker_position, defender_position, enemy_contact, no_land_bonus) +
            spread(item::attacker_spread);
        // Without return fire the estimate is 0, but the spread could still have added a loss, so
        // the value is tested again here.
        if (attacker_loss < 0 || return_fire_value(*attacker, defender, resource, tile) == 0.0f) attacker_loss = 0;
        if (attacker_loss != 0) {
            const bool naval_exempt = one_of(attacker->id, {UnitId::battleship, UnitId::cruiser, UnitId::destroyer});
            // One way for the attacker's loss to be cancelled: when it applies, the chance in
            // percent, and whether the attacker is barred from profiting by it.
            struct Case {
                bool applies;
                int32_t chance;
                bool exempt;
            };
            // Two rows can apply at once. A land unit on a land resource meets the first and the
            // third, so with spla 50 a first roll of 60 fails and a second of 30 still cancels the
            // loss.
            const Case cases[] = {
                {defender && defender->type_id == Surface::land, values.spla, false},
                {defender && defender->type_id == Surface::water, values.spna, false},
                {resource && tile.type_id == Surface::land, values.spla, naval_exempt},
                {resource && tile.type_id == Surface::water, values.spna, false},
            };
            for (const Case& c : cases) {
                // The order of the tests matters: a row that does not apply draws nothing, while
                // an exempt one draws its number and is then passed over.
                if (!c.applies || roll() > c.chance || c.exempt) continue;
                attacker_loss = 0;
                bool sure = false;
                // The flag reports luck, so it stays false when some applicable row was certain,
                // even if another row hit first. A ship at a land resource with spna 40 and spla
                // 100 may be hit by the 40, yet the loss was bound to be cancelled.
                for (const Case& again : cases)
                    sure = sure || (again.applies && again.chance == certain && !again.exempt);
                attacker_suppression = !sure;
                break;
            }
        }

        // The defender's loss.
        int32_t defender_loss = calculate_estimated_defender_losses(attacker_position, defender_position, enemy_contact,
                                                                    no_land_bonus, exposed_defender) +
                                spread(item::defender_spread);
        // An estimate of 1 with a spread of -3 gives -2, which counts as no loss and skips the
        // suppression roll.
        defender_loss = std::max(defender_loss, 0);
        if (defender_loss != 0 && defender && defender->combat_target_info) {
            const CombatTargetStruct& own = *defender->combat_target_info;
            // Attackers that are neither land nor water get -1, which skips the roll altogether; a
            // chance of 0 still draws a number.
            const int32_t chance = attacker->type_id == Surface::land    ? own.spld
                                   : attacker->type_id == Surface::water ? own.spnd
                                                                         : -1;
            if (chance >= 0 && roll() <= chance) {
                defender_loss = 0;
                defender_suppression = chance != certain;
            }
        }

        // Strengths; a surviving land defender loses morale and entrenchment to the attack.
        attacker->set_strength(std::max(strength_less_loss(attacker->strength, attacker_loss), 0));
        // May be negative here; the branches below store 0 instead. The resource is read just when
        // no unit defends.
        const int32_t defender_left =
            strength_less_loss(defender ? defender->strength : resource->resource_strength(), defender_loss);
        // A unit on a resource takes the whole loss, and the resource keeps its strength.
        if (!defender) {
            resource->set_resource_strength(std::max(defender_left, 0));
        } else if (defender_left <= 0) {
            defender->set_strength(0);
        } else {
            defender->set_strength(defender_left);
            auto* land = dynamic_cast<LandUnit*>(defender);
            if (land && has_unit(attacker_position)) {
                if (values.dm != 0) {
                    // The attacker's strength is the one left after its own loss. With strength
                    // 10, dm 5 and morale 80 the defender drops by 10 × 4 / 10 to 76; with
                    // strength 5 it drops to 78.
                    const float morale =
                        land->morale - float(attacker->strength) * (float(values.dm) * land->morale / 100.0f) / 10.0f;
                    // The attack can lower morale but not raise it, whatever the sign of dm.
                    if (morale < land->morale) land->set_morale(morale);
                }
                // Subtracted in 64 bits and stopped at 0: entrenchment 1 less a de of 2 leaves 0.
                land->set_entrenchment(
                    int32_t(std::clamp<int64_t>(int64_t(land->entrenchment) - values.de, 0, INT32_MAX)));
            }
        }

        // The HQs learn from the outcome.
        if (attacker_loss < defender_loss) {
            // The outcome is judged by the losses and not by the strengths left. Equal losses, 0
            // to 0 included, go to the other branch and its gains.
            update_parent_hq_experience_after_unit_combat(attacker_position, attacker->country_id,
                                                          combat_value(item::winner_hq_gain));
            if (defender)
                update_parent_hq_experience_after_unit_combat(defender_position, defender->country_id,
                                                              combat_value(item::loser_hq_gain));
        } else {
            if (defender)
                update_parent_hq_experience_after_unit_combat(defender_position, defender->country_id,
                                                              combat_value(item::defender_hq_gain));
            update_parent_hq_experience_after_unit_combat(attacker_position, attacker->country_id,
                                                          combat_value(item::attacker_hq_gain));
        }
        // The links of a destroyed unit are cleared after the HQ gains above, so its loss still
        // counts there.
        if (destroyed(*attacker))
            clear_hq_attached_unit_list_of_old_unit_position(attacker_position, attacker->country_id);
        if (defender && destroyed(*defender))
            clear_hq_attached_unit_list_of_old_unit_position(defender_position, defender->country_id);

        // Ships spend supply in a fight; too little to spend stays.
        const float attacker_cost = combat_value(item::naval_attacker_supply);
        // Depends on the attacker being a ship, not on its target. Supply 3 at a cost of 1 becomes
        // 2; supply 0 stays 0 rather than going negative.
        if (!destroyed(*attacker) && attacker->type_id == Surface::water &&
            float(attacker->supply) - attacker_cost >= 0.0f)
            attacker->set_supply(rounded(held_within(float(attacker->supply) - attacker_cost, INT32_MAX)));
        const float defender_cost = combat_value(item::naval_defender_supply);
        if (defender && defender->type_id == Surface::water && float(defender->supply) - defender_cost >= 0.0f)
            defender->set_supply(rounded(held_within(float(defender->supply) - defender_cost, INT32_MAX)));

        // Experience, up to the ceiling; gains spread over the attacker's strikes.
        const float ceiling = combat_value(item::experience_ceiling);
        const int32_t strikes = values.srk;
        // A unit with two strikes earns half the gain for each. Zero strikes leaves the gain whole
        // and avoids a division by zero.
        auto per_strike = [&](int32_t n) { return strikes != 0 ? combat_value(n) / float(strikes) : combat_value(n); };
        // A unit already above the ceiling is brought down to it by its next gain.
        auto gain = [&](Unit& unit, float amount) {
            const float raised = unit.experience + amount;
            unit.set_experience(raised < ceiling ? raised : ceiling);
        };
        // Land attackers count whatever they attack, ships just against ships; other attackers do
        // not count.
        const bool fights_its_like =
            attacker->type_id == Surface::land ||
            (attacker->type_id == Surface::water && defender && defender->type_id == Surface::water);
        if (!destroyed(*attacker)) {
            // The kill gain is given whole, while the other gains are divided by the strikes.
            if (defender && destroyed(*defender))
                gain(*attacker,
                     fights_its_like ? combat_value(item::attacker_kill_gain) : per_strike(item::other_attacker_gain));
            else if (defender)
                gain(*attacker, per_strike(fights_its_like ? item::attacker_gain : item::other_attacker_gain));
            else
                gain(*attacker, per_strike(item::strategic_gain));
        }
        if (defender && !destroyed(*defender)) {
            const bool from_afar =
                fires_from_afar(attacker->id) ||
                one_of(attacker->id, {UnitId::battleship, UnitId::cruiser, UnitId::destroyer, UnitId::carrier});
            // The defender's gain is divided by the attacker's strikes, since it may be struck
            // that many times.
            gain(*defender, per_strike(from_afar ? item::defender_gain_from_afar : item::defender_gain));
        }
    });
}

} // namespace qvk
