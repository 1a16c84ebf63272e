// Movement paths read back out of an edge list and their cuts, going ashore, and operational movement.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/map_edge.h"
#include "model/sub.h"
#include "movement_test_map.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace movement_paths_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using testing::cells;
using testing::make_german;
using testing::place;
using testing::tile;
using Cells = std::vector<std::pair<int, int>>;

std::shared_ptr<MapEdge> edge(int from_x, int from_y, int to_x, int to_y, float weight)
{
    return std::make_shared<MapEdge>(std::make_shared<MapPosition>(from_x, from_y),
                                     std::make_shared<MapPosition>(to_x, to_y), weight);
}

// A route from (1, 1) along the row, each cell reached from the one before, weights 0, 1, 2 ...
EdgeList route(const Cells& walk)
{
    EdgeList list;
    for (size_t i = 0; i < walk.size(); ++i) {
        const auto& from = walk[i == 0 ? 0 : i - 1];
        list.extend(edge(from.first, from.second, walk[i].first, walk[i].second, float(i)));
    }
    return list;
}

Cells values(const std::vector<MapPosition>& positions)
{
    Cells out;
    for (const MapPosition& p : positions) out.emplace_back(p.x, p.y);
    return out;
}

Cells of_values(const PositionValueList& list)
{
    Cells out;
    for (const MapPosition& p : list) out.emplace_back(p.x, p.y);
    return out;
}

// ---------------------------------------------------------------------------------------------- read-back

TEST(MovementPaths, ReadBackThroughTheFirstEdgeOfEachCell)
{
    auto game = fixtures::game_of(testing::movement_campaign(std::vector<std::string>(5, "LLLLLLL")));
    EdgeList edges = route({{1, 1}, {2, 1}, {3, 1}});
    edges.extend(edge(1, 1, 3, 1, 9.0f)); // a later taking of (3, 1) does not count
    const MapPosition start(1, 1);
    EXPECT_EQ(cells(game->calculate_shortest_path(start, MapPosition(3, 1), edges)), (Cells{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(cells(game->calculate_shortest_path(start, start, edges)), (Cells{{1, 1}, {1, 1}}));
    EXPECT_EQ(cells(game->calculate_shortest_path_restricted_by_weighted_range(start, MapPosition(3, 1), edges, 1)),
              (Cells{{1, 1}, {2, 1}}));
}

TEST(MovementPaths, NoEdgeOnTheWayMeansNoPath)
{
    auto game = fixtures::game_of(testing::movement_campaign(std::vector<std::string>(5, "LLLLLLL")));
    EdgeList edges = route({{1, 1}, {2, 1}});
    edges.extend(edge(5, 3, 4, 1, 2.0f)); // reached from a cell that has no edge of its own
    edges.extend(edge(4, 2, 3, 2, 2.0f)); // two cells reached from each other, never from the start
    edges.extend(edge(3, 2, 4, 2, 3.0f));
    edges.extend(std::make_shared<MapEdge>()); // an edge without cells
    const MapPosition start(1, 1);
    EXPECT_TRUE(game->calculate_shortest_path(start, MapPosition(5, 1), edges).is_empty()); // never reached
    EXPECT_TRUE(game->calculate_shortest_path(start, MapPosition(4, 1), edges).is_empty());
    EXPECT_TRUE(game->calculate_shortest_path(start, MapPosition(3, 2), edges).is_empty());
    auto unit = place(*game->campaign, 1, 1, C::uk, U::corps);
    EXPECT_TRUE(
        game->calculate_shortest_unit_movement_path(*unit, start, MapPosition(4, 1), edges, true, false).is_empty());
    EXPECT_EQ(cells(game->calculate_shortest_path(start, MapPosition(2, 1), edges)), (Cells{{1, 1}, {2, 1}}));
}

TEST(MovementPaths, AnAircraftFliesStraightWhereItsWayCrossesCellsItCannotLandOn)
{
    auto campaign = testing::movement_campaign({"LLLLLLL", "LLLLLLL", "LLWWWLL", "LLLLLLL", "LLLLLLL"});
    auto game = fixtures::game_of(campaign);
    auto fleet = place(*campaign, 1, 2, C::uk, U::air_fleet, 3);
    place(*campaign, 3, 1, C::uk, U::corps);
    place(*campaign, 3, 3, C::uk, U::corps);
    const MapPosition start(1, 2);
    const EdgeList range = game->calculate_unit_movement_range_list(*fleet, start, PositionList());
    auto path_to = [&](const Unit& unit, int x, int y) {
        return cells(game->calculate_shortest_unit_movement_path(unit, start, MapPosition(x, y), range, false, true));
    };
    // Across the water and past the corps: its range holds no cell of the way.
    EXPECT_EQ(path_to(*fleet, 5, 1), (Cells{{1, 2}, {5, 1}}));
    // Over cells it may land on, cell by cell.
    EXPECT_EQ(path_to(*fleet, 1, 0), (Cells{{1, 2}, {1, 1}, {1, 0}}));
    // Not to a cell outside its range, nor onto water.
    EXPECT_TRUE(path_to(*fleet, 3, 2).empty());
    EXPECT_TRUE(path_to(*fleet, 6, 4).empty());
    // A unit on the ground reads no path through cells its list lacks.
    auto corps = place(*campaign, 1, 1, C::uk, U::corps, 3);
    EXPECT_TRUE(path_to(*corps, 5, 1).empty());
}

TEST(MovementPaths, TheRangeOfAFloodReadsBackToTheTargetInValues)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLL"));
    auto game = fixtures::game_of(campaign);
    auto unit = place(*campaign, 1, 2, C::uk, U::corps, 10);
    MovementRange range;
    game->unit_movement_range(*unit, MapPosition(1, 2), {}, range);
    const auto path = game->shortest_path(MapPosition(1, 2), MapPosition(5, 2), range);
    EXPECT_EQ(values(path), (Cells{{1, 2}, {3, 2}, {5, 2}})); // two steps east
    EXPECT_EQ(cells(game->calculate_shortest_path(MapPosition(1, 2), MapPosition(5, 2),
                                                  UnitMovementCalculations::edge_list_of(range))),
              values(path));
}

// ---------------------------------------------------------------------------------------------- cuts

TEST(MovementPaths, AHiddenUnitNextToTheWayStopsIt)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(7, "LLLLLLL"));
    auto game = fixtures::game_of(campaign);
    auto unit = place(*campaign, 2, 1, C::uk, U::corps);
    const EdgeList edges = route({{2, 1}, {2, 2}, {2, 3}, {2, 4}});
    place(*campaign, 4, 3, C::germany, U::corps); // east of (2, 3)
    campaign->fog_of_war_map.put(Fog::hidden, 4, 3);
    const MapPosition start(2, 1), target(2, 4);
    EXPECT_EQ(cells(game->calculate_shortest_unit_movement_path(*unit, start, target, edges, true, false)),
              (Cells{{2, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(cells(game->calculate_shortest_unit_movement_path(*unit, start, target, edges, false, false)).size(), 4u);
    unit->type_id = TypeIdConstants::land_and_water;
    EXPECT_EQ(cells(game->calculate_shortest_unit_movement_path(*unit, start, target, edges, true, false)).size(), 4u);
}

// A way stopped next to a hidden enemy on a cell that units of the mover's side hold ends on the last cell
// before it that the mover may stand on: it never ends on a unit of its own side (a move there would take
// that unit's place); at the latest it stays where it stood.
TEST(MovementPaths, AWayStoppedOnACellOfItsOwnSideEndsBeforeIt)
{
    struct Case {
        const char* name;
        Cells own_units; // units of the mover's side on the way
        bool controlled; // the way given cell by cell
        Cells expected;
    };
    const Case cases[] = {
        {"the cell of the contact is free", {}, false, {{2, 1}, {2, 2}, {2, 3}}},
        {"an own unit holds it", {{2, 3}}, false, {{2, 1}, {2, 2}}},
        {"own units hold it and the cell before", {{2, 3}, {2, 2}}, false, {{2, 1}}},
        {"an own unit behind the contact changes nothing", {{2, 4}}, false, {{2, 1}, {2, 2}, {2, 3}}},
        {"a way given cell by cell, an own unit holds it", {{2, 3}}, true, {{2, 1}, {2, 2}}},
    };
    for (const Case& c : cases) {
        auto campaign = testing::movement_campaign(std::vector<std::string>(7, "LLLLLLL"));
        auto game = fixtures::game_of(campaign);
        auto unit = place(*campaign, 2, 1, C::uk, U::corps);
        place(*campaign, 4, 3, C::germany, U::corps); // east of (2, 3), hidden
        campaign->fog_of_war_map.put(Fog::hidden, 4, 3);
        for (const auto& [x, y] : c.own_units) place(*campaign, x, y, C::france, U::corps);
        const Cells walk{{2, 1}, {2, 2}, {2, 3}, {2, 4}};
        const MapPosition start(2, 1), target(2, 4);
        PositionList positions;
        for (const auto& [x, y] : walk) positions.extend(std::make_shared<MapPosition>(x, y));
        const PositionList path =
            c.controlled
                ? game->calculate_shortest_unit_controlled_movement_path(*unit, start, target, positions, true, false)
                : game->calculate_shortest_unit_movement_path(*unit, start, target, route(walk), true, false);
        EXPECT_EQ(cells(path), c.expected) << c.name;
    }
}

TEST(MovementPaths, ASubmarineStopsShortOfEnemyShipsAndNextToAHiddenDestroyer)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(7, "WWWWWWW"));
    auto game = fixtures::game_of(campaign);
    auto sub = std::dynamic_pointer_cast<Sub>(place(*campaign, 2, 1, C::uk, U::sub));
    ASSERT_TRUE(sub);
    const EdgeList edges = route({{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}});
    const MapPosition start(2, 1), target(2, 5);
    place(*campaign, 2, 4, C::germany, U::cruiser);
    place(*campaign, 2, 5, C::germany, U::cruiser);
    // Hunting under a person: the hidden-contact rule only (nothing hidden).
    sub->mode = SubModeConstants::hunt;
    EXPECT_EQ(cells(game->calculate_shortest_unit_movement_path(*sub, start, target, edges, true, false)).size(), 5u);
    // Under the computer: both enemy ships at the end go.
    EXPECT_EQ(cells(game->calculate_shortest_unit_movement_path(*sub, start, target, edges, true, true)),
              (Cells{{2, 1}, {2, 2}, {2, 3}}));
    // Silent, with an enemy destroyer next to (2, 2) and a hidden ship beside it.
    sub->mode = SubModeConstants::silent;
    place(*campaign, 4, 2, C::germany, U::destroyer);
    place(*campaign, 0, 2, C::uk, U::cruiser);
    campaign->fog_of_war_map.put(Fog::hidden, 0, 2);
    EXPECT_EQ(cells(game->calculate_shortest_unit_movement_path(*sub, start, target, edges, true, false)),
              (Cells{{2, 1}, {2, 2}}));
    // With a ship of its own side on that cell it stays where it is.
    place(*campaign, 2, 2, C::uk, U::cruiser);
    EXPECT_EQ(cells(game->calculate_shortest_unit_movement_path(*sub, start, target, edges, true, false)),
              (Cells{{2, 1}}));
}

// Under the computer a submarine slips under hidden enemy ships. Where a destroyer beside one of them stops it,
// on the hidden ship's own cell, it ends before that ship: two units never share a cell.
TEST(MovementPaths, ASubmarineStoppedByADestroyerOnAHiddenShipsCellEndsBeforeIt)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(7, "WWWWWWW"));
    auto game = fixtures::game_of(campaign);
    auto sub = place(*campaign, 2, 1, C::uk, U::sub);
    const EdgeList edges = route({{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}});
    const MapPosition start(2, 1), target(2, 5);
    place(*campaign, 2, 3, C::germany, U::battleship); // on the way, hidden
    place(*campaign, 2, 4, C::germany, U::cruiser);    // next to it, hidden
    campaign->fog_of_war_map.put(Fog::hidden, 2, 3);
    campaign->fog_of_war_map.put(Fog::hidden, 2, 4);
    place(*campaign, 4, 3, C::germany, U::destroyer); // east of (2, 3), not next to (2, 2)
    EXPECT_EQ(cells(game->calculate_shortest_unit_movement_path(*sub, start, target, edges, true, true)),
              (Cells{{2, 1}, {2, 2}}));
}

TEST(MovementPaths, AControlledPathEndsAtTheTargetUnlessHiddenUnitsStopIt)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(7, "LLLLLLL"));
    auto game = fixtures::game_of(campaign);
    auto unit = place(*campaign, 2, 1, C::uk, U::corps);
    PositionList positions;
    for (int y = 1; y <= 4; ++y) positions.extend(std::make_shared<MapPosition>(2, y));
    const MapPosition start(2, 1), target(2, 2);
    EXPECT_EQ(
        cells(game->calculate_shortest_unit_controlled_movement_path(*unit, start, target, positions, false, false)),
        (Cells{{2, 1}, {2, 2}}));
    EXPECT_EQ(
        cells(game->calculate_shortest_unit_controlled_movement_path(*unit, start, target, positions, true, false))
            .size(),
        4u);
}

TEST(MovementPaths, TheWayTowardsAFarGoalStopsWherePointsTerritoryOrTheEnemySay)
{
    // The goal lies far to the south east; the nearest listed cell is (5, 4).
    auto campaign = testing::movement_campaign(std::vector<std::string>(7, "LLLLLLLL"));
    auto game = fixtures::game_of(campaign);
    auto unit = place(*campaign, 1, 1, C::uk, U::corps, 3);
    const EdgeList edges = route({{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {5, 4}});
    const MapPosition start(1, 1), goal(6, 6);
    auto path = [&] {
        return cells(
            game->calculate_shortest_unit_movement_path_restricted_by_action_points(*unit, start, goal, edges, true));
    };
    EXPECT_EQ(path(), (Cells{{1, 1}, {2, 1}, {3, 2}, {4, 2}})); // weights 0 to 3
    unit->action_points = 10;
    EXPECT_EQ(path().size(), 6u);
    tile(*campaign, 4, 2).country_id = C::sweden; // not at war
    EXPECT_EQ(path(), (Cells{{1, 1}, {2, 1}, {3, 2}}));
    tile(*campaign, 4, 2).country_id = C::uk;
    tile(*campaign, 3, 2).control_id = C::neutral;
    EXPECT_EQ(path(), (Cells{{1, 1}, {2, 1}}));
    tile(*campaign, 3, 2).control_id = C::uk;
    place(*campaign, 5, 3, C::germany, U::corps);
    EXPECT_EQ(path(), (Cells{{1, 1}, {2, 1}, {3, 2}, {4, 2}}));
    // A goal inside the list is the nearest cell itself.
    EXPECT_EQ(cells(game->calculate_shortest_unit_movement_path_restricted_by_action_points(
                  *unit, start, MapPosition(3, 2), edges, false)),
              (Cells{{1, 1}, {2, 1}, {3, 2}}));
    EXPECT_TRUE(
        game->calculate_shortest_unit_movement_path_restricted_by_action_points(*unit, start, goal, EdgeList(), false)
            .is_empty());
}

// ---------------------------------------------------------------------------------------------- unloading

TEST(UnloadList, WhereAUnitMayGoAshore)
{
    // The transport lies at (2, 2); land to the west and east, water north and south.
    auto campaign = testing::movement_campaign({"WWWWWWW", "LLWWWLL", "LLWWWLL", "WWWWWWW", "WWWWWWW"});
    auto game = fixtures::game_of(campaign);
    const MapPosition at(2, 2);
    auto list = [&](int country_id, bool empty_only) {
        return of_values(game->calculate_unit_unload_list(at, country_id, empty_only, false));
    };
    // Even column: SW (1, 2), NW (1, 1) are land; W (0, 2) lies in the frame.
    EXPECT_EQ(list(C::uk, false), (Cells{{1, 2}, {1, 1}}));
    make_german(*campaign, 1, 2);
    EXPECT_EQ(list(C::uk, false), (Cells{{1, 2}, {1, 1}})); // both at war
    campaign->country_array.item(C::uk)->activation = 50;
    EXPECT_EQ(list(C::uk, false), (Cells{{1, 1}}));
    campaign->country_array.item(C::uk)->activation = Country::at_war;
    tile(*campaign, 1, 1).control_id = C::sweden; // held by a country of no side
    EXPECT_EQ(list(C::uk, false), (Cells{{1, 2}}));
    place(*campaign, 1, 2, C::uk, U::corps);
    EXPECT_TRUE(list(C::uk, true).empty());
    EXPECT_EQ(list(C::uk, false), (Cells{{1, 2}}));
}

TEST(UnloadList, FromAPortTheCoastlineDecides)
{
    auto campaign = testing::movement_campaign({"WWWWWWW", "LLCWWWW", "LLWWWWW", "WWWWWWW", "WWWWWWW"});
    auto game = fixtures::game_of(campaign);
    testing::place_resource(*campaign, 2, 1, ResourceIdConstants::port, TypeIdConstants::land_and_water);
    const MapPosition port(2, 1);
    auto list = [&] { return of_values(game->calculate_unit_unload_list(port, C::uk, false, false)); };
    EXPECT_EQ(list(), (Cells{{1, 1}}));
    // Bits 6 and 13 close the north east side of the land cell (1, 1), the one facing the port; a port cell
    // without a shape of its own lets every landing through.
    tile(*campaign, 1, 1).edge_id = (1 << 6) | (1 << 13);
    EXPECT_EQ(list(), (Cells{{1, 1}}));
    tile(*campaign, 2, 1).edge_id = 1;
    EXPECT_TRUE(list().empty());
}

// ---------------------------------------------------------------------------------------------- operating

TEST(OperateList, ThroughOwnGroundToTheCitiesItLinks)
{
    // A corps on a city at (2, 2), a second city at (6, 2), land between them.
    auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLLLL"));
    campaign->min_land_connection_operational_supply = 3;
    campaign->min_air_connection_operational_supply = 1;
    auto game = fixtures::game_of(campaign);
    testing::place_resource(*campaign, 2, 2, ResourceIdConstants::city, TypeIdConstants::land, 5);
    auto second = testing::place_resource(*campaign, 6, 2, ResourceIdConstants::city, TypeIdConstants::land, 4);
    place(*campaign, 2, 2, C::uk, U::corps);
    const Cells around_first = {{3, 1}, {3, 2}, {1, 2}, {1, 1}, {2, 1}, {4, 2}, {2, 3}};
    const Cells second_and_around = {{6, 2}, {7, 1}, {7, 2}, {5, 2}, {5, 1}, {6, 1}, {6, 3}, {4, 2}};
    Cells both = around_first;
    both.insert(both.end(), second_and_around.begin(), second_and_around.end());
    EXPECT_EQ(of_values(game->calculate_unit_operate_list(MapPosition(2, 2))), both);

    // Too weak a city is no destination, and land units do not pass it.
    second->strength = 2;
    EXPECT_EQ(of_values(game->calculate_unit_operate_list(MapPosition(2, 2))), around_first);
    // The script's list counts a weak city where the flood reaches it; here the flood cannot enter it.
    EXPECT_EQ(of_values(game->calculate_unit_event_operate_list(MapPosition(2, 2))), around_first);

    // With railways asked for and none laid, only the unit's own city serves.
    campaign->rail_operational_movement = true;
    second->strength = 4;
    EXPECT_EQ(of_values(game->calculate_unit_operate_list(MapPosition(2, 2))), around_first);
    campaign->rail_operational_movement = false;

    // An air fleet passes the weak city, lists it (strength 2 reaches the air minimum), and would reach it by
    // the sweep anyway.
    second->strength = 2;
    campaign->unit_map.put(nullptr, 2, 2);
    place(*campaign, 2, 2, C::uk, U::air_fleet);
    EXPECT_EQ(of_values(game->calculate_unit_operate_list(MapPosition(2, 2))), both);
}

TEST(OperateList, APositionWithoutALandUnitFailsClearly)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLL"));
    auto game = fixtures::game_of(campaign);
    EXPECT_THROW(game->calculate_unit_operate_list(MapPosition(2, 2)), Failure);
    place(*campaign, 2, 2, C::uk, U::destroyer);
    EXPECT_THROW(game->calculate_unit_operate_list(MapPosition(2, 2)), Failure);
}

} // namespace movement_paths_test
} // namespace qvk
