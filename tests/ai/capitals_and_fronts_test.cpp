// The computer sends units from its ranked defenders to a threatened capital, and to towns whose defence is
// weak against the threat, on a drawn map of British land with the Allies to move.
#include <algorithm>

#include <gtest/gtest.h>

#include "ai/passes/protective_movement.h"
#include "ai/protective_fixture.h"
#include "rules/game.h"

namespace qvk::testing {
namespace capitals_and_fronts_test {

// London, the British capital at (6, 1), threatened by land; the defenders come from the ranked list. A
// defender nearer than its march and four tiles more goes by rail, which the UK can pay for.
struct Capital : ProtectiveMap {
    Capital() : ProtectiveMap(12, 14)
    {
        town(6, 1, R::capital)->name = "London";
        country(C::uk).capitals_list.extend(std::make_shared<MapPosition>(6, 1));
        allow_rail_moves();
        country(C::uk).mpp = 1000;
    }
    std::shared_ptr<Unit> defender(int x, int y, int kind = U::corps)
    {
        auto placed = unit(x, y, kind);
        placed->cost = 100;
        return placed;
    }
    // The assessment as the pass reads it: the town threatened, its defence, the units ranked in the order
    // given, each with its power.
    void assess(int x, int y, float threat, float defence, std::initializer_list<std::pair<int, int>> ranked,
                bool by_air = false)
    {
        start();
        (by_air ? rules().sorted_threatened_city_by_air_list : rules().sorted_threatened_city_by_land_list)
            .extend(MapPosition(x, y));
        (by_air ? rules().tactical_air_threat_map : rules().tactical_land_threat_map).put(threat, x, y);
        (by_air ? rules().tactical_air_defence_map : rules().tactical_land_defence_map).put(defence, x, y);
        for (auto [ux, uy] : ranked) {
            rules().sorted_defensive_land_unit_list.extend(MapPosition(ux, uy));
            rules().defensive_power_map.put(4.0f, ux, uy);
        }
    }
};

TEST(ProtectionOfCapitals, UnitsFarFromAThreatenedCapitalComeToItsSideUntilItIsDefended)
{
    Capital map;
    map.unit(6, 1, U::anti_tank); // London's own garrison stays where it is
    auto first = map.defender(6, 7);
    auto second = map.defender(6, 8);
    auto third = map.defender(6, 9);
    // Each comes next to London and adds its whole power (4): 2 + 4 + 4 outweighs the threat of 9.
    map.assess(6, 1, 9.0f, 2.0f, {{6, 7}, {6, 8}, {6, 9}});
    animate_protection_of_capitals(*map.game, map.window->pass_context, *map.window);
    EXPECT_LT(map.row_of(first), 3);
    EXPECT_LT(map.row_of(second), 3);
    EXPECT_EQ(map.at(6, 9), third);
    EXPECT_TRUE(map.said("Capitals(Land): Unit -> London"));
    EXPECT_EQ(map.country(C::uk).mpp, 900);
}

TEST(ProtectionOfCapitals, OnlyFitUnitsMoreThanFiveTilesAwayAreSent)
{
    struct Case {
        const char* name;
        int row, strength;
        float threat, defence;
        bool sent;
    } cases[] = {
        {"6 away", 7, 10, 5.0f, 0.0f, true},
        {"5 away", 6, 10, 5.0f, 0.0f, false},
        {"strength 6", 7, 6, 5.0f, 0.0f, true},
        {"strength 5", 7, 5, 5.0f, 0.0f, false},
        {"defence equal to the threat", 7, 10, 5.0f, 5.0f, false},
    };
    for (const Case& c : cases) {
        Capital map;
        auto corps = map.defender(6, c.row);
        corps->strength = c.strength;
        map.assess(6, 1, c.threat, c.defence, {{6, c.row}});
        animate_protection_of_capitals(*map.game, map.window->pass_context, *map.window);
        EXPECT_EQ(map.row_of(corps) < c.row, c.sent) << c.name;
    }
}

TEST(ProtectionOfCapitals, OnlyOneHqMovesAndTheCapitalsOfTheOtherSideAreNotLookedAt)
{
    {
        Capital map;
        map.unit(6, 1, U::anti_tank);
        auto first = map.defender(5, 8, U::hq);
        auto second = map.defender(7, 8, U::hq);
        map.assess(6, 1, 50.0f, 0.0f, {{5, 8}, {7, 8}});
        animate_protection_of_capitals(*map.game, map.window->pass_context, *map.window);
        EXPECT_LT(map.row_of(first), 8);
        EXPECT_EQ(map.at(7, 8), second);
    }
    {
        Capital map;
        map.campaign->axis_turn = true;
        auto corps = map.defender(6, 8);
        map.assess(6, 1, 50.0f, 0.0f, {{6, 8}});
        animate_protection_of_capitals(*map.game, map.window->pass_context, *map.window);
        EXPECT_EQ(map.at(6, 8), corps);
    }
}

// Leeds at (6, 1), a British city that a German corps could reach and strike.
struct WeakFront : Capital {
    WeakFront()
    {
        town(6, 1, R::city)->name = "Leeds";
        country(C::uk).capitals_list.wipe_out();
        control(10, 1, C::germany);
        unit(10, 1, U::corps, C::germany);
    }
};

TEST(ProtectionOfWeakFronts, ATownWhoseDefenceIsBelowHalfTheThreatDrawsUnits)
{
    for (const float defence : {2.0f, 2.5f}) {
        WeakFront map;
        auto corps = map.defender(6, 7);
        map.assess(6, 1, 5.0f, defence, {{6, 7}});
        animate_protection_of_weak_fronts(*map.game, map.window->pass_context, *map.window);
        EXPECT_EQ(map.row_of(corps) < 7, defence < 2.5f) << defence;
        EXPECT_EQ(map.said("Fronts(1): Unit -> Leeds"), defence < 2.5f) << defence;
    }
}

TEST(ProtectionOfWeakFronts, AWeakTownOfLittleWorthAndAUnitOfADefensivePlanAreLeftAlone)
{
    {
        WeakFront map;
        map.campaign->resource_map.item(6, 1)->strength = 5;
        auto corps = map.defender(6, 7);
        map.assess(6, 1, 5.0f, 0.0f, {{6, 7}});
        animate_protection_of_weak_fronts(*map.game, map.window->pass_context, *map.window);
        EXPECT_EQ(map.at(6, 7), corps);
    }
    {
        WeakFront map;
        auto corps = map.defender(6, 7);
        map.serve(6, 7, map.plan(P::defensive, C::uk, {{6, 7}}));
        map.assess(6, 1, 5.0f, 0.0f, {{6, 7}});
        animate_protection_of_weak_fronts(*map.game, map.window->pass_context, *map.window);
        EXPECT_EQ(map.at(6, 7), corps);
    }
}

TEST(ProtectionOfWeakFronts, AntiAirGoesToATownThreatenedFromTheAirWithinItsStrikeRange)
{
    WeakFront map;
    auto anti_air = map.unit(6, 7, U::anti_air);
    anti_air->combat_target_info->sr = 6;
    map.assess(6, 1, 5.0f, 0.0f, {{6, 7}}, true);
    animate_protection_of_weak_fronts(*map.game, map.window->pass_context, *map.window);
    EXPECT_LT(map.row_of(anti_air), 7);
    EXPECT_TRUE(map.said("Fronts(2): Unit -> Leeds"));
}

} // namespace capitals_and_fronts_test
} // namespace qvk::testing
