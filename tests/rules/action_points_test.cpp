/*
 * Checks how the game works out units' action points, from allowance and supply through research,
 * special roles, the start of a turn and a change of weather. The tests put units on the fixture's
 * map, write the inputs straight into the unit or its country, run one of the game's calculate
 * functions and read action_points back. GoogleTest builds a new fixture for each test, but within
 * a test the state carries over from one step to the next.
 */
#include <gtest/gtest.h>

#include "model/engineers.h"
#include "model/paratroops.h"
#include "model/transport.h"
#include "rules/unit_values_fixture.h"
#include "support/country_ids.h"
#include "support/research_areas.h"
#include "support/unit_ids.h"

namespace qvk {
namespace action_points_test {

using testing::UnitValues;
using C = CountryIdConstants;
using U = UnitIdConstants;

TEST_F(UnitValues, ActionPointsByAllowanceAndSupply)
{
    // Supply 0 halves the allowance, rounding down: 6 gives 3 and 5 gives 2. An allowance of 1
    // stays at 1 there, where halving alone would give 0.
    struct Case {
        int ap;
        int supply;
        int expected;
    };
    const Case cases[] = {
        {6, 10, 6}, {6, 6, 6},  {6, 5, 5}, {6, 1, 5}, {6, 0, 3}, {5, 0, 2}, // full above 5, one less to 1
        {1, 0, 1},  {0, 10, 0}, {0, 3, 0}, {0, 0, 0},                       // no allowance: never below 0
        {2, -3, 1}, // an allowance of 2 or more never ends below 1
    };
    auto unit = place(C::uk, U::corps, 1, 1);
    for (const Case& c : cases) {
        unit->combat_target_info->ap = c.ap;
        unit->supply = c.supply;
        // No row expects 99, so a calculation that leaves the points untouched fails.
        unit->action_points = 99;
        game->calculate_unit_action_points(C::uk);
        EXPECT_EQ(unit->action_points, c.expected) << "ap " << c.ap << ", supply " << c.supply;
    }
}

TEST_F(UnitValues, AmphibiousTransportsGainTheirResearchCountrysAmphibiousWarfare)
{
    const int area = ResearchConstants::amphibious_warfare;
    // The UK's level 2 with an increment of 1 is worth 2 extra points; Canada's level 0 is worth
    // none.
    auto set_research = [&](int country_id, int level, int increment) {
        country(country_id).research->level_array.put(level, area);
        country(country_id).research->increment_array.put(increment, area);
    };
    set_research(C::uk, 2, 1);
    auto major = place(C::uk, U::amphibious_transport, 3, 0);
    major->combat_target_info->ap = 4;
    major->supply = 3;
    game->calculate_unit_action_points(C::uk);
    EXPECT_EQ(major->action_points, 5); // (4 + 2) - 1

    // A Canadian transport: Canada leads to the UK, its own research has no amphibious warfare.
    set_research(C::canada, 0, 1);
    country(C::canada).research->upgradeable_minors = true;
    auto minor = place(C::canada, U::amphibious_transport, 3, 2);
    minor->combat_target_info->ap = 4;
    minor->supply = 10;
    // At activation 100 the Canadian transport gets the UK's 2 on top of its 4; at 99 it is back
    // to the plain 4.
    country(C::canada).activation = 100;
    game->calculate_unit_action_points(C::uk);
    EXPECT_EQ(minor->action_points, 6);
    country(C::canada).activation = 99;
    game->calculate_unit_action_points(C::uk);
    EXPECT_EQ(minor->action_points, 4);
}

TEST_F(UnitValues, PreparedParatroopsAndFortifyingEngineersHaveFixedPoints)
{
    auto paratroops = place<Paratroops>(C::uk, U::paratroops, 2, 2);
    paratroops->prepared = true;
    paratroops->combat_target_info->opr = 7;
    // Supply 0 would halve an ordinary allowance, so the 7 expected below shows that prepared
    // paratroops get opr whole.
    paratroops->supply = 0;
    auto engineers = place<Engineers>(C::uk, U::engineers, 2, 1);
    engineers->fortification_start_date = std::make_shared<Date>(1940, 5, 10);
    game->calculate_unit_action_points(C::uk);
    EXPECT_EQ(paratroops->action_points, 7);
    EXPECT_EQ(engineers->action_points, 1);
    // A drop that allows no points still leaves the paratroops the one point of a unit whose type moves.
    paratroops->combat_target_info->opr = 0;
    game->calculate_unit_action_points(C::uk);
    EXPECT_EQ(paratroops->action_points, 1);

    // With both special states gone the general rule applies again: the paratroops, still at
    // supply 0, get half their allowance and the engineers all of it.
    paratroops->prepared = false;
    engineers->fortification_start_date = nullptr;
    game->calculate_unit_action_points(C::uk);
    EXPECT_EQ(paratroops->action_points, paratroops->combat_target_info->ap / 2);
    EXPECT_EQ(engineers->action_points, engineers->combat_target_info->ap);
}

TEST_F(UnitValues, TheStartOfATurnClearsTheMarksOfEveryUnitAndTheEndOfTheWarItsPoints)
{
    auto german = place<LandUnit>(C::germany, U::army, 5, 0);
    // The marks are set on German units while the Allied points are calculated, since clearing
    // them is not limited to the side to move.
    german->unloaded = true;
    german->action_points = 2;
    auto transport = place<Transport>(C::germany, U::transport, 4, 2);
    transport->moved = true;
    auto british = place(C::uk, U::corps, 1, 1);
    game->calculate_allied_action_points();
    EXPECT_FALSE(german->unloaded);
    EXPECT_FALSE(transport->moved);
    EXPECT_EQ(german->action_points, 2); // another controller's points stay

    // Once the game is over the same call sets the points to 0 on both sides.
    campaign->game_over = true;
    game->calculate_allied_action_points();
    EXPECT_EQ(german->action_points, 0);
    EXPECT_EQ(transport->action_points, 0);
    EXPECT_EQ(british->action_points, 0);
}

TEST_F(UnitValues, TheWeatherChangeRecomputesOnlyUnitsWithPointsLeftThatDidNotUnload)
{
    auto moving = place(C::uk, U::corps, 1, 1);
    moving->combat_target_info->ap = 6;
    // The points left decide whether the unit is recomputed but don't limit the result, which goes
    // from 2 up to the full 6.
    moving->action_points = 2;
    auto spent = place(C::uk, U::army, 1, 2);
    spent->action_points = 0;
    auto unloaded = place<LandUnit>(C::uk, U::tank_group, 2, 0);
    unloaded->unloaded = true;
    unloaded->action_points = 2;
    // Unloaded engineers are the exception: their 3 drops to 1, while the unloaded tank group
    // keeps its 2.
    auto unloaded_engineers = place<LandUnit>(C::uk, U::engineers, 2, 1);
    unloaded_engineers->unloaded = true;
    unloaded_engineers->action_points = 3;
    auto german = place(C::germany, U::army, 5, 0);
    german->action_points = 2;

    game->calculate_allied_action_points_after_weather_flag_change();
    EXPECT_EQ(moving->action_points, 6);
    EXPECT_EQ(spent->action_points, 0);
    EXPECT_EQ(unloaded->action_points, 2);
    EXPECT_TRUE(unloaded->unloaded);
    EXPECT_EQ(unloaded_engineers->action_points, 1);
    EXPECT_EQ(german->action_points, 2);
}

} // namespace action_points_test
} // namespace qvk
