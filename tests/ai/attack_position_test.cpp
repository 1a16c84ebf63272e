// Where a unit should stand to strike: the target left weakest (destroyed, or on the goal, first), then the
// tile of the movement range that leaves it weakest, nearest the goal among equals.
#include <gtest/gtest.h>

#include "ai/target_map.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace attack_position_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using R = ResourceIdConstants;

std::pair<int, int> from_of(const std::shared_ptr<MapEdge>& answer)
{
    return answer ? std::pair<int, int>{answer->node1->x, answer->node1->y} : std::pair<int, int>{-1, -1};
}
std::pair<int, int> target_of(const std::shared_ptr<MapEdge>& answer)
{
    return answer ? std::pair<int, int>{answer->node2->x, answer->node2->y} : std::pair<int, int>{-1, -1};
}

// A British corps on (2, 2); a German corps on (6, 2), two steps east, beyond its reach. The tiles (4, 2),
// (5, 2) and (5, 1) touch the German.
struct Approach : TargetMap {
    MapPosition from{2, 2};
    MapPosition enemy{6, 2};
    Approach()
    {
        briton(2, 2, U::corps);
        german(6, 2, U::corps);
    }
    // The German left with `remaining` after an attack from (4, 2) after a move.
    void weaken(int remaining) { leave_target_after_move(from, {4, 2}, enemy, remaining); }
};

TEST(AttackPosition, TheTileNearestTheGoalOfEqualOnesIsTaken)
{
    Approach map;
    map.weaken(3);
    const auto answer =
        map.game().calculate_best_attack_position(map.from, {5, 1}, range_of({{2, 2}, {3, 2}, {4, 2}, {5, 2}, {5, 1}}));
    EXPECT_EQ(from_of(answer), std::make_pair(5, 1));
    EXPECT_EQ(target_of(answer), std::make_pair(6, 2));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->weight, 12.0f);
    // The trial placements are gone again.
    for (auto [x, y] : {std::pair{3, 2}, {4, 2}, {5, 2}, {5, 1}}) EXPECT_FALSE(map.game().has_unit({x, y}));
    EXPECT_EQ(&map.at(2, 2), map.campaign->unit_map.item(2, 2).get());
}

TEST(AttackPosition, OfEqualDistancesTheFirstTileStays)
{
    Approach map;
    map.weaken(3);
    // (4, 2) and (5, 2) are both one step from (5, 1).
    const auto answer = map.game().calculate_best_attack_position(map.from, {5, 1}, range_of({{2, 2}, {4, 2}, {5, 2}}));
    EXPECT_EQ(from_of(answer), std::make_pair(4, 2));
}

// A unit that destroys its target from where it stands stays there.
TEST(AttackPosition, AUnitThatDestroysFromItsOwnTileStays)
{
    TargetMap map;
    map.briton(2, 2, U::corps);
    map.german(3, 2, U::corps);
    map.leave_target({2, 2}, {3, 2}, 0, true);
    const auto answer = map.game().calculate_best_attack_position({2, 2}, {8, 2}, range_of({{2, 2}, {4, 2}, {3, 1}}));
    EXPECT_EQ(from_of(answer), std::make_pair(2, 2));
    EXPECT_EQ(target_of(answer), std::make_pair(3, 2));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->weight, 10.0f);
}

// A target on the goal counts as destroyed, whatever strength it keeps.
TEST(AttackPosition, TheGoalOutranksAWeakerTarget)
{
    for (bool on_goal : {true, false}) {
        TargetMap map;
        map.briton(2, 2, U::corps);
        map.german(6, 2, U::corps); // reached from (5, 2)
        map.german(2, 5, U::corps); // reached from (2, 4)
        map.leave_target_after_move({2, 2}, {5, 2}, {6, 2}, 6);
        map.leave_target_after_move({2, 2}, {2, 4}, {2, 5}, 2);
        const MapPosition goal = on_goal ? MapPosition{6, 2} : MapPosition{9, 5};
        const auto answer = map.game().calculate_best_attack_position({2, 2}, goal, range_of({{2, 2}, {2, 4}, {5, 2}}));
        EXPECT_EQ(target_of(answer), on_goal ? std::make_pair(6, 2) : std::make_pair(2, 5)) << on_goal;
    }
}

// Tiles holding a unit, a neutral resource or an enemy port are never tried; a town of the side is.
TEST(AttackPosition, OnlyFreeTilesOfTheSideOrEnemyTownsAreTried)
{
    const struct {
        const char* name;
        void (*set_up)(Approach&);
        bool reached;
    } cases[] = {
        {"free", [](Approach&) {}, true},
        {"a British unit on it", [](Approach& m) { m.briton(4, 2, U::corps); }, false},
        {"an enemy port", [](Approach& m) { m.resource(4, 2, R::port); }, false},
        {"an enemy town", [](Approach& m) { m.resource(4, 2, R::city, 1); }, true},
        {"a town under neutral control",
         [](Approach& m) {
             m.own_resource(4, 2, R::city);
             m.control(4, 2, C::neutral);
         },
         false},
        {"a town of the side", [](Approach& m) { m.own_resource(4, 2, R::city); }, true},
    };
    for (const auto& c : cases) {
        Approach map;
        c.set_up(map);
        const auto answer = map.game().calculate_best_attack_position(map.from, {4, 2}, range_of({{2, 2}, {4, 2}}));
        EXPECT_EQ(from_of(answer), c.reached ? std::make_pair(4, 2) : std::make_pair(-1, -1)) << c.name;
    }
}

TEST(AttackPosition, NoTargetInReachGivesNone)
{
    Approach map;
    EXPECT_EQ(map.game().calculate_best_attack_position(map.from, {5, 1}, range_of({{2, 2}, {3, 2}})), nullptr);
}

// A ship that has found a ship at sea takes it over a weaker unit on the shore.
TEST(AttackPosition, AShipPrefersAShipAtSeaToTheShore)
{
    TargetMap map({"LLLLLLLLLLL", "LLLLLLLLLLL", "CCCCCCCCCCC", "WWWWWWWWWWW", "WWWWWWWWWWW", "WWWWWWWWWWW"});
    map.briton(4, 4, U::destroyer);
    map.german(4, 2, U::corps);     // reached from (4, 3)
    map.german(8, 4, U::destroyer); // reached from (7, 4)
    map.leave_target_after_move({4, 4}, {4, 3}, {4, 2}, 1);
    map.leave_target_after_move({4, 4}, {7, 4}, {8, 4}, 5);
    const auto answer = map.game().calculate_best_attack_position({4, 4}, {4, 4}, range_of({{4, 4}, {4, 3}, {7, 4}}));
    EXPECT_EQ(target_of(answer), std::make_pair(8, 4));
    EXPECT_EQ(from_of(answer), std::make_pair(7, 4));
}

} // namespace attack_position_test
} // namespace qvk::testing

namespace qvk::testing {
namespace attack_position_test {

// A ship with a strike range of 2 on a tile beside the coast is not sent against a unit on land from there;
// from open water it is.
TEST(AttackPosition, ALongRangeShipShellsTheShoreOnlyFromOpenWater)
{
    for (bool beside_coast : {true, false}) {
        TargetMap map({"LLLLLLLLLLL", "LLLLLLLLLLL", "CCCCCCCCCCC", "WWWWWWWWWWW", "WWWWWWWWWWW", "WWWWWWWWWWW"});
        const MapPosition ship = beside_coast ? MapPosition{4, 3} : MapPosition{4, 4};
        map.briton(ship.x, ship.y, UnitIdConstants::battleship)->combat_target_info->sr = 2;
        map.german(4, 2, UnitIdConstants::corps);
        map.leave_target(ship, {4, 2}, 1);
        const auto answer = map.game().calculate_best_attack_position(ship, ship, range_of({{ship.x, ship.y}}));
        EXPECT_EQ(answer != nullptr, !beside_coast) << beside_coast;
    }
}

// A target left as weak from a tile of the range as from the unit's own tile is struck from its own tile.
TEST(AttackPosition, TheBestTargetFromTheOwnTileIsKeptWhenNoTileDoesBetter)
{
    TargetMap map;
    map.briton(2, 2, UnitIdConstants::corps);
    map.german(3, 2, UnitIdConstants::corps);
    map.leave_target({2, 2}, {3, 2}, 3);
    map.leave_target_after_move({2, 2}, {4, 2}, {3, 2}, 3);
    const auto answer = map.game().calculate_best_attack_position({2, 2}, {2, 2}, range_of({{2, 2}, {4, 2}}));
    EXPECT_EQ(from_of(answer), std::make_pair(2, 2));
    EXPECT_EQ(target_of(answer), std::make_pair(3, 2));
}

// The tile nearest the goal is passed over when the rule that chose the target refuses the strike from there:
// from a town of its own, a corps strikes only at an even exchange.
TEST(AttackPosition, TheTileToStrikeFromMustSuitTheRuleThatChoseTheTarget)
{
    for (bool town : {false, true}) {
        Approach map;
        if (town) map.own_resource(5, 1, R::city);
        map.at(2, 2).strength = 14;
        TargetMap::arm(map.at(2, 2), 1.0f, 4.0f);
        map.weaken(4);
        map.game().add_unit(map.campaign->unit_map.item(2, 2), {4, 2});
        map.cost_attacker({4, 2}, map.enemy, map.defender_loss({4, 2}, map.enemy, true) + 2, true);
        ASSERT_EQ(map.exchange({4, 2}, map.enemy, true), -2);
        map.game().remove_unit({4, 2});
        const auto answer =
            map.game().calculate_best_attack_position(map.from, {5, 1}, range_of({{2, 2}, {4, 2}, {5, 2}, {5, 1}}));
        EXPECT_EQ(target_of(answer), std::make_pair(6, 2)) << town;
        EXPECT_EQ(from_of(answer), town ? std::make_pair(4, 2) : std::make_pair(5, 1)) << town;
    }
}

} // namespace attack_position_test
} // namespace qvk::testing
