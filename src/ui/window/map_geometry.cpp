/*
 * Sizes the playing area in whole 64-pixel steps and converts between screen points, tiles and
 * scroll positions, keeping no state of its own. The visible tile counts, derived from the playing
 * rectangle, drive hit testing, centring and the range tests. Finding a point for a tile runs the
 * point-to-tile hit test over a grid of probes.
 */
#include "window/map_geometry.h"

#include <algorithm>

namespace qvk {

int32_t max_visible_horizontal_tiles(const Rect& game_rect, int32_t map_width)
{
    // The extra 64 counts one column beyond the whole steps: a width of 832 gives 896 / 64 = 14.
    return std::min(map_width, (game_rect.right - game_rect.left + 64) / 64);
}

int32_t max_visible_vertical_tiles(const Rect& game_rect, int32_t map_height)
{
    return std::min(map_height, (game_rect.bottom - game_rect.top + 64) / 64);
}

GameArea game_area(int32_t main_window_width, int32_t main_window_height, int32_t map_width)
{
    GameArea area;
    // Whole columns of 64 pixels, one fewer than fit; an odd count is made even, so that the scroll
    // position's column (always even) and the view's last column keep their parity.
    const int32_t columns = main_window_width >= 64 ? main_window_width / 64 : 0;
    int32_t area_width = 64 * (columns - 1);
    // On a 32-column map, a 1000-pixel window has 15 columns, so 896 becomes 832, showing 14, with
    // (1000 - 832 - 64) / 2 = 52 pixels of padding.
    if (std::min(map_width, columns) % 2 != 0) area_width -= 64;
    area.width_padding = main_window_width - area_width - 64;
    if (area.width_padding != 0) area.width_padding /= 2;

    const int32_t rows = main_window_height >= 128 ? (main_window_height - 128) / 64 + 1 : 0;
    const int32_t area_height = 64 * rows - 64;
    area.height_padding = main_window_height - area_height - 128;
    if (area.height_padding != 0) area.height_padding /= 2;

    const int32_t left = area.width_padding + 7, top = area.height_padding + 21;
    area.game_rect = {left, top, left + area_width, top + area_height};
    return area;
}

Rect map_area_of(const GameArea& area, int32_t map_width, int32_t map_height)
{
    const Rect& g = area.game_rect;
    // The count is capped at the map's width, so it equals that width exactly when the whole map
    // fits.
    const int32_t width = map_width > max_visible_horizontal_tiles(g, map_width) ? g.width() : 64 * (map_width - 1);
    const int32_t height = map_height > max_visible_vertical_tiles(g, map_height) ? g.height() : 64 * (map_height - 1);
    const int32_t left = area.width_padding + 7, top = area.height_padding + 21;
    return {left, top, left + width, top + height};
}

BitmapPtr make_filled_tile_bitmap()
{
    BitmapPtr tile = make_bitmap(128, 64, Bitmap::Format::monochrome);
    tile->fill(white);
    for (int32_t y = 0; y < 64; ++y) {
        // Each row widens by four pixels up to the middle: x 63 to 64 in row 0, 1 to 126 in rows
        // 31 and 32. The corner stays white for mouse_on_tile.
        const int32_t r = y <= 31 ? y : 63 - y;
        for (int32_t x = 63 - 2 * r; x <= 64 + 2 * r; ++x) tile->set_pixel(x, y, black);
    }
    return tile;
}

bool mouse_on_tile(const DeviceContext& filled_tile_dc, int32_t x, int32_t y)
{
    return filled_tile_dc.get_pixel(x, y) != filled_tile_dc.get_pixel(0, 0);
}

std::optional<MapPosition> map_mouse_position(const MapView& view, const DeviceContext& filled_tile_dc, int32_t x,
                                              int32_t y)
{
    const int32_t sx = x - view.map_rect.left + 64, sy = y - view.map_rect.top + 32;
    const int32_t row = sy < 64 ? 0 : sy / 64;
    const int32_t yc = sy - 64 * row;
    const int32_t columns = max_visible_horizontal_tiles(view);
    // The even columns' cells, one band at a time; the corners of a cell belong to the odd columns.
    for (int32_t i = 0; i < columns; i += 2) {
        if (sx > 64 * i + 127) continue;
        const int32_t xc = sx - 64 * i;
        const int32_t column = view.map_offset_x + i, tile_row = view.map_offset_y + row;
        if (mouse_on_tile(filled_tile_dc, xc, yc)) return MapPosition(column, tile_row);
        // Odd columns sit 32 pixels lower, so a corner above the middle belongs to the row before.
        // With zero offsets, sx 138 and sy 74 give i 2, xc 10 and yc 10, off the diamond: tile (1,
        // 0).
        const int32_t odd_column = xc < 64 ? column - 1 : column + 1;
        return MapPosition(odd_column, yc > 32 ? tile_row : tile_row - 1);
    }
    return std::nullopt;
}

std::optional<Point> mouse_map_position(const MapView& view, const DeviceContext& filled_tile_dc,
                                        const MapPosition& position)
{
    const Rect& r = view.map_rect;
    auto hits = [&](int32_t x, int32_t y) { return map_mouse_position(view, filled_tile_dc, x, y) == position; };
    // Starting 5 pixels in, steps of 64 give sx 69, 133, 197, which map_mouse_position resolves to
    // successive columns, so one probe per tile is enough.
    int32_t x = r.left + 5, y = r.top + 5;
    if (hits(x, y)) return Point{x, y};
    // Columns left to right, rows top to bottom, 64 pixels apart; past the view's last band no probe can hit.
    const int32_t last_x = r.left + 64 * (max_visible_horizontal_tiles(view) + 1);
    while (x <= last_x) {
        y = r.top + 5;
        while (y < r.bottom - 2 && !hits(x, y)) y += 64;
        if (!hits(x, y)) x += 64;
        if (hits(x, y)) return Point{x, y};
    }
    return std::nullopt;
}

MapPosition scaled_map_offsets(const MapView& view, const MapPosition& position)
{
    const int32_t w = max_visible_horizontal_tiles(view), h = max_visible_vertical_tiles(view);
    int32_t x = position.x - w / 2;
    if (view.map_width - w < x)
        x = view.map_width - w;
    else if (x < 0)
        x = 0;
    // map_mouse_position takes every second column from the offset as an even one, so the offset
    // must be even. Centring on column 12 with 14 visible gives 5, then 6.
    if (x % 2 != 0) x = x < view.map_width - 1 ? x + 1 : x - 1;
    int32_t y = position.y - h / 2;
    if (view.map_height - h < y)
        y = view.map_height - h;
    else if (y < 0)
        y = 0;
    return MapPosition(x, y);
}

MapPosition scaled_map_mouse_position(const Rect& picture, int32_t map_width, int32_t map_height, int32_t x, int32_t y)
{
    const int32_t w = picture.width(), h = picture.height();
    // Multiplying first keeps the fraction: 138 pixels into a 276-pixel picture of 32 columns
    // gives 16.
    return MapPosition(w == 0 ? 0 : (x - picture.left) * map_width / w,
                       h == 0 ? 0 : (y - picture.top) * map_height / h);
}

Rect mini_map_rect(int32_t main_window_width, int32_t width_padding, const Rect& game_rect, int32_t unit_box_width,
                   int32_t resource_box_width, int32_t date_mini_map_box_width)
{
    // Centres the three boxes as one strip; for a rectangle from game_area, padding and left edge
    // cancel to 7.
    const int32_t x = main_window_width / 2 - (unit_box_width + resource_box_width + date_mini_map_box_width) / 2 -
                      width_padding + unit_box_width + game_rect.left;
    return {x - 5, game_rect.bottom + 23, x + 271, game_rect.bottom + 99};
}

bool in_view_range(const MapView& view, int32_t x, int32_t y)
{
    return x >= view.map_offset_x && x <= view.map_offset_x + max_visible_horizontal_tiles(view) - 1 &&
           y >= view.map_offset_y && y <= view.map_offset_y + max_visible_vertical_tiles(view) - 1;
}

bool on_view(const MapView& view, int32_t x, int32_t y)
{
    return in_view_range(view, x, y) && !(x % 2 != 0 && y == view.map_offset_y + max_visible_vertical_tiles(view) - 1);
}

int32_t last_painted_column(const MapView& view)
{
    // Rounding an odd offset up can pass the map's edge: with 33 columns and 14 visible, 19
    // becomes 20, and the range would end at 33, not 32.
    return std::min(view.map_offset_x + max_visible_horizontal_tiles(view) - 1, view.map_width - 1);
}

int32_t last_painted_row(const MapView& view)
{
    return std::min(view.map_offset_y + max_visible_vertical_tiles(view) - 1, view.map_height - 1);
}

} // namespace qvk
