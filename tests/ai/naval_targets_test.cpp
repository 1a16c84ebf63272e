// Whom a ship attacks: ships at sea before anything on land, gun ships shelling the coast, submarines that
// hunt neither submarines nor the shore.
#include <gtest/gtest.h>

#include <string>

#include "ai/target_map.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace naval_targets_test {

using U = UnitIdConstants;
using R = ResourceIdConstants;
using P = PlanIdConstants;

// Land in rows 0 and 1, a coast in row 2, the sea below; a British ship on (4, 4).
struct Sea : TargetMap {
    MapPosition from{4, 4};
    explicit Sea(int ship)
        : TargetMap({"LLLLLLLLLLL", "LLLLLLLLLLL", "CCCCCCCCCCC", "WWWWWWWWWWW", "WWWWWWWWWWW", "WWWWWWWWWWW"})
    {
        briton(4, 4, ship);
    }
};

TEST(NavalTargets, ASubmarineHuntsNeitherSubmarinesNorTheShore)
{
    const struct {
        int attacker;
        std::pair<int, int> chosen;
    } cases[] = {{U::sub, {-1, -1}}, {U::destroyer, {4, 2}}, {U::cruiser, {4, 2}}};
    for (const auto& c : cases) {
        Sea map(c.attacker);
        map.german(5, 4, U::sub);
        map.german(4, 2, U::corps);
        map.leave_target(map.from, {5, 4}, 0);
        map.leave_target(map.from, {4, 2}, 0);
        EXPECT_EQ(cell_of(map.choose(map.from, cells_at({{5, 4}, {4, 2}}))), c.chosen) << c.attacker;
        if (c.chosen.first >= 0) {
            EXPECT_EQ(map.game().combat_mode, 15) << c.attacker;
        }
    }
}

// Each rule of a destroyer against a cruiser at sea, at the last attack it takes and the first it refuses: the
// strength it keeps (on a landing's goal (14) more than 3, destroying the cruiser (15) more than 2, following up
// (16) or taking the weakest (17) more than 4, destroying it at any exchange (17) more than 2) and the exchange
// it tolerates: drawn from 1 to 2 on a goal, for a kill and for a follow-up, from 0 to 1 for the weakest; the
// low end of the draw tolerates it and not one point more, the high end one point more. A cruiser the kill rule
// refuses is still taken as the weakest.
TEST(NavalTargets, EachRuleKeepsItsStrengthAndDrawsItsTolerance)
{
    using Draw = TargetMap::Draw;
    enum Rule { landing_goal = 14, destroy = 15, follow_up = 16, weakest = 17 };
    const struct {
        Rule rule;
        bool destroyed;
        int kept;
        int value;
        Draw draw;
        int mode; // 0: not chosen
    } cases[] = {
        {landing_goal, false, 4, 0, Draw::low, 14},   {landing_goal, false, 3, 0, Draw::low, 0},
        {landing_goal, false, 6, -1, Draw::low, 14},  {landing_goal, false, 6, -2, Draw::low, 0},
        {landing_goal, false, 6, -2, Draw::high, 14}, {landing_goal, false, 6, -3, Draw::high, 0},
        {destroy, true, 3, 0, Draw::low, 15},         {destroy, true, 2, 0, Draw::low, 0},
        {destroy, true, 6, -1, Draw::low, 15},        {destroy, true, 6, -2, Draw::low, 17},
        {destroy, true, 6, -2, Draw::high, 15},       {destroy, true, 6, -3, Draw::high, 17},
        {follow_up, false, 5, 0, Draw::low, 16},      {follow_up, false, 4, 0, Draw::low, 0},
        {follow_up, false, 6, -1, Draw::low, 16},     {follow_up, false, 6, -2, Draw::low, 0},
        {follow_up, false, 6, -2, Draw::high, 16},    {follow_up, false, 6, -3, Draw::high, 0},
        {weakest, false, 5, 0, Draw::low, 17},        {weakest, false, 4, 0, Draw::low, 0},
        {weakest, false, 6, 0, Draw::low, 17},        {weakest, false, 6, -1, Draw::low, 0},
        {weakest, false, 6, -1, Draw::high, 17},      {weakest, false, 6, -2, Draw::high, 0},
        {weakest, true, 3, -3, Draw::high, 17},       {weakest, true, 2, -3, Draw::high, 0},
    };
    for (const auto& c : cases) {
        Sea map(U::destroyer);
        const MapPosition target{5, 4};
        map.german(target.x, target.y, U::cruiser);
        if (c.rule == landing_goal) map.plan(P::amphibious, target.x, target.y);
        if (c.rule == follow_up) map.game().combat_map.put(1, target.x, target.y);
        map.tune_attack(map.from, target, c.destroyed ? 0 : 3, c.value, c.kept);
        const std::string row = std::to_string(c.rule) + (c.destroyed ? " destroyed" : "") + " kept " +
                                std::to_string(c.kept) + " value " + std::to_string(c.value) +
                                (c.draw == Draw::low ? " low" : " high");
        ASSERT_GE(map.game().calcluate_return_fire_value(map.from, target, false, false), 0) << row;
        map.next_draws_at(c.draw);
        const auto chosen = map.choose(map.from, cells_at({{target.x, target.y}}));
        EXPECT_EQ(chosen != nullptr, c.mode != 0) << row;
        EXPECT_EQ(map.game().combat_mode, c.mode) << row;
    }
}

// A ship at sea displaces a weaker unit on the shore chosen before it, when its own test passes.
TEST(NavalTargets, AShipAtSeaDisplacesTheShoreUnitChosenBeforeIt)
{
    for (bool ship_test_passes : {true, false}) {
        Sea map(U::cruiser);
        map.german(4, 2, U::corps);
        map.german(5, 4, U::destroyer);
        map.leave_target(map.from, {4, 2}, 2);
        map.leave_target(map.from, {5, 4}, 5);
        if (!ship_test_passes) map.cost_attacker(map.from, {5, 4}, 7);
        EXPECT_EQ(cell_of(map.choose(map.from, cells_at({{4, 2}, {5, 4}}))),
                  ship_test_passes ? std::make_pair(5, 4) : std::make_pair(4, 2));
        EXPECT_EQ(map.game().combat_mode, ship_test_passes ? 17 : 18);
    }
}

// Once a ship at sea has been met nothing on land is taken.
TEST(NavalTargets, AfterAShipAtSeaTheShoreIsIgnored)
{
    Sea map(U::cruiser);
    map.german(5, 4, U::destroyer);
    map.german(4, 2, U::corps);
    map.leave_target(map.from, {5, 4}, 5);
    map.leave_target(map.from, {4, 2}, 1);
    EXPECT_EQ(cell_of(map.choose(map.from, cells_at({{5, 4}, {4, 2}}))), std::make_pair(5, 4));
    EXPECT_EQ(map.game().combat_mode, 17);
}

// The shore rule wants more than 6 strength points kept: a carrier of 8 losing 2 keeps 6.
TEST(NavalTargets, TheShoreRuleKeepsMoreThanSixPoints)
{
    for (int strength : {8, 9}) {
        Sea map(U::carrier);
        map.german(4, 2, U::corps);
        map.at(4, 4).strength = strength;
        TargetMap::arm(map.at(4, 4), 2.0f, 6.0f);
        map.leave_target(map.from, {4, 2}, 1);
        map.cost_attacker(map.from, {4, 2}, 2);
        ASSERT_GE(map.exchange(map.from, {4, 2}), 0);
        ASSERT_GE(map.game().calcluate_return_fire_value(map.from, {4, 2}, false, false), 0);
        EXPECT_EQ(map.choose(map.from, cells_at({{4, 2}})) != nullptr, strength == 9) << strength;
        if (strength == 9) {
            EXPECT_EQ(map.game().combat_mode, 18);
        }
    }
}

// A gun ship shelling a unit on a resource must bring the resource down; other ships weigh the unit.
TEST(NavalTargets, AGunShipCountsTheResourceUnderItsTarget)
{
    for (int ship : {U::cruiser, U::carrier}) {
        Sea map(ship);
        map.german(4, 2, U::corps);
        map.resource(4, 2, R::city, 1);
        map.leave_target(map.from, {4, 2}, 3);
        ASSERT_GE(map.defender_loss(map.from, {4, 2}), 1);
        map.choose(map.from, cells_at({{4, 2}}));
        EXPECT_EQ(map.game().combat_mode == 15, ship == U::cruiser) << ship;
    }
}

// The goal of a landing plan: an enemy town with no unit in it, of strength 5 or more.
TEST(NavalTargets, ALandingGoalTownIsShelledFromStrengthFive)
{
    const struct {
        int plan;
        int strength;
        int mode;
    } cases[] = {{P::amphibious, 5, 14},          {P::amphibious_minor, 7, 14},
                 {P::build_up_amphibious, 5, 13}, {P::build_up_amphibious_minor, 5, 13},
                 {P::amphibious, 4, 0},           {P::offensive, 8, 0}};
    for (const auto& c : cases) {
        Sea map(U::cruiser);
        map.resource(4, 2, R::city, c.strength);
        map.plan(c.plan, 4, 2);
        const auto chosen = map.choose(map.from, cells_at({{4, 2}}));
        EXPECT_EQ(chosen != nullptr, c.mode != 0) << c.plan << " " << c.strength;
        EXPECT_EQ(map.game().combat_mode, c.mode) << c.plan << " " << c.strength;
    }
}

// Under the fog a gun ship still finds a unit in an enemy port; a transport does not.
TEST(NavalTargets, GunShipsSeePortsThroughTheFog)
{
    const struct {
        int ship;
        bool fog;
        bool chosen;
    } cases[] = {{U::battleship, true, true}, {U::transport, true, false}, {U::transport, false, true}};
    for (const auto& c : cases) {
        Sea map(c.ship);
        map.fog_of_war = c.fog;
        map.german(4, 2, U::corps);
        map.resource(4, 2, R::port, 1);
        map.campaign->fog_of_war_map.put(Fog::hidden, 4, 2);
        map.leave_target(map.from, {4, 2}, 0);
        ASSERT_GE(map.defender_loss(map.from, {4, 2}), 1);
        EXPECT_EQ(map.choose(map.from, cells_at({{4, 2}})) != nullptr, c.chosen) << c.ship << " " << c.fog;
    }
}

// The follow-up rule skips the ships not attacked yet this turn.
TEST(NavalTargets, TheFollowUpRuleSkipsShipsNotYetAttacked)
{
    Sea map(U::destroyer);
    map.german(5, 4, U::cruiser);
    map.german(3, 4, U::cruiser);
    map.leave_target(map.from, {5, 4}, 3);
    map.leave_target(map.from, {3, 4}, 3);
    map.game().combat_map.put(2, 3, 4);
    EXPECT_EQ(cell_of(map.choose(map.from, cells_at({{5, 4}, {3, 4}}))), std::make_pair(3, 4));
    EXPECT_EQ(map.game().combat_mode, 16);
}

} // namespace naval_targets_test
} // namespace qvk::testing
