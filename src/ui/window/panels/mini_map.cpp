// The mini map: the whole campaign map in a small bitmap, one 4 x 2 tile a position in the colour of its
// controller, stretched into its box under the map, with the white scroll box round the part on view.
#include <cmath>

#include "model/campaign.h"
#include "model/tile.h"
#include "support/drawing_routines.h"
#include "support/failure.h"
#include "window/game_draw_window.h"

namespace qvk {

namespace {

constexpr TypeId land = TypeId::land, land_and_water = TypeId::land_and_water;

} // namespace

void GameDrawWindow::draw_sprite_on_mini_map_dc(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_sprite_on_mini_map_dc", [&] {
        if (!mini_map_dc || !mini_tile_dc || !game || !game->campaign) return;
        const Tile* tile = tile_at(MapPosition(x, y));
        if (!tile) return;
        const int32_t mini_height = mini_map_pixel_height(map_height), mini_width = mini_map_pixel_width(map_width);
        const int32_t full_height = map_pixel_height(map_height), full_width = map_pixel_width(map_width);
        // Odd columns half a mini tile lower, as on the big map.
        const int32_t py = x % 2 == 0 ? mini_height * y * 64 / full_height
                                      : ((y + 1) * 64 - tile_pixel_height) * mini_height / full_height;
        const int32_t px = (128 - tile_pixel_width) * mini_width * x / full_width;
        // The controller's tile for land, the sheet's last one for water; a controller the sheet has no
        // tile for (none, 0) draws nothing.
        const bool on_land = tile->type_id == land || tile->type_id == land_and_water;
        const Sprite* sprite = mini_tile_sprite_array.find(on_land ? tile->control_id : mini_tile_sprite_array.count());
        if (!sprite) return;
        draw_sprite_bitmap(*mini_map_dc, px, py, *mini_tile_dc, *sprite, false);
        if (x == map_width - 1 && y == 0) draw_sprite_bitmap(*mini_map_dc, px, py - 1, *mini_tile_dc, *sprite, false);
        if (x == map_width - 1 && y == map_height - 2)
            draw_sprite_bitmap(*mini_map_dc, px, py + 1, *mini_tile_dc, *sprite, false);
    });
}

void GameDrawWindow::draw_map_on_mini_map_dc()
{
    guarded_window(*this, "draw_map_on_mini_map_dc", [&] {
        for (int32_t y = 0; y < map_height; ++y)
            for (int32_t x = 0; x < map_width; ++x)
                if (!(x % 2 != 0 && y == map_height - 1)) draw_sprite_on_mini_map_dc(x, y);
    });
}

void GameDrawWindow::draw_update_mini_map_dc(const MapPosition& position)
{
    guarded_window(*this, "draw_update_mini_map_dc", [&] { draw_sprite_on_mini_map_dc(position.x, position.y); });
}

void GameDrawWindow::stretch_mini_map(DeviceContext& dc)
{
    if (!mini_map_dc) return;
    const Rect r = mini_map_rect();
    const BitmapPtr& mini = mini_map_dc->bitmap();
    StretchedMiniMap& kept = stretched_mini_map;
    if (!mini || r.empty()) {
        dc.stretch_blt(r.left, r.top, r.width(), r.height(), *mini_map_dc, 0, 0, mini_map_pixel_width(map_width),
                       mini_map_pixel_height(map_height), SRCCOPY);
        return;
    }
    const BitmapPtr& held = kept.picture ? kept.picture->bitmap() : nullptr;
    if (!held || held->width() != r.width() || held->height() != r.height() || kept.from.lock() != mini ||
        kept.version != mini->version()) {
        kept.picture.emplace(make_bitmap(r.width(), r.height()));
        kept.picture->stretch_blt(0, 0, r.width(), r.height(), *mini_map_dc, 0, 0, mini_map_pixel_width(map_width),
                                  mini_map_pixel_height(map_height), SRCCOPY);
        kept.from = mini;
        kept.version = mini->version();
    }
    dc.bit_blt(r.left, r.top, r.width(), r.height(), *kept.picture, 0, 0, SRCCOPY);
}

void GameDrawWindow::draw_mini_map_to_screen()
{
    guarded_window(*this, "draw_mini_map_to_screen", [&] {
        if (!client_dc) return;
        const uint64_t before = client_dc->bitmap() ? client_dc->bitmap()->version() : 0;
        stretch_mini_map(*client_dc);
        note_drawn_beside_map(mini_map_rect(), before);
    });
}

void GameDrawWindow::draw_mini_map_to_buffer_dc()
{
    guarded_window(*this, "draw_mini_map_to_buffer_dc", [&] {
        if (client_buffer_dc) stretch_mini_map(*client_buffer_dc);
    });
}

Rect GameDrawWindow::scroll_box_rect(int32_t x, int32_t y) const
{
    const int32_t n = max_visible_horizontal_tiles(), m = max_visible_vertical_tiles();
    // In mini-map pixels: from the middle of the mini tile of column x (its left edge for column 0).
    const int32_t left = x == 0 ? 0 : int32_t(std::lround(4.0 * x - (4.0 * x - 4) * 0.5));
    const int32_t top = 2 * y;
    const int32_t right = int32_t(std::lround(left + 4.0 * n - (4.0 * n - 4) * 0.5 - 3));
    const int32_t bottom = top + 2 * m - 1;
    // Then scaled into the mini map's rectangle.
    const Rect r = mini_map_rect();
    const double width = mini_map_pixel_width(map_width), height = mini_map_pixel_height(map_height);
    auto scaled = [](double size, int32_t v, double full) { return int32_t(std::lround(size * v / full)); };
    return {scaled(r.width(), left, width) + r.left, scaled(r.height(), top, height) + r.top,
            scaled(r.width(), right, width) + r.left, scaled(r.height(), bottom, height) + r.top};
}

namespace {

// Four lines, each without its end point: every corner is set once.
void draw_scroll_box(DeviceContext& dc, const Rect& box)
{
    const Pen previous = dc.select_pen(Pen::solid(white_color, 1));
    dc.move_to(box.left, box.top);
    dc.line_to(box.right, box.top);
    dc.move_to(box.left, box.top);
    dc.line_to(box.left, box.bottom);
    dc.move_to(box.left, box.bottom);
    dc.line_to(box.right + 1, box.bottom);
    dc.move_to(box.right, box.top);
    dc.line_to(box.right, box.bottom);
    dc.select_pen(previous);
}

} // namespace

void GameDrawWindow::draw_scroll_box_to_screen(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_scroll_box_to_screen", [&] {
        if (!client_dc) return;
        const uint64_t before = client_dc->bitmap() ? client_dc->bitmap()->version() : 0;
        const Rect box = scroll_box_rect(x, y);
        draw_scroll_box(*client_dc, box);
        // The lines take in the box's right and bottom edges.
        note_drawn_beside_map({box.left, box.top, box.right + 1, box.bottom + 1}, before);
    });
}

void GameDrawWindow::draw_scroll_box_to_buffer_dc(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_scroll_box_to_buffer_dc", [&] {
        if (client_buffer_dc) draw_scroll_box(*client_buffer_dc, scroll_box_rect(x, y));
    });
}

} // namespace qvk
