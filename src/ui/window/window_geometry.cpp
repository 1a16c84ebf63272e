// The map geometry of the window: its playing and map areas from the window and map sizes, and the two
// ways between a client point and a map position.
#include "support/failure.h"
#include "window/game_initialization_window.h"

namespace qvk {

// Must run before initialize_map_rect, which reads the paddings and game_rect set here. A change
// of window size or map width makes all of them stale.
void GameInitializationWindow::initialize_game_rect()
{
    const GameArea area = game_area(main_window_width, main_window_height, map_width);
    width_padding = area.width_padding;
    height_padding = area.height_padding;
    game_rect = area.game_rect;
}

void GameInitializationWindow::initialize_map_rect()
{
    map_rect = map_area_of({width_padding, height_padding, game_rect}, map_width, map_height);
}

MapView GameInitializationWindow::map_view() const
{
    // Built anew on each call, so conversions follow the current scroll offsets.
    return MapView{map_width, map_height, game_rect, map_rect, map_offset_x, map_offset_y};
}

std::optional<MapPosition> GameInitializationWindow::map_mouse_position(int32_t x, int32_t y) const
{
    // Without the tile picture no conversion is possible, and callers must handle the empty
    // result.
    if (!filled_tile_dc) return std::nullopt;
    return qvk::map_mouse_position(map_view(), *filled_tile_dc, x, y);
}

std::optional<Point> GameInitializationWindow::mouse_map_position(const MapPosition& position) const
{
    if (!filled_tile_dc) return std::nullopt;
    return qvk::mouse_map_position(map_view(), *filled_tile_dc, position);
}

bool GameInitializationWindow::mouse_on_rect(const Rect& rect, int32_t x, int32_t y)
{
    // All four edges are outside: with left 10 and right 20, x counts from 11 to 19.
    return rect.left < x && x < rect.right && rect.top < y && y < rect.bottom;
}

Rect GameInitializationWindow::mini_map_rect() const
{
    // A bitmap that is not loaded counts as width 0, so the rectangle can be asked for without it.
    auto width = [](const BitmapPtr& b) { return b ? b->width() : 0; };
    return qvk::mini_map_rect(main_window_width, width_padding, game_rect, width(unit_box_bitmap),
                              width(resource_box_bitmap), width(date_mini_map_box_bitmap));
}

} // namespace qvk
