// The rules the map dialogs draw by: where a map position stands on the whole-map picture and back, where
// a country's flag goes and which frame it wears, and what decides whether a convoy is shown, runs, has
// failed, and what it carries.
#include <gtest/gtest.h>

#include "dialogs/maps/convoy_standing.h"
#include "dialogs/maps/country_flags.h"
#include "dialogs/maps/scaled_map.h"
#include "events/convoy_event.h"
#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/resource.h"
#include "model/tile.h"
#include "rules/game.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "window/map_geometry.h"

namespace qvk {
namespace map_rules_test {

using A = PoliticalAlignmentConstants;
using C = CountryIdConstants;

// A picture of 1002 x 584 at (11, 92) over a map of 101 x 61 tiles.
const Rect picture{11, 92, 11 + 1002, 92 + 584};

TEST(ScaledMapPicture, PositionsStandWhereTheWindowRendersTheirTileCentres)
{
    struct Case {
        MapPosition position;
        int32_t sprite_width, sprite_height;
        Point expected;
    } cases[] = {
        {{0, 0}, 0, 0, {11, 92}},      {{1, 0}, 0, 0, {21, 97}},       // 21.02 and 96.87 before rounding
        {{50, 30}, 0, 0, {512, 384}},  {{100, 60}, 0, 0, {1013, 676}}, // the picture's bottom-right corner
        {{99, 60}, 0, 0, {1003, 681}}, // an odd column: half a row below the bottom edge
        {{0, 0}, 18, 21, {2, 82}},     // a marker centred there: 81.5 rounds away from zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaled_map_point(picture, 101, 61, c.position, c.sprite_width, c.sprite_height), c.expected)
            << c.position.x << "," << c.position.y;
}

TEST(ScaledMapPicture, AClickGivesTheBandsOfColumnsAndRowsItFallsIn)
{
    EXPECT_EQ(scaled_map_mouse_position(picture, 101, 61, 1012, 675), MapPosition(100, 60));
    // One pixel inside the right and bottom edges is still on the map.
    const MapPosition last = scaled_map_mouse_position(picture, 101, 61, picture.right - 1, picture.bottom - 1);
    EXPECT_EQ(last, MapPosition(100, 60));
    EXPECT_EQ(scaled_map_mouse_position(picture, 101, 61, picture.left + 1, picture.top + 1), MapPosition(0, 0));
}

TEST(ScaledMapPicture, LiesTenPixelsInsideTheDialogPicture)
{
    EXPECT_EQ(map_image_rectangle(Point{1, 24}), (Rect{11, 34, 1013, 618}));
}

TEST(CountryFlags, AFlagAndItsFrameStayInsideThePicture)
{
    const Size frame{47, 34};
    struct Case {
        MapPosition capital;
        Point expected;
    } cases[] = {
        {{0, 30}, {picture.left + 8, 92 + 584 * 30 / 61}},            // first column: pushed right
        {{50, 0}, {11 + 1002 * 50 / 101 - 11, picture.top + 8}},      // first row: pushed down
        {{50, 60}, {11 + 1002 * 50 / 101 - 11, picture.bottom - 30}}, // last row: lifted
        {{100, 30}, {picture.right - 43, 92 + 584 * 30 / 61}},        // last column: moved left
        {{50, 30}, {11 + 1002 * 50 / 101 - 11, 92 + 584 * 30 / 61}},
    };
    for (const Case& c : cases) {
        const Rect r = flag_rectangle(picture, 101, 61, c.capital, frame);
        EXPECT_EQ((Point{r.left, r.top}), c.expected) << c.capital.x << "," << c.capital.y;
        EXPECT_EQ(r.width(), flag_width);
        EXPECT_EQ(r.height(), flag_height);
        // The frame, 6 pixels around the flag, keeps 2 pixels from every edge.
        EXPECT_GE(r.left - 6, picture.left + 2);
        EXPECT_LE(r.right + 6, picture.right - 2);
        EXPECT_GE(r.top - 6, picture.top + 2);
        EXPECT_LE(r.bottom + 6, picture.bottom - 2);
    }
}

TEST(CountryFlags, TheFrameShowsTheSideAndWhetherItIsAtWar)
{
    struct Case {
        Alignment alignment;
        int activation;
        FlagFrame expected;
    } cases[] = {
        {A::allied, 100, allied_at_war_frame}, {A::allied, 99, leaning_allied_frame}, {A::axis, 100, axis_at_war_frame},
        {A::axis, 0, leaning_axis_frame},      {A::neutral, 100, no_frame},           {A::neutral, 20, no_frame},
    };
    for (const Case& c : cases) {
        Country country;
        country.alignment = c.alignment;
        country.activation = c.activation;
        EXPECT_EQ(side_frame(country), c.expected) << alignment_index(c.alignment) << " " << c.activation;
    }
}

TEST(ConvoyShare, ThePercentageIsTruncatedBeforeAndAfterTheSeasonalRate)
{
    // A major with an income of 150 that received 40 by convoy sends 25 % at a rate of 80.
    EXPECT_EQ(convoy_share(150 + 40, 25, 80), 37);
    EXPECT_EQ(convoy_share(99, 50, 100), 49); // 49.5 truncated
    EXPECT_EQ(convoy_share(99, 50, 75), 36);  // 49 × 0.75 = 36.75 truncated
    EXPECT_EQ(convoy_share(1000, 0, 100), 0);
}

// A convoy from a British port to the UK's capital on the small campaign: Dover (3, 1) and London (0, 0).
class ConvoyStanding : public ::testing::Test {
public:
    void SetUp() override
    {
        game = fixtures::game_of(fixtures::small_campaign());
        convoy.country_id = C::canada;
        convoy.transfer_id = C::uk;
        convoy.flag = true;
        convoy.source_position = std::make_shared<MapPosition>(3, 1);
        convoy.destination_position = std::make_shared<MapPosition>(0, 0);
        convoy.season_decrease_array = Array<int32_t>(1, {100, 100, 100, 100});
        convoy.percentage = 100;
        convoy.max_percentage = 100;
        canada().set_activation(Country::at_war);
        tile(3, 1).country_id = tile(3, 1).control_id = C::uk; // Dover is British here
    }
    Country& country(int id) { return *game->campaign->country_array.item(id); }
    Country& canada() { return country(C::canada); }
    Tile& tile(int x, int y) { return *game->campaign->tile_map.write(x, y); }
    Resource& resource(int x, int y) { return *game->campaign->resource_map.item(x, y); }

    std::unique_ptr<Game> game;
    ConvoyEvent convoy;
};

TEST_F(ConvoyStanding, ARouteRunsBetweenTwoStrongPortsNotHeldAgainstIt)
{
    struct Case {
        const char* what;
        std::function<void(ConvoyStanding&)> change;
        bool open;
    } cases[] = {
        {"as built", [](ConvoyStanding&) {}, true},
        {"a weak port", [](ConvoyStanding& t) { t.resource(3, 1).set_resource_strength(4); }, false},
        {"a weak destination", [](ConvoyStanding& t) { t.resource(0, 0).set_resource_strength(4); }, false},
        {"the source held by the enemy", [](ConvoyStanding& t) { t.tile(3, 1).control_id = C::germany; }, false},
        {"the source held by the neutral pseudo-country",
         [](ConvoyStanding& t) { t.tile(3, 1).control_id = C::neutral; }, true},
        {"the destination held by the enemy", [](ConvoyStanding& t) { t.tile(0, 0).control_id = C::germany; }, false},
        {"a surrendered sender whose port it still holds",
         [](ConvoyStanding& t) {
             t.canada().set_surrendered(true);
             t.canada().set_occupier_id(C::uk);
         },
         false},
        {"a surrendered sender whose port a friendly occupier holds",
         [](ConvoyStanding& t) {
             t.canada().set_surrendered(true);
             t.canada().set_occupier_id(C::usa);
             t.country(C::canada).set_alignment(A::axis); // its own side has changed
             t.tile(3, 1).country_id = C::canada;
             t.tile(3, 1).control_id = C::usa;
         },
         true},
        {"a surrendered sender whose port the enemy holds",
         [](ConvoyStanding& t) {
             t.canada().set_surrendered(true);
             t.canada().set_occupier_id(C::germany);
             t.tile(3, 1).control_id = C::germany;
         },
         false},
    };
    for (const Case& c : cases) {
        SetUp();
        c.change(*this);
        EXPECT_EQ(convoy_route_open(*game, convoy), c.open) << c.what;
    }
}

TEST_F(ConvoyStanding, SidesExclusionAndThresholdsDecideWhatIsShownAndWhatRuns)
{
    EXPECT_TRUE(convoy_shown(*game, convoy));
    EXPECT_TRUE(convoy_runs(*game, convoy));
    EXPECT_FALSE(convoy_failed(*game, convoy));

    // A neutral sender is on no side; an annexed one is excluded.
    canada().set_alignment(A::neutral);
    EXPECT_FALSE(convoy_on_sides(*game, convoy));
    canada().set_alignment(A::allied);
    canada().set_annexed(true);
    EXPECT_TRUE(convoy_excluded(*game, convoy));
    canada().set_annexed(false);
    // A sender surrendered to the enemy sends nothing to its old side.
    canada().set_surrendered(true);
    canada().set_occupier_id(C::germany);
    EXPECT_TRUE(convoy_on_sides(*game, convoy));
    EXPECT_TRUE(convoy_excluded(*game, convoy));
    canada().set_surrendered(false);

    // Below a threshold the convoy waits; a closed route with both thresholds met is a failed convoy.
    convoy.trigger = 100;
    canada().set_activation(90);
    EXPECT_FALSE(convoy_triggered(*game, convoy));
    EXPECT_FALSE(convoy_failed(*game, convoy));
    canada().set_activation(100);
    convoy.transfer_id_trigger = 100;
    EXPECT_TRUE(convoy_triggered(*game, convoy));
    resource(3, 1).set_resource_strength(0);
    EXPECT_TRUE(convoy_failed(*game, convoy));
    EXPECT_FALSE(convoy_runs(*game, convoy));
    // Without its flag it is not shown, whatever else holds.
    convoy.flag = false;
    EXPECT_FALSE(convoy_shown(*game, convoy));
}

TEST_F(ConvoyStanding, AMajorPassesOnWhatEarlierConvoysBroughtIt)
{
    // Canada sends all it earns to the UK; the UK sends all it has to the USA.
    auto into_uk = std::make_shared<ConvoyEvent>(convoy);
    auto from_uk = std::make_shared<ConvoyEvent>(convoy);
    from_uk->country_id = C::uk;
    from_uk->transfer_id = C::usa;
    const ConvoyTotals nothing{};
    const int32_t canada_sends = convoy_amount(*game, *into_uk, nothing);
    const int32_t uk_alone = convoy_amount(*game, *from_uk, nothing);

    ConvoyList canada_first;
    canada_first.extend(into_uk);
    canada_first.extend(from_uk);
    const ConvoyTotals totals = convoy_totals(*game, canada_first);
    EXPECT_EQ(totals[C::uk], canada_sends);
    EXPECT_EQ(totals[C::usa], uk_alone + canada_sends);
    EXPECT_EQ(convoy_amount(*game, *from_uk, totals), uk_alone + canada_sends);

    // Listed the other way round, the UK's convoy sails before Canada's reaches it.
    ConvoyList uk_first;
    uk_first.extend(from_uk);
    uk_first.extend(into_uk);
    EXPECT_EQ(convoy_totals(*game, uk_first)[C::usa], uk_alone);

    // A convoy whose route is closed brings nothing.
    resource(3, 1).set_resource_strength(0);
    EXPECT_EQ(convoy_totals(*game, canada_first)[C::uk], 0);
}

TEST_F(ConvoyStanding, TheSideToMoveControlsItsOwnAndWhatHasSurrenderedToIt)
{
    game->campaign->axis_turn = false;
    EXPECT_TRUE(controlled_by_side_to_move(*game, country(C::uk)));
    EXPECT_FALSE(controlled_by_side_to_move(*game, country(C::germany)));
    country(C::italy).set_surrendered(true);
    country(C::italy).set_occupier_id(C::uk);
    EXPECT_TRUE(controlled_by_side_to_move(*game, country(C::italy)));
    country(C::france).set_surrendered(true);
    country(C::france).set_occupier_id(C::germany);
    EXPECT_FALSE(controlled_by_side_to_move(*game, country(C::france)));
    game->campaign->axis_turn = true;
    EXPECT_TRUE(controlled_by_side_to_move(*game, country(C::germany)));
    EXPECT_FALSE(controlled_by_side_to_move(*game, country(C::italy)));
}

} // namespace map_rules_test
} // namespace qvk
