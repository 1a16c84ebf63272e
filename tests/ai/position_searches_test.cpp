// The computer's searches for the nearest city or port, on small drawn maps of British land with German
// cities and ports here and there. The Allies are to move.
#include <gtest/gtest.h>

#include <functional>

#include "model/engineers.h"
#include "model/paratroops.h"
#include "rules/supply_map_fixture.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace position_searches_test {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using Cells = std::vector<std::pair<int, int>>;

// Open British land.
struct LandMap : SupplyMap {
    // Eleven rows of seven land tiles: x runs from 0 to 6 and y from 0 to 10. With the start at
    // (3, 6), as in the tests below, a city at (3, 8) is two rows off and one at (3, 2) is four.
    LandMap() : SupplyMap(std::vector<std::string>(11, std::string(7, 'L'))) {}
    // A city of the kind held by the controller, on land owned by the owner.
    void place(int x, int y, int kind = R::city, int controller = C::uk, int owner = C::uk)
    {
        city(x, y, 5, kind);
        // Owner and controller are set apart from each other, so a city can be in British hands on
        // Portuguese land, which the at-war cases need.
        tile(*campaign, x, y).country_id = owner;
        tile(*campaign, x, y).control_id = controller;
    }
    // The Allied list is the one that counts as the mover's own here, because the Allies are to
    // move. The city stays on the map; the searches decide by their flags whether to pass over it.
    void exclude(int x, int y) { campaign->allied_exclusion_position_list.extend(std::make_shared<MapPosition>(x, y)); }
};

// Two seas parted by a land bridge two columns wide, each with a coast along its top and bottom.
// clang-format off
const std::vector<std::string> two_seas = {
    "LLLLLLLLLL",
    "LCCCLLCCCL",
    "LWWWLLWWWL",
    "LWWWLLWWWL",
    "LWWWLLWWWL",
    "LCCCLLCCCL",
    "LLLLLLLLLL",
};
// clang-format on

TEST(CityAndPortLists, TheListsHoldTheCitiesAndPortsOfEachSideColumnByColumn)
{
    // Columns 1 to 3 and 6 to 8 are the two seas, with water in rows 2 to 4 and coast in rows 1
    // and 5. Columns 4 and 5 are the land bridge, where the cities of this test stand.
    SupplyMap map(two_seas);
    map.city(4, 3, 5, R::capital);
    map.city(5, 1, 5, R::village);
    map.city(4, 2, 5, R::fortress);
    map.city(5, 2, 5, R::fortification); // no city
    map.city(5, 4, 5, R::mine);          // no city
    map.control(4, 4, C::germany);
    map.city(4, 4, 5, R::city);
    map.port(2, 5, 5);
    map.port(1, 1, 5);
    map.control(8, 1, C::germany);
    map.port(8, 1, 5);
    auto game = map.game();
    // The friendly cities were placed as (4, 3), (5, 1), (4, 2) and come back by column and then
    // by row, so the order is that of the map and not of the placing.
    EXPECT_EQ(cells(game->friendly_city_position_list()), (Cells{{4, 2}, {4, 3}, {5, 1}}));
    EXPECT_EQ(cells(game->enemy_city_position_list()), (Cells{{4, 4}}));
    // Placed as (2, 5) and then (1, 1), the ports are turned round in the same way.
    EXPECT_EQ(cells(game->friendly_port_position_list()), (Cells{{1, 1}, {2, 5}}));
    EXPECT_EQ(cells(game->enemy_port_position_list()), (Cells{{8, 1}}));
}

// Most rows set a city two rows off at (3, 8) against one four rows off at (3, 2): if the nearer
// one counts it wins, and if it is passed over the answer jumps to (3, 2). In the tie (5, 2) is
// placed before (1, 2), yet column 1 wins, so the order of placing does not decide.
TEST(NearestCity, TheNearestCityOfTheSideAskedWinsAndTheEarlierColumnOnATie)
{
    const MapPosition start(3, 6);
    // clang-format off
    struct Case {
        const char* what;
        std::function<void(LandMap&)> set_up;
        // The flags go to the search as they stand: connected keeps it to the start's own land
        // area, enemy asks for the other side's cities, and at_war drops cities whose owner is not
        // at war. The side's exclusion list depends on them too: a listed city further off is
        // dropped when connected, but a listed neighbour is still taken unless at_war is set.
        bool connected, enemy, at_war;
        // Holds the one tile expected, or nothing when the search should find no city.
        Cells expected;
    } cases[] = {
        {"the start's own city", [](LandMap& m) { m.place(3, 6); m.place(3, 8); }, true, false, false, {{3, 6}}},
        {"the nearer of two", [](LandMap& m) { m.place(3, 2); m.place(3, 9); }, true, false, false, {{3, 9}}},
        {"a tie goes to the earlier column", [](LandMap& m) { m.place(5, 2); m.place(1, 2); }, true, false, false,
         {{1, 2}}},
        {"a fortification is no city, a fortress is",
         [](LandMap& m) { m.place(3, 8, R::fortification); m.place(3, 2, R::fortress); }, true, false, false,
         {{3, 2}}},
        {"a village counts", [](LandMap& m) { m.place(3, 8, R::village); m.place(3, 2); }, true, false, false,
         {{3, 8}}},
        {"the enemy's city is not a friendly goal",
         [](LandMap& m) { m.place(3, 8, R::city, C::germany, C::germany); m.place(3, 2); }, true, false, false,
         {{3, 2}}},
        {"the enemy's city when the enemy's are asked",
         [](LandMap& m) { m.place(3, 8, R::city, C::germany, C::germany); m.place(3, 2); }, true, true, false,
         {{3, 8}}},
        {"at war, a city whose owner is not at war is passed over",
         [](LandMap& m) { m.place(3, 8, R::city, C::uk, C::portugal); m.place(3, 2); }, false, false, true,
         {{3, 2}}},
        {"not at war, it is the nearest",
         [](LandMap& m) { m.place(3, 8, R::city, C::uk, C::portugal); m.place(3, 2); }, false, false, false,
         {{3, 8}}},
        {"connected, a side-excluded city is passed over",
         [](LandMap& m) { m.place(3, 8); m.exclude(3, 8); m.place(3, 2); }, true, false, false, {{3, 2}}},
        {"neither connected nor at war, it is not",
         [](LandMap& m) { m.place(3, 8); m.exclude(3, 8); m.place(3, 2); }, false, false, false, {{3, 8}}},
        {"a side-excluded start is not the answer",
         [](LandMap& m) { m.place(3, 6); m.exclude(3, 6); m.place(3, 2); }, true, false, false, {{3, 2}}},
        {"a side-excluded neighbour is taken when the war does not matter",
         [](LandMap& m) { m.place(3, 5); m.exclude(3, 5); m.place(3, 8); }, true, false, false, {{3, 5}}},
        {"but not at war", [](LandMap& m) { m.place(3, 5); m.exclude(3, 5); m.place(3, 8); }, true, false, true,
         {{3, 8}}},
        {"no city of the side", [](LandMap& m) { m.place(3, 2, R::city, C::germany, C::germany); }, true, false,
         false, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        LandMap map;
        // The map is new for each row and is filled before the game is made from it, so no city is
        // left over from the row before.
        c.set_up(map);
        auto game = map.game();
        EXPECT_EQ(cells(game->calculate_nearest_city_position(start, c.connected, c.enemy, c.at_war)), c.expected)
            << c.what;
    }
}

// This form of the search takes a list of its own beside the side's exclusion list. It is also
// stricter with neighbours: the side-excluded city at (3, 5) is passed over here under the same
// flags with which the plain search accepts it.
TEST(NearestCity, TheExclusionListHoldsForTheStartTheNeighboursAndTheList)
{
    const MapPosition start(3, 6);
    // clang-format off
    struct Case {
        const char* what;
        std::function<void(LandMap&)> set_up;
        // Stays empty in the side-excluded row, so that the side's list alone must keep (3, 5)
        // out.
        std::vector<MapPosition> excluded;
        Cells expected;
    } cases[] = {
        {"a listed start", [](LandMap& m) { m.place(3, 6); m.place(3, 2); }, {{3, 6}}, {{3, 2}}},
        {"a listed neighbour", [](LandMap& m) { m.place(3, 5); m.place(3, 2); }, {{3, 5}}, {{3, 2}}},
        {"a listed city further off", [](LandMap& m) { m.place(3, 8); m.place(3, 2); }, {{3, 8}}, {{3, 2}}},
        {"a side-excluded neighbour, even when the war does not matter",
         [](LandMap& m) { m.place(3, 5); m.exclude(3, 5); m.place(3, 2); }, {}, {{3, 2}}},
        {"every city listed", [](LandMap& m) { m.place(3, 8); }, {{3, 8}}, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        LandMap map;
        c.set_up(map);
        PositionValueList excluded;
        for (const MapPosition& p : c.excluded) excluded.extend(p);
        auto game = map.game();
        // When the list names the one city on the map, the answer is empty rather than the
        // excluded city.
        EXPECT_EQ(cells(game->calculate_nearest_city_position_with_exclusion_list(start, excluded, true, false, false)),
                  c.expected)
            << c.what;
    }
}

TEST(NearestCity, ConnectedKeepsToTheStartsIslandAndTheSearchRenumbersTheLand)
{
    // The western island covers columns 1 to 6 and the eastern one columns 9 to 11, with two
    // columns of water between them.
    SupplyMap map({
        "WWWWWWWWWWWWW",
        "WLLLLLLWWLLLW",
        "WLLLLLLWWLLLW",
        "WLLLLLLWWLLLW",
        "WWWWWWWWWWWWW",
    });
    map.city(1, 2, 5);
    map.city(9, 2, 5);
    auto game = map.game();
    // From the western island's east end the eastern island's city is the nearer.
    const MapPosition start(6, 2);
    // The start is three columns from the eastern city and five from the western one. Without this
    // gap the western answers further down would prove nothing about the islands.
    ASSERT_LT(game->calculate_distance_between_positions(start, {9, 2}),
              game->calculate_distance_between_positions(start, {1, 2}));
    // Not connected, the search looks across the water.
    EXPECT_EQ(cells(game->calculate_nearest_city_position(start, false, false, false)), (Cells{{9, 2}}));
    // A stale map that joins the islands: the search numbers the land afresh before it compares areas.
    game->land_connection_map.write(9, 2) = game->land_connection_map.item(6, 2);
    // If the search trusted the joined numbers written above, the eastern city would count as
    // connected and win as the nearer.
    EXPECT_EQ(cells(game->calculate_nearest_city_position(start, true, false, false)), (Cells{{1, 2}}));
    // The fresh numbers are left in the game's own map, where the two islands differ again.
    EXPECT_NE(game->land_connection_map.item(9, 2), game->land_connection_map.item(6, 2));
    // The limit to the island holds with the at-war flag set as well.
    EXPECT_EQ(cells(game->calculate_nearest_city_position(start, true, false, true)), (Cells{{1, 2}}));
}

// The threatened lists are read from the game, so each row fills them after the game is made. A
// threatened city at the start itself is passed over, while an enemy city there is accepted
// although the search is for the mover's side.
TEST(NearestCity, NonThreatenedCitiesLeaveOutTheThreatenedAndThoseWithoutRoom)
{
    const MapPosition start(3, 6);
    // clang-format off
    struct Case {
        const char* what;
        std::function<void(LandMap&)> set_up;
        std::function<void(Game&)> threats;
        // Asks for room: a free tile beside the city, and a free friendly tile beside the start.
        bool empty_neighbour;
        Cells expected;
    } cases[] = {
        {"the nearest", [](LandMap& m) { m.place(3, 8); m.place(3, 2); }, [](Game&) {}, false, {{3, 8}}},
        {"threatened over land", [](LandMap& m) { m.place(3, 8); m.place(3, 2); },
         [](Game& g) { g.sorted_threatened_city_by_land_list.extend(MapPosition(3, 8)); }, false, {{3, 2}}},
        {"threatened from the air", [](LandMap& m) { m.place(3, 8); m.place(3, 2); },
         [](Game& g) { g.sorted_threatened_city_by_air_list.extend(MapPosition(3, 8)); }, false, {{3, 2}}},
        {"a threatened start", [](LandMap& m) { m.place(3, 6); m.place(3, 2); },
         [](Game& g) { g.sorted_threatened_city_by_land_list.extend(MapPosition(3, 6)); }, false, {{3, 2}}},
        {"an enemy start counts", [](LandMap& m) { m.place(3, 6, R::city, C::germany, C::germany); },
         [](Game&) {}, false, {{3, 6}}},
        {"the nearest city has no free tile beside it",
         [](LandMap& m) {
             m.place(3, 8);
             m.place(3, 2);
             // These are the eight tiles that count as beside (3, 8): one up, one down, four in
             // the next columns and two that lie two columns away in the same row. One left free
             // would give the city room and make it the answer again.
             for (auto [x, y] : Cells{{3, 7}, {4, 8}, {5, 8}, {4, 9}, {3, 9}, {2, 9}, {1, 8}, {2, 8}})
                 m.unit(x, y, UnitIdConstants::corps);
         },
         [](Game&) {}, true, {{3, 2}}},
        {"no free friendly tile beside the start",
         [](LandMap& m) {
             m.place(3, 8);
             // The same ring, now round the start, goes to Germany. The city at (3, 8) still has
             // free tiles such as (4, 9), so the empty answer comes from the start and not from
             // the city.
             for (auto [x, y] : Cells{{3, 5}, {4, 6}, {5, 6}, {4, 7}, {3, 7}, {2, 7}, {1, 6}, {2, 6}})
                 m.control(x, y, C::germany);
         },
         [](Game&) {}, true, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        LandMap map;
        c.set_up(map);
        auto game = map.game();
        c.threats(*game);
        EXPECT_EQ(cells(game->calculate_nearest_non_threatened_city_position(start, true, false, c.empty_neighbour)),
                  c.expected)
            << c.what;
    }
}

// Connected means the same sea here, where the city searches take it as the same land. The ports
// are set so that each change of a flag moves the answer to another port.
TEST(NearestPort, TheNearestPortOfTheStartsSeaOrAnyResourceOfTheSideAtTheStart)
{
    SupplyMap map(two_seas);
    map.port(1, 5, 5);
    map.port(6, 1, 5);
    map.city(4, 3, 5);
    // The German port lies right above the start and is the closest of all, so a friendly search
    // that forgot to check the side would return it.
    map.control(3, 1, C::germany);
    map.port(3, 1, 5);
    auto game = map.game();
    // From the western sea's east edge the eastern port is the nearer.
    const MapPosition start(3, 2);
    // With the eastern port farther off than the western one, the connected flag would make no
    // difference to the answers below.
    ASSERT_LT(game->calculate_distance_between_positions(start, {6, 1}),
              game->calculate_distance_between_positions(start, {1, 5}));
    EXPECT_EQ(cells(game->calculate_nearest_port_position(start, false, false, false)), (Cells{{6, 1}}));
    // The land bridge cuts the start off from (6, 1), which leaves the port of the western sea.
    EXPECT_EQ(cells(game->calculate_nearest_port_position(start, true, false, false)), (Cells{{1, 5}}));
    EXPECT_EQ(cells(game->calculate_nearest_port_position(start, true, true, false)), (Cells{{3, 1}}));
    // A friendly city where the search starts is the answer, though it is no port.
    EXPECT_EQ(cells(game->calculate_nearest_port_position({4, 3}, true, false, false)), (Cells{{4, 3}}));
    // A friendly port beside the start, found by the neighbour step.
    EXPECT_EQ(cells(game->calculate_nearest_port_position({1, 4}, true, false, false)), (Cells{{1, 5}}));
}

// The excluded port is also the start in the first part, so the step that accepts what stands on
// the start has to refuse it. Both ports lie in the western sea, and the answer is the same for
// each setting of the two flags.
TEST(NearestPort, TheExcludedPortIsNeverTheAnswer)
{
    SupplyMap map(two_seas);
    map.port(2, 5, 5);
    map.port(1, 1, 5);
    auto game = map.game();
    const MapPosition goal(2, 5);
    for (bool at_war : {true, false})
        for (bool connected : {true, false})
            EXPECT_EQ(cells(game->calculate_nearest_port_position_with_exclusion(goal, goal, connected, false, at_war)),
                      (Cells{{1, 1}}))
                << "connected " << connected << ", at war " << at_war;
    // Beside the excluded port, the neighbour step passes over it too.
    EXPECT_EQ(cells(game->calculate_nearest_port_position_with_exclusion({2, 4}, goal, true, false, true)),
              (Cells{{1, 1}}));
    // Alone, it leaves nothing.
    SupplyMap lone(two_seas);
    // A second map is used because the first one still has the port at (1, 1) to fall back on.
    lone.port(2, 5, 5);
    EXPECT_EQ(cells(lone.game()->calculate_nearest_port_position_with_exclusion(goal, goal, true, false, true)),
              Cells{});
}

// Two ports are equally far from the start and (1, 1) wins the tie by its column. A danger set on
// it hands the answer to (2, 5), so each row shows whether that danger counts.
TEST(NearestPort, SafePortsAreNeitherThreatenedNorBesideEnemyLandUnits)
{
    const MapPosition start(2, 3);
    struct Case {
        const char* what;
        std::function<void(SupplyMap&)> set_up;
        // Works on the game and not on the map, because the threatened lists belong to the game;
        // it is therefore called after the game is made.
        std::function<void(Game&)> threats;
        Cells expected;
    } cases[] = {
        {"the nearest", [](SupplyMap&) {}, [](Game&) {}, {{1, 1}}},
        {"threatened from the sea",
         [](SupplyMap&) {},
         [](Game& g) { g.sorted_threatened_port_by_naval_list.extend(MapPosition(1, 1)); },
         {{2, 5}}},
        {"threatened from the air",
         [](SupplyMap&) {},
         [](Game& g) { g.sorted_threatened_port_by_air_list.extend(MapPosition(1, 1)); },
         {{2, 5}}},
        {"threatened over land",
         [](SupplyMap&) {},
         [](Game& g) { g.sorted_threatened_port_by_land_list.extend(MapPosition(1, 1)); },
         {{2, 5}}},
        {"an enemy corps on the coast beside it",
         [](SupplyMap& m) { m.unit(2, 1, UnitIdConstants::corps, C::germany); },
         [](Game&) {},
         {{2, 5}}},
        {"an enemy corps of a country not at war does not count",
         [](SupplyMap& m) {
             m.unit(2, 1, UnitIdConstants::corps, C::germany);
             // With this activation Germany is not at war, so the corps that spoiled the port in
             // the row before leaves it safe.
             m.country(C::germany).activation = 50;
         },
         [](Game&) {},
         {{1, 1}}},
    };
    for (const Case& c : cases) {
        SupplyMap map(two_seas);
        map.port(1, 1, 5);
        map.port(2, 5, 5);
        c.set_up(map);
        auto game = map.game();
        c.threats(*game);
        // Equally near: the earlier column wins.
        ASSERT_EQ(game->calculate_distance_between_positions(start, {1, 1}),
                  game->calculate_distance_between_positions(start, {2, 5}));
        EXPECT_EQ(cells(game->calculate_nearest_non_threatened_port_position(start, true, false)), c.expected)
            << c.what;
    }
}

// The ship's range is handed in as a list of edges and the port must be the end of one of them.
// Range and occupation are tested apart from each other, with a third port at (3, 5) for the case
// where a ship lies in (2, 5).
TEST(NearestPort, AnEmptyPortMustBeFreeAndInTheShipsRange)
{
    SupplyMap map(two_seas);
    map.port(1, 1, 5);
    map.port(2, 5, 5);
    map.port(3, 5, 5);
    const MapPosition start(2, 3);
    // Builds such a range by hand: one edge of cost 1 from the start at (2, 3) to each tile given,
    // however far off the tile is.
    auto in_range = [](std::initializer_list<MapPosition> tiles) {
        EdgeList range;
        for (const MapPosition& p : tiles)
            range.extend(
                std::make_shared<MapEdge>(std::make_shared<MapPosition>(2, 3), std::make_shared<MapPosition>(p), 1.0f));
        return range;
    };
    auto game = map.game();
    // Both ports are in range and equally near, so the earlier column decides.
    EXPECT_EQ(cells(game->calculate_nearest_non_threatened_empty_port_position(start, in_range({{1, 1}, {2, 5}}), true,
                                                                               false)),
              (Cells{{1, 1}}));
    // The port at (1, 1) is just as near and free, but out of range.
    EXPECT_EQ(cells(game->calculate_nearest_non_threatened_empty_port_position(start, in_range({{2, 5}}), true, false)),
              (Cells{{2, 5}}));
    // The destroyer fills (2, 5), and the game is made again once it is in place. The search then
    // has to go on to (3, 5), the other port in range.
    map.unit(2, 5, UnitIdConstants::destroyer);
    game = map.game();
    EXPECT_EQ(cells(game->calculate_nearest_non_threatened_empty_port_position(start, in_range({{2, 5}, {3, 5}}), true,
                                                                               false)),
              (Cells{{3, 5}}));
    // An empty range leaves no port to reach, although two of them are free.
    EXPECT_EQ(cells(game->calculate_nearest_non_threatened_empty_port_position(start, EdgeList(), true, false)),
              Cells{});
}

// A false number is written on the start's own sea tile. The search has to replace it, and what it
// leaves must equal what a direct renumbering gives.
TEST(NearestPort, TheSearchLeavesTheSeaAreasFreshlyNumbered)
{
    SupplyMap map(two_seas);
    map.port(1, 1, 5);
    auto game = map.game();
    game->naval_connection_map.write(2, 3) = 77;
    game->calculate_nearest_port_position({2, 3}, true, false, false);
    // A copy is needed, because the renumbering on the next line writes to the game's map.
    const Map<int32_t> left = game->naval_connection_map;
    game->calculate_naval_connection_map(true);
    EXPECT_EQ(left.cells(), game->naval_connection_map.cells());
    // The comparison above would also hold if neither call touched the tile, so the false number
    // is checked by itself.
    EXPECT_NE(left.item(2, 3), 77);
}

// ---------------------------------------------------------------------------------------------- the tile nearest a goal

using U = UnitIdConstants;

// What the search is asked, as far as a case changes it.
struct Call {
    // Gives the search a movement range without tiles, which is when ground units fall back on
    // walking their route.
    bool empty_range = false;
    std::vector<MapPosition> range_tiles = {}; // instead of the unit's own range
    std::vector<MapPosition> operate_tiles = {};
    // The margin is added to the action points when the search asks whether the goal is close
    // enough for operational moves. A maximum distance of 0 sets no limit: by default a tile one
    // row from the goal is accepted. The gap is how much nearer than the normal move an
    // operational one has to end.
    int extra_range = 0, max_operate_distance = 0, min_operate_gap = 0;
    // Unless the current distance is ignored, a tile farther off than the unit's own is no answer.
    bool avoid_enemy_threats = false, ignore_current_distance = false;
    MapPosition to{3, 1};
};

// A unit on open British land making for a goal up its column; with three action points its route reaches
// (3, 6) this turn.
struct GoalMap : LandMap {
    const MapPosition from{3, 9};
    const MapPosition goal{3, 1};
    const MapPosition route_end{3, 6};

    // Has to be called before nearest(), which looks up the unit on this tile. The unit is
    // returned so that a case can change its state.
    std::shared_ptr<Unit> mover(int type = U::corps) { return unit(from.x, from.y, type, C::uk, 10); }

    // The search's answer for the unit on `from`, with its own movement range.
    Cells nearest(Game& game, const Call& call)
    {
        const Unit& moving = *campaign->unit_map.item(from.x, from.y);
        // The unit's real range is worked out only when the call asks for neither an empty range
        // nor tiles of its own.
        EdgeList range = call.empty_range || !call.range_tiles.empty()
                             ? EdgeList()
                             : game.calculate_unit_movement_range_list(moving, from, {});
        // Each tile becomes an edge from the unit's tile at cost 1, so a case can offer tiles that
        // the real range might not hold.
        for (const MapPosition& p : call.range_tiles)
            range.extend(
                std::make_shared<MapEdge>(std::make_shared<MapPosition>(from), std::make_shared<MapPosition>(p), 1.0f));
        PositionList operate;
        for (const MapPosition& p : call.operate_tiles) operate.extend(std::make_shared<MapPosition>(p));
        const std::shared_ptr<MapPosition> found = game.calculate_position_nearest_desired_destination_position(
            from, call.to, range, operate, call.extra_range, call.max_operate_distance, call.min_operate_gap,
            call.avoid_enemy_threats, call.ignore_current_distance, false);
        // Compared by address: the very same unit must stand there after the search, not a copy of
        // it.
        EXPECT_EQ(campaign->unit_map.item(from.x, from.y).get(), &moving) << "the unit is back on its tile";
        return cells(found);
    }
    // Makes a new game from the map as it stands at the call. A test that also measures distances
    // makes the game itself and uses the form above.
    Cells nearest(const Call& call)
    {
        auto game = this->game();
        return nearest(*game, call);
    }
    Cells nearest() { return nearest(Call()); }
};

// The margin rows use a goal at (3, 5), four rows from the unit. With a margin of 4, three action
// points and the margin make 7, which covers it, so no normal move is given. Without the margin 3
// falls short of 4, and the unit goes to (3, 6). An empty answer means that the unit stays.
TEST(NearestDestination, AUnitGoesToTheTileOfItsRangeNearestTheFarthestPointOfItsRoute)
{
    struct Case {
        const char* what;
        int type;
        std::function<void(GoalMap&)> set_up;
        Call call;
        Cells expected;
    } cases[] = {
        {"a corps", U::corps, [](GoalMap&) {}, {}, {{3, 6}}},
        {"an anti-tank unit", U::anti_tank, [](GoalMap&) {}, {}, {{3, 6}}},
        {"standing on its goal it stays", U::corps, [](GoalMap&) {}, {.to = {3, 9}}, {}},
        {"an empty enemy city on the way may be taken",
         U::corps,
         [](GoalMap& m) { m.place(3, 6, R::city, C::germany, C::germany); },
         {},
         {{3, 6}}},
        {"the goal within the action points and the margin is left to operational moves",
         U::corps,
         [](GoalMap&) {},
         {.extra_range = 4, .to = {3, 5}},
         {}},
        {"without the margin the unit goes", U::corps, [](GoalMap&) {}, {.to = {3, 5}}, {{3, 6}}},
        {"an enemy unit beside the tile does not hold back a corps",
         U::corps,
         [](GoalMap& m) { m.unit(1, 6, U::corps, C::germany); },
         {},
         {{3, 6}}},
    };
    for (const Case& c : cases) {
        GoalMap map;
        map.mover(c.type);
        c.set_up(map);
        EXPECT_EQ(map.nearest(c.call), c.expected) << c.what;
    }
}

// Each row puts one danger on (1, 6), which counts as beside the route's end at (3, 6). The corps
// of the test above goes there all the same, while artillery has to choose another tile.
TEST(NearestDestination, SupportUnitsKeepAwayFromEnemyUnitsAndNeutralBorders)
{
    struct Case {
        const char* what;
        std::function<void(GoalMap&)> set_up;
    } cases[] = {
        {"an enemy corps beside the route's end", [](GoalMap& m) { m.unit(1, 6, U::corps, C::germany); }},
        {"an enemy ship on the coast beside it",
         [](GoalMap& m) {
             // The tile is turned into coast before the ship is put on it, since the map is
             // otherwise dry land.
             tile(*m.campaign, 1, 6).type_id = TypeIdConstants::land_and_water;
             m.unit(1, 6, U::destroyer, C::germany);
         }},
        {"a neutral tile beside it", [](GoalMap& m) { tile(*m.campaign, 1, 6).control_id = C::neutral; }},
        {"a country not at war beside it", [](GoalMap& m) { tile(*m.campaign, 1, 6).country_id = C::portugal; }},
    };
    for (const Case& c : cases) {
        GoalMap map;
        map.mover(U::artillery);
        c.set_up(map);
        auto game = map.game();
        // The game is kept, because the distances below are measured with it after the search.
        const Cells found = map.nearest(*game, Call());
        // The first tile is read next, so the row must stop here if there is none.
        ASSERT_EQ(found.size(), 1u) << c.what;
        const MapPosition p(found[0].first, found[0].second);
        EXPECT_FALSE(p == map.route_end) << c.what;
        // Another tile that still brings it nearer, away from the danger.
        EXPECT_LT(game->calculate_distance_between_land_positions(p, map.route_end, true, false),
                  game->calculate_distance_between_land_positions(map.from, map.route_end, true, false))
            << c.what;
        // A distance of 1 or less means beside, which covers (1, 6) and (3, 6) although they lie
        // two columns apart.
        EXPECT_FALSE(game->calculate_distance_between_positions(p, {1, 6}) <= 1.0f) << c.what;
    }
    // A city on the tile lets it stand by the border.
    GoalMap map;
    map.mover(U::artillery);
    // The same neutral border that kept the artillery away in the loop, now with a village on the
    // tile it makes for.
    tile(*map.campaign, 1, 6).control_id = C::neutral;
    map.place(3, 6, R::village);
    EXPECT_EQ(map.nearest(), (Cells{{3, 6}}));
}

// An empty enemy city on this tile may be entered, as shown above, but an enemy port may not. The
// unit still moves, to some other tile.
TEST(NearestDestination, AnEnemyPortIsNeverTheTileOfANormalMove)
{
    GoalMap map;
    map.mover();
    map.place(3, 6, R::port, C::germany, C::germany);
    const Cells found = map.nearest();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0], std::make_pair(3, 6));
}

TEST(NearestDestination, IgnoringTheCurrentDistanceTheUnitMayMoveNoNearer)
{
    // An air fleet, which has no route walk to fall back on.
    GoalMap map;
    map.mover(U::air_fleet);
    // A range of one tile that lies farther from the route's end than the unit's own tile.
    const MapPosition away(1, 9);
    // The tile offered must be a step back, or the two answers below could not differ.
    ASSERT_GT(map.game()->calculate_distance_between_positions(away, map.route_end),
              map.game()->calculate_distance_between_positions(map.from, map.route_end));
    // A range with a tile in it is not enough: a tile that takes the unit away from its route's
    // end is refused by default.
    EXPECT_EQ(map.nearest({.range_tiles = {away}}), Cells{});
    EXPECT_EQ(map.nearest({.range_tiles = {away}, .ignore_current_distance = true}), (Cells{{1, 9}}));
    // The unit's own tile is the nearest of its range to its own tile: that is no move.
    EXPECT_EQ(map.nearest({.ignore_current_distance = true, .to = {3, 9}}), Cells{});
}

// The range is empty in each row, so an answer can come only from the walk along the route, which
// ends at (3, 6) after three action points. A unit's type or its current task can rule the walk
// out.
TEST(NearestDestination, WithoutARangeGroundUnitsWalkTheirRouteAsFarAsTheyGet)
{
    struct Case {
        const char* what;
        int type;
        std::function<void(Unit&)> set_up;
        Cells expected;
    } cases[] = {
        {"a corps", U::corps, [](Unit&) {}, {{3, 6}}},
        {"artillery", U::artillery, [](Unit&) {}, {{3, 6}}},
        {"prepared paratroops never walk",
         U::paratroops,
         [](Unit& u) { static_cast<Paratroops&>(u).prepared = true; },
         {}},
        {"paratroops not prepared do", U::paratroops, [](Unit&) {}, {{3, 6}}},
        {"engineers building a fortification never walk",
         U::engineers,
         [](Unit& u) { static_cast<Engineers&>(u).fortification_start_date = std::make_shared<Date>(); },
         {}},
        {"aircraft never walk", U::air_fleet, [](Unit&) {}, {}},
    };
    for (const Case& c : cases) {
        GoalMap map;
        // The changes cast the unit down to its own class, which holds because the type of the row
        // decides what mover() creates.
        c.set_up(*map.mover(c.type));
        EXPECT_EQ(map.nearest({.empty_range = true}), c.expected) << c.what;
    }
    // Nor when a unit of its own side holds the goal.
    GoalMap held;
    held.mover();
    // The friendly corps stands on the goal itself, five rows beyond the point where the walk
    // would end, and still no walk is made.
    held.unit(3, 1, U::corps);
    EXPECT_EQ(held.nearest({.empty_range = true}), Cells{});
}

// The normal move ends at (3, 6), five rows from the goal at (3, 1), and an operate tile at (3, 2)
// ends one row from it, a gain of 4. A gap of 5 is therefore not met and a gap of 2 is. The tile
// (3, 4) is three rows from the goal and so breaks a maximum of 2.
TEST(NearestDestination, AnOperationalMoveIsTakenOnlyWhenItEndsClearlyNearer)
{
    struct Case {
        const char* what;
        Call call;
        Cells expected;
    } cases[] = {
        {"an operate tile next to the goal", {.operate_tiles = {{3, 2}}}, {{3, 2}}},
        {"one no nearer than the normal move", {.operate_tiles = {{3, 7}}}, {{3, 6}}},
        {"one within the gap of the normal move", {.operate_tiles = {{3, 2}}, .min_operate_gap = 5}, {{3, 6}}},
        {"one beyond a smaller gap", {.operate_tiles = {{3, 2}}, .min_operate_gap = 2}, {{3, 2}}},
        {"one farther from the goal than allowed", {.operate_tiles = {{3, 4}}, .max_operate_distance = 2}, {{3, 6}}},
        {"the nearest of several", {.operate_tiles = {{3, 3}, {3, 2}, {3, 4}}}, {{3, 2}}},
        {"the goal within the margin: only the operational move",
         {.operate_tiles = {{3, 4}}, .extra_range = 4, .to = {3, 5}},
         {{3, 4}}},
    };
    for (const Case& c : cases) {
        GoalMap map;
        map.mover();
        // In the last row the margin rules out the normal move, so the operate tile is what
        // remains; it lies one row past the goal at (3, 5).
        EXPECT_EQ(map.nearest(c.call), c.expected) << c.what;
    }
}

} // namespace position_searches_test
} // namespace qvk::testing
