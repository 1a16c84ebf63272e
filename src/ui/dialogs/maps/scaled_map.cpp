/*
 * Places the scaled campaign map in a dialog and converts map positions to pixels on it.
 * map_image_rectangle gives the picture's place, draw_scaled_map_to_buffer copies the ready war
 * map there, and scaled_map_point finds where a sprite goes; the same rectangle must be given to
 * both for sprites to match the map.
 */
#include "dialogs/maps/scaled_map.h"

#include <cmath>

#include "window/dialog_host.h"
#include "window/map_geometry.h"
#include "window/state/surface_state.h"
#include "window/state/window_groups.h"

namespace qvk {

Rect map_image_rectangle(Point dialog_origin)
{
    const Rect war_map = war_map_rect();
    const int32_t left = dialog_origin.x + 10, top = dialog_origin.y + 10;
    return Rect{left, top, left + war_map.width(), top + war_map.height()};
}

namespace {

// Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3, where floor(v + 0.5)
// alone would give -2.
int32_t rounded_away_from_zero(float value)
{
    const double v = value;
    return static_cast<int32_t>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

} // namespace

// Returns the top-left corner that centres the sprite on its tile. Columns lie sx / 2 apart and
// odd ones half a row lower. With a 400 by 300 picture at (0, 0), a 101 by 51 map and a 4 by 4
// sprite, sx is 8 and sy is 6, so position (3, 10) gives x 16 - 2 - 4 = 10 and y 60 - 2 + 3 = 61.
// Both map sizes must exceed 1, or the steps divide by zero.
Point scaled_map_point(const Rect& picture, int32_t map_width, int32_t map_height, const MapPosition& position,
                       int32_t sprite_width, int32_t sprite_height)
{
    const double x = position.x, y = position.y;
    const float sx = static_cast<float>(picture.width() / ((map_width - 1) * 0.5));
    const float sy = static_cast<float>(static_cast<double>(picture.height()) / (map_height - 1));
    const float a = static_cast<float>(x * sx - (x - 1) * static_cast<double>(sx) / 2);
    const float px =
        static_cast<float>(picture.left + static_cast<double>(a) - sprite_width * 0.5 - static_cast<double>(sx) / 2);
    float py = static_cast<float>(picture.top + y * sy - sprite_height * 0.5);
    if (position.x % 2 != 0) py = static_cast<float>(static_cast<double>(sy) / 2 + py);
    return Point{rounded_away_from_zero(px), rounded_away_from_zero(py)};
}

void draw_scaled_map_to_buffer(MainWindow& window, DeviceContext& buffer, const Rect& picture)
{
    // Without a usable surface the buffer keeps what it held.
    if (DialogHost(window).lost_surfaces() || !surface_state(window).war_map_buffer_surface) return;
    surface_state(window).war_map_buffer_surface->blt_to_dc(buffer, Rect{0, 0, picture.width(), picture.height()},
                                                            picture);
}

} // namespace qvk
