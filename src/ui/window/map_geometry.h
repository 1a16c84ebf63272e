// The geometry of the game screen's map: a staggered grid of diamond tiles drawn in 128 x 64 pixel cells,
// columns 64 pixels apart, odd columns 32 pixels lower. Where the map area lies on the screen, how many
// tiles it shows, where a tile's cell lies on the map surface, and the two ways between a screen point and
// a map position.
//
// Plain functions over the few values they read (`MapView`), so the window's routines, the dialogs and the
// tests share one definition.
#pragma once

#include <cstdint>
#include <optional>

#include "model/map_position.h"
#include "platform/bitmap.h"
#include "platform/device_context.h"
#include "platform/rect.h"
#include "support/unit_pictures.h"

namespace qvk {

// The column step of the map (half a tile's width), the drop of odd columns (half a tile's height), and
// the overlap of neighbouring mini-map columns.
inline constexpr int32_t tile_pixel_width = 64;
inline constexpr int32_t tile_pixel_height = 32;
inline constexpr int32_t mini_map_tile_pixel_size = 2;

// What the geometry reads of the window: the map's size in tiles, the playing and map areas of the
// client, and the scroll position (the tile drawn first at the top left; its column is always even).
struct MapView {
    int32_t map_width = 32;
    int32_t map_height = 32;
    Rect game_rect;
    Rect map_rect;
    int32_t map_offset_x = 0;
    int32_t map_offset_y = 0;
};

// The columns and rows of the view, at most the map's.
int32_t max_visible_horizontal_tiles(const Rect& game_rect, int32_t map_width);
int32_t max_visible_vertical_tiles(const Rect& game_rect, int32_t map_height);
inline int32_t max_visible_horizontal_tiles(const MapView& v)
{
    return max_visible_horizontal_tiles(v.game_rect, v.map_width);
}
inline int32_t max_visible_vertical_tiles(const MapView& v)
{
    return max_visible_vertical_tiles(v.game_rect, v.map_height);
}

// The playing area of a window: the margins around it and its rectangle, a whole number of tiles and an
// even number of columns (when the map is wider than the area).
struct GameArea {
    int32_t width_padding = 0;
    int32_t height_padding = 0;
    Rect game_rect;
};
GameArea game_area(int32_t main_window_width, int32_t main_window_height, int32_t map_width);

// The map area: the playing area, or less for a map narrower or lower than it, from the same corner.
Rect map_area_of(const GameArea& area, int32_t map_width, int32_t map_height);

// Pixel sizes: the whole map, the painted part of the view, the mini map (a tile is 4 x 2 pixels).
inline int32_t map_pixel_width(int32_t map_width) { return 64 * map_width + 64; }
inline int32_t map_pixel_height(int32_t map_height) { return 64 * map_height; }
inline int32_t mini_map_pixel_width(int32_t map_width) { return 4 * map_width - 2 * (map_width - 1); }
inline int32_t mini_map_pixel_height(int32_t map_height) { return 2 * map_height; }
inline int32_t visible_map_pixel_width(const MapView& v) { return 64 * max_visible_horizontal_tiles(v) + 64; }
inline int32_t visible_map_pixel_height(const MapView& v) { return 64 * max_visible_vertical_tiles(v); }
// The part of the map surface (and of the map buffer) that the map area shows: the surface reaches a column
// and half a row beyond the area's top left corner, and past its other edges, where the window never looks.
inline Rect shown_map_area(const Rect& map_rect)
{
    return Rect::from_size(64, 32, map_rect.width(), map_rect.height());
}

// The filled-tile picture: 128 x 64, black on the tile's diamond and white around it.
BitmapPtr make_filled_tile_bitmap();

// True when the point of a tile's cell lies on its diamond, read from the filled-tile picture: its pixel
// differs from the corner's (a point outside the picture counts as on the tile).
bool mouse_on_tile(const DeviceContext& filled_tile_dc, int32_t x, int32_t y);

// The map position under a client point, or none for a point right of the last column band. Not clamped
// to the map: callers test the point against the map area first.
std::optional<MapPosition> map_mouse_position(const MapView& view, const DeviceContext& filled_tile_dc, int32_t x,
                                              int32_t y);

// A client point that lies on the tile, found by probing the view column by column; none when the tile is
// not on view (the callers centre the map on it first).
std::optional<Point> mouse_map_position(const MapView& view, const DeviceContext& filled_tile_dc,
                                        const MapPosition& position);

// The scroll position that centres the view on the position, clamped to the map; the column is even.
MapPosition scaled_map_offsets(const MapView& view, const MapPosition& position);

// The tile in the middle of the view: its top-left tile plus half the view. Centring on it gives the same
// scroll position back, so it is what a view is kept as.
inline MapPosition view_centre(const MapView& view)
{
    return MapPosition(view.map_offset_x + max_visible_horizontal_tiles(view) / 2,
                       view.map_offset_y + max_visible_vertical_tiles(view) / 2);
}

// The map position that a point of a picture of the whole map stands for (the mini map, the map dialog).
MapPosition scaled_map_mouse_position(const Rect& picture, int32_t map_width, int32_t map_height, int32_t x, int32_t y);

// The mini map on the screen: 276 x 76 pixels below the map area, right of the unit box, from the widths
// of the unit box, resource box and date box pictures.
Rect mini_map_rect(int32_t main_window_width, int32_t width_padding, const Rect& game_rect, int32_t unit_box_width,
                   int32_t resource_box_width, int32_t date_mini_map_box_width);

// The war map picture's area in its buffer.
inline Rect war_map_rect() { return {0, 0, 1002, 584}; }

// The top-left corner of a tile's cell on the map surface (and the map buffer), and its centre.
inline Point tile_origin(const MapView& v, int32_t x, int32_t y)
{
    return {(x - v.map_offset_x) * 64, (y - v.map_offset_y) * 64 + (x % 2 != 0 ? 32 : 0)};
}
inline Point tile_centre(const MapView& v, int32_t x, int32_t y)
{
    const Point o = tile_origin(v, x, y);
    return {o.x + 64, o.y + 32};
}

// Inside the view's columns and rows (from the offsets, the visible tile counts).
bool in_view_range(const MapView& view, int32_t x, int32_t y);
// A visible position: in the view range, but not an odd column of the last visible row, which is never
// drawn.
bool on_view(const MapView& view, int32_t x, int32_t y);

// The view's range clipped to the map: the last column and row painted.
int32_t last_painted_column(const MapView& view);
int32_t last_painted_row(const MapView& view);

// The picture that stands where picture n of a sheet of 45 pictures a row stands mirrored left to right:
// the same row, the column reversed.
inline int32_t mirrored_picture_number(int32_t n)
{
    return unit_picture((n - 1) / unit_pictures_per_row + 1, unit_pictures_per_row - (n - 1) % unit_pictures_per_row);
}

} // namespace qvk
