/*
 * Checks the losses, scores, dive chances and side effects of an attack against numbers worked out
 * by hand. CombatMap builds a small campaign with one attacker and one defender; a test changes
 * that campaign, obtains a game from map.game() and asks it for estimates or lets it resolve the
 * attack. Resolving writes its results back to the units and towns of the campaign, so estimates,
 * scores and starting strengths have to be taken first. Where chance plays a part, a test copies
 * the game's random sequence beforehand and replays the expected draws on the copy. Tables of
 * cases build a new CombatMap per row, so no change leaks from one row to the next. The later
 * tables feed in values at the ends of 32 bits to check that sums are held in range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <tuple>

#include "model/fortification.h"
#include "rules/supply_map_fixture.h"
#include "support/country_ids.h"
#include "support/research_areas.h"
#include "support/rounding.h"
#include "support/target_types.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk::testing {
namespace combat_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// A British attacker on (2, 2) and a German defender on (4, 2), its eastern neighbour, on a plain map with
// readiness 7.5 on both sides, no experience, soft targets with soft attack 12 and soft defence 8; every
// combat_list value 0 and no terrain bonus unless a case sets them.
struct CombatMap {
    // The map has to be declared before the two units: members are initialised in order of
    // declaration, and soldier() already places its unit on this map.
    SupplyMap map{std::vector<std::string>(5, std::string(11, 'L'))};
    std::shared_ptr<Unit> attacker = soldier(2, 2, U::corps, C::uk);
    std::shared_ptr<Unit> defender = soldier(4, 2, U::corps, C::germany);

    // Runs after the units have been placed. The list is emptied and refilled so that it has
    // exactly 18 items, numbered from 1, whatever the fixture put there; set_combat_value then
    // replaces items by number. The terrain entries are reset in place, so the list keeps its
    // length and its pointers.
    CombatMap()
    {
        map.campaign->combat_list.wipe_out();
        for (int i = 1; i <= 18; ++i) map.campaign->combat_list.extend(0.0f);
        for (auto& entry : map.campaign->terrain_defence_list) *entry = TerrainStruct();
    }

    // Readiness follows from strength and morale: (10 / 2 + 10) / 2 = 7.5, which scales attack and
    // defence by 0.75 in the tables below. The last argument of map.unit is the supply, here 5.
    std::shared_ptr<Unit> soldier(int x, int y, int type, int country_id)
    {
        auto unit = map.unit(x, y, type, country_id, 5);
        unit->strength = 10;
        unit->morale = 10.0f;
        unit->experience = 0.0f;
        // A reference, so the assignments below change the unit's own values. The reset comes
        // first, because it would otherwise wipe out sa, sd and srk again.
        CombatTargetStruct& values = *unit->combat_target_info;
        values = CombatTargetStruct();
        values.sa = 12.0f;
        values.sd = 8.0f;
        // Experience gains are divided by this number, so 1 leaves them whole; a later test sets 2
        // and gets half.
        values.srk = 1;
        return unit;
    }
    // British artillery on (2, 2) fires at the defender moved to (6, 2), two steps beyond its strike range 0.
    void gun_two_steps_beyond_its_range(int accuracy_loss)
    {
        // The member is replaced too, so that later reads of attacker mean the gun and not the
        // corps that stood here before.
        attacker = soldier(2, 2, U::artillery, C::uk);
        map.country(C::uk).research->artillery_accuracy_loss = accuracy_loss;
        // The old cell is cleared so that the defender stands on one cell only; the test loop also
        // looks at whether (4, 2) is empty to find the target.
        map.campaign->unit_map.put(nullptr, 4, 2);
        map.campaign->unit_map.put(defender, 6, 2);
    }
    void set_combat_value(int item, float value) { map.campaign->combat_list.put_i_th(value, item); }
    // A German town of the strength in the defender's place.
    void city(int strength)
    {
        // The defender has to leave first, since target_strength() prefers a unit on the cell to
        // the town beneath it.
        map.campaign->unit_map.put(nullptr, 4, 2);
        map.control(4, 2, C::germany);
        map.city(4, 2, strength);
    }
    // The strength of the unit on the defender's cell, or of the town there.
    int target_strength() const
    {
        if (const auto& unit = map.campaign->unit_map.item(4, 2)) return unit->strength;
        return map.campaign->resource_map.item(4, 2)->resource_strength();
    }
    // Entrenchment belongs to LandUnit, not to Unit. The cast to a reference throws std::bad_cast
    // for another kind of unit, where a cast to a pointer would give null.
    LandUnit& land(const std::shared_ptr<Unit>& unit) { return dynamic_cast<LandUnit&>(*unit); }
};

// GoogleTest makes a new object for each test, so each starts from an unchanged CombatMap.
// Protected inheritance lets the test bodies, which are derived classes, use map, attacker and
// defender by name.
class Combat : public ::testing::Test, protected CombatMap {};

// The defender's expected loss: attack term (0 / 3 + 12) × 0.75 = 9 against defence 0.75.
struct EstimateCase {
    const char* name;
    // Applied to a new CombatMap before the game is obtained; an empty function leaves the plain
    // ground case.
    std::function<void(CombatMap&)> set_up;
    int expected;
};

// Bonuses are added or taken before rounding: entrenchment 4 gives 9 - 3 = 6, and experience 3
// counts as 3 / 3 = 1 point, so 9 - 0.75 = 8.25 becomes 8. Halving for a river or frost drops the
// fraction instead, 9 / 2 giving 4, while the artillery's 4.5 is rounded to 5. Accuracy loss
// counts per step beyond the range: 2 × 25 % of 9 is 4.5, and 2 × 50 % leaves nothing.
const EstimateCase defender_cases[] = {
    {"plain ground", [](CombatMap&) {}, 9},
    {"entrenchment 4 takes 4 × 0.75", [](CombatMap& c) { c.land(c.defender).entrenchment = 4; }, 6},
    {"defender experience 3 takes 1 × 0.75", [](CombatMap& c) { c.defender->experience = 3.0f; }, 8},
    {"attacker experience 3 adds 1 × 0.75", [](CombatMap& c) { c.attacker->experience = 3.0f; }, 10},
    {"a forest's bonus 2 takes 1.5; 7.5 rounds to 8",
     [](CombatMap& c) { c.map.forest(4, 2, 2), c.map.campaign->terrain_defence_list.i_th(3)->sdb = 2; }, 8},
    {"without supply the forest gives nothing",
     [](CombatMap& c) {
         // The same forest and bonus as in the case before, so supply 0 alone accounts for the
         // change from 8 back to 9.
         c.map.forest(4, 2, 2), c.map.campaign->terrain_defence_list.i_th(3)->sdb = 2;
         c.defender->supply = 0;
     },
     9},
    {"a river on the defender's side facing the attacker halves",
     [](CombatMap& c) { c.map.campaign->river_map.put(fixtures::feature(0, 1 << 6, 1), 4, 2); }, 4},
    {"rivers on both facing sides halve twice",
     [](CombatMap& c) {
         // Each bit stands for one side of the cell, and facing sides are four bits apart: bit 6
         // of the defender's cell looks west to the attacker, bit 2 of the attacker's cell looks
         // east to the defender. Two halvings take 9 to 4 and then to 2.
         c.map.campaign->river_map.put(fixtures::feature(0, 1 << 6, 1), 4, 2);
         c.map.campaign->river_map.put(fixtures::feature(0, 1 << 2, 1), 2, 2);
     },
     2},
    {"a river on another side does nothing",
     [](CombatMap& c) { c.map.campaign->river_map.put(fixtures::feature(0, 1 << 2, 1), 4, 2); }, 9},
    {"frozen ground halves",
     [](CombatMap& c) {
         auto zone = std::make_shared<Weather>();
         zone->primary = GroundState::frozen;
         c.map.campaign->weather_zone_list.extend(zone);
         // The weather map holds the number of a zone, counted from 1. After extend, count() is
         // the number of the zone just added; read before it, it would miss that zone.
         c.map.campaign->weather_map.put(c.map.campaign->weather_zone_list.count(), 4, 2);
         c.map.weather = true;
     },
     4},
    {"a defender that land attacks cannot harm", [](CombatMap& c) { c.defender->combat_target_info->spld = 100; }, 0},
    {"a target class outside 0 to 6 has nothing to attack",
     [](CombatMap& c) { c.defender->combat_target_info->tt = 7; }, 0},
    {"artillery two steps beyond its range with accuracy loss 25: 9 - 4.5 rounds to 5",
     [](CombatMap& c) { c.gun_two_steps_beyond_its_range(25); }, 5},
    {"with research of accuracy loss 50 nothing is left", [](CombatMap& c) { c.gun_two_steps_beyond_its_range(50); },
     0},
};

TEST(DefenderLossEstimate, RiversEntrenchmentSupplyExperienceAndResearchInOneTable)
{
    for (const EstimateCase& c : defender_cases) {
        // Made inside the loop because the cases replace units, rivers and research, which would
        // otherwise add up from row to row.
        CombatMap combat;
        c.set_up(combat);
        // The artillery cases moved the defender two cells east.
        const MapPosition target = combat.map.campaign->unit_map.item(4, 2) ? MapPosition(4, 2) : MapPosition(6, 2);
        EXPECT_EQ(combat.map.game()->calculate_estimated_defender_losses(MapPosition(2, 2), target, false, true, false),
                  c.expected)
            << c.name;
    }
}

TEST_F(Combat, TheDefenderEstimateLeavesItsValuesForThePanels)
{
    map.forest(4, 2, 2);
    map.campaign->terrain_defence_list.i_th(3)->sdb = 2;
    // The game works on the campaign itself and not on a copy, which is why the unit and the town
    // changed further down show in the next estimate of the same game.
    auto game = map.game();
    game->calculate_estimated_defender_losses(MapPosition(2, 2), MapPosition(4, 2), false, true, false);
    // The plain soft attack of 12, before readiness brings it down to 9.
    EXPECT_EQ(game->attacker_type_value, "12");
    EXPECT_EQ(game->defender_bonus_value, "(+2)");
    map.campaign->unit_map.put(nullptr, 4, 2);
    map.city(4, 2, 5);
    // The terrain entry still has its bonus of 2, but the target is now a town. The second
    // estimate has to overwrite the text of the first, or the panel would go on showing "(+2)".
    game->calculate_estimated_defender_losses(MapPosition(2, 2), MapPosition(4, 2), false, true, false);
    EXPECT_EQ(game->defender_bonus_value, "");
}

// The attacker's expected loss: (0 / 3 + 8) × 0.75 = 6 of return fire.
const EstimateCase attacker_cases[] = {
    {"plain ground", [](CombatMap&) {}, 6},
    {"attacker experience 3 takes 0.75: 5.25 rounds to 5", [](CombatMap& c) { c.attacker->experience = 3.0f; }, 5},
    {"a defender with no defence against the class fires nothing",
     [](CombatMap& c) { c.defender->combat_target_info->sd = 0; }, 0},
    {"certain suppression of land targets", [](CombatMap& c) { c.attacker->combat_target_info->spla = 100; }, 0},
    {"storms at sea over the target halve",
     [](CombatMap& c) {
         // The zone goes on the target's cell, not on the attacker's; 6 / 2 = 3.
         auto zone = std::make_shared<Weather>();
         zone->sea = SeaState::storms;
         c.map.campaign->weather_zone_list.extend(zone);
         c.map.campaign->weather_map.put(c.map.campaign->weather_zone_list.count(), 4, 2);
         c.map.weather = true;
     },
     3},
    {"a defender's readiness 5 × defence 0.5 is 2.5 and rounds to 3",
     [](CombatMap& c) {
         c.defender->morale = 0.0f;                  // readiness (10 / 2 + 0) / 2 = 2.5
         // Both values are changed to land on an exact half: the usual defence of 8 would give 8 ×
         // 0.25 = 2 and show nothing about rounding.
         c.defender->combat_target_info->sd = 10.0f; // 10 × 0.25 = 2.5
     },
     3},
};

TEST(AttackerLossEstimate, WorkedExamples)
{
    for (const EstimateCase& c : attacker_cases) {
        CombatMap combat;
        c.set_up(combat);
        EXPECT_EQ(
            combat.map.game()->calculate_estimated_attacker_losses(MapPosition(2, 2), MapPosition(4, 2), false, true),
            c.expected)
            << c.name;
    }
    // Halves go away from zero on both sides. Rounding to the even neighbour would give 2 and -2
    // and would upset the tables, which contain 7.5 and 2.5.
    EXPECT_EQ(rounded(2.5f), 3);
    EXPECT_EQ(rounded(-2.5f), -3);
}

TEST_F(Combat, TheComputerWeighsItsBonusAndItsReduction)
{
    // Item 17 is a percentage that counts when the third argument is true. Both calls below run on
    // this same campaign, so that argument alone makes the difference between 5 and 6.
    set_combat_value(17, 20.0f);
    // Readiness × 1.2 changes nothing without experience; 6 less 20 % is 4.8, rounded 5.
    EXPECT_EQ(map.game()->calculate_estimated_attacker_losses(MapPosition(2, 2), MapPosition(4, 2), true, true), 5);
    // Not for a person's estimate.
    EXPECT_EQ(map.game()->calculate_estimated_attacker_losses(MapPosition(2, 2), MapPosition(4, 2), false, true), 6);
}

TEST_F(Combat, AnEstimateWithoutAnAttackerOrATargetFails)
{
    // Cell (3, 3) has neither a unit nor a town. The estimates throw instead of returning 0,
    // because 0 is a valid result, as the tables above show.
    auto game = map.game();
    EXPECT_THROW(game->calculate_estimated_attacker_losses(MapPosition(3, 3), MapPosition(4, 2), false, false),
                 Failure);
    EXPECT_THROW(game->calculate_estimated_defender_losses(MapPosition(2, 2), MapPosition(3, 3), false, false, false),
                 Failure);
}

// Without spread and without suppression chances the combat takes exactly the estimates.
TEST_F(Combat, TheResolutionTakesTheEstimatesWhenNothingIsLeftToChance)
{
    auto game = map.game();
    // Both estimates are taken before the attack is resolved, since they depend on the strengths
    // that resolving lowers. Here they are 6 and 9, which leaves 4 and 1.
    const int attacker_loss =
        game->calculate_estimated_attacker_losses(MapPosition(2, 2), MapPosition(4, 2), false, true);
    const int defender_loss =
        game->calculate_estimated_defender_losses(MapPosition(2, 2), MapPosition(4, 2), false, true, false);
    game->calculate_and_update_actual_combat_losses_and_values(MapPosition(2, 2), MapPosition(4, 2), false, true,
                                                               false);
    EXPECT_EQ(attacker->strength, 10 - attacker_loss);
    EXPECT_EQ(defender->strength, 10 - defender_loss);
    EXPECT_FALSE(game->attacker_suppression);
    EXPECT_FALSE(game->defender_suppression);
}

// A campaign may give a unit experience and combat values as large as 32 bits hold: the attack's sums stay
// within 32 bits, the outmatched side loses everything and the other nothing, and the computer's scores of
// the attack lean its way.
TEST(ExtremeCombatValues, AnAttackWithOrAgainstAUnitAtThe32BitCeilingIsSound)
{
    constexpr int32_t any_loss = INT32_MAX / 4 + 1; // estimates are held within this, far above any strength
    // Leaves tt alone, so the target class, and with it the attack value that applies, is the same
    // as in the plain case.
    auto at_ceiling = [](Unit& unit) {
        CombatTargetStruct& v = *unit.combat_target_info;
        // A float has 24 bits of precision, so float(INT32_MAX) is 2147483648, one more than an
        // int32_t holds. Converting it back without holding it in range first is undefined
        // behaviour, which makes it a sharper input than a merely large number.
        for (float* value : {&v.sa, &v.ta, &v.aa, &v.ba, &v.na, &v.ca, &v.ua, &v.ra, &v.sd, &v.td, &v.ad, &v.bd, &v.nd,
                             &v.cd, &v.ud, &unit.experience})
            *value = float(INT32_MAX);
        v.sl = v.sn = v.sr = v.srk = INT32_MAX;
    };
    // The last row shows that a defender who is destroyed still returns fire: both sides end at 0.
    const struct {
        const char* name;
        bool attacker_at_ceiling, defender_at_ceiling;
        int attacker_left, defender_left;
    } cases[] = {
        {"the attacker at the ceiling", true, false, 10, 0},
        {"the defender at the ceiling", false, true, 0, 10},
        {"both at the ceiling", true, true, 0, 0},
    };
    for (const auto& c : cases) {
        CombatMap combat;
        if (c.attacker_at_ceiling) at_ceiling(*combat.attacker);
        if (c.defender_at_ceiling) at_ceiling(*combat.defender);
        auto game = combat.map.game();
        const MapPosition from(2, 2), to(4, 2);
        const int attacker_loss = game->calculate_estimated_attacker_losses(from, to, false, true);
        const int defender_loss = game->calculate_estimated_defender_losses(from, to, false, true, false);
        EXPECT_GE(attacker_loss, 0) << c.name;
        EXPECT_LE(attacker_loss, any_loss) << c.name;
        EXPECT_GE(defender_loss, 0) << c.name;
        EXPECT_LE(defender_loss, any_loss) << c.name;
        // The scores are read before the attack is resolved, while both units still have strength
        // 10.
        const int score = game->calcluate_defender_minus_attacker_attack_value(from, to, false, true);
        const int counter = game->calcluate_return_fire_value(from, to, false, true);
        auto sign = [](int value) { return (value > 0) - (value < 0); };
        // Positive when the attacker comes out ahead: 10 - 0 gives 1, 0 - 10 gives -1. With both
        // sides at the ceiling it is 0, so both scores have to be exactly 0 and not just small.
        const int lean = sign(c.attacker_left - c.defender_left);
        EXPECT_EQ(sign(score), lean) << c.name << " " << score;
        EXPECT_EQ(sign(counter), lean) << c.name << " " << counter;
        game->calculate_and_update_actual_combat_losses_and_values(from, to, false, true, false);
        EXPECT_EQ(combat.attacker->strength, c.attacker_left) << c.name;
        EXPECT_EQ(combat.defender->strength, c.defender_left) << c.name;
    }
}

// A saved game may hold any 32-bit number or real in a unit, a town, an HQ or the combat rules. An attack under
// each extreme is worked out without overflow: each side keeps between nothing and what it had, entrenchment
// and supply stay within 32 bits, and the computer's scores stay within the sums of their estimates (each
// estimate at most a quarter of what 32 bits hold).
TEST(ExtremeStoredValues, AnAttackKeepsEachSideBetweenNothingAndWhatItHad)
{
    constexpr int32_t ceiling = INT32_MAX / 4; // of a loss estimate or spread, far above any strength
    // Kept in 64 bits, as are the scores compared with it, so that the test's own arithmetic
    // cannot overflow. Three times this is 1610612736, which still fits in 32 bits.
    constexpr int64_t most_loss = ceiling + 1; // a transport's estimate adds its one point
    const struct {
        const char* name;
        std::function<void(CombatMap&)> set_up;
        std::optional<int> attacker_left, target_left; // none: a spread draws it
        // The default does nothing, so a row may leave the check out; rows that look at
        // entrenchment or supply supply their own.
        std::function<void(CombatMap&)> check = [](CombatMap&) {};
    } cases[] = {
        {"a town of the greatest strength", [](CombatMap& c) { c.city(INT32_MAX); }, 10, INT32_MAX},
        {"a town of the lowest strength falls", [](CombatMap& c) { c.city(INT32_MIN); }, 10, 0},
        {"an attacker of the lowest strength", [](CombatMap& c) { c.attacker->strength = INT32_MIN; }, 0, 10},
        {"a defender of the lowest strength", [](CombatMap& c) { c.defender->strength = INT32_MIN; }, 10, 0},
        {"spreads of the lowest value",
         [](CombatMap& c) {
             // -2147483648 fits in 32 bits but its opposite does not, so a spread that runs from
             // -n to n must not simply negate it. The result depends on the draws, hence only the
             // bounds are checked for this row.
             c.set_combat_value(13, -float(INT32_MAX));
             c.set_combat_value(14, -float(INT32_MAX));
         },
         std::nullopt, std::nullopt},
        {"spreads that are not numbers",
         [](CombatMap& c) {
             // A NaN fails every ordered comparison, so it can slip through a limit written with <
             // or >, and converting it to an integer is undefined. The expected 4 and 1 are the
             // results without a spread: 10 - 6 and 10 - 9.
             c.set_combat_value(13, std::nanf(""));
             c.set_combat_value(14, std::nanf(""));
         },
         4, 1},
        {"an attack that takes the lowest entrenchment away",
         [](CombatMap& c) { c.attacker->combat_target_info->de = INT32_MIN; }, 4, 1,
         [](CombatMap& c) { EXPECT_EQ(c.land(c.defender).entrenchment, INT32_MAX); }},
        {"the lowest entrenchment of the strongest defender",
         [](CombatMap& c) {
             // The loss is held at the ceiling, so 2147483647 - 536870911 = 1610612736 points
             // remain. Taking 1 from the lowest entrenchment would pass the end of 32 bits; the
             // check expects 0 instead.
             c.defender->strength = INT32_MAX;
             c.land(c.defender).entrenchment = INT32_MIN;
             c.attacker->combat_target_info->de = 1;
         },
         0, INT32_MAX - ceiling, [](CombatMap& c) { EXPECT_EQ(c.land(c.defender).entrenchment, 0); }},
        {"an HQ of the greatest rating leads the attacker",
         [](CombatMap& c) {
             auto hq = c.map.hq(0, 0);
             hq->strength = 10;
             hq->hq_rating = INT32_MAX;
             // The HQ leads by the position in its list, which is the attacker's cell. Its rating
             // raises the attack, leaving the defender 0 where it would keep 1, but does not
             // reduce the return fire: the attacker still ends with 4.
             hq->attached_unit_list.extend(fixtures::position(2, 2));
         },
         4, 0},
        {"ships of the greatest supply spend none of it",
         [](CombatMap& c) {
             // Both members are replaced because the loop below reads the strengths through them.
             // Items 15 and 16 are 0 here, so the supply has to come back unchanged, even though
             // INT32_MAX cannot pass through a float and return as the same number.
             c.attacker = c.map.unit(2, 2, U::cruiser, C::uk, INT32_MAX);
             c.defender = c.map.unit(4, 2, U::cruiser, C::germany, INT32_MAX);
             for (const auto& ship : {c.attacker, c.defender}) {
                 ship->strength = 10;
                 ship->combat_target_info->tt = TargetTypeConstants::naval;
             }
         },
         10, 10,
         [](CombatMap& c) {
             EXPECT_EQ(c.attacker->supply, INT32_MAX);
             EXPECT_EQ(c.defender->supply, INT32_MAX);
         }},
    };
    for (const auto& c : cases) {
        CombatMap combat;
        c.set_up(combat);
        auto game = combat.map.game();
        const MapPosition from(2, 2), to(4, 2);
        // Read after set_up and before the attack, as resolving it overwrites the strengths.
        const int64_t attacker_had = combat.attacker->strength;
        const int64_t target_had = combat.target_strength();
        const int64_t score = game->calcluate_defender_minus_attacker_attack_value(from, to, false, true);
        const int64_t counter = game->calcluate_return_fire_value(from, to, false, true);
        EXPECT_LE(std::abs(score), 3 * most_loss) << c.name;
        EXPECT_LE(std::abs(counter), 2 * most_loss) << c.name;
        game->calculate_and_update_actual_combat_losses_and_values(from, to, false, true, false);
        for (const auto& [side, had, left, expected] :
             {std::tuple{"attacker", attacker_had, int64_t(combat.attacker->strength), c.attacker_left},
              std::tuple{"target", target_had, int64_t(combat.target_strength()), c.target_left}}) {
            EXPECT_GE(left, 0) << c.name << ": " << side;
            // A side that starts below 0 has had nothing to keep, so together with the line above
            // it must end at exactly 0.
            EXPECT_LE(left, std::max<int64_t>(had, 0)) << c.name << ": " << side;
            if (expected) {
                EXPECT_EQ(left, *expected) << c.name << ": " << side;
            }
        }
        c.check(combat);
    }
}

// The chance of a dive sums research values and levels that a saved game may give any 32-bit value.
TEST(ExtremeStoredValues, ADiveChanceOfResearchAtTheEndsOf32BitsIsCertainOrNone)
{
    // The chance is the initial value plus level × increment of the submarine's side, less level ×
    // increment of the hunter's. In 32 bits the first row would wrap from 4294967294 to -2 and
    // turn certainty into none. The largest sum, (2^31 - 1) × (2^32 - 1) in the third row, stays
    // just below 2^63, so 64 bits are enough.
    const struct {
        int initial_dive, own_increment, hunter_increment;
        bool dives;
    } cases[] = {
        {INT32_MAX, 1, 0, true},
        {INT32_MIN, -1, 0, false},
        {0, INT32_MAX, INT32_MIN, true},
        {0, INT32_MIN, INT32_MAX, false},
    };
    for (const auto& c : cases) {
        CombatMap combat;
        auto sub = combat.map.unit(6, 2, U::sub, C::germany);
        sub->level_1 = INT32_MAX;
        combat.map.country(C::germany).research->initial_dive = c.initial_dive;
        combat.map.country(C::germany).research->increment_array.put(c.own_increment, ResearchConstants::advanced_subs);
        auto destroyer = combat.map.unit(8, 2, U::destroyer, C::uk);
        destroyer->level_2 = INT32_MAX;
        combat.map.country(C::uk).research->increment_array.put(c.hunter_increment, ResearchConstants::advanced_subs);
        auto game = combat.map.game();
        int dives = 0;
        // Twenty tries tell a certain result from a mere chance: even odds would give the same
        // answer twenty times about once in a million.
        for (int i = 0; i < 20; ++i) dives += game->submarine_dives_from_attack(*destroyer, *sub);
        EXPECT_EQ(dives, c.dives ? 20 : 0) << c.initial_dive << " " << c.own_increment;
    }
}

// The spread and the suppression rolls come from the game's one sequence, in the order of the rule.
TEST_F(Combat, TheSpreadAndTheRollsFollowTheGamesSequence)
{
    set_combat_value(13, 2.7f); // the attacker's loss moves by -2 to 2
    set_combat_value(14, 3.0f);
    attacker->combat_target_info->spla = 40;
    defender->combat_target_info->spld = 30;
    auto game = map.game();
    for (int round = 0; round < 20; ++round) {
        // The round before lowered both strengths, and the estimates depend on them.
        attacker->strength = defender->strength = 10;
        // A copy, so draws from it do not advance the game's own sequence. It is taken before the
        // estimates, which therefore must not draw at all, or the two sequences would part.
        RandomSequence expected = game->rnd;
        const int attacker_estimate =
            game->calculate_estimated_attacker_losses(MapPosition(2, 2), MapPosition(4, 2), false, true);
        const int defender_estimate =
            game->calculate_estimated_defender_losses(MapPosition(2, 2), MapPosition(4, 2), false, true, false);
        int attacker_loss = std::max(attacker_estimate + integer_from_draw(-2, 2, expected.next_real()), 0);
        bool attacker_suppressed = false;
        // The && skips the draw when the loss is already 0. Drawing regardless would shift each
        // later number and give the defender the wrong spread.
        if (attacker_loss != 0 && integer_from_draw(1, 100, expected.next_real()) <= 40)
            attacker_loss = 0, attacker_suppressed = true;
        // The defender's draws come after both of the attacker's; swapping the sides would hand
        // each the other's numbers. The strengths are held at 0 below because a spread can exceed
        // what is left: an estimate of 9 plus 3 is 12.
        int defender_loss = std::max(defender_estimate + integer_from_draw(-3, 3, expected.next_real()), 0);
        bool defender_suppressed = false;
        if (defender_loss != 0 && integer_from_draw(1, 100, expected.next_real()) <= 30)
            defender_loss = 0, defender_suppressed = true;

        game->calculate_and_update_actual_combat_losses_and_values(MapPosition(2, 2), MapPosition(4, 2), false, true,
                                                                   false);
        EXPECT_EQ(attacker->strength, std::max(10 - attacker_loss, 0)) << round;
        EXPECT_EQ(defender->strength, std::max(10 - defender_loss, 0)) << round;
        EXPECT_EQ(game->attacker_suppression, attacker_suppressed) << round;
        EXPECT_EQ(game->defender_suppression, defender_suppressed) << round;
        EXPECT_EQ(game->rnd.next_real(), expected.next_real()) << round; // no draw more, none less
    }
}

TEST_F(Combat, ASurvivingLandDefenderLosesMoraleAndEntrenchmentAndBothGainExperience)
{
    attacker->combat_target_info->dm = 10;
    attacker->combat_target_info->de = 1;
    // Two strikes halve the gains: 1.0 / 2 = 0.5 for the attacker and 0.5 / 2 = 0.25 for the
    // defender.
    attacker->combat_target_info->srk = 2;
    // The entrenchment also lets the defender survive with more: 9 - 3 × 0.75 = 6.75, rounded to
    // 7, leaves 3 points.
    land(defender).entrenchment = 3;
    set_combat_value(1, 1.0f); // attacker gain when both survive, per strike
    set_combat_value(3, 0.5f); // defender gain, per attacker strike
    // Item 12 is the ceiling on experience. Left at 0 by CombatMap, it would hold both gains at 0.
    set_combat_value(12, 10.0f);
    auto game = map.game();
    game->calculate_and_update_actual_combat_losses_and_values(MapPosition(2, 2), MapPosition(4, 2), false, true,
                                                               false);
    ASSERT_GT(defender->strength, 0);
    // 10 - attacker strength × (10 × 10 / 100) / 10
    EXPECT_FLOAT_EQ(defender->morale, 10.0f - float(attacker->strength) * 1.0f / 10.0f);
    EXPECT_EQ(land(defender).entrenchment, 2);
    EXPECT_FLOAT_EQ(attacker->experience, 0.5f);
    EXPECT_FLOAT_EQ(defender->experience, 0.25f);
}

TEST_F(Combat, ADestroyedDefenderGivesTheKillGainAndNothingToItself)
{
    // Far less than the loss to expect, so the defender is destroyed.
    defender->strength = 2;
    set_combat_value(2, 1.5f);
    set_combat_value(12, 1.0f); // the ceiling
    // Would lower the morale of a survivor; that it stays at 10 below shows the step is left out
    // for a destroyed unit.
    attacker->combat_target_info->dm = 10;
    auto game = map.game();
    game->calculate_and_update_actual_combat_losses_and_values(MapPosition(2, 2), MapPosition(4, 2), false, true,
                                                               false);
    EXPECT_EQ(defender->strength, 0);
    EXPECT_FLOAT_EQ(defender->morale, 10.0f);
    EXPECT_FLOAT_EQ(defender->experience, 0.0f);
    EXPECT_FLOAT_EQ(attacker->experience, 1.0f); // 1.5 held at the ceiling
}

TEST_F(Combat, ShipsSpendSupplyOnlyWhenTheyHaveEnough)
{
    // The last argument is the supply, 3 for the attacker and 9 for the target. Item 15 is the
    // attacker's cost and item 16 the target's. A ship that cannot pay keeps what it has and is
    // not taken down to 0.
    auto cruiser = map.unit(6, 1, U::cruiser, C::uk, 3);
    auto target = map.unit(8, 1, U::cruiser, C::germany, 9);
    for (auto& unit : {cruiser, target}) {
        unit->strength = 10;
        unit->combat_target_info->na = 1.0f;
        unit->combat_target_info->nd = 1.0f;
        unit->combat_target_info->tt = TargetTypeConstants::naval;
    }
    set_combat_value(15, 5.0f);
    set_combat_value(16, 2.5f);
    map.game()->calculate_and_update_actual_combat_losses_and_values(MapPosition(6, 1), MapPosition(8, 1), false, true,
                                                                     false);
    EXPECT_EQ(cruiser->supply, 3); // 3 - 5 would be below 0
    EXPECT_EQ(target->supply, 7);  // 9 - 2.5 = 6.5, rounded away from 0
}

TEST_F(Combat, AnAttackedSubmarineDivesWithTheChanceOfItsResearchLessTheHuntersResearch)
{
    auto sub = map.unit(6, 2, U::sub, C::germany);
    Research& german = *map.country(C::germany).research;
    german.initial_dive = 20;
    german.increment_array.put(10, ResearchConstants::advanced_subs);
    sub->level_1 = 2;
    auto destroyer = map.unit(8, 2, U::destroyer, C::uk);
    destroyer->level_2 = 3;
    map.country(C::uk).research->increment_array.put(10, ResearchConstants::advanced_subs);
    auto bombers = map.unit(8, 1, U::tactical_bombers, C::uk);
    // The same level as the destroyer's, so the kind of hunter alone decides. Against bombers the
    // chance is 20 + 2 × 10 = 40, with nothing taken off; against the destroyer it is 40 - 3 × 10
    // = 10.
    bombers->level_2 = 3;

    auto game = map.game();
    for (const auto& [hunter, chance] : {std::pair{bombers, 40}, std::pair{destroyer, 10}}) {
        int dives = 0, expected_dives = 0;
        for (int i = 0; i < 400; ++i) {
            // Copied before each attack, so the expected answer uses the very draw that the game
            // is about to take.
            RandomSequence expected = game->rnd;
            expected_dives += boolean_from_draw(chance, expected.next_real());
            dives += game->submarine_dives_from_attack(*hunter, *sub);
        }
        EXPECT_EQ(dives, expected_dives) << chance;
        // Guards against a wrong chance used on both sides: 400 tries at 40 % should give about
        // 160 dives and at 10 % about 40. The margin of 40 is about four standard deviations or
        // more.
        EXPECT_NEAR(dives, 4 * chance, 40) << chance;
    }
}

TEST_F(Combat, RiverAttacksAndStrikeRangeMultiples)
{
    auto game = map.game();
    // The unit is passed apart from the two positions and does not stand on either of them; the
    // calls below vary only the cells, the rivers and finally the kind of unit.
    const Unit& corps = *attacker;
    // Attacker (6, 3) below the defender (6, 2): the defender's bit 4 (down), the attacker's bit 0 (up).
    map.campaign->river_map.put(fixtures::feature(0, 1 << 4, 1), 6, 2);
    EXPECT_TRUE(game->is_attack_across_a_river(MapPosition(6, 3), MapPosition(6, 2), corps));
    // The defender's river is removed so that the next check rests on the attacker's side alone:
    // one river on either facing side is enough.
    map.campaign->river_map.put(nullptr, 6, 2);
    map.campaign->river_map.put(fixtures::feature(0, 1 << 0, 1), 6, 3);
    EXPECT_TRUE(game->is_attack_across_a_river(MapPosition(6, 3), MapPosition(6, 2), corps));
    // This river lies on the attacker's far side, away from the defender, so it does not count.
    map.campaign->river_map.put(fixtures::feature(0, 1 << 4, 1), 6, 3);
    EXPECT_FALSE(game->is_attack_across_a_river(MapPosition(6, 3), MapPosition(6, 2), corps));
    // Attacker (3, 3) in an odd column, defender (4, 3): lower left of the defender (bit 5), upper right of
    // the attacker (bit 1).
    map.campaign->river_map.put(fixtures::feature(0, 1 << 5, 1), 4, 3);
    EXPECT_TRUE(game->is_attack_across_a_river(MapPosition(3, 3), MapPosition(4, 3), corps));
    map.campaign->river_map.put(nullptr, 4, 3);
    map.campaign->river_map.put(fixtures::feature(0, 1 << 1, 1), 3, 3);
    EXPECT_TRUE(game->is_attack_across_a_river(MapPosition(3, 3), MapPosition(4, 3), corps));
    EXPECT_FALSE(game->is_attack_across_a_river(MapPosition(3, 3), MapPosition(5, 3), corps)); // not neighbours
    // The river that made the corps' attack count as a crossing is still in place; for artillery
    // the answer is no.
    auto gun = map.unit(0, 0, U::artillery, C::uk);
    EXPECT_FALSE(game->is_attack_across_a_river(MapPosition(3, 3), MapPosition(4, 3), *gun));
    // Within range n lie (2n + 1)² - 1 cells, the square without its centre: 9 - 1, 25 - 1 and 49
    // - 1.
    EXPECT_EQ(game->tile_strike_range_multiple(1), 8);
    EXPECT_EQ(game->tile_strike_range_multiple(2), 24);
    EXPECT_EQ(game->tile_strike_range_multiple(3), 48);
    // The cells within the longest strike ranges are counted up to what 32 bits hold.
    EXPECT_EQ(game->tile_strike_range_multiple(INT32_MAX), game->tile_strike_range_multiple(1 << 16));
    // Range 23000 still fits, with 46001² - 1 = 2116092000 cells. For 65536 the count is
    // 17180131328, which would wrap to 262144 in 32 bits and fail this comparison.
    EXPECT_GT(game->tile_strike_range_multiple(1 << 16), game->tile_strike_range_multiple(23000));
}

} // namespace combat_test
} // namespace qvk::testing
