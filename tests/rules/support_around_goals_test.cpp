// The support the computer's attack plans look for around their goals: whether other land units of the side
// to move could close in on a goal, on a drawn map of British land. The Allies are to move.
#include <gtest/gtest.h>

#include "events/plan_event.h"
#include "rules/supply_map_fixture.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace support_around_goals_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

const MapPosition goal(6, 4);
// The attacker's tile, north of the goal.
const MapPosition attacker(6, 3);
// The goal's other neighbours.
const MapPosition other_neighbours[] = {{7, 3}, {7, 4}, {5, 4}, {5, 3}, {8, 4}, {6, 5}, {4, 4}};

struct GoalMap : SupplyMap {
    GoalMap() : SupplyMap(std::vector<std::string>(9, std::string(13, 'L'))) {}
    std::shared_ptr<Unit> mover(int x, int y, int type, int action_points)
    {
        auto placed = unit(x, y, type, C::uk, 10);
        placed->action_points = action_points;
        placed->combat_target_info->ap = action_points;
        return placed;
    }
    // A unit of a kind the support tests never ask for, spent, on each of the goal's other neighbours.
    void fill_other_neighbours(const MapPosition* except = nullptr)
    {
        for (const MapPosition& p : other_neighbours)
            if (!except || !(p == *except)) mover(p.x, p.y, U::hq, 0);
    }
    void plan(int x, int y, int kind)
    {
        auto plan = std::make_shared<PlanEvent>();
        plan->id = kind;
        campaign->plan_map.write(x, y) = plan;
    }
};

TEST(SupportAroundGoals, AGoalIsSupportedWhenALandUnitReachesItOrAFreeTileBesideIt)
{
    struct Case {
        const char* what;
        int kind, x, y, action_points;
        bool neutral_neighbours, occupied_neighbours;
        bool supported;
    } cases[] = {
        {"a corps reaches the goal", U::corps, 6, 1, 3, false, false, true},
        {"a tank group reaches only the tile north of the goal", U::tank_group, 6, 1, 2, false, false, true},
        {"the same with the goal's neighbours neutral", U::tank_group, 6, 1, 2, true, false, false},
        {"the same with the goal's neighbours occupied", U::tank_group, 6, 1, 2, false, true, false},
        {"commandos count", U::commando, 6, 1, 3, false, false, true},
        {"partisans count", U::partisans, 6, 1, 3, false, false, true},
        {"artillery never counts", U::artillery, 6, 1, 3, false, false, false},
        {"too far for any", U::corps, 6, 0, 1, false, false, false},
    };
    for (const Case& c : cases) {
        GoalMap map;
        map.mover(c.x, c.y, c.kind, c.action_points);
        if (c.neutral_neighbours)
            for (const MapPosition& p :
                 {attacker, other_neighbours[0], other_neighbours[1], other_neighbours[2], other_neighbours[3],
                  other_neighbours[4], other_neighbours[5], other_neighbours[6]})
                tile(*map.campaign, p.x, p.y).control_id = C::neutral;
        if (c.occupied_neighbours) {
            map.fill_other_neighbours();
            map.mover(attacker.x, attacker.y, U::hq, 0);
        }
        EXPECT_EQ(map.game()->friendly_units_within_range_of_offensive_goal_position(goal), c.supported) << c.what;
    }
}

TEST(SupportAroundGoals, AnotherUnitJoinsTheAttackWhenItCanTakeOnlyTheAttackersTile)
{
    struct Case {
        const char* what;
        int kind, action_points;
        int plan; // -1 none
        bool joins;
    } cases[] = {
        {"an unplanned corps that reaches only the attacker's tile", U::corps, 2, -1, true},
        {"one that also reaches another free tile beside the goal", U::corps, 3, -1, false},
        {"one of an offensive plan", U::corps, 2, 8, true},
        {"one of a build-up plan", U::corps, 2, 7, false},
        {"one of a garrison plan", U::corps, 2, 0, false},
        {"a tank group", U::tank_group, 2, -1, true},
        {"commandos never join", U::commando, 2, -1, false},
    };
    for (const Case& c : cases) {
        GoalMap map;
        map.mover(attacker.x, attacker.y, U::corps, 0);
        map.mover(6, 1, c.kind, c.action_points);
        if (c.plan >= 0) map.plan(6, 1, c.plan);
        EXPECT_EQ(map.game()->friendly_units_within_range_of_current_attack_position(attacker, goal), c.joins)
            << c.what;
    }
}

TEST(SupportAroundGoals, AUnitAlreadyBesideTheGoalIsPassedOverForTheNextInTheList)
{
    GoalMap map;
    map.mover(attacker.x, attacker.y, U::corps, 0);
    // Every other neighbour but (5, 3) is taken; the corps there reaches the attacker's tile and no free one.
    const MapPosition beside(5, 3);
    map.fill_other_neighbours(&beside);
    map.mover(beside.x, beside.y, U::corps, 1);
    auto game = map.game();
    EXPECT_FALSE(game->friendly_units_within_range_of_current_attack_position(attacker, goal));
    // A corps further off that can come too: with no free tile beside the goal, it joins.
    map.mover(6, 1, U::corps, 2);
    EXPECT_TRUE(map.game()->friendly_units_within_range_of_current_attack_position(attacker, goal));
}

TEST(SupportAroundGoals, AFailureInsideNamesTheQueryAndPassesOn)
{
    GoalMap map;
    map.mover(6, 1, U::corps, 3);
    auto game = map.game();
    EXPECT_ANY_THROW(game->friendly_units_within_range_of_offensive_goal_position(MapPosition(40, 4)));
    EXPECT_ANY_THROW(game->friendly_units_within_range_of_current_attack_position(attacker, MapPosition(6, 40)));
}

} // namespace support_around_goals_test
} // namespace qvk::testing
