// Whom a land unit attacks, and the frame around every target choice: the empty list, the weather that
// grounds aircraft, the combat map.
#include <gtest/gtest.h>

#include "ai/target_map.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk::testing {
namespace land_targets_test {

using U = UnitIdConstants;
using R = ResourceIdConstants;
using P = PlanIdConstants;

// A British corps on (4, 2); German corps on its neighbours (5, 2), (3, 2) and (4, 3).
struct LandFront : TargetMap {
    MapPosition from{4, 2};
    MapPosition east{5, 2}, west{3, 2}, south{4, 3};
    LandFront()
    {
        briton(4, 2, U::corps);
        for (MapPosition p : {east, west, south}) german(p.x, p.y, U::corps);
    }
};

TEST(LandTargets, AnEmptyListChoosesNothingAndClearsTheLastRule)
{
    LandFront map;
    map.leave_target(map.from, map.east, 0);
    ASSERT_EQ(cell_of(map.choose(map.from, cells_at({{5, 2}}))), std::make_pair(5, 2));
    ASSERT_NE(map.game().combat_mode, 0);
    EXPECT_EQ(map.choose(map.from, {}), nullptr);
    EXPECT_EQ(map.game().combat_mode, 0);
}

TEST(LandTargets, AUnitWithoutAKindOfSurfaceGetsNothing)
{
    LandFront map;
    map.leave_target(map.from, map.east, 0);
    map.at(4, 2).type_id = TypeIdConstants::land_and_water;
    EXPECT_EQ(map.choose(map.from, cells_at({{5, 2}})), nullptr);
}

// With no plan the destroy rule comes first: of two targets the attack destroys, the later one.
TEST(LandTargets, WithoutPlansTheLastDestroyedTargetWins)
{
    LandFront map;
    map.leave_target(map.from, map.east, 0);
    map.leave_target(map.from, map.west, -2);
    map.leave_target(map.from, map.south, 3);
    EXPECT_EQ(cell_of(map.choose(map.from, cells_at({{5, 2}, {3, 2}, {4, 3}}))), std::make_pair(3, 2));
    EXPECT_EQ(map.game().combat_mode, 10);
}

// A defender left with 0 is destroyed, one left with 1 is not and falls to the weakest-target rule.
TEST(LandTargets, ATargetLeftWithNothingCountsAsDestroyed)
{
    const struct {
        int remaining;
        int mode;
    } cases[] = {{0, 10}, {1, 12}, {4, 12}};
    for (const auto& c : cases) {
        LandFront map;
        map.leave_target(map.from, map.east, c.remaining);
        EXPECT_EQ(cell_of(map.choose(map.from, cells_at({{5, 2}}))), std::make_pair(5, 2)) << c.remaining;
        EXPECT_EQ(map.game().combat_mode, c.mode) << c.remaining;
    }
}

// The destroy rule (10) wants a fair return fire and three strength points kept.
TEST(LandTargets, TheDestroyRuleRefusesACostlyKill)
{
    const struct {
        int kept;
        int mode; // 0: not chosen
    } cases[] = {{2, 0}, {3, 10}};
    for (const auto& c : cases) {
        LandFront map;
        map.at(4, 2).strength = c.kept + 1;
        map.leave_target(map.from, map.east, 0);
        map.cost_attacker(map.from, map.east, 1);
        ASSERT_EQ(map.at(4, 2).strength - map.attacker_loss(map.from, map.east), c.kept);
        EXPECT_EQ(map.choose(map.from, cells_at({{5, 2}})) != nullptr, c.mode != 0) << c.kept;
        if (c.mode != 0) {
            EXPECT_EQ(map.game().combat_mode, c.mode) << c.kept;
        }
    }
}

// The weakest-target rule: the lowest remaining strength, ties to the first.
TEST(LandTargets, TheWeakestSurvivorWinsAndTiesKeepTheFirst)
{
    LandFront map;
    map.leave_target(map.from, map.east, 5);
    map.leave_target(map.from, map.west, 2);
    map.leave_target(map.from, map.south, 2);
    EXPECT_EQ(cell_of(map.choose(map.from, cells_at({{5, 2}, {3, 2}, {4, 3}}))), std::make_pair(3, 2));
    EXPECT_EQ(map.game().combat_mode, 12);
}

// The follow-up rule takes the cell attacked most often this turn; a fresh combat map has none.
TEST(LandTargets, TheMostAttackedTargetIsFollowedUpUntilTheMapIsReset)
{
    LandFront map;
    for (MapPosition p : {map.east, map.west, map.south}) map.leave_target(map.from, p, 3);
    Game& game = map.game();
    game.combat_map.put(1, 5, 2);
    game.combat_map.put(2, 4, 3);
    game.combat_map.put(2, 3, 2);
    EXPECT_EQ(cell_of(map.choose(map.from, cells_at({{5, 2}, {4, 3}, {3, 2}}))), std::make_pair(4, 3));
    EXPECT_EQ(game.combat_mode, 11);

    game.reset_combat_map();
    EXPECT_EQ(game.combat_map.item(4, 3), 0);
    EXPECT_EQ(game.combat_map.width(), game.map_width);
    map.choose(map.from, cells_at({{5, 2}, {4, 3}, {3, 2}}));
    EXPECT_EQ(game.combat_mode, 12);
}

// The strength each rule keeps: on an offensive's goal (8) more than three points, following up the target
// attacked most (11) more than four; short of that no rule takes a survivor in the open.
TEST(LandTargets, EachRuleKeepsItsOwnStrength)
{
    const struct {
        bool offensive;
        int kept;
        int mode; // 0: not chosen
    } cases[] = {{true, 4, 8}, {true, 3, 0}, {false, 5, 11}, {false, 4, 0}};
    for (const auto& c : cases) {
        LandFront map;
        if (c.offensive)
            map.plan(P::offensive, 5, 2);
        else
            map.game().combat_map.put(1, 5, 2);
        map.at(4, 2).strength = c.kept + 1;
        map.leave_target(map.from, map.east, 4);
        map.cost_attacker(map.from, map.east, 1);
        ASSERT_EQ(map.at(4, 2).strength - map.attacker_loss(map.from, map.east), c.kept);
        EXPECT_EQ(map.choose(map.from, cells_at({{5, 2}})) != nullptr, c.mode != 0) << c.offensive << " " << c.kept;
        EXPECT_EQ(map.game().combat_mode, c.mode) << c.offensive << " " << c.kept;
    }
}

// The offensive rule: a target the attack destroys, or the plan's goal with the best exchange.
TEST(LandTargets, AnOffensiveTakesItsGoalsByTheBestExchange)
{
    LandFront map;
    map.plan(P::offensive, 5, 2);
    map.plan(P::offensive, 3, 2);
    map.leave_target(map.from, map.east, 4);
    map.leave_target(map.from, map.west, 4);
    // The western goal is entrenched: less is lost there, so its exchange is worse.
    dynamic_cast<LandUnit&>(map.at(3, 2)).entrenchment = 1;
    map.leave_target(map.from, map.west, 4);
    ASSERT_LT(map.exchange(map.from, map.west), map.exchange(map.from, map.east));
    EXPECT_EQ(cell_of(map.choose(map.from, cells_at({{3, 2}, {5, 2}}))), std::make_pair(5, 2));
    EXPECT_EQ(map.game().combat_mode, 8);
    // With equal exchanges the first goal stays.
    dynamic_cast<LandUnit&>(map.at(3, 2)).entrenchment = 0;
    map.leave_target(map.from, map.west, 4);
    ASSERT_EQ(map.exchange(map.from, map.west), map.exchange(map.from, map.east));
    EXPECT_EQ(cell_of(map.choose(map.from, cells_at({{3, 2}, {5, 2}}))), std::make_pair(3, 2));
}

// Of two goals of an offensive or a landing the better exchange wins, be it by a single point; an equal one
// leaves the first.
TEST(LandTargets, AGoalBetterByOnePointWins)
{
    const struct {
        int west_value, east_value;
        std::pair<int, int> chosen;
    } cases[] = {{-1, 0, {5, 2}}, {0, 0, {3, 2}}, {0, -1, {3, 2}}};
    for (const int plan : {P::offensive, P::amphibious})
        for (const auto& c : cases) {
            LandFront map;
            map.plan(plan, 3, 2);
            map.plan(plan, 5, 2);
            map.at(4, 2).strength = 20;
            for (const auto& [to, value] : {std::pair{map.west, c.west_value}, std::pair{map.east, c.east_value}}) {
                map.leave_target(map.from, to, 4);
                map.cost_attacker(map.from, to, map.defender_loss(map.from, to) - value);
                ASSERT_EQ(map.exchange(map.from, to), value) << plan;
            }
            const std::string row = std::to_string(plan) + " west " + std::to_string(c.west_value) + " east " +
                                    std::to_string(c.east_value);
            EXPECT_EQ(cell_of(map.choose(map.from, cells_at({{3, 2}, {5, 2}}))), c.chosen) << row;
            EXPECT_EQ(map.game().combat_mode, plan == P::offensive ? 8 : 9) << row;
        }
}

TEST(LandTargets, AnOffensiveTakesTheLastTargetItDestroysBeforeItsGoal)
{
    LandFront map;
    map.plan(P::offensive, 5, 2);
    map.leave_target(map.from, map.east, 3);
    map.leave_target(map.from, map.west, 0);
    map.leave_target(map.from, map.south, 0);
    EXPECT_EQ(cell_of(map.choose(map.from, cells_at({{5, 2}, {3, 2}, {4, 3}}))), std::make_pair(4, 3));
    EXPECT_EQ(map.game().combat_mode, 8);
}

// A defender in a fortress is spared by the offensive rule, not by the landing rule.
TEST(LandTargets, OnlyTheLandingRuleAttacksAFortressGoal)
{
    const struct {
        int plan;
        int mode;
    } cases[] = {{P::offensive, 12}, {P::amphibious, 9}, {P::amphibious_minor, 9}};
    for (const auto& c : cases) {
        LandFront map;
        map.resource(5, 2, R::fortress);
        map.plan(c.plan, 5, 2);
        map.leave_target(map.from, map.east, 3);
        EXPECT_EQ(cell_of(map.choose(map.from, cells_at({{5, 2}}))), std::make_pair(5, 2)) << c.plan;
        EXPECT_EQ(map.game().combat_mode, c.mode) << c.plan;
    }
}

// A ship in port is a target for a land unit, a ship at sea is not.
TEST(LandTargets, AShipIsATargetOnlyInPort)
{
    for (bool in_port : {true, false}) {
        TargetMap map({"LLLLLLL", "LLLLLLL", "LLLCWWW", "LLLLLLL"});
        map.briton(2, 2, U::corps);
        map.german(3, 2, U::cruiser);
        if (in_port) map.resource(3, 2, R::port);
        map.leave_target({2, 2}, {3, 2}, 2);
        EXPECT_EQ(map.choose({2, 2}, cells_at({{3, 2}})) != nullptr, in_port) << in_port;
    }
}

TEST(LandTargets, AHiddenEnemyIsNeverAttacked)
{
    for (const Fog fog_value : {Fog::hidden, Fog::spotted}) {
        LandFront map;
        map.fog_of_war = true;
        map.campaign->fog_of_war_map.put(fog_value, 5, 2);
        map.leave_target(map.from, map.east, 0);
        EXPECT_EQ(map.choose(map.from, cells_at({{5, 2}})) != nullptr, fog_value != Fog::hidden)
            << fog_index(fog_value);
    }
}

// From a town (a village, a city, a capital or a fortress) the weakest-target rule wants an even exchange, a fair
// return fire and more than 6 kept, whatever the draw; from a mine or a fortification it tolerates the loss it
// draws with those 6 kept, in the open with 4. The draws all fall high: a tolerance of 3 where one is drawn.
TEST(LandTargets, FromATownOnlyAnEvenExchangeIsTaken)
{
    const struct {
        int resource; // -1: the open
        int value;
        int kept;
        int balance;
        bool taken;
    } cases[] = {
        {R::city, 0, 7, 0, true},
        {R::city, -1, 7, 0, false},
        {R::city, 0, 6, 0, false},
        {R::city, 0, 7, -1, false},
        {R::city, -2, 7, 0, false},
        {R::village, 0, 7, 0, true},
        {R::village, -1, 7, 0, false},
        {R::capital, -1, 7, 0, false},
        {R::fortress, -1, 7, 0, false},
        {R::mine, -3, 7, 0, true},
        {R::mine, -3, 6, 0, false},
        {R::fortification, -3, 7, 0, true},
        {R::fortification, -3, 7, -1, false},
        {-1, -3, 5, 0, true},
        {-1, -2, 7, -1, false},
    };
    for (const auto& c : cases) {
        LandFront map;
        if (c.resource >= 0) map.own_resource(4, 2, c.resource);
        TargetMap::arm(map.at(4, 2), 2.0f, 4.0f);
        map.tune_attack(map.from, map.east, 3, c.value, c.kept);
        map.answer_attack(map.from, map.east, c.balance);
        const std::string row = "resource " + std::to_string(c.resource) + " value " + std::to_string(c.value) +
                                " kept " + std::to_string(c.kept) + " balance " + std::to_string(c.balance);
        ASSERT_EQ(map.exchange(map.from, map.east), c.value) << row;
        ASSERT_EQ(map.at(4, 2).strength - map.attacker_loss(map.from, map.east), c.kept) << row;
        map.next_draws_at(TargetMap::Draw::high);
        EXPECT_EQ(map.choose(map.from, cells_at({{5, 2}})) != nullptr, c.taken) << row;
        EXPECT_EQ(map.game().combat_mode, c.taken ? 12 : 0) << row;
    }
}

// The weakest-target rule counts a target left with nothing as destroyed: it is taken at a loss no survivor is
// taken at, and the first one ends the search; of two survivors the one left a point weaker wins. The destroy
// rule refuses every target here: the draws fall high, so it tolerates a loss of 3, and a target it would
// destroy costs the attacker 4 more than it loses.
TEST(LandTargets, TheFirstTargetTheWeakestRuleDestroysEndsItsSearch)
{
    struct Target {
        int remaining;
        int value;
    };
    const struct {
        std::vector<Target> targets; // on (5, 2), then (3, 2)
        std::pair<int, int> chosen;  // (-1, -1): none
    } cases[] = {
        {{{0, -4}}, {5, 2}},         {{{1, -4}}, {-1, -1}},       {{{0, -4}, {0, -4}}, {5, 2}},
        {{{1, 0}, {0, -4}}, {3, 2}}, {{{1, 0}, {1, -4}}, {5, 2}}, {{{2, 0}, {1, 0}}, {3, 2}},
    };
    for (const auto& c : cases) {
        LandFront map;
        map.at(4, 2).strength = 20;
        std::string row;
        PositionValueList candidates;
        for (size_t i = 0; i < c.targets.size(); ++i) {
            const MapPosition to = i == 0 ? map.east : map.west;
            const Target& t = c.targets[i];
            map.leave_target(map.from, to, t.remaining);
            map.cost_attacker(map.from, to, map.defender_loss(map.from, to) - t.value);
            row += " left " + std::to_string(t.remaining) + " value " + std::to_string(t.value);
            ASSERT_EQ(map.at(to.x, to.y).strength - map.defender_loss(map.from, to), t.remaining) << row;
            ASSERT_EQ(map.exchange(map.from, to), t.value) << row;
            if (t.value == 0) {
                ASSERT_GE(map.return_fire(map.from, to), 0) << row; // a fair exchange
            }
            ASSERT_GT(map.at(4, 2).strength - map.attacker_loss(map.from, to), 4) << row;
            candidates.extend(to);
        }
        map.next_draws_at(TargetMap::Draw::high, 4);
        EXPECT_EQ(cell_of(map.choose(map.from, candidates)), c.chosen) << row;
        EXPECT_EQ(map.game().combat_mode, c.chosen.first < 0 ? 0 : 12) << row;
    }
}

// Under a garrison or a defence plan, in the open, a survivor is attacked only with more than 6 kept.
TEST(LandTargets, AGarrisonKeepsMoreStrengthBeforeAttacking)
{
    const struct {
        int plan; // -1: none
        int attacker_strength;
        bool attacks;
    } cases[] = {{-1, 6, true},
                 {-1, 5, true},
                 {-1, 4, false},
                 {P::garrison, 6, false},
                 {P::defensive, 6, false},
                 {P::garrison, 7, true},
                 {P::garrison, 8, true},
                 {P::offensive, 6, true}};
    for (const auto& c : cases) {
        LandFront map;
        if (c.plan >= 0) map.campaign->plan_map.put(map.plan(c.plan, 9, 5), 4, 2);
        map.at(4, 2).strength = c.attacker_strength;
        map.leave_target(map.from, map.east, 4);
        ASSERT_EQ(map.attacker_loss(map.from, map.east), 0);
        EXPECT_EQ(map.choose(map.from, cells_at({{5, 2}})) != nullptr, c.attacks)
            << c.plan << " " << c.attacker_strength;
    }
}

// A strike the estimate says costs the defender nothing is taken by no rule: not on a plan's goal (rules 8 and
// 9), not as a follow-up (11), not as the weakest target (12); the same strike costing it a point is.
TEST(LandTargets, AStrikeThatHurtsNobodyIsNeverChosen)
{
    const struct {
        int plan; // -1: none
        bool attacked_before;
        int mode;
    } cases[] = {{P::offensive, false, 8}, {P::amphibious, false, 9}, {-1, true, 11}, {-1, false, 12}};
    for (const auto& c : cases)
        for (const int loss : {0, 1}) {
            LandFront map;
            if (c.plan >= 0) map.plan(c.plan, 5, 2);
            map.at(4, 2).strength = 10;
            map.at(5, 2).strength = 10;
            for (int tenth = 0; tenth <= 40; ++tenth) {
                TargetMap::arm(map.at(4, 2), float(tenth) / 10.0f, 4.0f);
                if (map.defender_loss(map.from, map.east) >= loss) break;
            }
            if (c.attacked_before) map.game().combat_map.put(1, 5, 2);
            ASSERT_EQ(map.defender_loss(map.from, map.east), loss) << c.mode;
            ASSERT_EQ(map.defender_loss(map.from, map.east, true), loss) << c.mode;
            ASSERT_GE(map.exchange(map.from, map.east), -1) << c.mode;
            const auto chosen = map.choose(map.from, cells_at({{5, 2}}));
            EXPECT_EQ(chosen != nullptr, loss > 0) << c.mode << " " << loss;
            if (loss > 0) {
                EXPECT_EQ(map.game().combat_mode, c.mode);
            }
        }
}

// How far below an even exchange a land attack may go: on an offensive's goal (8) and for the weakest
// target (12) the attacker draws 2 or 3 in the open and 0 or 1 across a river, and takes a value of exactly
// minus that draw but not one below it.
TEST(LandTargets, TheToleratedLossDependsOnTheDrawAndTheRiver)
{
    using Draw = TargetMap::Draw;
    const struct {
        bool offensive;
        bool river;
        int value;
        Draw draw;
        bool taken;
    } cases[] = {
        {true, false, -2, Draw::low, true},   {true, false, -3, Draw::low, false},
        {true, false, -3, Draw::high, true},  {true, false, -4, Draw::high, false},
        {true, true, 0, Draw::low, true},     {true, true, -1, Draw::low, false},
        {true, true, -1, Draw::high, true},   {true, true, -2, Draw::high, false},
        {false, false, -2, Draw::low, true},  {false, false, -3, Draw::low, false},
        {false, false, -3, Draw::high, true}, {false, false, -4, Draw::high, false},
        {false, true, 0, Draw::low, true},    {false, true, -1, Draw::low, false},
        {false, true, -1, Draw::high, true},  {false, true, -2, Draw::high, false},
    };
    for (const auto& c : cases) {
        LandFront map;
        if (c.offensive) map.plan(P::offensive, 5, 2);
        if (c.river) {
            auto river = std::make_shared<Terrain>();
            river->edge_id = 0xFF;
            map.campaign->river_map.put(river, 5, 2);
        }
        TargetMap::arm(map.at(4, 2), 2.0f, 4.0f);
        map.tune_attack(map.from, map.east, 3, c.value, 6);
        const std::string row = std::string(c.offensive ? "offensive" : "weakest") + (c.river ? " river" : " open") +
                                " value " + std::to_string(c.value) + (c.draw == Draw::low ? " low" : " high");
        ASSERT_EQ(map.game().is_attack_across_a_river(map.from, map.east, map.at(4, 2)), c.river) << row;
        ASSERT_GE(map.game().calcluate_return_fire_value(map.from, map.east, false, false), 0) << row;
        map.next_draws_at(c.draw);
        EXPECT_EQ(map.choose(map.from, cells_at({{5, 2}})) != nullptr, c.taken) << row;
        EXPECT_EQ(map.game().combat_mode, c.taken ? (c.offensive ? 8 : 12) : 0) << row;
    }
}

// Aircraft and carriers lose the candidates under rain, fog, snow or sandstorms when the weather is on; land
// units keep theirs.
TEST(TargetWeather, BadSkiesTakeCandidatesFromAircraftOnly)
{
    const struct {
        int attacker;
        bool weather;
        Sky sky;
        int left;
    } cases[] = {{U::air_fleet, true, Sky::rain_fog, 0},  {U::air_fleet, true, Sky::snow, 0},
                 {U::carrier, true, Sky::sandstorms, 0},  {U::air_fleet, true, Sky::clear, 2},
                 {U::air_fleet, false, Sky::rain_fog, 2}, {U::corps, true, Sky::rain_fog, 2}};
    for (const auto& c : cases) {
        TargetMap map;
        map.weather = c.weather;
        map.briton(4, 2, c.attacker);
        map.german(5, 2, U::corps);
        map.german(3, 2, U::corps);
        auto zone = std::make_shared<Weather>();
        zone->secondary = c.sky;
        map.campaign->weather_zone_list.extend(zone);
        const int zone_number = map.campaign->weather_zone_list.count();
        map.campaign->weather_map.put(zone_number, 5, 2);
        map.campaign->weather_map.put(zone_number, 3, 2);
        PositionValueList candidates = cells_at({{5, 2}, {3, 2}});
        map.game().calculate_weakest_attackable_enemy_position({4, 2}, candidates, false);
        EXPECT_EQ(candidates.count(), c.left) << c.attacker << " " << sky_index(c.sky);
        if (c.left == 0) {
            EXPECT_EQ(map.game().combat_mode, 0);
        }
    }
}

} // namespace land_targets_test
} // namespace qvk::testing
