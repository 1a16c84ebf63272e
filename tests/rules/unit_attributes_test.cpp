/*
 * Checks how a unit's morale, strikes, entrenchment and readiness are worked out from its own
 * state and from the campaign's tables. Each test places units on the fixture's map, sets the
 * inputs that matter, calls the game's calculation and compares the unit or the returned value
 * with figures worked by hand. Some calculations return a value and others write into the units,
 * so the tests read the result in different places. The framework builds a new fixture for each
 * test, so changes to the terrain table or the campaign do not carry over.
 */
#include <gtest/gtest.h>

#include "model/fortification.h"
#include "rules/unit_values_fixture.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/terrain_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace unit_attributes_test {

using testing::UnitValues;
using C = CountryIdConstants;
using U = UnitIdConstants;

// Up to morale 10 the result is three quarters of the morale plus a pull towards strength, scaled
// by supply / 10 and by morale / 10. With no supply the pull is gone, so morale 10 falls to 7.5.
TEST_F(UnitValues, MoraleFollowsStrengthAndSupply)
{
    struct Case {
        float morale;
        int strength;
        int supply;
        float expected;
    };
    const Case cases[] = {
        {5.0f, 10, 10, 6.875f}, // 3.75 + (10 - 3.75) x 1 x 0.5
        {10.0f, 10, 10, 10.0f},
        {10.0f, 10, 0, 7.5f},
        {12.0f, 10, 10, 11.25f}, // above 10 the pull is three quarters: 9 + 0.75 x 2.5 x 1.2
        {5.0f, 13, 10, 6.875f},  // strength counts up to 10
        {5.0f, 4, 5, 3.75f + (4 - 3.75f) * 0.5f * 0.5f},
        {0.4f, 10, 10, 0.75f + 9.25f * 0.1f}, // raised to 1 first
    };
    auto unit = place(C::uk, U::corps, 1, 1);
    // All three inputs are set anew for each case, because the call itself can change the unit's
    // morale.
    for (const Case& c : cases) {
        unit->morale = c.morale;
        unit->strength = c.strength;
        unit->supply = c.supply;
        EXPECT_FLOAT_EQ(game->calculate_individual_unit_morale(*unit), c.expected)
            << "morale " << c.morale << ", strength " << c.strength << ", supply " << c.supply;
    }
}

// The unit is left at 1, not at the 1.675 worked out from it: the call writes back the floor but
// only returns the new morale.
TEST_F(UnitValues, MoraleBelowOneIsRaisedInTheUnitEvenWhenTheValueIsDiscarded)
{
    auto unit = place(C::uk, U::corps, 1, 1);
    unit->morale = 0.4f;
    (void)game->calculate_individual_unit_morale(*unit);
    EXPECT_FLOAT_EQ(unit->morale, 1.0f);
}

// Unlike the calculation for one unit, this pass stores its result, the same 6.875 that morale 5
// gives at strength 10 and supply 10.
TEST_F(UnitValues, MoraleOfAllUnitsTreatsBothSides)
{
    auto british = place(C::uk, U::corps, 1, 1);
    auto german = place(C::germany, U::army, 4, 0);
    british->morale = german->morale = 5.0f;
    game->calculate_unit_morale();
    EXPECT_FLOAT_EQ(british->morale, 6.875f);
    EXPECT_FLOAT_EQ(german->morale, 6.875f);
}

TEST_F(UnitValues, InitialMoraleIsTheSupplyOrTheCampaignsInitialMorale)
{
    campaign->morale->initial_morale = 70;
    auto supplied = place(C::uk, U::corps, 1, 1);
    auto cut_off = place(C::germany, U::army, 4, 0);
    supplied->supply = 8;
    cut_off->supply = 0;
    // A unit in supply takes its supply as morale, 8 here; at supply 0 it takes a tenth of the
    // campaign's figure, 70 / 10 = 7.
    game->calculate_initial_unit_morale();
    EXPECT_FLOAT_EQ(supplied->morale, 8.0f);
    EXPECT_FLOAT_EQ(cut_off->morale, 7.0f);
}

TEST_F(UnitValues, StrikesComeFromTheUnitsRecordAndEndWithTheWar)
{
    auto unit = place(C::uk, U::air_fleet, 0, 2);
    unit->combat_target_info->srk = 2;
    // Cleared first, so the 2 can only come from the unit's record.
    unit->strikes = 0;
    game->calculate_unit_strikes();
    EXPECT_EQ(unit->strikes, 2);
    campaign->game_over = true;
    game->calculate_unit_strikes();
    EXPECT_EQ(unit->strikes, 0);
}

// (1, 1) holds a river only on its river map; the terrain map decides the limit there.
TEST_F(UnitValues, EntrenchmentRisesOneStepUpToTheTilesLimit)
{
    // Zeroed so that only the entries set below can let a unit dig in.
    for (auto& entry : campaign->terrain_defence_list) entry->me = 0;
    campaign->terrain_defence_list.i_th(1)->me = 2;                                 // open ground
    campaign->terrain_defence_list.i_th(TerrainIdConstants::forest + 2)->me = 3;    // the forest on (2, 0)
    campaign->terrain_defence_list.i_th(ResourceIdConstants::capital + 12)->me = 4; // London on (0, 0)
    auto open = place<LandUnit>(C::uk, U::corps, 1, 1);
    auto forest = place<LandUnit>(C::uk, U::corps, 2, 0);
    auto capital = place<LandUnit>(C::uk, U::corps, 0, 0);
    // Five passes are one more than the highest limit, 4, so a unit that climbed past its limit
    // would show.
    for (int turn = 1; turn <= 5; ++turn) game->calculate_unit_entrenchment(C::uk);
    EXPECT_EQ(open->entrenchment, 2);
    EXPECT_EQ(forest->entrenchment, 3);
    EXPECT_EQ(capital->entrenchment, 4);
}

// Half of 5 is rounded down, so the first pass goes from 0 to 2. Later passes add one each until
// 5, where the fifth leaves it.
TEST_F(UnitValues, AFortificationTakesEntrenchmentToHalfItsLimitAtOnce)
{
    campaign->terrain_defence_list.i_th(ResourceIdConstants::fortification + 12)->me = 5;
    auto unit = place<LandUnit>(C::germany, U::army, 4, 1); // the West Wall
    unit->entrenchment = 0;
    int seen[5];
    for (int& e : seen) {
        game->calculate_unit_entrenchment(C::germany);
        e = unit->entrenchment;
    }
    EXPECT_EQ(seen[0], 2);
    EXPECT_EQ(seen[1], 3);
    EXPECT_EQ(seen[2], 4);
    EXPECT_EQ(seen[3], 5);
    EXPECT_EQ(seen[4], 5);
}

TEST_F(UnitValues, EntrenchmentSkipsSpentUnitsAndOtherControllers)
{
    campaign->terrain_defence_list.i_th(1)->me = 3;
    auto spent = place<LandUnit>(C::uk, U::corps, 1, 1);
    spent->action_points = 0;
    auto other = place<LandUnit>(C::germany, U::army, 5, 0);
    // Both start at 1, below the limit of 3, so a spent unit that stays at 1 was passed over, not
    // full.
    spent->entrenchment = other->entrenchment = 1;
    game->calculate_allied_entrenchment();
    EXPECT_EQ(spent->entrenchment, 1);
    EXPECT_EQ(other->entrenchment, 1);
    game->calculate_axis_entrenchment();
    EXPECT_EQ(other->entrenchment, 2);
    EXPECT_EQ(spent->entrenchment, 1);
}

TEST_F(UnitValues, ReadinessByUnitClass)
{
    // An HQ of rating 5, strength 10 and experience 0.5 on (0, 1) leads the unit on (1, 0).
    auto hq = place<Hq>(C::uk, U::hq, 0, 1);
    hq->hq_rating = 5;
    hq->experience = 0.5f;
    // The HQ lists cells, not units, so whichever unit a case puts on (1, 0) is led by it.
    hq->attached_unit_list.extend(fixtures::position(1, 0));
    struct Case {
        int type;
        int strength;
        int x, y;
        float expected;
    };
    // Morale is 6 throughout and is averaged with a part drawn from strength. Ships count strength
    // whole, transports half of it. A corps averages strength with its HQ's rating, 0 without one,
    // and a led corps also adds the HQ's experience.
    const Case cases[] = {
        {U::amphibious_transport, 12, 2, 3, 5.5f}, // (6 + 5) / 2
        {U::transport, 8, 2, 3, 5.0f},             // (4 + 6) / 2
        {U::destroyer, 8, 2, 3, 7.0f},             // (6 + 8) / 2
        {U::sub, 13, 2, 3, 9.5f},                  // full strength beyond 10 counts
        {U::corps, 10, 1, 0, 7.0f},                // ((5 + 10) / 2 + 6 + 0.5) / 2
        {U::corps, 10, 2, 1, 5.5f},                // not attached: ((0 + 10) / 2 + 6) / 2
    };
    for (const Case& c : cases) {
        auto unit = fixtures::unit(country(C::uk), c.type, "Reader");
        unit->strength = c.strength;
        unit->morale = 6.0f;
        campaign->unit_map.put(unit, c.x, c.y);
        EXPECT_FLOAT_EQ(game->calculate_unit_readiness(*unit, MapPosition(c.x, c.y)), c.expected) << "type " << c.type;
        // The cell is emptied so that the next case starts without this unit.
        campaign->unit_map.put(nullptr, c.x, c.y);
    }
    hq->morale = 6.0f;
    // The HQ uses its own rating, but its experience of 0.5 is not added: (7.5 + 6) / 2.
    EXPECT_FLOAT_EQ(game->calculate_unit_readiness(*hq, MapPosition(0, 1)), 6.75f); // ((5 + 10) x 0.5 + 6) / 2
}

} // namespace unit_attributes_test
} // namespace qvk
