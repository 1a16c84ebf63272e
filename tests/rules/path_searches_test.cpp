// The best-first path searches: their order of taking, the fallback list, the step costs and tile tests of
// the land, naval and convoy searches, and the routes read back from them.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "model/map_edge.h"
#include "movement_test_map.h"
#include "support/country_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {
namespace path_searches_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using testing::cells;
using testing::make_german;
using testing::place;
using testing::tile;
using Cells = std::vector<std::pair<int, int>>;

// Keeps the order in which the search gave out its edges, so comparing the result with a literal
// list checks the sequence of taking as well as the set of tiles. An edge's end is used, not its
// beginning: the start tile has an edge of its own and therefore comes first.
Cells taken(const MovementRange& edges)
{
    Cells out;
    for (const auto& entry : edges.entries()) out.emplace_back(entry.to.x, entry.to.y);
    return out;
}

// Routes are turned into plain pairs so that a whole path can be compared with a literal list,
// both ends included.
Cells values_of_path(const std::vector<MapPosition>& path)
{
    Cells out;
    for (const MapPosition& p : path) out.emplace_back(p.x, p.y);
    return out;
}

// Switches on the three cost rules and leaves every other switch at its default, so a search given
// {} instead charges none of the three.
PathAndRangeCalculations::LandPathSwitches all_costs()
{
    PathAndRangeCalculations::LandPathSwitches with;
    with.river_crossing_costs = with.terrain_costs = with.zone_of_control_costs = true;
    return with;
}

// With nothing to walk, the list still holds one edge, from the start and of weight 0. A caller
// can therefore tell "already there" from "not reachable", which leaves no edge for the target.
TEST(PathSearches, TheStartAloneWhenItIsTheTarget)
{
    auto game = fixtures::game_of(testing::movement_campaign(std::vector<std::string>(5, "LLLLLLL")));
    const EdgeList edges = game->calculate_land_path_list(MapPosition(3, 2), MapPosition(3, 2), nullptr, {});
    ASSERT_EQ(edges.count(), 1);
    EXPECT_EQ(*edges.first()->node1, MapPosition(3, 2));
    EXPECT_EQ(edges.first()->weight, 0.0f);
}

TEST(PathSearches, TheCheapestStepIsTakenFirstAndOfEqualStepsTheOneQueuedFirst)
{
    // From (2, 2) towards (6, 5) the south east, east and south neighbours bring the search nearer, queued in
    // that order.
    auto campaign = testing::movement_campaign(std::vector<std::string>(8, "LLLLLLLLL"));
    auto game = fixtures::game_of(campaign);
    // The same range is handed to both searches below. The second expected order begins at (2, 2)
    // again, so a search must drop what the range held before it fills it.
    MovementRange edges;
    game->land_path_search(MapPosition(2, 2), MapPosition(6, 5), nullptr, {}, edges);
    Cells order = taken(edges);
    // Stops the test if fewer edges came back, because the iterator range built next would
    // otherwise run past the end of the vector.
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(Cells(order.begin(), order.begin() + 4), (Cells{{2, 2}, {3, 2}, {4, 2}, {2, 3}}));
    // A dearer south east step waits behind the cheaper ones, and behind what they queue at the same key.
    tile(*campaign, 3, 2).movement_cost = 2;
    game->land_path_search(MapPosition(2, 2), MapPosition(6, 5), nullptr, {}, edges);
    order = taken(edges);
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(Cells(order.begin(), order.begin() + 3), (Cells{{2, 2}, {4, 2}, {2, 3}}));
}

TEST(PathSearches, AWallIsPassedThroughTheFallbackList)
{
    // Water two columns wide between the start and the target, open at the south: the search must go round,
    // away from the target, which only the fallback list lets it do.
    auto campaign = testing::movement_campaign({
        "WWWWWWWWW",
        "WLLLWWLLW",
        "WLLLWWLLW",
        "WLLLWWLLW",
        "WLLLLLLLW",
        "WWWWWWWWW",
    });
    // A step east spans two columns, as from (2, 2) to (4, 2), so a wall one column wide could be
    // stepped over. With columns 4 and 5 both water, the steps from (2, y) and (3, y) end in
    // water, and row 4 is the only way round.
    auto game = fixtures::game_of(campaign);
    const MapPosition start(2, 2), target(6, 2);
    const EdgeList edges = game->calculate_land_path_list(start, target, nullptr, {});
    const Cells path = cells(game->calculate_shortest_path(start, target, edges));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), std::make_pair(2, 2));
    EXPECT_EQ(path.back(), std::make_pair(6, 2));
    // The ends alone would also fit a route straight through the wall, so each tile on the way is
    // checked against the map itself.
    for (const auto& [x, y] : path) EXPECT_NE(tile(*campaign, x, y).type_id, TypeIdConstants::water);
}

TEST(PathSearches, AnUnreachableTargetHasNoEdgeAndNoRoute)
{
    auto campaign = testing::movement_campaign({"WWWWWWWWW", "WLLLWWLLW", "WLLLWWLLW", "WWWWWWWWW"});
    auto game = fixtures::game_of(campaign);
    const MapPosition start(2, 2), target(6, 2);
    const EdgeList edges = game->calculate_land_path_list(start, target, nullptr, {});
    // Edge lists count from 1, which leaves 0 free to mean that no edge ends on the tile.
    EXPECT_EQ(game->return_edge_list_index(edges, target), 0);
    // More than the start's own edge must be there: the search did spread over its side of the
    // water before it gave up, and the route is empty although the list is not.
    EXPECT_GT(edges.count(), 1);
    EXPECT_TRUE(game->calculate_shortest_path(start, target, edges).is_empty());
    // Neutral ground between closes the way unless allowed.
    auto open = testing::movement_campaign(std::vector<std::string>(4, "LLLLLLLLL"));
    // The band is three columns wide and runs through all four rows, so neither a two-column step
    // nor a way round gets past it. The start and the target on either side keep their control.
    for (int y = 0; y < 4; ++y)
        for (int x = 3; x <= 5; ++x) tile(*open, x, y).control_id = C::neutral;
    auto other = fixtures::game_of(open);
    EXPECT_EQ(other->return_edge_list_index(other->calculate_land_path_list(start, target, nullptr, {}), target), 0);
    EXPECT_NE(other->return_edge_list_index(
                  other->calculate_land_path_list(start, target, nullptr, {.allow_neutral_tiles = true}), target),
              0);
}

TEST(PathSearches, KeepingOffOwnUnitsCanLeaveATakingWithoutItsPredecessorAndThenThereIsNoRoute)
{
    // A corridor of odd columns along row 2; a unit of no side stands on (3, 2).
    auto campaign = testing::movement_campaign({"WWWWWWWWW", "WWWWWWWWW", "WLWLWLWLW", "WWWWWWWWW"});
    auto game = fixtures::game_of(campaign);
    place(*campaign, 3, 2, C::sweden, U::corps);
    const MapPosition start(1, 2), target(7, 2);
    // Only the unit switch is set. The three cost rules stay off, so the missing edges below come
    // from the unit on (3, 2) and not from dearer steps.
    PathAndRangeCalculations::LandPathSwitches with;
    with.avoid_friendly_units = true;
    MovementRange edges;
    game->land_path_search(start, target, nullptr, with, edges);
    // (3, 2) holds the unit and (5, 2) was reached from it: neither leaves an edge, but (7, 2) does.
    EXPECT_EQ(taken(edges), (Cells{{1, 2}, {7, 2}}));
    // A route is read backwards from the target through each edge's beginning. The edge of (7, 2)
    // begins at (5, 2), which has no edge of its own, so the chain breaks and the answer is an
    // empty route, not a partial one.
    EXPECT_TRUE(game->shortest_path(start, target, edges).empty());
    // Without the switch every taking counts.
    game->land_path_search(start, target, nullptr, {}, edges);
    EXPECT_EQ(values_of_path(game->shortest_path(start, target, edges)), (Cells{{1, 2}, {3, 2}, {5, 2}, {7, 2}}));
}

// The step east from (2, 2) onto (4, 2): its cost is the weight of (4, 2)'s edge.
TEST(PathSearches, LandStepCostsAsTheSwitchesSay)
{
    // One row of the table: set_up changes a fresh board and its options, then a single search
    // runs and the weight of the edge onto (4, 2) is compared with expected. When with_unit is
    // false the search gets a null unit.
    struct Case {
        const char* name;
        std::function<void(Campaign&, Options&)> set_up;
        bool with_unit;
        PathAndRangeCalculations::LandPathSwitches with;
        float expected;
    };
    // Forest on the tile entered lifts the step from 1 to 3, but only while terrain costs are
    // switched on; the case given {} stays at 1.
    auto forest = [](Campaign& c, Options&) { c.terrain_map.put(fixtures::feature(1, 0, 2), 4, 2); };
    // Both corps stand beside (4, 2) and not beside (2, 2), so what they add belongs to the step's
    // end. The step costs 6 with a unit to charge and 1 without.
    auto two_germans = [](Campaign& c, Options&) {
        place(c, 5, 1, C::germany, U::corps);
        place(c, 5, 2, C::germany, U::corps);
    };
    // Takes effect only with a unit: the same board gives 5 with the corps and 1 with a null unit.
    auto rain = [](Campaign& c, Options& o) {
        o.weather = true;
        c.weather_map.put(1, 4, 2);
        c.weather_zone_list.i_th(1)->secondary = Sky::rain_fog;
    };
    const Case cases[] = {
        {"plain", [](Campaign&, Options&) {}, true, all_costs(), 1},
        {"forest", forest, true, all_costs(), 3},
        {"forest without terrain costs", forest, true, {}, 1},
        {"forest with a road leading back",
         [&](Campaign& c, Options& o) {
             // The forest stays in place, so a result of 1 instead of 3 shows that the road
             // cancels its cost. The road has just the one direction bit set, the one back towards
             // the tile the step comes from.
             forest(c, o);
             c.road_map.put(fixtures::feature(10, 1 << 6, 0), 4, 2);
         },
         true, all_costs(), 1},
        {"rain", rain, true, all_costs(), 5},
        {"rain without a unit", rain, false, all_costs(), 1},
        {"a river on enemy ground",
         [](Campaign& c, Options&) {
             make_german(c, 4, 2);
             c.river_map.put(fixtures::feature(0, 0xFF, 0), 4, 2);
         },
         true, all_costs(), 3},
        // Two controllers of river cells in one search: each answers for its own tiles.
        {"a river on enemy ground beside one on own ground",
         [](Campaign& c, Options&) {
             // The step goes from (2, 2) straight to (4, 2), so the river on (3, 2) is not
             // crossed. The enemy's river on (4, 2) must still be charged, 3 in all, even if the
             // search has already judged the friendly one.
             make_german(c, 4, 2);
             c.river_map.put(fixtures::feature(0, 0xFF, 0), 3, 2);
             c.river_map.put(fixtures::feature(0, 0xFF, 0), 4, 2);
         },
         true, all_costs(), 3},
        {"a river on own ground beside one on enemy ground",
         [](Campaign& c, Options&) {
             // The mirror of the case before: now the enemy holds (3, 2) and the tile entered is
             // friendly, so an answer remembered for the first river must not leak into the
             // second. The step stays at 1.
             make_german(c, 3, 2);
             c.river_map.put(fixtures::feature(0, 0xFF, 0), 3, 2);
             c.river_map.put(fixtures::feature(0, 0xFF, 0), 4, 2);
         },
         true, all_costs(), 1},
        {"a frozen river",
         [](Campaign& c, Options& o) {
             // Same river and same enemy control as in the case that costs 3, so the frost alone
             // brings the step back to 1. It shows too that enemy control by itself adds nothing.
             o.weather = true;
             make_german(c, 4, 2);
             c.river_map.put(fixtures::feature(0, 0xFF, 0), 4, 2);
             c.weather_map.put(2, 4, 2);
         },
         true, all_costs(), 1},
        {"two enemy units", two_germans, true, all_costs(), 6},
        {"two enemy units without a unit to charge", two_germans, false, all_costs(), 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLL"));
        auto game = fixtures::game_of(campaign);
        // The corps is not put on the board by this test; it is only handed to the search as the
        // unit to charge.
        auto unit = fixtures::unit(*campaign->country_array.item(C::uk), U::corps, "Corps");
        unit->control_id = C::uk;
        unit->action_points = 10;
        // Runs after the game is made because the options belong to the game. The campaign is
        // shared with it, so changes to the layers reach the search as well.
        test.set_up(*campaign, *game->options);
        MovementRange edges;
        game->land_path_search(MapPosition(2, 2), MapPosition(4, 2), test.with_unit ? unit.get() : nullptr, test.with,
                               edges);
        // The weight is read through this pointer next, so a missing edge has to end the test
        // here, and with it the cases that follow.
        ASSERT_NE(edges.first_entry(MapPosition(4, 2)), nullptr);
        EXPECT_EQ(edges.first_entry(MapPosition(4, 2))->weight, test.expected);
    }
}

// The searches keep what they read of the map from one search to the next: a change made through the rules
// object's writers, or written through the layers, is seen by the next search, which then answers as a rules
// object made after the change.
TEST(PathSearches, AChangeBetweenTwoSearchesIsSeenByTheNextSearch)
{
    struct Case {
        const char* name;
        bool naval;
        std::function<void(Game&)> change; // through the rules object, or through the layers
    };
    const Case cases[] = {
        {"a column handed to neutral control", false,
         [](Game& g) {
             // One neutral column does not seal the way, since a step can pass from column 2 to
             // column 4. It does take away every edge onto column 3, which is enough to change the
             // list.
             for (int y = 0; y < 5; ++y) g.set_new_tile_control(MapPosition(3, y), C::neutral);
         }},
        {"dearer tiles", false,
         [](Game& g) {
             for (int y = 1; y < 4; ++y) tile(*g.campaign, 4, y).movement_cost = 3;
         }},
        {"forest with a road", false,
         [](Game& g) {
             g.campaign->terrain_map.put(fixtures::feature(1, 0, 2), 3, 2);
             g.campaign->road_map.put(fixtures::feature(10, 0xFF, 0), 4, 2);
         }},
        {"a river laid on enemy ground", false,
         [](Game& g) {
             for (int y = 0; y < 5; ++y) {
                 make_german(*g.campaign, 3, y);
                 g.campaign->river_map.put(fixtures::feature(0, 0xFF, 0), 3, y);
             }
         }},
        {"land turned to sea", false,
         [](Game& g) {
             // Row 0 stays land, so the change reshapes the search instead of merely cutting the
             // board in two.
             for (int y = 1; y < 5; ++y) tile(*g.campaign, 3, y).type_id = TypeIdConstants::water;
         }},
        {"sea turned to land", true,
         [](Game& g) {
             for (int y = 0; y < 4; ++y) tile(*g.campaign, 3, y).type_id = TypeIdConstants::land;
         }},
        {"a coast handed to neutral control", true,
         [](Game& g) {
             // Mixes both ways of changing the map: the type is written straight into the tile,
             // the control goes through the rules object.
             for (int y = 0; y < 5; ++y) {
                 tile(*g.campaign, 4, y).type_id = TypeIdConstants::land_and_water;
                 g.set_new_tile_control(MapPosition(4, y), C::neutral);
             }
         }},
    };
    const MapPosition start(1, 2), target(6, 2);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto search = [&](Game& g) {
            MovementRange edges;
            if (test.naval)
                g.naval_path_search(start, target, nullptr, false, {}, false, edges);
            else
                g.land_path_search(start, target, nullptr, all_costs(), edges);
            // Both ends, the weight and the position in the list all count in the comparison, so
            // two searches are equal only if they took the same steps in the same order.
            std::vector<std::tuple<int, int, int, int, float>> out;
            for (const auto& e : edges.entries()) out.emplace_back(e.from.x, e.from.y, e.to.x, e.to.y, e.weight);
            return out;
        };
        const std::vector<std::string> rows(5, test.naval ? "WWWWWWWW" : "LLLLLLLL");
        auto game = fixtures::game_of(testing::movement_campaign(rows));
        // This first search is what gives the rules object something to remember. Without it the
        // later one would read the map for the first time and prove nothing.
        const auto before = search(*game);
        test.change(*game);
        // The yardstick: an equal board, changed in the same way before its first search, so it
        // cannot hold anything from the earlier state.
        auto fresh = fixtures::game_of(testing::movement_campaign(rows));
        test.change(*fresh);
        const auto after = search(*game);
        EXPECT_EQ(after, search(*fresh));
        // Guards the case itself. If a change made no difference to the search, an outdated answer
        // would equal the fresh one and the check above would pass for nothing.
        EXPECT_NE(after, before);
    }
}

TEST(PathSearches, ShipsKeepClearOfWhatTheyAreToldToAvoid)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(5, "WWWWWWW"));
    auto game = fixtures::game_of(campaign);
    place(*campaign, 5, 2, C::germany, U::cruiser); // next to (4, 2)
    Map<int32_t> visited(7, 5), cost(7, 5);
    Map<float> distance(7, 5);
    distance.put(9.0f, 2, 2);
    // Only the switch for ships varies between calls; the other switches stay false. The helper
    // reads the board anew each time, so a different answer comes either from that switch or from
    // the tile rewritten in between.
    auto queueable = [&](bool ships) {
        return game->queueable_naval_path_tile(1, MapPosition(2, 2), MapPosition(4, 2), MapPosition(6, 2), visited,
                                               cost, distance, false, false, ships, false);
    };
    EXPECT_TRUE(queueable(false));
    EXPECT_FALSE(queueable(true));
    EXPECT_FALSE(game->listable_naval_path_tile(1, MapPosition(2, 2), MapPosition(4, 2), visited, cost, false, false,
                                                true, false));
    // Neutral coasts are never entered; land neither.
    tile(*campaign, 4, 2).type_id = TypeIdConstants::land_and_water;
    tile(*campaign, 4, 2).control_id = C::neutral;
    EXPECT_FALSE(queueable(false));
    // Control goes back to the UK together with the new type, so this refusal is owed to the land
    // and not to the neutral holder. The switch is off as well, so the cruiser plays no part.
    tile(*campaign, 4, 2).type_id = TypeIdConstants::land;
    tile(*campaign, 4, 2).control_id = C::uk;
    EXPECT_FALSE(queueable(false));
}

TEST(PathSearches, ConvoysUseTheWholeMapButNeverEnterRowZeroOfAnEvenColumnFromBelow)
{
    auto game = fixtures::game_of(testing::movement_campaign(std::vector<std::string>(5, "WWWWWWW")));
    // The target lies in column 0, the outermost one. The convoy search finds an edge for it where
    // the naval search from the same start finds none.
    const MapPosition start(2, 2), edge_of_map(0, 2);
    EXPECT_NE(game->return_edge_list_index(game->calculate_naval_convoy_path_list(start, edge_of_map), edge_of_map), 0);
    EXPECT_EQ(
        game->return_edge_list_index(game->calculate_naval_path_list(start, edge_of_map, nullptr, {}), edge_of_map), 0);
    // (2, 0) is reached, but along row 0 or from an odd column, never from (2, 1).
    const EdgeList convoy = game->calculate_naval_convoy_path_list(MapPosition(2, 3), MapPosition(2, 0));
    const int index = game->return_edge_list_index(convoy, MapPosition(2, 0));
    // An index of 0 means not found and is no valid place in a list that counts from 1, so the
    // edge may be looked up only after this check.
    ASSERT_NE(index, 0);
    EXPECT_NE(*convoy.i_th(index)->node1, MapPosition(2, 1));
}

} // namespace path_searches_test
} // namespace qvk
