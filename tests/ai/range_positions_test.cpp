// The tiles of a movement range the computer uses at once: undefended enemy cities and resources to take,
// empty plan goals, and tiles to move a unit aside to. On open British land; the Allies are to move.
#include <gtest/gtest.h>

#include <functional>

#include "ai/range_list_fixture.h"
#include "events/plan_event.h"
#include "rules/supply_map_fixture.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace range_positions_test {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;

// Runs four searches of the game over a hand-written movement range and compares the tile each one
// picks with the tile expected. Each test is a table: a row's set_up puts resources, units or
// plans on a newly built map, the search runs on that map, and cells turns its answer into
// coordinates, with an empty list meaning no tile was found. The order of the range matters as
// much as its content, since several rows have two candidates and differ only in which comes
// first.
struct RangeMap : SupplyMap {
    // Nine rows of nine land tiles, so both coordinates run from 0 to 8. (6, 6) is therefore a
    // real tile, merely absent from the ranges below.
    RangeMap() : SupplyMap(std::vector<std::string>(9, std::string(9, 'L'))) {}
    void resource(int x, int y, int kind, int controller)
    {
        city(x, y, 5, kind);
        // Control is written after city(), so the controller passed in stands whatever that call
        // put there.
        tile(*campaign, x, y).control_id = controller;
    }
    // Plans are appended, so the order of the calls in a row is the order of the campaign's plan
    // list.
    void plan(int kind, int x, int y)
    {
        auto plan = std::make_shared<PlanEvent>();
        plan->id = kind;
        plan->goal_position_list.extend(std::make_shared<MapPosition>(x, y));
        campaign->plan_event_list.extend(plan);
    }
};

// A range list of the tiles in the order given, the first the unit's own.

const Cells range_tiles = {{4, 4}, {4, 3}, {5, 4}, {3, 4}, {4, 2}, {4, 1}};

TEST(CapturablePositions, AnEmptyEnemyCityOfTheRangeIsTaken)
{
    struct Case {
        const char* what;
        std::function<void(RangeMap&)> set_up;
        Cells expected;
    } cases[] = {
        {"an empty enemy city", [](RangeMap& m) { m.resource(4, 2, R::city, C::germany); }, {{4, 2}}},
        {"the first of two in range order",
         [](RangeMap& m) {
             // The village is placed first, but (4, 1) is the sixth tile of the range and (3, 4)
             // the fourth, so the capital is the answer.
             m.resource(4, 1, R::village, C::germany);
             m.resource(3, 4, R::capital, C::germany);
         },
         {{3, 4}}},
        {"a fortress", [](RangeMap& m) { m.resource(4, 2, R::fortress, C::germany); }, {{4, 2}}},
        {"never a fortification", [](RangeMap& m) { m.resource(4, 2, R::fortification, C::germany); }, {}},
        {"never a mine", [](RangeMap& m) { m.resource(4, 2, R::mine, C::germany); }, {}},
        {"never a held one, even the only one",
         [](RangeMap& m) {
             // The same city as in the first row; the German corps alone turns the answer from (4,
             // 2) to none.
             m.resource(4, 2, R::city, C::germany);
             m.unit(4, 2, U::corps, C::germany);
         },
         {}},
        {"never a friendly one", [](RangeMap& m) { m.resource(4, 2, R::city, C::uk); }, {}},
        {"never one outside the range", [](RangeMap& m) { m.resource(6, 6, R::city, C::germany); }, {}},
    };
    for (const Case& c : cases) {
        // A new map for each row keeps one row's units and resources from reaching the next.
        RangeMap map;
        c.set_up(map);
        EXPECT_EQ(cells(map.game()->calculate_capturable_city_position(range_of(range_tiles))), c.expected) << c.what;
    }
}

TEST(CapturablePositions, TheBumpTileIsTheFirstEmptyTileWithoutAnEnemyPort)
{
    struct Case {
        const char* what;
        std::function<void(RangeMap&)> set_up;
        Cells expected;
    } cases[] = {
        {"the unit's own tile when it stands empty", [](RangeMap&) {}, {{4, 4}}},
        {"the first free tile after occupied ones",
         [](RangeMap& m) {
             // Units of either side block a tile: with (4, 4) and (4, 3) filled, the third tile of
             // the range is next.
             m.unit(4, 4, U::corps);
             m.unit(4, 3, U::corps, C::germany);
         },
         {{5, 4}}},
        {"not an enemy port",
         [](RangeMap& m) {
             // The unit's own tile has to be filled, or the search would stop at (4, 4) as in the
             // first row.
             m.unit(4, 4, U::corps);
             m.resource(4, 3, R::port, C::germany);
         },
         {{5, 4}}},
        {"an enemy mine",
         [](RangeMap& m) {
             // Enemy control alone does not bar a tile: the mine is accepted where the port above
             // was passed over.
             m.unit(4, 4, U::corps);
             m.resource(4, 3, R::mine, C::germany);
         },
         {{4, 3}}},
        {"a friendly port",
         [](RangeMap& m) {
             m.unit(4, 4, U::corps);
             m.resource(4, 3, R::port, C::uk);
         },
         {{4, 3}}},
        {"not a neutral city",
         [](RangeMap& m) {
             m.unit(4, 4, U::corps);
             m.resource(4, 3, R::city, C::neutral);
         },
         {{5, 4}}},
        {"none free",
         [](RangeMap& m) {
             for (auto [x, y] : range_tiles) m.unit(x, y, U::corps);
         },
         {}},
    };
    for (const Case& c : cases) {
        RangeMap map;
        c.set_up(map);
        // The position {0, 0} is the same in every row, so the differing answers come from the map
        // and the range order.
        EXPECT_EQ(cells(map.game()->calculate_nearest_unit_bump_position({0, 0}, range_of(range_tiles))), c.expected)
            << c.what;
    }
}

TEST(CapturablePositions, TheGoalOfTheFirstAttackingPlanThatIsEmptyAndInRange)
{
    struct Case {
        const char* what;
        std::function<void(RangeMap&)> set_up;
        Cells expected;
    } cases[] = {
        {"an offensive's goal", [](RangeMap& m) { m.plan(8, 4, 2); }, {{4, 2}}},
        {"a garrison's goal is not taken", [](RangeMap& m) { m.plan(0, 4, 2); }, {}},
        {"nor a defence's", [](RangeMap& m) { m.plan(9, 4, 2); }, {}},
        {"the build-ups and landings are",
         [](RangeMap& m) {
             // Plans 2 and 3 aim outside the range, so the answer can come only from plan 12.
             m.plan(2, 6, 6);
             m.plan(3, 6, 6);
             m.plan(12, 4, 1);
         },
         {{4, 1}}},
        {"a goal out of range passes to the next plan",
         [](RangeMap& m) {
             m.plan(8, 6, 6);
             m.plan(10, 3, 4);
         },
         {{3, 4}}},
        {"a held goal too",
         [](RangeMap& m) {
             // The goal is in range but occupied, so the search goes on to plan 5 instead of
             // giving up.
             m.plan(8, 4, 2);
             m.unit(4, 2, U::corps, C::germany);
             m.plan(5, 5, 4);
         },
         {{5, 4}}},
    };
    for (const Case& c : cases) {
        RangeMap map;
        c.set_up(map);
        EXPECT_EQ(cells(map.game()->calculate_capturable_goal_position(range_of(range_tiles))), c.expected) << c.what;
    }
}

TEST(CapturablePositions, AnEnemyOilFieldOrMineBesideTheUnit)
{
    struct Case {
        const char* what;
        std::function<void(RangeMap&)> set_up;
        // The range is part of the row here, because one row needs a shorter one.
        Cells range;
        Cells expected;
    } cases[] = {
        {"an oil field beside it", [](RangeMap& m) { m.resource(4, 3, R::oil, C::germany); }, range_tiles, {{4, 3}}},
        {"the oil field before a mine",
         [](RangeMap& m) {
             // The mine comes earlier both in placing and in the range, (4, 3) before (5, 4), yet
             // the oil field wins: kind goes before order.
             m.resource(4, 3, R::mine, C::germany);
             m.resource(5, 4, R::oil, C::germany);
         },
         range_tiles,
         {{5, 4}}},
        {"a mine when the oil field is out of range",
         [](RangeMap& m) {
             // The same map as the row above, with (5, 4) cut from the range.
             m.resource(4, 3, R::mine, C::germany);
             m.resource(5, 4, R::oil, C::germany);
         },
         {{4, 4}, {4, 3}},
         {{4, 3}}},
        {"not beside a farther tile of the range",
         [](RangeMap& m) { m.resource(4, 0, R::oil, C::germany); },
         range_tiles,
         {}},
        {"not a friendly one", [](RangeMap& m) { m.resource(4, 3, R::oil, C::uk); }, range_tiles, {}},
        {"not a city", [](RangeMap& m) { m.resource(4, 3, R::city, C::germany); }, range_tiles, {}},
        // The side's own units stand in the range; a unit of the side may hold an enemy's mine, as the
        // invading units of a campaign's first day do.
        {"not one a unit of the side holds",
         [](RangeMap& m) {
             m.resource(4, 3, R::oil, C::germany);
             m.unit(4, 3, U::corps, C::uk);
         },
         range_tiles,
         {}},
    };
    for (const Case& c : cases) {
        RangeMap map;
        c.set_up(map);
        EXPECT_EQ(cells(map.game()->calculate_capturable_resource_position(range_of(c.range))), c.expected) << c.what;
    }
    // An empty range has no first tile to serve as the unit's own, and the answer must be an empty
    // list. The temporary map lives until the end of the full expression, so the game stays valid
    // during the call.
    EXPECT_EQ(cells(RangeMap().game()->calculate_capturable_resource_position(EdgeList())), Cells{});
}

} // namespace range_positions_test
} // namespace qvk::testing
