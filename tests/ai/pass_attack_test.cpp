// The attacks of the computer passes' shared step: a unit strikes while it has strikes and targets, the same
// target while it stands and a new one when it is gone; enemy guns in reach fire at it first; a unit that
// met a hidden enemy strikes once; and a pass's move ends in the attacks it allows.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/passes/pass_step.h"
#include "ai/target_map.h"
#include "model/country.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace pass_attack_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// A British corps that has moved to (4, 2) (or is about to, from `home`), German corps east and west of
// it that its attack would destroy by the estimates; the strikes themselves cost what a case says.
struct Front : TargetMap {
    std::shared_ptr<Unit> corps;
    MapPosition home, from{4, 2}, east{5, 2}, west{3, 2};
    explicit Front(int strikes = 1, bool two_targets = false, MapPosition home = {4, 2}) : home(home)
    {
        corps = briton(home.x, home.y, U::corps);
        corps->strikes = strikes;
        german(east.x, east.y, U::corps);
        if (two_targets) german(west.x, west.y, U::corps);
    }
    Game& start()
    {
        for (MapPosition target : {east, west}) {
            if (!has(target.x, target.y)) continue;
            if (home == from)
                leave_target(from, target, 0, true);
            else
                leave_target_after_move(home, from, target, 0);
        }
        return play_on_the_core();
    }
    // German artillery three tiles off, able to fire on the corps.
    std::shared_ptr<Unit> guns()
    {
        auto placed = german(7, 2, U::artillery);
        placed->combat_target_info->sr = 3;
        placed->strikes = 1;
        return placed;
    }
    bool has(int x, int y) const { return campaign->unit_map.item(x, y) != nullptr; }
};

TEST(PassAttack, AUnitStrikesTheSameTargetWhileItHasStrikesAndTheTargetStands)
{
    const struct {
        int strikes;
        int attacks;
        int strikes_left;
    } cases[] = {{0, 0, 0}, {1, 1, 0}, {3, 3, 0}, {-2, 1, 0}};
    for (const auto& c : cases) {
        Front map(c.strikes);
        map.start();
        map.view().strikes_cost(1); // the target survives every strike
        const int strength = map.at(5, 2).strength;
        attack_with_artillery_support(map.game(), map.view().pass_context, map.view(), map.from);
        EXPECT_EQ(map.view().strikes_resolved, c.attacks) << c.strikes;
        EXPECT_EQ(map.at(5, 2).strength, strength - c.attacks) << c.strikes;
        EXPECT_EQ(map.corps->strikes, c.strikes_left) << c.strikes;
        EXPECT_EQ(map.view().lines_starting("Combat (10): Corps -> "), c.attacks) << c.strikes;
        EXPECT_TRUE(map.view().replay_list.is_empty());
    }
}

TEST(PassAttack, ATargetDestroyedMakesWayForTheNextAndALostAttackerStops)
{
    {
        Front map(3, true);
        map.start();
        map.view().strikes_cost(100);
        attack_with_artillery_support(map.game(), map.view().pass_context, map.view(), map.from);
        EXPECT_FALSE(map.has(5, 2));
        EXPECT_FALSE(map.has(3, 2));
        EXPECT_EQ(map.view().strikes_resolved, 2); // no third target
        EXPECT_EQ(map.corps->strikes, 1);
    }
    {
        Front map(3, true);
        map.start();
        map.view().strikes_cost(1, 100); // the attacker falls in its first attack
        attack_with_artillery_support(map.game(), map.view().pass_context, map.view(), map.from);
        EXPECT_FALSE(map.has(4, 2));
        EXPECT_EQ(map.view().strikes_resolved, 1);
        EXPECT_EQ(map.corps->strikes, 0);
    }
}

TEST(PassAttack, TheCombatLineShowsThePassTagOrTheChoosingRule)
{
    Front map(1);
    map.start();
    attack_with_artillery_support(map.game(), map.view().pass_context, map.view(), map.from, "9");
    EXPECT_EQ(map.view().lines_starting("Combat (9): Corps -> "), 1);
    EXPECT_EQ(map.view().lines.back(), ""); // the line is cleared after the attack
}

TEST(PassAttack, EnemyGunsInReachFireFirstAndAreSpent)
{
    const struct {
        int fire_cost;
        int resolved; // the fire, and the attack when the corps lives through it
        bool attacked;
    } cases[] = {{3, 2, true}, {100, 1, false}};
    for (const auto& c : cases) {
        Front map(1);
        auto guns = map.guns();
        map.start();
        int fire = 0;
        map.view().strike = [&](const MapPosition& a, const MapPosition& d) {
            Campaign& campaign = *map.campaign;
            if (a == MapPosition(7, 2)) {
                ++fire;
                Unit& corps = *campaign.unit_map.item(d.x, d.y);
                corps.strength = std::max(0, corps.strength - c.fire_cost);
            } else if (auto target = campaign.unit_map.item(d.x, d.y)) {
                target->strength = 0;
            }
        };
        const int strength = map.corps->strength;
        attack_with_artillery_support(map.game(), map.view().pass_context, map.view(), map.from);
        EXPECT_EQ(fire, 1) << c.fire_cost;
        EXPECT_EQ(map.view().strikes_resolved, c.resolved) << c.fire_cost;
        EXPECT_EQ(map.has(5, 2), !c.attacked) << c.fire_cost;
        EXPECT_EQ(map.view().lines_starting("Combat ("), 1) << c.fire_cost; // drawn either way
        EXPECT_EQ(guns->action_points, 0) << c.fire_cost;
        EXPECT_EQ(guns->strikes, 0) << c.fire_cost;
        if (c.attacked) {
            EXPECT_EQ(map.corps->strength, strength - c.fire_cost);
        } else {
            EXPECT_FALSE(map.has(4, 2));
        }
    }
}

// The guns that fire may be the target itself. When the corps' answer to their fire destroys them, nothing is
// left to attack: the fire is played alone, and the replay refuses nothing.
TEST(PassAttack, GunsThatAreTheTargetAndFallToTheirOwnFireAreNotAttacked)
{
    Front map(1);
    map.campaign->unit_map.put(nullptr, map.east.x, map.east.y);
    auto guns = map.german(map.east.x, map.east.y, U::artillery);
    guns->combat_target_info->sr = 3;
    guns->strikes = 1;
    map.play_on_the_core();
    map.view().strike = [&](const MapPosition& a, const MapPosition&) {
        if (a == map.east) guns->strength = 0;
    };
    strike_with_artillery_support(map.game(), map.view().pass_context, map.view(), map.from, map.east, true, "1");
    EXPECT_EQ(map.view().strikes_resolved, 1); // the fire only
    EXPECT_TRUE(map.view().replay_refusals.is_empty());
    EXPECT_FALSE(map.has(map.east.x, map.east.y));
    EXPECT_TRUE(map.has(map.from.x, map.from.y));
}

TEST(PassAttack, GunsDoNotFireAtArtilleryOrAircraft)
{
    for (int type : {U::artillery, U::anti_tank, U::tactical_bombers}) {
        Front map(1);
        map.campaign->unit_map.put(nullptr, 4, 2);
        map.corps = map.briton(4, 2, type);
        auto guns = map.guns();
        map.play_on_the_core();
        map.view().strikes_cost(1);
        strike_with_artillery_support(map.game(), map.view().pass_context, map.view(), map.from, map.east, true, "1");
        EXPECT_EQ(map.view().strikes_resolved, 1) << type;
        EXPECT_EQ(guns->action_points, 3) << type;
    }
}

TEST(PassAttack, AStrikeAfterContactIsOneAttackWithoutGunsAndLeavesTheStrikes)
{
    const struct {
        int activation;
        int attacks;
    } cases[] = {{100, 1}, {99, 0}};
    for (const auto& c : cases) {
        Front map(3);
        auto guns = map.guns();
        map.campaign->country_array.item(C::uk)->activation = c.activation;
        map.start();
        map.view().strikes_cost(1);
        strike_after_pass_move(map.game(), map.view().pass_context, map.view(), map.from);
        EXPECT_EQ(map.view().strikes_resolved, c.attacks) << c.activation;
        EXPECT_EQ(map.corps->strikes, 3) << c.activation;
        EXPECT_EQ(guns->action_points, 3) << c.activation;
    }
}

// A pass's move ends in the attacks it allows: none, the attack loop, or none for the units its rule leaves
// out; a unit of a country not at war never attacks.
TEST(PassAttack, AMoveEndsInTheAttacksThePassAllows)
{
    const struct {
        const char* name;
        bool attacks_after_move;
        bool rule_allows;
        int activation;
        int attacks;
    } cases[] = {
        {"no attacks", false, true, 100, 0},
        {"attacks", true, true, 100, 2},
        {"left out by the rule", true, false, 100, 0},
        {"not at war", true, true, 99, 0},
    };
    for (const auto& c : cases) {
        Front map(2, false, MapPosition(4, 1)); // one step from where it attacks
        map.campaign->country_array.item(C::uk)->activation = c.activation;
        Game& game = map.start();
        map.view().strikes_cost(1);

        PassStepChoices choices;
        choices.attacks_after_move = c.attacks_after_move;
        const bool allowed = c.rule_allows;
        choices.attack_rule = [allowed](const Unit&) { return allowed; };
        map.view().unit_movement_list = game.calculate_unit_movement_range_list(*map.corps, map.home, PositionList());
        const auto end = move_pass_unit(map.game(), map.view().pass_context, map.view(), map.home, map.from, choices);
        ASSERT_TRUE(end) << c.name;
        EXPECT_EQ(*end, map.from) << c.name;
        EXPECT_FALSE(map.view().pass_context.last_pass_move.contact) << c.name;
        EXPECT_EQ(map.view().strikes_resolved, c.attacks) << c.name;
    }
}

} // namespace pass_attack_test
} // namespace qvk::testing
