// The computer's weak fighting units and its special units get out of danger: which units go, where to, and
// what they give up, on small drawn maps of British land with the Allies to move.
#include <algorithm>

#include <gtest/gtest.h>

#include "ai/passes/protective_movement.h"
#include "ai/protective_fixture.h"
#include "model/engineers.h"
#include "rules/game.h"

namespace qvk::testing {
namespace protective_movement_test {

// York, a British city at (6, 2), is the safe town; the unit under test stands at (6, 7).
struct Retreat : ProtectiveMap {
    // York is placed while the map is being built, so it is already there when a test calls
    // start() and the rules object is made over the map.
    Retreat() { town(6, 2)->name = "York"; }
    // The assessment finds the tile threatened by land as many times over as given.
    void threaten(int x, int y, float land_threat, float land_defence = 1.0f)
    {
        // This needs start() to have run, since rules() dereferences the game that start()
        // creates. With the default defence of 1, the threat passed in is itself the ratio: 3.0
        // means three times the defence.
        rules().tactical_land_threat_map.put(land_threat, x, y);
        rules().tactical_land_defence_map.put(land_defence, x, y);
    }
};

// The first three cases move and the other five each change one thing that keeps the unit in
// place: the shelter under it, its strength or its kind. The threat is 3.0 throughout, so it never
// decides a case here.
TEST(ProtectiveMovementOfLandUnits, AWeakThreatenedUnitOnOpenGroundFallsBackTowardsTheNearestTown)
{
    struct Case {
        const char* name;
        int kind, strength;
        int resource; // -1: open ground
        float threat; // times the defence
        bool moves;
    } cases[] = {
        {"a corps of strength 3", U::corps, 3, -1, 3.0f, true},
        {"a tank group of strength 5", U::tank_group, 5, -1, 3.0f, true},
        {"a corps on a mine", U::corps, 3, R::mine, 3.0f, true},
        {"a corps in a village", U::corps, 3, R::village, 3.0f, false},
        {"a corps on a fortification", U::corps, 3, R::fortification, 3.0f, false},
        {"a corps of strength 8", U::corps, 8, -1, 3.0f, false},
        {"an HQ", U::hq, 3, -1, 3.0f, false},
        {"artillery", U::artillery, 3, -1, 3.0f, false},
    };
    for (const Case& c : cases) {
        Retreat map;
        // The resource lies under the unit itself, not beside it; York stays the town to fall back
        // to in all cases.
        if (c.resource >= 0) map.town(6, 7, c.resource);
        auto unit = map.unit(6, 7, c.kind);
        unit->strength = c.strength;
        map.start();
        map.threaten(6, 7, c.threat);
        animate_protective_movement_of_land_units(*map.game, map.window->pass_context, *map.window);
        // York is five rows away and the unit has 3 action points, so it cannot arrive this turn.
        // The test therefore asks only for a row above 7, while the working line names York as the
        // goal.
        EXPECT_EQ(map.row_of(unit) < 7, c.moves) << c.name;
        EXPECT_EQ(map.said("Protective(4): Unit -> York"), c.moves) << c.name;
    }
}

TEST(ProtectiveMovementOfLandUnits, EngineersThatActGiveUpTheirFortification)
{
    Retreat map;
    // The cast is unchecked: it relies on the fixture building an Engineers object for this kind.
    auto engineers = std::static_pointer_cast<Engineers>(map.unit(6, 7, U::engineers));
    engineers->strength = 2;
    engineers->fortification_start_date = std::make_shared<Date>(1939, 9, 1);
    // Only the unit's own points drop to 0; the reach that unit() wrote into the target data stays
    // 3.
    engineers->action_points = 0;
    map.start();
    map.threaten(6, 7, 3.0f);
    animate_protective_movement_of_land_units(*map.game, map.window->pass_context, *map.window);
    // Engineers without action points are left alone, at work.
    EXPECT_NE(engineers->fortification_start_date, nullptr);
    // The second run uses the same map and the same threat, so the action points are the only
    // difference that can cost the engineers their fortification.
    engineers->action_points = 3;
    animate_protective_movement_of_land_units(*map.game, map.window->pass_context, *map.window);
    EXPECT_EQ(engineers->fortification_start_date, nullptr);
    EXPECT_LT(map.row_of(engineers), 7);
}

TEST(ProtectiveMovementOfLandUnits, ALandThreatOfExactlyTwiceTheDefenceIsNoThreat)
{
    for (const float threat : {2.0f, 2.5f}) {
        Retreat map;
        auto corps = map.unit(6, 7, U::corps);
        corps->strength = 5;
        // Well supplied and paid for, it could be reinforced where it stands: only a threat moves it.
        corps->supply = 10;
        map.country(C::uk).mpp = 1000;
        map.start();
        map.threaten(6, 7, threat);
        // If no reinforcement were possible, the corps might leave for that reason, and the case
        // at 2.0 would say nothing about the threat.
        ASSERT_GT(map.rules().calculate_max_reinforcement_points(MapPosition(6, 7)), 0);
        animate_protective_movement_of_land_units(*map.game, map.window->pass_context, *map.window);
        EXPECT_EQ(map.row_of(corps) < 7, threat > 2.0f) << threat;
    }
}

// At strength 7 the HQ goes at 1.6 times its defence but stays at 1.5, a lower limit than the land
// units' two. At strength 8 it stays even at 3.0.
TEST(ProtectiveMovementOfSpecialUnits, AWeakHqUnderThreatGoesToTheNearestSafeTown)
{
    struct Case {
        int strength;
        float threat;
        bool moves;
    } cases[] = {{7, 1.6f, true}, {7, 1.5f, false}, {8, 3.0f, false}};
    for (const Case& c : cases) {
        Retreat map;
        auto hq = map.unit(6, 7, U::hq);
        hq->strength = c.strength;
        map.start();
        map.threaten(6, 7, c.threat);
        animate_protective_movement_of_special_units(*map.game, map.window->pass_context, *map.window);
        EXPECT_EQ(map.row_of(hq) < 7, c.moves) << c.strength << " " << c.threat;
        EXPECT_EQ(map.said("Protective(1): Unit -> York"), c.moves) << c.strength << " " << c.threat;
    }
}

TEST(ProtectiveMovementOfSpecialUnits, AircraftStayWithoutRebasingAndAGarrisonStaysAlways)
{
    {
        Retreat map;
        auto fleet = map.unit(6, 7, U::air_fleet);
        fleet->strength = 3;
        map.campaign->rebasing = false;
        map.start();
        map.threaten(6, 7, 3.0f);
        animate_protective_movement_of_special_units(*map.game, map.window->pass_context, *map.window);
        EXPECT_EQ(map.at(6, 7), fleet);
    }
    {
        Retreat map;
        auto hq = map.unit(6, 7, U::hq);
        hq->strength = 3;
        // plan() adds the garrison plan to the campaign's events, and serve() then ties the HQ's
        // tile to it. Strength 3 under threat 3.0 is otherwise weaker and more threatened than the
        // HQ that leaves in the test above.
        map.serve(6, 7, map.plan(P::garrison, C::uk, {{6, 7}}));
        map.start();
        map.threaten(6, 7, 3.0f);
        animate_protective_movement_of_special_units(*map.game, map.window->pass_context, *map.window);
        EXPECT_EQ(map.at(6, 7), hq);
    }
}

// No threat is written into the maps here; the danger is the German corps on the next tile.
TEST(ProtectiveMovementOfSpecialUnits, ArtilleryInContactStepsOutOfTheEnemysReach)
{
    Retreat map;
    map.control(6, 9, C::germany);
    auto artillery = map.unit(6, 7, U::artillery);
    map.unit(6, 8, U::corps, C::germany)->action_points = 1;
    map.start();
    animate_protective_movement_of_special_units(*map.game, map.window->pass_context, *map.window);
    EXPECT_LT(map.row_of(artillery), 7);
    // said() compares whole lines, so the empty end after the arrow matters: the goal shown has no
    // name, unlike a retreat to York.
    EXPECT_TRUE(map.said("Protective(2): Unit -> "));
    // row_of() gives only the row, so the column is taken to be still 6.
    const MapPosition now(6, map.row_of(artillery));
    EXPECT_FALSE(map.rules().enemy_units_within_range_of_position(1, now, U::corps, 1.0f, true, true));
}

} // namespace protective_movement_test
} // namespace qvk::testing
