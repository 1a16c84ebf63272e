// The computer's defence of its empty towns: which towns it defends and which units may leave their tiles
// for one, on small drawn maps of British land with the Allies to move.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "ai/passes/protective_choices.h"
#include "ai/passes/protective_movement.h"
#include "ai/protective_fixture.h"
#include "model/engineers.h"

namespace qvk::testing {
namespace protection_of_cities_test {

// The town stands at (6, 5). A German corps at (6, 2), three rows off, reaches it and one at (6,
// 1) does not. Artillery and an air fleet stand even closer, at (6, 3), and still do not count as
// a threat, while an army there does.
TEST(CityProtectionTargets, AnEmptyOwnTownThatTheEnemyCouldReachIsDefended)
{
    struct Case {
        const char* name;
        int kind;
        std::function<void(ProtectiveMap&)> set_up;
        // The answers for the two values of the method's last argument: false for the sweep over
        // towns in general, true for the one over capitals, in which a village or a plain city is
        // left out.
        bool city_sweep, capital_sweep;
    };
    const auto enemy_corps = [](ProtectiveMap& m) { m.unit(6, 2, U::corps, C::germany); };
    const Case cases[] = {
        {"a village", R::village, enemy_corps, true, false},
        {"a city", R::city, enemy_corps, true, false},
        {"a capital", R::capital, enemy_corps, true, true},
        {"a fortress", R::fortress, enemy_corps, false, false},
        {"a fortification", R::fortification, enemy_corps, false, false},
        {"a port", R::port, enemy_corps, false, false},
        {"a mine", R::mine, enemy_corps, false, false},
        {"out of the enemy's reach", R::city, [](ProtectiveMap& m) { m.unit(6, 1, U::corps, C::germany); }, false,
         false},
        {"only enemy artillery near", R::city, [](ProtectiveMap& m) { m.unit(6, 3, U::artillery, C::germany); }, false,
         false},
        {"only an enemy air fleet near", R::city, [](ProtectiveMap& m) { m.unit(6, 3, U::air_fleet, C::germany); },
         false, false},
        {"an enemy army near", R::city, [](ProtectiveMap& m) { m.unit(6, 3, U::army, C::germany); }, true, false},
        {"an enemy not at war", R::city,
         [](ProtectiveMap& m) {
             m.unit(6, 2, U::corps, C::germany);
             m.country(C::germany).activation = 90;
         },
         false, false},
        {"an own air fleet stands there", R::city,
         [](ProtectiveMap& m) {
             m.unit(6, 2, U::corps, C::germany);
             // The air fleet makes the tile occupied, so the town no longer counts as empty.
             m.unit(6, 5, U::air_fleet);
         },
         false, false},
        {"held by the enemy", R::city,
         [](ProtectiveMap& m) {
             m.unit(6, 2, U::corps, C::germany);
             m.control(6, 5, C::germany);
         },
         false, false},
    };
    for (const Case& c : cases) {
        ProtectiveMap map;
        map.town(6, 5, c.kind);
        c.set_up(map);
        // The game and the window used below are there after start(), which comes once the map is
        // complete.
        map.start();
        EXPECT_EQ(ProtectiveMovement(*map.game, map.window->pass_context, *map.window)
                      .city_protection_target(MapPosition(6, 5), false),
                  c.city_sweep)
            << c.name;
        EXPECT_EQ(ProtectiveMovement(*map.game, map.window->pass_context, *map.window)
                      .city_protection_target(MapPosition(6, 5), true),
                  c.capital_sweep)
            << c.name;
    }
}

// Under threat a defender may leave open ground or a mine, but not a city or a fortification. Out
// of reach it is free to go, except from a capital with a plan: a Garrison plan holds it in both
// modes, a Fortify plan only in city blocks, an Offensive plan in neither. A Garrison plan in a
// plain city holds nobody.
TEST(CityProtectionTargets, ADefenderLeavesATownOnlyWhenNoEnemyCouldReachIt)
{
    struct Case {
        const char* name;
        int kind;      // -1: open ground
        int plan_kind; // -1: no plan
        bool threatened;
        bool leaves, leaves_in_city_blocks;
    };
    const Case cases[] = {
        {"open ground under threat", -1, -1, true, true, true},
        {"a mine under threat", R::mine, -1, true, true, true},
        {"a city under threat", R::city, -1, true, false, false},
        {"a fortification under threat", R::fortification, -1, true, false, false},
        {"a fortress out of reach", R::fortress, -1, false, true, true},
        {"a capital kept for a Garrison plan", R::capital, 0, false, false, false},
        {"a capital kept for a Fortify plan", R::capital, 1, false, true, false},
        {"a capital kept for an Offensive plan", R::capital, 8, false, true, true},
        {"a city of a Garrison plan", R::city, 0, false, true, true},
    };
    for (const Case& c : cases) {
        ProtectiveMap map;
        if (c.kind >= 0) map.town(2, 5, c.kind);
        if (c.plan_kind >= 0) map.serve(2, 5, map.plan(c.plan_kind, C::uk));
        map.unit(2, 5, U::corps);
        // Three rows from the town the corps is a threat; one row further back it is out of reach.
        map.unit(2, c.threatened ? 2 : 1, U::corps, C::germany);
        map.start();
        EXPECT_EQ(ProtectiveMovement(*map.game, map.window->pass_context, *map.window)
                      .defender_may_leave(MapPosition(2, 5), false),
                  c.leaves)
            << c.name;
        EXPECT_EQ(ProtectiveMovement(*map.game, map.window->pass_context, *map.window)
                      .defender_may_leave(MapPosition(2, 5), true),
                  c.leaves_in_city_blocks)
            << c.name;
    }
}

} // namespace protection_of_cities_test
} // namespace qvk::testing

namespace qvk::testing {
namespace protection_of_cities_test {

// An empty British city, Leeds, at (6, 5) that a German corps at (6, 2) could reach.
struct ThreatenedCity : ProtectiveMap {
    explicit ThreatenedCity(int kind = R::city)
    {
        // The name is what the messages print after the arrow, so the tests can look for it.
        town(6, 5, kind)->name = "Leeds";
        unit(6, 2, U::corps, C::germany);
    }
    UnwatchedPassView& run()
    {
        // Units and towns have to be placed before run(), because start() is called here and the
        // pass follows at once.
        UnwatchedPassView& ran = start();
        animate_protection_of_cities_and_fortifications(ran.game, ran.pass_context, ran);
        return ran;
    }
};

TEST(ProtectionOfCities, ACorpsThatCanWalkInIsSentAndSaysSo)
{
    ThreatenedCity map;
    auto corps = map.unit(6, 7, U::corps);
    corps->name = "1st Corps";
    map.run();
    // The city holds the very unit that left (6, 7), so the corps was moved and not copied.
    EXPECT_EQ(map.at(6, 5), corps);
    EXPECT_EQ(map.at(6, 7), nullptr);
    EXPECT_EQ(map.window->lines.front(), "Thinking...");
    EXPECT_TRUE(map.said("Cities(1): 1st Corps -> Leeds"));
}

// The tag in the message tells the sweeps apart: a capital is served by the one marked A, a
// village or a city by the one marked 1.
TEST(ProtectionOfCities, TheTownsDefendedAreTheEmptyThreatenedVillagesCitiesAndCapitals)
{
    struct Case {
        int kind;
        bool defended;
        const char* tag;
    } cases[] = {
        {R::village, true, "(1): "},   {R::city, true, "(1): "}, {R::capital, true, "(A): "}, {R::fortress, false, ""},
        {R::fortification, false, ""}, {R::port, false, ""},     {R::mine, false, ""},
    };
    for (const Case& c : cases) {
        ThreatenedCity map(c.kind);
        auto corps = map.unit(6, 7, U::corps);
        map.run();
        // Checked both ways: for the kinds not defended the corps must not be in the town.
        EXPECT_EQ(map.at(6, 5) == corps, c.defended) << c.kind;
        if (c.defended) {
            // The corps has no name of its own here, so the message calls it Unit.
            EXPECT_TRUE(map.said(std::string("Cities") + c.tag + "Unit -> Leeds")) << c.kind;
        }
    }
}

// The corps chosen is placed last, so it does not win by order of placing. The army loses to it by
// type and the other corps by its low morale.
TEST(ProtectionOfCities, ACorpsGoesBeforeAReadierArmyAndTheReadiestCorpsOfAll)
{
    ThreatenedCity map;
    auto army = map.unit(5, 6, U::army);
    auto tired = map.unit(7, 6, U::corps);
    tired->morale = 10.0f;
    auto fresh = map.unit(6, 7, U::corps);
    map.run();
    EXPECT_EQ(map.at(6, 5), fresh);
    EXPECT_EQ(map.at(5, 6), army);
    EXPECT_EQ(map.at(7, 6), tired);
}

TEST(ProtectionOfCities, BusyEngineersAndADefenderOfItsOwnThreatenedCityStay)
{
    ThreatenedCity map;
    auto engineers = std::static_pointer_cast<Engineers>(map.unit(6, 7, U::engineers));
    // A start date that is set marks the engineers as building, which keeps them where they are.
    engineers->fortification_start_date = std::make_shared<Date>(1939, 9, 1);
    map.town(5, 4, R::village);
    auto guard = map.unit(5, 4, U::corps); // its own village lies within the German corps' reach too
    map.run();
    // Nobody else is on the map to come, so the city stays empty even though it is threatened.
    EXPECT_EQ(map.at(6, 5), nullptr);
    EXPECT_EQ(map.at(6, 7), engineers);
    EXPECT_EQ(map.at(5, 4), guard);
}

// Artillery is taken in a later sweep, marked 4 in the message, and here no fighting unit is there
// to be preferred.
TEST(ProtectionOfCities, ASupportingUnitComesWhenNoFightingUnitCan)
{
    ThreatenedCity map;
    auto artillery = map.unit(6, 7, U::artillery);
    map.run();
    EXPECT_EQ(map.at(6, 5), artillery);
    EXPECT_TRUE(map.said("Cities(4): Unit -> Leeds"));
}

TEST(ProtectionOfCities, ACorpsFarAwayComesByRailAndItsControllerPays)
{
    ThreatenedCity map;
    map.allow_rail_moves();
    auto corps = map.unit(1, 8, U::corps);
    corps->cost = 100;
    map.country(C::uk).mpp = 80;
    map.run();
    EXPECT_EQ(map.at(6, 5), corps);
    EXPECT_TRUE(map.said("Cities(2): Unit -> Leeds"));
    // Of the 80 points 50 are paid, which is half the cost of 100 set for the corps, and 30 are
    // left.
    EXPECT_EQ(map.country(C::uk).mpp, 30);
    EXPECT_NE(std::find(map.window->news.begin(), map.window->news.end(), "mpp"), map.window->news.end());
}

// Both kinds leave the plan, so its size falls from 3 to 2 either way. The starting size follows
// for the corps but stays at 3 for the anti-tank unit.
TEST(ProtectionOfCities, ACorpsLeavingAnOffensivePlanLowersItsStartingSize)
{
    for (const int kind : {U::corps, U::anti_tank}) {
        ThreatenedCity map;
        auto plan = map.plan(P::offensive, C::uk, {{9, 5}});
        map.unit(6, 7, kind);
        map.serve(6, 7, plan);
        // Both counts are set by hand after the unit is tied to the plan, so each kind starts from
        // 3.
        plan->size = 3;
        plan->initial_size = 3;
        map.run();
        // The entry on the tile the unit left must be gone, or the plan map would name a plan
        // where no unit stands.
        EXPECT_EQ(map.campaign->plan_map.item(6, 7), nullptr) << kind;
        EXPECT_EQ(plan->size, 2) << kind;
        EXPECT_EQ(plan->initial_size, kind == U::corps ? 2 : 3) << kind;
    }
}

} // namespace protection_of_cities_test
} // namespace qvk::testing
