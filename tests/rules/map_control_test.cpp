// Owners and controllers of cells, the hand-over of cut-off territory and the dominant sky of an area.
#include <gtest/gtest.h>

#include <climits>

#include "drawn_map.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace map_control_test {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using testing::place_resource;
using testing::place_unit;
using testing::tile;

using Rows = std::vector<std::string>;

TEST(MapControl, SettersChangeOneRecordEach)
{
    auto game = fixtures::game_of(testing::uniform_campaign(5, 5));
    Campaign& campaign = *game->campaign;
    const MapPosition at(2, 3);
    game->set_new_tile_control(at, C::germany);
    game->set_auxilary_control_id(at, C::italy);
    game->set_new_tile_country_id(at, C::france);
    EXPECT_EQ(tile(campaign, 2, 3).control_id, C::germany);
    EXPECT_EQ(campaign.control_map.item(2, 3), C::italy);
    EXPECT_EQ(tile(campaign, 2, 3).country_id, C::france);
}

TEST(MapControl, StrongholdsAreVillagesCitiesCapitalsAndFortressesRowByRow)
{
    auto campaign = testing::uniform_campaign(5, 4);
    place_resource(*campaign, 4, 0, R::port);
    place_resource(*campaign, 3, 1, R::fortress);
    place_resource(*campaign, 1, 1, R::village);
    place_resource(*campaign, 0, 2, R::fortification);
    place_resource(*campaign, 2, 3, R::capital);
    place_resource(*campaign, 0, 3, R::mine);
    auto game = fixtures::game_of(campaign);
    EXPECT_EQ(testing::cells(game->resource_position_list()),
              (std::vector<std::pair<int, int>>{{1, 1}, {3, 1}, {2, 3}}));
}

// A column of five British cells, (4, 1) to (4, 5), in the sea, with no stronghold: a cut-off piece. Its
// land neighbours are given to Swedish cells (not at war, so they start no piece) under the controllers
// asked for.
class CutOffPiece : public ::testing::Test {
protected:
    std::shared_ptr<Campaign> campaign = testing::uniform_campaign(9, 8, 'W');
    std::unique_ptr<Game> game;

    void SetUp() override
    {
        for (int y = 1; y <= 5; ++y) land(4, y, C::uk, C::uk);
    }
    void land(int x, int y, int owner, int controller)
    {
        Tile& cell = tile(*campaign, x, y);
        cell.type_id = TypeIdConstants::land;
        cell.country_id = owner;
        cell.control_id = controller;
        cell.edge_id = 1;
    }
    void clean()
    {
        game = fixtures::game_of(campaign);
        game->calculate_and_clean_map_control();
    }
    int piece_controller(int y) const { return tile(*campaign, 4, y).control_id; }
};

TEST_F(CutOffPiece, EqualTalliesGoToTheLowerId)
{
    // Three cells of major 5 on the west side, three of major 2 on the east side.
    for (int y = 1; y <= 3; ++y) land(3, y, C::sweden, 5);
    for (int y = 3; y <= 5; ++y) land(5, y, C::sweden, 2);
    clean();
    for (int y = 1; y <= 5; ++y) {
        EXPECT_EQ(piece_controller(y), 2);
        EXPECT_EQ(campaign->control_map.item(4, y), 2);
        EXPECT_EQ(game->control_values_map.item(4, y), -1);
    }
    // The bordering cells kept theirs.
    EXPECT_EQ(tile(*campaign, 3, 1).control_id, 5);
}

TEST_F(CutOffPiece, EachBorderingCellCountsOnce)
{
    // (3, 3) borders two cells of the piece, (4, 3) and (4, 4), and counts once for major 2; (3, 0) and
    // (5, 0) border (4, 1) alone and count for major 6, which wins 2 to 1.
    land(3, 3, C::sweden, 2);
    land(3, 0, C::sweden, 6);
    land(5, 0, C::sweden, 6);
    clean();
    for (int y = 1; y <= 5; ++y) EXPECT_EQ(piece_controller(y), 6);
}

TEST_F(CutOffPiece, MinorsAndTheOwnControllerWinNothing)
{
    land(3, 1, C::sweden, C::sweden);
    land(3, 2, C::uk, C::uk); // joined to the piece
    clean();
    for (int y = 1; y <= 5; ++y) EXPECT_EQ(piece_controller(y), C::uk);
    EXPECT_EQ(tile(*campaign, 3, 2).control_id, C::uk);
    EXPECT_EQ(game->control_values_map.item(3, 2), -1);
}

TEST_F(CutOffPiece, AnyResourceOrUnitKeepsThePiece)
{
    for (int y = 1; y <= 3; ++y) land(3, y, C::sweden, 2);
    place_resource(*campaign, 4, 5, R::port); // no stronghold, but a resource
    clean();
    for (int y = 1; y <= 5; ++y) EXPECT_EQ(piece_controller(y), C::uk);
    campaign->resource_map.put(nullptr, 4, 5);
    place_unit(*campaign, 4, 4, C::uk, UnitIdConstants::corps);
    clean();
    for (int y = 1; y <= 5; ++y) EXPECT_EQ(piece_controller(y), C::uk);
    campaign->unit_map.put(nullptr, 4, 4);
    clean();
    for (int y = 1; y <= 5; ++y) EXPECT_EQ(piece_controller(y), 2);
}

TEST_F(CutOffPiece, ACellWithoutShapeIsCollectedButStartsNothing)
{
    for (int y = 1; y <= 3; ++y) land(3, y, C::sweden, 2);
    for (int y = 1; y <= 4; ++y) tile(*campaign, 4, y).edge_id = 0;
    clean();
    for (int y = 1; y <= 5; ++y) EXPECT_EQ(piece_controller(y), 2);
    // With no cell of shape at all there is no piece.
    tile(*campaign, 4, 5).edge_id = 0;
    for (int y = 1; y <= 5; ++y) tile(*campaign, 4, y).control_id = C::uk;
    clean();
    for (int y = 1; y <= 5; ++y) EXPECT_EQ(piece_controller(y), C::uk);
    EXPECT_EQ(game->control_values_map.item(4, 1), 0);
}

TEST_F(CutOffPiece, AStrongholdConnectsItsControllersCellsWhoeverOwnsThem)
{
    for (int y = 1; y <= 3; ++y) land(3, y, C::sweden, 2);
    // A British city on a cell France owns, in the middle of the column.
    tile(*campaign, 4, 3).country_id = C::france;
    place_resource(*campaign, 4, 3, R::city);
    clean();
    for (int y = 1; y <= 5; ++y) {
        EXPECT_EQ(piece_controller(y), C::uk);
        EXPECT_EQ(game->control_values_map.item(4, y), C::uk);
    }
}

TEST_F(CutOffPiece, ACountryOutOfTheWarConnectsNothing)
{
    for (int change = 0; change < 3; ++change) {
        campaign = testing::uniform_campaign(9, 8, 'W');
        SetUp();
        for (int y = 1; y <= 3; ++y) land(3, y, C::sweden, 2);
        place_resource(*campaign, 4, 3, R::city);
        Country& uk = *campaign->country_array.item(C::uk);
        if (change == 0) uk.activation = 99;
        if (change == 1) uk.surrendered = true;
        if (change == 2) uk.annexed = true;
        clean();
        // Nothing is joined to the city. The cells are a piece only while their owner is at war, and the
        // city keeps the piece with the UK.
        EXPECT_EQ(game->control_values_map.item(4, 3), change == 0 ? 0 : -1) << "change " << change;
        EXPECT_EQ(piece_controller(3), C::uk);
    }
}

TEST_F(CutOffPiece, ATileUnderTheBordersControllerFailsBeforeAnyHandOverEvenAfterACallThatFoundNone)
{
    for (int y = 1; y <= 3; ++y) land(3, y, C::sweden, 2);
    place_resource(*campaign, 4, 5, R::port);
    clean();
    ASSERT_EQ(piece_controller(1), C::uk);
    // The port gone, the piece would go to major 2; a tile far from it holds the border's controller.
    campaign->resource_map.put(nullptr, 4, 5);
    game->set_new_tile_control(MapPosition(8, 7), INT32_MIN);
    EXPECT_THROW(game->calculate_and_clean_map_control(), Failure);
    for (int y = 1; y <= 5; ++y) {
        EXPECT_EQ(piece_controller(y), C::uk);
        EXPECT_EQ(game->control_values_map.item(4, y), 0);
    }
}

TEST(MapControl, DominantSkyOfTheLandInAnArea)
{
    auto campaign = testing::uniform_campaign(10, 3);
    // Zone 1 clear, zone 2 rain.
    campaign->weather_zone_list.i_th(1)->secondary = Sky::clear;
    campaign->weather_zone_list.i_th(2)->secondary = Sky::rain_fog;
    auto game = fixtures::game_of(campaign);
    game->options->weather = true;
    // Row 1 of the even columns and row 0 of all: ten land cells counted in the rectangle (0, 0, 10, 2),
    // whose last row counts only in even columns.
    auto fill = [&](int rain) {
        int placed = 0;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 10; ++x) campaign->weather_map.put(0, x, y);
        for (int x = 0; x < 10; ++x) campaign->weather_map.put(placed++ < rain ? 2 : 1, x, 0);
    };
    fill(4);
    EXPECT_EQ(game->dominant_tile_category_in_area(0, 0, 10, 1), 1); // 4 > 6 div 2 and 4 > 0
    fill(2);
    EXPECT_EQ(game->dominant_tile_category_in_area(0, 0, 10, 1), 0); // 2 is not more than 8 div 2
    fill(4);
    // In a two-row rectangle the odd columns' last row is left out; water and cells of no zone too.
    campaign->weather_map.put(1, 1, 1); // odd column, last row: not counted
    campaign->weather_map.put(1, 2, 1); // even column: counted clear
    campaign->weather_map.put(1, 4, 1);
    EXPECT_EQ(game->dominant_tile_category_in_area(0, 0, 10, 2), 0); // 4 rain against 8 clear
    campaign->weather_map.put(0, 2, 1);
    tile(*campaign, 4, 1).type_id = TypeIdConstants::water;
    EXPECT_EQ(game->dominant_tile_category_in_area(0, 0, 10, 2), 1); // back to 4 against 6
    // The rectangle is cut at the map's edge.
    EXPECT_EQ(game->dominant_tile_category_in_area(0, 0, 50, 50), 1);
    game->options->weather = false;
    EXPECT_EQ(game->dominant_tile_category_in_area(0, 0, 10, 1), 0);
}

} // namespace map_control_test
} // namespace qvk
