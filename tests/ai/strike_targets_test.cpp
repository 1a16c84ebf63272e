// Whom aircraft, artillery and rockets strike: units for air fleets, tactical bombers and guns, towns and
// industry for strategic bombers and rockets; tactical bombers take any exchange, strategic bombers a poor
// one under good air cover.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ai/target_map.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace strike_targets_test {

using U = UnitIdConstants;
using R = ResourceIdConstants;
using P = PlanIdConstants;

// A British striker on (4, 2); a British corps on (6, 2) beside the German targets on (5, 2) and (5, 3).
struct Strike : TargetMap {
    MapPosition from{4, 2};
    explicit Strike(int striker, float attack = 2.0f,
                    std::vector<std::string> rows = std::vector<std::string>(7, std::string(11, 'L')))
        : TargetMap(std::move(rows))
    {
        briton(4, 2, striker, attack);
        briton(6, 2, U::corps);
    }
};

// A target that costs the striker 4 and loses nothing: only tactical bombers take it (and strategic bombers
// with the air defence ahead of the threat over their own tile).
TEST(StrikeTargets, OnlyTacticalBombersTakeAPoorExchange)
{
    const struct {
        int striker;
        float air_margin;
        bool strikes;
    } cases[] = {{U::tactical_bombers, 0.0f, true},
                 {U::air_fleet, 0.0f, false},
                 {U::artillery, 0.0f, false},
                 {U::strategic_bombers, 0.0f, false},
                 {U::strategic_bombers, 0.5f, true}};
    for (const auto& c : cases) {
        Strike map(c.striker, 0.0f);
        map.german(5, 2, U::corps);
        map.cost_attacker(map.from, {5, 2}, 4);
        ASSERT_EQ(map.exchange(map.from, {5, 2}), -4) << c.striker;
        map.game().tactical_air_defence_map.put(1.0f + c.air_margin, 4, 2);
        map.game().tactical_air_threat_map.put(1.0f, 4, 2);
        EXPECT_EQ(map.choose(map.from, cells_at({{5, 2}})) != nullptr, c.strikes) << c.striker << " " << c.air_margin;
    }
}

// Each rule of an air fleet at the last strike it takes and the first it refuses: the strength it keeps
// (on a landing's goal (2) more than 3, destroying a target (4) more than 2, following up the target struck
// most (5) or the weakest beside the side's units (6) more than 4, the weakest in contact (7) more than 2 when
// it destroys, else more than 4) and the exchange its odds tolerate, drawn from 2 to 3: at the low end of the
// draw a loss of 2 and not 3, at the high end 3 and not 4; in contact, where a submarine always is, drawn
// from 0 to 1. A target on (1, 5) stands apart from the British units, one on (5, 2) beside them, a
// submarine on (9, 6) at sea.
TEST(StrikeTargets, EachRuleKeepsItsStrengthAndDrawsItsTolerance)
{
    using Draw = TargetMap::Draw;
    enum Rule { landing_goal, destroy, follow_up, supported, in_contact, submarine };
    const struct {
        Rule rule;
        int kept;
        int value;
        Draw draw;
        int mode; // 0: not chosen
    } cases[] = {
        {landing_goal, 4, 0, Draw::low, 2},  {landing_goal, 3, 0, Draw::low, 0},   {landing_goal, 6, -2, Draw::low, 2},
        {landing_goal, 6, -3, Draw::low, 0}, {landing_goal, 6, -3, Draw::high, 2}, {landing_goal, 6, -4, Draw::high, 0},
        {destroy, 3, 0, Draw::low, 4},       {destroy, 2, 0, Draw::low, 0},        {destroy, 6, -2, Draw::low, 4},
        {destroy, 6, -3, Draw::low, 0},      {destroy, 6, -3, Draw::high, 4},      {destroy, 6, -4, Draw::high, 0},
        {follow_up, 5, 0, Draw::low, 5},     {follow_up, 4, 0, Draw::low, 0},      {follow_up, 6, -2, Draw::low, 5},
        {follow_up, 6, -3, Draw::low, 0},    {follow_up, 6, -3, Draw::high, 5},    {follow_up, 6, -4, Draw::high, 0},
        {supported, 5, 0, Draw::low, 6},     {supported, 4, 0, Draw::low, 0},      {supported, 6, -2, Draw::low, 6},
        {supported, 6, -3, Draw::low, 0},    {supported, 6, -3, Draw::high, 6},    {supported, 6, -4, Draw::high, 0},
        {in_contact, 3, -4, Draw::high, 7},  {in_contact, 2, -4, Draw::high, 0},   {submarine, 5, 0, Draw::low, 7},
        {submarine, 4, 0, Draw::low, 0},     {submarine, 6, 0, Draw::low, 7},      {submarine, 6, -1, Draw::low, 0},
        {submarine, 6, -1, Draw::high, 7},   {submarine, 6, -2, Draw::high, 0},
    };
    for (const auto& c : cases) {
        Strike map(
            U::air_fleet, 2.0f,
            {"LLLLLLLLLLL", "LLLLLLLLLLL", "LLLLLLLLLLL", "LLLLLLLLLLL", "LLLLLLLLLLL", "LLLLLLLLLLL", "LLLLLLWWWWW"});
        const bool beside = c.rule == supported || c.rule == in_contact;
        const MapPosition target = c.rule == submarine ? MapPosition{9, 6}
                                   : beside            ? MapPosition{5, 2}
                                                       : MapPosition{1, 5};
        map.german(target.x, target.y, c.rule == submarine ? U::sub : U::corps);
        if (c.rule == landing_goal) map.plan(P::amphibious, target.x, target.y);
        if (c.rule == follow_up) map.game().combat_map.put(1, target.x, target.y);
        const bool destroyed = c.rule == destroy || c.rule == in_contact;
        map.tune_attack(map.from, target, destroyed ? 0 : 3, c.value, c.kept);
        map.next_draws_at(c.draw);
        const auto chosen = map.choose(map.from, cells_at({{target.x, target.y}}));
        const std::string row = std::to_string(c.rule) + " kept " + std::to_string(c.kept) + " value " +
                                std::to_string(c.value) + (c.draw == Draw::low ? " low" : " high");
        EXPECT_EQ(chosen != nullptr, c.mode != 0) << row;
        EXPECT_EQ(map.game().combat_mode, c.mode) << row;
    }
}

// Of several targets each strike destroys, the last one.
TEST(StrikeTargets, GunsDestroyTheLastTargetThatFalls)
{
    Strike map(U::artillery);
    for (auto [x, y] : {std::pair{5, 2}, {5, 3}, {4, 3}}) map.german(x, y, U::corps);
    for (auto [x, y] : {std::pair{5, 2}, {5, 3}, {4, 3}}) map.leave_target(map.from, {x, y}, 0);
    EXPECT_EQ(cell_of(map.choose(map.from, cells_at({{5, 2}, {5, 3}, {4, 3}}))), std::make_pair(4, 3));
    EXPECT_EQ(map.game().combat_mode, 4);
}

// A strategic bomber weighs a town without the unit in it, and leaves the unit where it stood.
TEST(StrikeTargets, ABomberWeighsATownWithoutItsGarrison)
{
    Strike map(U::strategic_bombers);
    auto garrison = map.german(5, 2, U::corps);
    dynamic_cast<LandUnit&>(*garrison).entrenchment = 8;
    map.resource(5, 2, R::city, 3);
    ASSERT_EQ(map.defender_loss(map.from, {5, 2}), 0);
    map.game().remove_unit({5, 2});
    ASSERT_GE(map.defender_loss(map.from, {5, 2}), 3);
    map.game().add_unit(garrison, {5, 2});

    EXPECT_EQ(cell_of(map.choose(map.from, cells_at({{5, 2}}))), std::make_pair(5, 2));
    EXPECT_EQ(map.game().combat_mode, 4);
    EXPECT_EQ(map.campaign->unit_map.item(5, 2), garrison);
    EXPECT_EQ(map.game().units_by_type().of_type(U::corps).size(), 2u);
}

// Rockets and strategic bombers take a plan's goal only when it is a resource; a unit in the open is theirs
// only by the later rules.
TEST(StrikeTargets, RocketsStrikeAPlanGoalOnlyWhereAResourceLies)
{
    for (bool town : {true, false}) {
        Strike map(U::rockets);
        map.briton(4, 3, U::corps); // two British units beside the goal
        map.briton(6, 3, U::corps);
        map.german(5, 3, U::corps);
        if (town) map.resource(5, 3, R::city, 8);
        map.plan(P::offensive, 5, 3);
        map.leave_target(map.from, {5, 3}, 3);
        ASSERT_EQ(map.at(5, 3).strength - map.defender_loss(map.from, {5, 3}), 3);
        map.choose(map.from, cells_at({{5, 3}}));
        EXPECT_EQ(map.game().combat_mode == 3, town) << town;
    }
}

// The fog is not consulted.
TEST(StrikeTargets, AHiddenUnitCanBeStruck)
{
    Strike map(U::artillery);
    map.fog_of_war = true;
    map.german(5, 2, U::corps);
    map.campaign->fog_of_war_map.put(Fog::hidden, 5, 2);
    map.leave_target(map.from, {5, 2}, 0);
    EXPECT_EQ(cell_of(map.choose(map.from, cells_at({{5, 2}}))), std::make_pair(5, 2));
}

// A port is worth a bomber's strike when ports have a value, or when two enemy units beside it live on it.
TEST(StrikeTargets, APortIsWorthAStrikeByItsValueOrItsDependants)
{
    const struct {
        int port_value;
        int dependants;
        bool strikes;
    } cases[] = {{1, 0, true}, {0, 0, false}, {0, 1, false}, {0, 2, true}};
    for (const auto& c : cases) {
        Strike map(U::strategic_bombers);
        const std::pair<int, int> beside[] = {{5, 1}, {6, 3}};
        for (int i = 0; i < c.dependants; ++i) map.german(beside[i].first, beside[i].second, U::corps);
        map.campaign->resource_list.i_th(R::port + 1)->value = c.port_value;
        map.resource(5, 2, R::port, 3);
        ASSERT_GE(map.defender_loss(map.from, {5, 2}), 3);
        EXPECT_EQ(map.choose(map.from, cells_at({{5, 2}})) != nullptr, c.strikes)
            << c.port_value << " " << c.dependants;
    }
}

// The supported-target rule keeps the candidates beside the side's own units whose odds pass, and takes the
// weakest of them.
TEST(StrikeTargets, TheWeakestSupportedTargetWins)
{
    Strike map(U::air_fleet);
    map.german(5, 2, U::corps); // beside the British corps on (6, 2)
    map.german(2, 5, U::corps); // alone
    map.leave_target(map.from, {5, 2}, 4);
    map.leave_target(map.from, {2, 5}, 1);
    EXPECT_EQ(cell_of(map.choose(map.from, cells_at({{2, 5}, {5, 2}}))), std::make_pair(5, 2));
    EXPECT_EQ(map.game().combat_mode, 6);
}

} // namespace strike_targets_test
} // namespace qvk::testing
