// The step test between neighbours, the neighbour walk and the queries about neighbouring tiles, resources
// and units.
#include <gtest/gtest.h>

#include "drawn_map.h"
#include "rules/engine/map_neighbours.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace neighbour_queries_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using R = ResourceIdConstants;
using testing::cells;
using testing::place_resource;
using testing::place_unit;
using testing::tile;
using Cells = std::vector<std::pair<int, int>>;

// The eight neighbours of (4, 4), an even column, in the walk order: north east to west.
const Cells around_4_4 = {{5, 3}, {5, 4}, {3, 4}, {3, 3}, {4, 3}, {6, 4}, {4, 5}, {2, 4}};

class NeighbourQueries : public ::testing::Test {
protected:
    std::unique_ptr<Game> game = fixtures::game_of(testing::uniform_campaign(9, 9));
    Campaign& campaign = *game->campaign;
    const MapPosition centre{4, 4};

    bool step(MapPosition from, MapPosition to, TypeId medium, TypeId wanted) const
    {
        return game->valid_adjacent_tile(from, to, medium, wanted);
    }
};

// ------------------------------------------------------------------------------------------- the walk

TEST(NeighbourWalk, KeepsToThePlayableAreaStepByStep)
{
    struct Case {
        int x, y;
        Cells visited;
    };
    const Case cases[] = {
        // Odd column, top row: north east would reach row 0 of an even column, the western steps column 0
        // or beyond, north row -1.
        {1, 0, {{2, 1}, {3, 0}, {1, 1}}},
        // Column W-2 = 7 of a 9-wide map: east and the eastern diagonals are skipped.
        {7, 4, {{6, 5}, {6, 4}, {7, 3}, {7, 5}, {5, 4}}},
        // Row H-2 = 7 of an odd column: south east, south west and south are skipped.
        {3, 7, {{4, 7}, {2, 7}, {3, 6}, {5, 7}, {1, 7}}},
        {4, 4, around_4_4},
    };
    for (const Case& c : cases) {
        Cells visited;
        walk_neighbours(c.x, c.y, 9, 9, NeighbourBounds::playable, adjacency_walk,
                        [&](int nx, int ny, int) { visited.emplace_back(nx, ny); });
        EXPECT_EQ(visited, c.visited) << "from (" << c.x << ", " << c.y << ")";
    }
}

TEST(NeighbourWalk, SeaAreaBoundsLeaveOutTheLastRowOfOddColumns)
{
    // From (2, 7) of a 9 x 9 map: every neighbour is on the map, but south east and south west lie in row
    // 8 of odd columns. From (3, 7) the south neighbour is in row 8 of an odd column.
    Cells visited;
    walk_neighbours(2, 8, 9, 9, NeighbourBounds::sea_area, adjacency_walk,
                    [&](int nx, int ny, int) { visited.emplace_back(nx, ny); });
    EXPECT_EQ(visited, (Cells{{3, 7}, {1, 7}, {2, 7}, {4, 8}, {0, 8}}));
    visited.clear();
    walk_neighbours(3, 7, 9, 9, NeighbourBounds::sea_area, adjacency_walk,
                    [&](int nx, int ny, int) { visited.emplace_back(nx, ny); });
    EXPECT_EQ(visited, (Cells{{4, 7}, {4, 8}, {2, 8}, {2, 7}, {3, 6}, {5, 7}, {1, 7}}));
}

TEST(NeighbourWalk, DirectionsAreTheSameFromEvenAndOddColumns)
{
    for (int d = 0; d < 8; ++d) {
        for (int x : {4, 5}) {
            const NeighbourOffset offset = neighbour_offset(x, d);
            EXPECT_EQ(direction_of_step(x, 4, x + offset.dx, 4 + offset.dy), d);
            // The step back is the opposite direction.
            EXPECT_EQ(direction_of_step(x + offset.dx, 4 + offset.dy, x, 4), opposite_direction(d));
        }
    }
    EXPECT_EQ(direction_of_step(4, 4, 4, 4), -1);
    EXPECT_EQ(direction_of_step(4, 4, 4, 6), -1);
}

// ------------------------------------------------------------------------------------------- the step

TEST_F(NeighbourQueries, StepTestByMediumAndWantedKind)
{
    auto campaign_ptr = testing::drawn_campaign({
        "LLLLLLL",
        "LLLWLLL",
        "LLLLCLL",
        "LLLLLLL",
    });
    auto g = fixtures::game_of(campaign_ptr);
    Campaign& m = *g->campaign;
    const MapPosition land(2, 1), water(3, 1), coast(4, 2);
    // Onto water with wanted kind land: false whatever the flags; onto a coast the flags decide.
    EXPECT_FALSE(g->valid_adjacent_tile(land, water, TypeId::land, TypeId::land));
    EXPECT_TRUE(g->valid_adjacent_tile(MapPosition(3, 2), coast, TypeId::land, TypeId::land));
    tile(m, 3, 2).edge_id = 10240; // closes north to south through the east
    EXPECT_FALSE(g->valid_adjacent_tile(MapPosition(3, 2), coast, TypeId::land, TypeId::land)); // south east
    EXPECT_FALSE(g->valid_adjacent_tile(MapPosition(3, 2), coast, TypeId::land,
                                        TypeId::land_and_water)); // wanted coast: as wanted land
    // Wanted coast with a land or water neighbour is false.
    EXPECT_FALSE(g->valid_adjacent_tile(land, MapPosition(1, 1), TypeId::land, TypeId::land_and_water));
    EXPECT_FALSE(g->valid_adjacent_tile(land, water, TypeId::water, TypeId::land_and_water));
    // A medium of 0 or 3 gives false; the origin as its own neighbour gives true.
    EXPECT_FALSE(g->valid_adjacent_tile(land, MapPosition(1, 1), TypeId::none, TypeId::land));
    EXPECT_FALSE(g->valid_adjacent_tile(land, MapPosition(1, 1), TypeId::land_and_water, TypeId::land));
    EXPECT_TRUE(g->valid_adjacent_tile(land, land, TypeId::land, TypeId::land));
    EXPECT_FALSE(g->valid_adjacent_tile(land, land, TypeId::land, TypeId::water)); // the kind gate still applies

    // Landing from the sea: a sea cell without a country never bars it; one with a country and a shape
    // asks the side of the land tile that faces the sea.
    tile(m, 2, 1).edge_id = 32770; // bits 1 and 15 close east (among others) on the land tile
    EXPECT_TRUE(g->valid_adjacent_tile(water, land, TypeId::water, TypeId::land));
    tile(m, 3, 1).country_id = C::uk;
    tile(m, 3, 1).edge_id = 1;
    EXPECT_FALSE(g->valid_adjacent_tile(water, land, TypeId::water,
                                        TypeId::land)); // the step west meets the land tile's east side
    tile(m, 2, 1).edge_id = 0;
    EXPECT_TRUE(g->valid_adjacent_tile(water, land, TypeId::water, TypeId::land));

    // From land onto water: the coastline of the water tile entered.
    tile(m, 3, 1).edge_id = (1 << 2) | (1 << 4); // 2+4 closes the east step from land into it
    EXPECT_FALSE(g->valid_adjacent_tile(MapPosition(1, 1), water, TypeId::land, TypeId::water));
    EXPECT_FALSE(
        g->valid_adjacent_tile(MapPosition(3, 0), water, TypeId::land, TypeId::water)); // south: 2+4 closes it too
    EXPECT_TRUE(
        g->valid_adjacent_tile(MapPosition(4, 1), water, TypeId::land, TypeId::water)); // south west: it does not
}

TEST_F(NeighbourQueries, SeaStepOntoACoastReadsTheCoastsFlagsWhenTheOriginHasAShape)
{
    auto g = fixtures::game_of(testing::drawn_campaign({"WWWWW", "WWCWW", "WWWWW"}));
    Campaign& m = *g->campaign;
    const MapPosition sea(0, 1), coast(2, 1);
    tile(m, 2, 1).edge_id = (1 << 10) | (1 << 12); // bars the sea step east into the coast
    // Open water without a country: no rule applies.
    EXPECT_TRUE(g->valid_adjacent_tile(sea, coast, TypeId::water, TypeId::land_and_water));
    // A sea cell with a country and a shape: the coast's own flags decide.
    tile(m, 0, 1).country_id = C::uk;
    tile(m, 0, 1).edge_id = 1;
    EXPECT_FALSE(g->valid_adjacent_tile(sea, coast, TypeId::water, TypeId::land_and_water));
    EXPECT_FALSE(g->valid_adjacent_tile(sea, coast, TypeId::water, TypeId::water));
}

// ------------------------------------------------------------------------------------------- tiles

TEST_F(NeighbourQueries, TileQueriesAnswerFromTheWalk)
{
    // All eight count: the position answer is the west neighbour, the list all eight from north east.
    EXPECT_TRUE(game->adjacent_tile_type(centre, TypeId::land, TypeId::land, false));
    EXPECT_EQ(cells(game->adjacent_tile_type_position(centre, TypeId::land, TypeId::land, false)), (Cells{{2, 4}}));
    EXPECT_EQ(cells(game->adjacent_tile_type_list(centre, TypeId::land, TypeId::land, false)), around_4_4);
    EXPECT_EQ(cells(game->adjacent_empty_tile_list(centre, TypeId::land, TypeId::land, false)), around_4_4);
    // None counts: false, none, empty.
    EXPECT_FALSE(game->adjacent_tile_type(centre, TypeId::land, TypeId::water, false));
    EXPECT_EQ(game->adjacent_tile_type_position(centre, TypeId::land, TypeId::water, false), nullptr);
    EXPECT_TRUE(game->adjacent_tile_type_list(centre, TypeId::land, TypeId::water, false).is_empty());
    // Units fill the west and south neighbours: the empty tile answer moves to east.
    place_unit(campaign, 2, 4, C::uk, U::corps);
    place_unit(campaign, 4, 5, C::uk, U::corps);
    EXPECT_EQ(cells(game->adjacent_empty_tile_position(centre, TypeId::land, TypeId::land, false)), (Cells{{6, 4}}));
    EXPECT_EQ(game->adjacent_empty_tile_list(centre, TypeId::land, TypeId::land, false).count(), 6);
    // A closed side leaves the neighbour out.
    tile(campaign, 4, 4).edge_id = 10240; // north to south through the east
    EXPECT_EQ(cells(game->adjacent_tile_type_list(centre, TypeId::land, TypeId::land, false)),
              (Cells{{3, 4}, {3, 3}, {2, 4}}));
}

TEST_F(NeighbourQueries, CoastFlagLetsNeutralLandAndWaterThrough)
{
    auto g = fixtures::game_of(testing::drawn_campaign({"LLLLL", "LLLLL", "LCLWL", "LLLLL", "LLLLL"}));
    Campaign& m = *g->campaign;
    for (auto [x, y] : Cells{{1, 2}, {3, 2}, {2, 3}}) tile(m, x, y).control_id = C::neutral; // coast, water, land
    const MapPosition at(2, 2);
    // With the flag the neutral land counts and the neutral coast does not; without it neither. East,
    // (4, 2), is in the last column.
    EXPECT_EQ(cells(g->adjacent_empty_tile_list(at, TypeId::land, TypeId::land, true)),
              (Cells{{3, 1}, {1, 1}, {2, 1}, {2, 3}}));
    EXPECT_EQ(cells(g->adjacent_empty_tile_list(at, TypeId::land, TypeId::land, false)),
              (Cells{{3, 1}, {1, 1}, {2, 1}}));
    const Cells water_with_flag = cells(g->adjacent_empty_tile_list(at, TypeId::land, TypeId::water, true));
    EXPECT_EQ(water_with_flag, (Cells{{3, 2}}));
    EXPECT_TRUE(g->adjacent_empty_tile_list(at, TypeId::land, TypeId::water, false).is_empty());
}

TEST_F(NeighbourQueries, NeutralNeighbourIsNeutralControlOrAnOwnerNotAtWar)
{
    EXPECT_FALSE(game->adjacent_neutral_tile(centre, TypeId::land));
    tile(campaign, 5, 3).country_id = C::sweden; // activation 10 in the fixture
    EXPECT_TRUE(game->adjacent_neutral_tile(centre, TypeId::land));
    campaign.country_array.item(C::sweden)->activation = 99;
    EXPECT_TRUE(game->adjacent_neutral_tile(centre, TypeId::land));
    campaign.country_array.item(C::sweden)->activation = 100;
    EXPECT_FALSE(game->adjacent_neutral_tile(centre, TypeId::land));
    tile(campaign, 5, 3).control_id = C::neutral;
    EXPECT_TRUE(game->adjacent_neutral_tile(centre, TypeId::land));
}

// ------------------------------------------------------------------------------------------- resources

TEST_F(NeighbourQueries, ResourceQueriesLookAtTheWholeMap)
{
    // From (1, 5) the resource queries see column 0, the tile queries do not.
    campaign.axis_turn = false; // the UK's resources are friendly
    place_resource(campaign, 0, 5, R::city);
    place_resource(campaign, 0, 6, R::city);
    EXPECT_TRUE(game->adjacent_resource(MapPosition(1, 5), TypeId::land, false, false));
    EXPECT_EQ(cells(game->adjacent_tile_type_list(MapPosition(1, 5), TypeId::land, TypeId::land, false)),
              (Cells{{2, 5}, {2, 6}, {1, 4}, {3, 5}, {1, 6}}));
    // South west (0, 6) comes before north west (0, 5) in the walk.
    EXPECT_EQ(cells(game->adjacent_resource_type_position(MapPosition(1, 5), TypeId::land, R::city, 0, false)),
              (Cells{{0, 5}}));
    // From (5, 0) they see (6, 0), row 0 of an even column.
    place_resource(campaign, 6, 0, R::mine);
    EXPECT_TRUE(game->adjacent_resource_type(MapPosition(5, 0), TypeId::land, R::mine, 0, false));
}

TEST_F(NeighbourQueries, ResourceSidesStrengthAndNeutralControl)
{
    campaign.axis_turn = false; // the Allies move: the UK's resources are friendly
    auto mine = place_resource(campaign, 5, 3, R::mine, TypeIdConstants::land, 4);
    EXPECT_TRUE(game->adjacent_resource(centre, TypeId::land, false, false));
    EXPECT_FALSE(game->adjacent_resource(centre, TypeId::land, true, false));
    // Strength at the minimum counts, one less does not.
    EXPECT_TRUE(game->adjacent_resource_type(centre, TypeId::land, R::mine, 4, false));
    EXPECT_FALSE(game->adjacent_resource_type(centre, TypeId::land, R::mine, 5, false));
    EXPECT_FALSE(game->adjacent_resource_type(centre, TypeId::land, R::city, 0, false));
    // Under neutral control: neither side's, but the neutral flag counts it.
    tile(campaign, 5, 3).control_id = C::neutral;
    EXPECT_FALSE(game->adjacent_resource(centre, TypeId::land, false, false));
    EXPECT_TRUE(game->adjacent_resource(centre, TypeId::land, false, true));
    EXPECT_TRUE(game->adjacent_resource(centre, TypeId::land, true, true));
    // The step is asked for the resource's own kind: a port (coastal) on a land tile does not count.
    tile(campaign, 5, 3).control_id = C::uk;
    mine->type_id = TypeIdConstants::land_and_water;
    EXPECT_FALSE(game->adjacent_resource(centre, TypeId::land, false, false));
}

// ------------------------------------------------------------------------------------------- units

TEST_F(NeighbourQueries, AdjacentUnitsCountsOnlyReachableUnitsOfTheSide)
{
    campaign.axis_turn = false; // the Allies move: German units are the enemy
    EXPECT_TRUE(game->adjacent_units(0, centre, TypeId::land, TypeId::land, true, false));
    for (auto [x, y] : around_4_4) place_unit(campaign, x, y, C::germany, U::corps);
    EXPECT_EQ(game->adjacent_unit_count(centre, TypeId::land, TypeId::land, true, false), 8);
    EXPECT_EQ(game->adjacent_unit_count(centre, TypeId::land, TypeId::water, true, false), 0);
    EXPECT_EQ(game->adjacent_unit_count(centre, TypeId::land, TypeId::land, false, false), 0);
    EXPECT_TRUE(game->adjacent_units(8, centre, TypeId::land, TypeId::land, true, false));
    EXPECT_FALSE(game->adjacent_units(9, centre, TypeId::land, TypeId::land, true, false));
    EXPECT_EQ(cells(game->adjacent_unit_list(centre, TypeId::land, TypeId::land, true, false)), around_4_4);
    // Kind 3 asks for coastal neighbours: none here.
    EXPECT_EQ(game->adjacent_unit_count(centre, TypeId::land, TypeId::land_and_water, true, false), 0);

    // A closed side hides the units behind it from adjacent_units, not from the diagonal and corner queries.
    tile(campaign, 4, 4).edge_id = 10240;
    EXPECT_EQ(game->adjacent_unit_count(centre, TypeId::land, TypeId::land, true, false), 3);
    EXPECT_TRUE(game->adjacent_diagonal_unit(4, centre, TypeId::land, C::uk, true));
    EXPECT_TRUE(game->adjacent_true_unit(4, centre, TypeId::land, C::uk, true));
    EXPECT_EQ(cells(game->adjacent_true_unit_position_list(centre, TypeId::land, C::uk, true)),
              (Cells{{4, 3}, {6, 4}, {4, 5}, {2, 4}}));
    tile(campaign, 4, 4).edge_id = 0;

    // With the at-war flag, the unit's own country must be at war; its controller does not matter.
    campaign.unit_map.item(5, 3)->country_id = C::hungary; // activation 10, still controlled by Germany
    EXPECT_EQ(game->adjacent_unit_count(centre, TypeId::land, TypeId::land, true, true), 7);
    EXPECT_EQ(game->adjacent_unit_count(centre, TypeId::land, TypeId::land, true, false), 8);
    campaign.country_array.item(C::hungary)->activation = 99;
    EXPECT_EQ(game->adjacent_unit_count(centre, TypeId::land, TypeId::land, true, true), 7);
}

TEST_F(NeighbourQueries, UnitQueriesExamineTheMapBorder)
{
    // From column 0 the western neighbours are off the map; from column 1 only the west one.
    place_unit(campaign, 0, 4, C::germany, U::corps); // south west of (1, 3), north west of (1, 4)
    campaign.axis_turn = false;
    EXPECT_EQ(game->adjacent_unit_count(MapPosition(1, 3), TypeId::land, TypeId::land, true, false), 1);
    EXPECT_EQ(cells(game->adjacent_unit_list(MapPosition(0, 3), TypeId::land, TypeId::land, true, false)),
              (Cells{{0, 4}}));
}

TEST_F(NeighbourQueries, AxisAndAlliedUnitsGoByTheController)
{
    // A unit of an Axis country under Allied control.
    auto unit = place_unit(campaign, 5, 3, C::germany, U::corps);
    unit->control_id = C::uk;
    for (bool axis_turn : {true, false}) {
        campaign.axis_turn = axis_turn;
        EXPECT_TRUE(game->adjacent_allied_units(1, centre, TypeId::land, TypeId::land));
        EXPECT_FALSE(game->adjacent_axis_units(1, centre, TypeId::land, TypeId::land));
    }
    // The diagonal query goes by the unit's own country.
    EXPECT_TRUE(game->adjacent_diagonal_unit(1, centre, TypeId::land, C::uk, true));
    EXPECT_FALSE(game->adjacent_diagonal_unit(1, centre, TypeId::land, C::germany, true));
    EXPECT_EQ(cells(game->adjacent_diagonal_unit_position_list(centre, TypeId::land, C::italy, false)),
              (Cells{{5, 3}}));
}

TEST_F(NeighbourQueries, NeutralUnitsCountOnlyAgainstAReferenceCountry)
{
    place_unit(campaign, 5, 3, C::sweden, U::corps);
    EXPECT_TRUE(game->adjacent_diagonal_unit(1, centre, TypeId::land, C::germany, true));
    EXPECT_FALSE(game->adjacent_units(1, centre, TypeId::land, TypeId::land, true, false));
    EXPECT_FALSE(game->adjacent_units(1, centre, TypeId::land, TypeId::land, false, false));
}

TEST_F(NeighbourQueries, HiddenUnitAnswerIsTheLastInTheWalk)
{
    place_unit(campaign, 4, 3, C::germany, U::corps); // north
    place_unit(campaign, 2, 4, C::uk, U::corps);      // west
    campaign.fog_of_war_map.put(Fog::hidden, 4, 3);
    campaign.fog_of_war_map.put(Fog::hidden, 2, 4);
    EXPECT_EQ(cells(game->adjacent_hidden_unit_position(centre, TypeId::land, TypeId::land, Fog::hidden)),
              (Cells{{2, 4}}));
    EXPECT_TRUE(game->adjacent_hidden_unit(centre, TypeId::land, TypeId::land, Fog::hidden));
    EXPECT_FALSE(game->adjacent_hidden_unit(centre, TypeId::land, TypeId::land_and_water,
                                            Fog::hidden)); // kind 3 asks for coastal neighbours
    EXPECT_FALSE(game->adjacent_hidden_unit(centre, TypeId::land, TypeId::land, Fog::full_view));
}

TEST_F(NeighbourQueries, CapitalShipIsTheFirstInTheWalk)
{
    auto g = fixtures::game_of(testing::uniform_campaign(9, 9, 'W'));
    Campaign& m = *g->campaign;
    m.axis_turn = false;
    place_unit(m, 5, 4, C::germany, U::sub);        // south east: a sub never counts
    place_unit(m, 4, 5, C::germany, U::battleship); // south
    EXPECT_EQ(cells(g->adjacent_capital_ship_position(centre, TypeId::water, true, false)), (Cells{{4, 5}}));
    place_unit(m, 3, 4, C::germany, U::cruiser); // south west comes before south
    EXPECT_EQ(cells(g->adjacent_capital_ship_position(centre, TypeId::water, true, false)), (Cells{{3, 4}}));
    // A ship without action points is skipped when it must be movable.
    m.unit_map.item(3, 4)->action_points = 0;
    EXPECT_EQ(cells(g->adjacent_capital_ship_position(centre, TypeId::water, true, true)), (Cells{{4, 5}}));
    EXPECT_FALSE(g->adjacent_capital_ship(centre, TypeId::water, false, false));
}

} // namespace neighbour_queries_test
} // namespace qvk
