#include "window/draw/sprite_placement.h"

#include <gtest/gtest.h>

namespace qvk {
namespace sprite_placement_test {

MapView view_of_1024_by_768()
{
    MapView view;
    view.map_width = 100;
    view.map_height = 100;
    view.game_rect = game_area(1024, 768, 100).game_rect;
    view.map_rect = view.game_rect;
    view.map_offset_x = 10;
    view.map_offset_y = 4;
    return view;
}

TEST(SpritePlacement, OnTheMapSurfaceRowsDecideTheCuts)
{
    const MapView view = view_of_1024_by_768();
    const Sprite resource{128, 77, 128, 77}, unit{77, 71, 0, 71};
    // A resource in the top row of an even column is cut by its rise; one row down it is raised.
    auto top = place_on_map_surface(SheetPlacement::resource, resource, view, 10, 4, {});
    EXPECT_EQ(top.at, (Point{0, 0}));
    EXPECT_EQ(top.sprite, (Sprite{128, 64, 128, 90}));
    auto next = place_on_map_surface(SheetPlacement::resource, resource, view, 10, 5, {});
    EXPECT_EQ(next.at, (Point{0, 51}));
    EXPECT_EQ(next.sprite, resource);
    // A unit in the last visible row of an even column is cut to 64 rows; in an odd column it is not.
    auto last = place_on_map_surface(SheetPlacement::unit, unit, view, 12, 14, {});
    EXPECT_EQ(last.at, (Point{128 + 24, 640 - 12}));
    EXPECT_EQ(last.sprite.height, 64);
    EXPECT_EQ(place_on_map_surface(SheetPlacement::unit, unit, view, 11, 4, {}).at, (Point{64 + 24, 32 - 12}));
}

TEST(SpritePlacement, OffsetsOfTheMarkerSheets)
{
    const MapView view = view_of_1024_by_768();
    struct Case {
        SheetPlacement placement;
        PlacementContext context;
        int32_t source_y;
        Point at;
    };
    const Case cases[] = {
        {SheetPlacement::strength, {false, false}, 0, {64 + 55, 64 + 25}},
        {SheetPlacement::strength, {true, false}, 0, {64 + 55, 64 + 31}},
        {SheetPlacement::mode, {false, true}, 0, {64 + 39, 64 + 30}},
        {SheetPlacement::activation, {true, true}, 0, {64 + 23, 64 + 25}},
        {SheetPlacement::unit_level, {false, false}, 9, {64 + 44, 64 + 40}},
        {SheetPlacement::unit_level, {false, true}, 54, {64 + 83, 64 + 37}},
        {SheetPlacement::unit_level, {false, false}, 90, {64 + 29, 64 + 31}},
        {SheetPlacement::three_d_flag, {true, true}, 0, {64 + 58, 64 - 12}},
        {SheetPlacement::military_flag, {false, false}, 0, {64 + 48, 64 - 2}},
        {SheetPlacement::resource_strength, {false, false}, 0, {64 + 53, 64 + 31}},
    };
    for (const Case& c : cases) {
        const Sprite s{10, 9, 0, c.source_y};
        const auto placed = place_on_map_surface(c.placement, s, view, 12, 5, c.context);
        EXPECT_EQ(placed.at, (Point{c.at.x + 64, c.at.y})) << int(c.placement) << " " << c.source_y;
    }
}

TEST(SpritePlacement, OnTheBufferPixelsDecideAndOnlyWholeSpritesAreDrawn)
{
    const MapView view = view_of_1024_by_768();
    const Sprite unit{77, 71, 0, 0};
    // Tile origin plus offset at py 5: kept at 5 and its top 12 rows cut; at py 15: raised to 3, whole.
    auto cut = place_on_map_buffer(SheetPlacement::unit, unit, view, 12, 4, 0, 5, {});
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->at.y, 5);
    EXPECT_EQ(cut->sprite, (Sprite{77, 59, 0, 12}));
    auto raised = place_on_map_buffer(SheetPlacement::unit, unit, view, 12, 4, 0, 15, {});
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->at.y, 3);
    EXPECT_EQ(raised->sprite, unit);
    // Partly left of the view: not drawn at all.
    EXPECT_FALSE(place_on_map_buffer(SheetPlacement::strength, Sprite{18, 17, 0, 0}, view, 10, 5, -60, 0, {}));
    // An explosion is drawn 5 pixels above the tile's cell.
    auto boom = place_on_map_buffer(SheetPlacement::explosion, Sprite{128, 64, 0, 0}, view, 12, 6, 0, 0, {});
    ASSERT_TRUE(boom);
    EXPECT_EQ(boom->at, (Point{128, 128 - 5}));
}

} // namespace sprite_placement_test
} // namespace qvk
