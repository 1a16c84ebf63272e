/*
 * Checks the arithmetic that ties screen pixels to map tiles, with expected numbers worked out by
 * hand. The tests share one grid: tiles are diamonds in a 128 by 64 cell, columns stand 64 pixels
 * apart, rows 64 apart, and odd columns sit 32 lower. A game area is computed from the screen size
 * and map width, then placed in a view together with the map size and scroll offsets, which the
 * lookups read. Pixel-to-tile and tile-to-pixel lookups are also run against each other, so a
 * change to one must keep the other in step.
 */
#include "window/map_geometry.h"

#include <gtest/gtest.h>

namespace qvk {
namespace map_geometry_test {

TEST(MapGeometry, GameAreaOfTheThreeScreenSizes)
{
    struct Case {
        int32_t width, height;
        int32_t width_padding, height_padding;
        Rect game_rect;
        int32_t columns, rows;
    };
    // The rectangle is one tile smaller each way than the counts suggest: 16 columns and 11 rows
    // give 15 * 64 = 960 and 10 * 64 = 640 pixels, hence 7 to 967 and 21 to 661. Padding moves the
    // corner, as in 7 + 32 = 39 and 21 + 24 = 45.
    const Case cases[] = {
        {1024, 768, 0, 0, {7, 21, 967, 661}, 16, 11},
        {1280, 1024, 0, 0, {7, 21, 1223, 917}, 20, 15},
        // 25 columns would fit; the count is made even.
        {1600, 1200, 32, 24, {39, 45, 1511, 1069}, 24, 17},
    };
    for (const Case& c : cases) {
        const GameArea area = game_area(c.width, c.height, 100);
        EXPECT_EQ(area.width_padding, c.width_padding) << c.width;
        EXPECT_EQ(area.height_padding, c.height_padding) << c.width;
        EXPECT_EQ(area.game_rect, c.game_rect) << c.width;
        EXPECT_EQ(max_visible_horizontal_tiles(area.game_rect, 100), c.columns) << c.width;
        EXPECT_EQ(max_visible_vertical_tiles(area.game_rect, 100), c.rows) << c.width;
        // A map of 100 by 100 tiles exceeds the counts of each screen size here, so the map fills
        // the whole game area.
        EXPECT_EQ(map_area_of(area, 100, 100), c.game_rect) << c.width;
    }
}

TEST(MapGeometry, ASmallMapShowsWholeFromTheAreasCorner)
{
    const GameArea area = game_area(1024, 768, 10);
    // The map's own size now sets the limit: 7 + 9 * 64 = 583 and 21 + 7 * 64 = 469.
    EXPECT_EQ(map_area_of(area, 10, 8), (Rect{7, 21, 583, 469}));
    MapView view{10, 8, area.game_rect, map_area_of(area, 10, 8), 0, 0};
    EXPECT_EQ(max_visible_horizontal_tiles(view), 10);
    EXPECT_EQ(max_visible_vertical_tiles(view), 8);
    // Ten columns 64 apart, the last one 128 wide, take 9 * 64 + 128 = 704 pixels, more than the
    // 576 of the map area.
    EXPECT_EQ(visible_map_pixel_width(view), 704);
    EXPECT_EQ(visible_map_pixel_height(view), 512);
}

TEST(MapGeometry, PixelSizes)
{
    // The extra 64 pixels are the right half of the last column: 32 * 64 + 64. The mini map
    // follows the same rule at 2 pixels a tile.
    EXPECT_EQ(map_pixel_width(32), 2112);
    EXPECT_EQ(map_pixel_height(32), 2048);
    EXPECT_EQ(mini_map_pixel_width(32), 66);
    EXPECT_EQ(mini_map_pixel_height(32), 64);
}

TEST(MapGeometry, FilledTileIsTheDiamond)
{
    DeviceContext dc(make_filled_tile_bitmap());
    struct Case {
        int32_t x, y;
        bool on;
    };
    // The top row holds only x 63 and 64, and each row down to the middle adds two pixels a side,
    // so row 31 starts at x = 1. The last two points lie outside the bitmap and still count as on
    // the tile.
    for (Case c : {Case{0, 0, false}, Case{64, 32, true}, Case{1, 31, true}, Case{126, 32, true}, Case{0, 31, false},
                   Case{127, 32, false}, Case{63, 0, true}, Case{64, 0, true}, Case{62, 0, false}, Case{63, 63, true},
                   Case{-5, 10, true}, Case{200, 10, true}})
        EXPECT_EQ(mouse_on_tile(dc, c.x, c.y), c.on) << c.x << "," << c.y;
}

class MouseOnMap : public ::testing::Test {
protected:
    MouseOnMap()
    {
        view.map_width = 100;
        view.map_height = 100;
        view.game_rect = game_area(1024, 768, 100).game_rect;
        view.map_rect = view.game_rect;
        view.map_offset_x = 10;
        view.map_offset_y = 4;
    }
    MapView view;
    DeviceContext filled{make_filled_tile_bitmap()};
};

TEST_F(MouseOnMap, WorkedExamples)
{
    struct Case {
        int32_t x, y;
        MapPosition position;
    };
    // The results fit a map area whose corner shows the middle of the first tile. Point (8, 22) is
    // (1, 1) inside the corner; adding (64, 32) gives (65, 33), the centre of tile (10, 4).
    const Case cases[] = {
        {8, 22, {10, 4}},   {107, 31, {12, 4}},  {77, 26, {11, 4}}, {77, 117, {11, 5}},
        {135, 53, {12, 5}}, {200, 300, {13, 8}}, {70, 85, {11, 4}}, // the middle row of a cell counts as its upper half
    };
    for (const Case& c : cases) {
        const auto p = map_mouse_position(view, filled, c.x, c.y);
        ASSERT_TRUE(p) << c.x << "," << c.y;
        EXPECT_EQ(*p, c.position) << c.x << "," << c.y;
    }
}

TEST_F(MouseOnMap, RightOfTheLastBandIsNoPositionButInsideTheAreaAlwaysIs)
{
    EXPECT_FALSE(map_mouse_position(view, filled, view.map_rect.right + 100, 100));
    // The steps of 7 and 5 sample the area instead of testing each pixel. The lower bound below
    // tolerates one column left of the offset.
    for (int32_t y = view.map_rect.top + 1; y < view.map_rect.bottom; y += 7)
        for (int32_t x = view.map_rect.left + 1; x < view.map_rect.right; x += 5) {
            const auto p = map_mouse_position(view, filled, x, y);
            ASSERT_TRUE(p) << x << "," << y;
            EXPECT_GE(p->x, view.map_offset_x - 1);
            EXPECT_LT(p->x, view.map_offset_x + 16);
        }
}

TEST_F(MouseOnMap, ProbingFindsEveryVisibleTileAndAnswersNoneOffView)
{
    view.map_offset_x = 0;
    view.map_offset_y = 0;
    const auto first = mouse_map_position(view, filled, MapPosition(0, 0));
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (Point{view.map_rect.left + 5, view.map_rect.top + 5}));
    // The round trip matters here, not the exact pixel: whichever point is returned must map back
    // to the same tile. The loops stop one short of the 11 rows and 16 columns in view.
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 15; ++x) {
            const auto point = mouse_map_position(view, filled, MapPosition(x, y));
            ASSERT_TRUE(point) << x << "," << y;
            EXPECT_EQ(map_mouse_position(view, filled, point->x, point->y), MapPosition(x, y));
        }
    EXPECT_FALSE(mouse_map_position(view, filled, MapPosition(40, 3)));
    EXPECT_FALSE(mouse_map_position(view, filled, MapPosition(3, 60)));
}

TEST(MapGeometry, CentringKeepsTheColumnEvenAndTheViewOnTheMap)
{
    MapView view;
    view.map_width = 41; // map_width - 16 is odd
    view.map_height = 30;
    view.game_rect = game_area(1024, 768, 41).game_rect;
    struct Case {
        MapPosition p, offsets;
    };
    // Half the view, 8 columns and 5 rows, is taken off the position, the result is kept within
    // the map, and an odd column goes up to the next even one. For (40, 29), 32 is limited to 41 -
    // 16 = 25 and becomes 26; going down to 24 would end the view at column 39 and lose column 40.
    // For (21, 3), 13 becomes 14 and the negative row becomes 0.
    for (Case c : {Case{{0, 0}, {0, 0}}, Case{{40, 29}, {26, 19}}, Case{{20, 15}, {12, 10}}, Case{{21, 3}, {14, 0}}}) {
        const MapPosition o = scaled_map_offsets(view, c.p);
        EXPECT_EQ(o, c.offsets) << c.p.x << "," << c.p.y;
        EXPECT_EQ(o.x % 2, 0);
    }
    view.map_width = 10;
    view.map_height = 8;
    // A map smaller than the view does not scroll, even for its last tile.
    EXPECT_EQ(scaled_map_offsets(view, MapPosition(9, 7)), MapPosition(0, 0));
}

TEST(MapGeometry, ScreenRectangles)
{
    const GameArea area = game_area(1024, 768, 100);
    // Unit box 300, resource box 200, date box 280 wide: X = 512 - 390 + 300 + 7 = 429.
    EXPECT_EQ(mini_map_rect(1024, 0, area.game_rect, 300, 200, 280), (Rect{424, 684, 700, 760}));
    EXPECT_EQ(war_map_rect(), (Rect{0, 0, 1002, 584}));
    // The position is scaled from the 100 by 50 rectangle to a 50 by 25 map: (60 - 10) * 50 / 100
    // = 25, and (45 - 20) * 25 / 50 = 12.5, cut to 12.
    EXPECT_EQ(scaled_map_mouse_position({10, 20, 110, 70}, 50, 25, 60, 45), MapPosition(25, 12));
}

TEST(MapGeometry, TileCellsAndTheVisibleRange)
{
    MapView view;
    view.map_width = 100;
    view.map_height = 100;
    view.game_rect = game_area(1024, 768, 100).game_rect;
    view.map_offset_x = 10;
    view.map_offset_y = 4;
    EXPECT_EQ(tile_origin(view, 10, 4), (Point{0, 0}));
    EXPECT_EQ(tile_origin(view, 11, 4), (Point{64, 32}));
    EXPECT_EQ(tile_centre(view, 12, 5), (Point{192, 96}));
    // With offsets 10 and 4 the view spans columns 10 to 25 and rows 4 to 14. Tile (25, 14) starts
    // at 10 * 64 + 32 = 672, level with the bottom edge of the area, so it is in range but not on
    // view.
    EXPECT_TRUE(on_view(view, 25, 13));
    EXPECT_TRUE(on_view(view, 24, 14));
    EXPECT_FALSE(on_view(view, 25, 14)); // an odd column of the last row
    EXPECT_TRUE(in_view_range(view, 25, 14));
    EXPECT_FALSE(on_view(view, 26, 5));
    EXPECT_FALSE(on_view(view, 9, 5));
    // Pictures are mirrored within groups of 45, first for last: n becomes 46 - n in the first
    // group and 136 - n in the second, so 46 gives 90.
    EXPECT_EQ(mirrored_picture_number(1), 45);
    EXPECT_EQ(mirrored_picture_number(45), 1);
    EXPECT_EQ(mirrored_picture_number(46), 90);
    EXPECT_EQ(mirrored_picture_number(3), 43);
}

} // namespace map_geometry_test
} // namespace qvk
