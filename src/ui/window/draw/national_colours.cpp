// The national colours drawn by the tile pass, each tile's right after its own pictures, while the rows it
// dithers are still at hand, instead of in a pass of their own over the whole view again. The pixels stay
// those of the national pass: a tile's pictures and its colours lie in its diamond, the diamonds of the
// tiles never share a pixel, and the weather borders drawn between the two passes are followed by the colours
// of the tiles under them, drawn again in the national pass.
#include <algorithm>
#include <vector>

#include "support/country_ids.h"
#include "support/tile_geometry.h"
#include "window/game_draw_window.h"

namespace qvk {

namespace {

// Whether a pixel of a tile's cell, counted from its top left corner, lies in the tile's diamond: the
// tiles of a view cover it with their diamonds, each pixel once. Row j holds the middle 2 + 4m pixels, m the
// rows between it and the nearer of the cell's top and bottom rows.
std::pair<int32_t, int32_t> diamond_row(int32_t j)
{
    constexpr int32_t width = TileConstants::tile_picture_width, height = TileConstants::row_pixel_height,
                      slope = width / height;
    const int32_t m = std::min(j, height - 1 - j), half = 1 + slope * m;
    return {width / 2 - half, width / 2 + half};
}

bool in_diamonds(const Bitmap& pixels, const Rect& from, const Point& corner, ColorRef key)
{
    if (from.empty()) return true;
    // The cell alone: a sheet's rows are read only where drawn.
    std::vector<ColorRef> room;
    const PixelBox cell = pixels.box(from, room);
    for (int32_t y = from.top; y < from.bottom; ++y) {
        const int32_t j = y - corner.y;
        const auto [begin, end] =
            j >= 0 && j < TileConstants::row_pixel_height ? diamond_row(j) : std::pair<int32_t, int32_t>{0, 0};
        const ColorRef* row = cell.row(y - from.top);
        for (int32_t x = from.left; x < from.right; ++x) {
            const int32_t i = x - corner.x;
            if ((i < begin || i >= end) && row[x - from.left] != key) return false;
        }
    }
    return true;
}

} // namespace

int32_t GameDrawWindow::national_picture_number(const Tile& t) const { return t.index + 72 * (t.control_id - 1); }

void GameDrawWindow::begin_national_colours_with_tiles()
{
    NationalColoursWithTiles& n = national_with_tiles;
    const MapView view = map_view();
    n.watching = false;
    n.kept = false;
    n.first_x = map_offset_x;
    n.first_y = map_offset_y;
    n.columns = std::max(last_painted_column(view) - map_offset_x + 1, 0);
    n.rows = std::max(last_painted_row(view) - map_offset_y + 1, 0);
    n.drawn.assign(size_t(n.columns) * size_t(n.rows), 0);
    n.drawing = national_colours_with_tiles && national_colors && n.columns > 0 && n.rows > 0;
}

bool GameDrawWindow::picture_in_its_tile(const SurfacePtr& surface, const SpriteArray& sheet, int32_t number, int32_t x,
                                         int32_t y)
{
    const Sprite* sprite = sheet.find(number);
    // What is not drawn lies nowhere.
    if (!sprite || !surface || surface->is_lost() == DDERR_SURFACELOST || !surface->color_key()) return true;
    const std::optional<Sprite> variant = weather_variant(surface, *sprite, x, y);
    if (!variant) return true;
    if (placement_of(surface) != SheetPlacement::plain) return false;
    const SurfacePtr* known[] = {&tile_surface, &light_tile_surface, &national_tile_surface};
    const auto slot = std::find(std::begin(known), std::end(known), &surface);
    if (slot == std::end(known)) return false;
    NationalColoursWithTiles::Sheet& s = national_with_tiles.sheets[size_t(slot - std::begin(known))];
    const Bitmap& pixels = *std::as_const(*surface).bitmap();
    if (s.surface != surface.get() || s.bitmap != &pixels || s.version != pixels.version()) {
        s = {surface.get(), &pixels, pixels.version(), {}};
        s.inside.assign(size_t(sheet.count()), 0);
    }
    // The answer is kept by the picture's number in its sheet.
    const Sprite& v = *variant;
    const int32_t columns = v.width > 0 ? surface->width() / v.width : 0;
    const bool numbered = v.width > 0 && v.height > 0 && v.source_x % v.width == 0 && v.source_y % v.height == 0;
    const size_t k = numbered ? size_t(v.source_y / v.height) * size_t(columns) + size_t(v.source_x / v.width) : 0;
    const bool kept = numbered && k < s.inside.size() && sheet.find(int32_t(k) + 1) && *sheet.find(int32_t(k) + 1) == v;
    if (kept && s.inside[k] != 0) return s.inside[k] == 1;
    const bool inside = in_diamonds(pixels, v.source_rect().intersect(surface->bounds()), {v.source_x, v.source_y},
                                    surface->color_key()->low & color_bits);
    if (kept) s.inside[k] = inside ? 1 : 2;
    return inside;
}

void GameDrawWindow::draw_national_colours_with_tile(const Tile* t, bool light_drawn, int32_t x, int32_t y)
{
    NationalColoursWithTiles& n = national_with_tiles;
    if (!n.drawing || !t) return;
    // A tile's picture that reaches past its diamond may cover colours drawn before it: the national pass
    // draws every tile's then.
    if (!picture_in_its_tile(tile_surface, tile_sprite_array, t->index, x, y) ||
        (light_drawn && !picture_in_its_tile(light_tile_surface, tile_sprite_array, t->index, x, y))) {
        n.drawing = false;
        return;
    }
    if (t->country_id == CountryIdConstants::sea) return;
    const int32_t number = national_picture_number(*t);
    if (!picture_in_its_tile(national_tile_surface, national_tile_sprite_array, number, x, y)) {
        n.drawing = false;
        return;
    }
    draw_sheet_sprite_on_map_surface(national_tile_surface, national_tile_sprite_array, number, x, y);
    n.drawn[size_t(y - n.first_y) * size_t(n.columns) + size_t(x - n.first_x)] = 1;
}

bool GameDrawWindow::draw_tile_with_national_colours(const Tile* t, bool light, int32_t x, int32_t y)
{
    NationalColoursWithTiles& n = national_with_tiles;
    if (!n.drawing || !t || light || t->country_id == CountryIdConstants::sea) return false;
    const int32_t number = national_picture_number(*t);
    const Sprite *tile = tile_sprite_array.find(t->index), *colours = national_tile_sprite_array.find(number);
    if (!tile || !colours || !picture_in_its_tile(tile_surface, tile_sprite_array, t->index, x, y) ||
        !picture_in_its_tile(national_tile_surface, national_tile_sprite_array, number, x, y) ||
        !draw_sprite_pair_on_map_surface(tile_surface, *tile, national_tile_surface, *colours, x, y))
        return false;
    n.drawn[size_t(y - n.first_y) * size_t(n.columns) + size_t(x - n.first_x)] = 1;
    return true;
}

void GameDrawWindow::note_picture_over_national_colours(const Rect& box)
{
    NationalColoursWithTiles& n = national_with_tiles;
    const MapView view = map_view();
    constexpr int32_t width = TileConstants::tile_picture_width, height = TileConstants::row_pixel_height,
                      step = TileConstants::tile_picture_width - TileConstants::tile_pixel_width;
    const auto floor_div = [](int32_t a, int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    // The columns and rows whose cells may meet the box (odd columns stand half a row lower).
    const int32_t first_x = std::max(n.first_x, map_offset_x + floor_div(box.left - width + 1, step)),
                  last_x = std::min(n.first_x + n.columns - 1, map_offset_x + floor_div(box.right - 1, step)),
                  first_y = std::max(n.first_y, map_offset_y + floor_div(box.top - 2 * height + 1, height)),
                  last_y = std::min(n.first_y + n.rows - 1, map_offset_y + floor_div(box.bottom - 1, height));
    for (int32_t y = first_y; y <= last_y; ++y)
        for (int32_t x = first_x; x <= last_x; ++x) {
            const Point o = tile_origin(view, x, y);
            if (Rect::from_size(o.x, o.y, width, height).intersect(box).empty()) continue;
            uint8_t& drawn = n.drawn[size_t(y - n.first_y) * size_t(n.columns) + size_t(x - n.first_x)];
            if (drawn == 1) drawn = 2;
        }
}

bool GameDrawWindow::national_colours_drawn_with_tile(int32_t x, int32_t y) const
{
    const NationalColoursWithTiles& n = national_with_tiles;
    return n.kept && x >= n.first_x && x < n.first_x + n.columns && y >= n.first_y && y < n.first_y + n.rows &&
           n.drawn[size_t(y - n.first_y) * size_t(n.columns) + size_t(x - n.first_x)] == 1;
}

} // namespace qvk
