// The pixel sizes of a map tile and where a tile is drawn.
#pragma once

namespace qvk {

// Pixel sizes of a map tile. A tile picture is 128 pixels wide; columns lie 128 - tile_pixel_width apart,
// rows 64 apart, and odd columns tile_pixel_height lower than even ones.
struct TileConstants {
    static constexpr int tile_pixel_width = 64;
    static constexpr int tile_pixel_height = 32;
    static constexpr int mini_map_tile_pixel_size = 2;
    static constexpr int tile_picture_width = 128;
    static constexpr int row_pixel_height = 64;
};

// The top-left pixel of tile (x, y) relative to the tile (x0, y0) at the top-left of the view.
constexpr int tile_pixel_left(int x, int x0)
{
    return (x - x0) * (TileConstants::tile_picture_width - TileConstants::tile_pixel_width);
}
constexpr int tile_pixel_top(int x, int y, int y0)
{
    return x % 2 == 0 ? (y - y0) * TileConstants::row_pixel_height
                      : (y - y0 + 1) * TileConstants::row_pixel_height - TileConstants::tile_pixel_height;
}

} // namespace qvk
