// The computer's Garrison plans: the empty positions it fills, by which units and in which order, and the
// garrisons it hands over to corps, on small drawn maps of British land with the Allies to move.
#include <algorithm>

#include <gtest/gtest.h>

#include "ai/passes/protective_movement.h"
#include "ai/protective_fixture.h"
#include "rules/game.h"

namespace qvk::testing {
namespace garrison_protection_test {

// A British Garrison plan for Leeds, a city at (6, 5).
struct Garrison : ProtectiveMap {
    // The plan is made with its goal but no unit serves it yet; a test that needs a serving unit
    // calls serve() itself. The town's name is what the move lines print.
    Garrison()
    {
        town(6, 5)->name = "Leeds";
        garrison = plan(P::garrison, C::uk, {{6, 5}});
    }
    std::shared_ptr<PlanEvent> garrison;
    // Compares the plan object itself, so a different Garrison plan on the tile does not count.
    bool serves_garrison(int x, int y) { return campaign->plan_map.item(x, y) == garrison; }
    // Set up the map before calling this, since start() and the pass run back to back. A test that
    // must change something between the two calls them itself.
    void protect()
    {
        start();
        animate_protection_of_land_garrison_positions(*game, window->pass_context, *window);
    }
    void replace()
    {
        start();
        animate_replacement_of_garrisoned_positions(*game, window->pass_context, *window);
    }
};

TEST(ProtectionOfLandGarrisonPositions, AUnitThatCanWalkInTakesUpTheGarrison)
{
    Garrison map;
    auto corps = map.unit(6, 7, U::corps);
    map.protect();
    EXPECT_EQ(map.at(6, 5), corps);
    EXPECT_TRUE(map.serves_garrison(6, 5));
    EXPECT_EQ(map.garrison->size, 1);
    EXPECT_TRUE(map.said("Protect(1G): Unit -> Leeds"));
}

TEST(ProtectionOfLandGarrisonPositions, TheKindsAreTriedInOrderAndOnlyUnitsFitToServe)
{
    struct Case {
        const char* name;
        // A plan kind of -1 leaves the unit free; any kind from 0 up is made into a second plan
        // with its own goal at (9, 5), which the unit then serves.
        int kind, strength, country_id, plan_kind; // plan_kind -1: none
        bool comes;
    } cases[] = {
        {"a corps", U::corps, 10, C::uk, -1, true},
        {"a tank group", U::tank_group, 10, C::uk, -1, true},
        {"a corps of strength 5", U::corps, 5, C::uk, -1, true},
        {"a corps of strength 4", U::corps, 4, C::uk, -1, false},
        {"an HQ", U::hq, 10, C::uk, -1, false},
        {"an air fleet", U::air_fleet, 10, C::uk, -1, false},
        {"a corps of another country", U::corps, 10, C::usa, -1, false},
        {"a corps of an Offensive plan", U::corps, 10, C::uk, P::offensive, true},
        {"a corps of another Garrison plan", U::corps, 10, C::uk, P::garrison, false},
        {"a corps of an Amphibious plan", U::corps, 10, C::uk, P::amphibious, false},
    };
    for (const Case& c : cases) {
        Garrison map;
        auto unit = map.unit(6, 7, c.kind, c.country_id);
        // The strength rows bracket the limit: a corps of 5 still comes, one of 4 does not.
        unit->strength = c.strength;
        if (c.plan_kind >= 0) map.serve(6, 7, map.plan(c.plan_kind, C::uk, {{9, 5}}));
        map.protect();
        EXPECT_EQ(map.at(6, 5) == unit, c.comes) << c.name;
    }
    // A corps goes before an army that is readier, an army before anti-tank.
    Garrison map;
    // The anti-tank unit is placed first and stands in the lower column, so neither the order of
    // placing nor a scan by columns would favour the army.
    auto anti_tank = map.unit(5, 6, U::anti_tank);
    auto army = map.unit(7, 6, U::army);
    map.protect();
    EXPECT_EQ(map.at(6, 5), army);
    EXPECT_EQ(map.at(5, 6), anti_tank);
}

TEST(ProtectionOfLandGarrisonPositions, AUnitTooFarToWalkInComesNearerAndTheRailWaitsForTheNextTurn)
{
    Garrison map;
    map.allow_rail_moves();
    auto walker = map.unit(6, 1, U::corps);
    walker->strength = 10;
    map.control(6, 1, C::uk);
    auto by_rail = map.unit(1, 8, U::corps);
    by_rail->cost = 100;
    // Money is not what holds the rail back: the next test moves a corps of the same cost by rail
    // for 50.
    map.country(C::uk).mpp = 500;
    map.protect();
    // The walker got nearer but not in; the position is done with for this turn.
    EXPECT_EQ(map.at(6, 1), nullptr);
    EXPECT_EQ(map.at(6, 5), nullptr);
    EXPECT_EQ(map.at(1, 8), by_rail);
    EXPECT_TRUE(map.said("Protect(2G): Unit -> Leeds"));
    // Coming nearer is not joining: the plan's size counts no unit until one stands in the town.
    EXPECT_EQ(map.garrison->size, 0);
}

TEST(ProtectionOfLandGarrisonPositions, AUnitFarAwayComesByRailAndJoins)
{
    Garrison map;
    map.allow_rail_moves();
    auto corps = map.unit(1, 8, U::corps, C::uk, 1);
    corps->cost = 100;
    map.country(C::uk).mpp = 80;
    map.protect();
    EXPECT_EQ(map.at(6, 5), corps);
    EXPECT_TRUE(map.serves_garrison(6, 5));
    // The rail move takes 50 of the 80 points, half the corps's cost of 100, and leaves 30.
    EXPECT_EQ(map.country(C::uk).mpp, 30);
    EXPECT_TRUE(map.said("Protect(3G): Unit -> Leeds"));
}

TEST(ProtectionOfLandGarrisonPositions, WhereNoUnitCanComeACorpsIsBoughtForTheGarrison)
{
    // Both rounds have a capital, 500 points, and a limit and a cost for corps, and no unit on the
    // map that could come. Only the campaign's purchases switch differs, so it alone decides
    // whether a corps appears.
    for (const bool purchases : {true, false}) {
        Garrison map;
        map.campaign->purchases = purchases;
        map.town(2, 2, R::capital);
        map.country(C::uk).capitals_list.extend(std::make_shared<MapPosition>(2, 2));
        map.country(C::uk).mpp = 500;
        map.country(C::uk).unit_build_info->limit_array.put(5, U::corps);
        map.country(C::uk).unit_build_info->cost_array.put(100, U::corps);
        // Called here rather than through protect(), because the corps pictures are given after
        // the start and before the pass.
        map.start();
        map.give_corps_pictures();
        animate_protection_of_land_garrison_positions(*map.game, map.window->pass_context, *map.window);
        const std::shared_ptr<Unit> bought = map.at(6, 5);
        EXPECT_EQ(bought != nullptr, purchases) << purchases;
        EXPECT_EQ(map.serves_garrison(6, 5), purchases) << purchases;
        // Checks only that something was paid; without purchases the 500 points must not shrink.
        EXPECT_EQ(map.country(C::uk).mpp < 500, purchases) << purchases;
    }
}

TEST(ReplacementOfGarrisonedPositions, AnArmyHoldingAGarrisonTownHandsItToACorps)
{
    Garrison map;
    auto army = map.unit(6, 5, U::army);
    map.serve(6, 5, map.garrison);
    // Counts the army already serving the plan.
    map.garrison->size = 1;
    auto corps = map.unit(6, 7, U::corps);
    // The German corps gives the relieved army somewhere to go; the end of the test looks for it
    // in that direction.
    map.unit(6, 1, U::corps, C::germany);
    map.control(6, 1, C::germany);
    map.replace();
    EXPECT_EQ(map.at(6, 5), corps);
    EXPECT_TRUE(map.serves_garrison(6, 5));
    EXPECT_EQ(map.at(6, 7), nullptr);
    EXPECT_NE(army, map.at(6, 5));
    EXPECT_TRUE(map.said("Protect(R1a): Unit -> Leeds"));
    // The army went towards the German corps.
    bool army_nearer = false;
    // The army's exact tile is left open: any of the nine in columns 5 to 7 and rows 2 to 4 lies
    // between Leeds in row 5 and the German corps in row 1.
    for (int y = 2; y < 5; ++y)
        army_nearer = army_nearer || map.at(6, y) == army || map.at(5, y) == army || map.at(7, y) == army;
    EXPECT_TRUE(army_nearer);
}

TEST(ReplacementOfGarrisonedPositions, ACorpsGarrisonAndAThreatenedTownAreLeftAsTheyAre)
{
    // In the first round the holder is a corps already, so there is nothing to hand over; in the
    // second it is an army, as in the test above, but its town is listed as threatened.
    for (const bool threatened_town : {false, true}) {
        Garrison map;
        auto holder = map.unit(6, 5, threatened_town ? U::army : U::corps);
        map.serve(6, 5, map.garrison);
        auto corps = map.unit(6, 7, U::corps);
        map.unit(6, 1, U::corps, C::germany);
        map.control(6, 1, C::germany);
        map.start();
        // The list belongs to the game, so the town is entered after start() and before the pass
        // that reads it.
        if (threatened_town) map.game->sorted_threatened_city_by_land_list.extend(MapPosition(6, 5));
        animate_replacement_of_garrisoned_positions(*map.game, map.window->pass_context, *map.window);
        EXPECT_EQ(map.at(6, 5), holder) << threatened_town;
        EXPECT_EQ(map.at(6, 7), corps) << threatened_town;
    }
}

} // namespace garrison_protection_test
} // namespace qvk::testing
