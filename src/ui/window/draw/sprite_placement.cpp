/*
 * Turns a placement kind, a map tile and a sprite into the pixel corner to draw at and the sprite,
 * trimmed where the view's edge calls for it. Both public functions take the kind's shift from
 * offset_of and add it to the tile's origin through cell_corner. The surface function chooses
 * between raising and cutting by the tile's row. The buffer function chooses by pixel for three
 * kinds, borrows the surface result for the rest, and then drops what does not fit. Nothing is
 * kept between calls, and the caller's sprite stays as it was because the trimming is done on a
 * copy.
 */
#include "window/draw/sprite_placement.h"

namespace qvk {

namespace {

struct Offset {
    int32_t dx = 0;
    int32_t dy = 0;   // added to the cell's corner
    int32_t rise = 0; // raised this much, or cut by it where the view's top would cut it
    bool cut_at_last_row = false;
};

Offset offset_of(SheetPlacement placement, const Sprite& sprite, PlacementContext c)
{
    switch (placement) {
    case SheetPlacement::plain: return {};
    case SheetPlacement::resource: return {0, 0, 13, true};
    case SheetPlacement::unit: return {24, 0, 12, true};
    case SheetPlacement::resource_flag: return {24, 0, 12};
    case SheetPlacement::three_d_flag: return {c.mirror ? 58 : 30, 0, 12};
    case SheetPlacement::military_flag: return {48, 0, 2};
    case SheetPlacement::resource_strength: return {53, 31};
    case SheetPlacement::strength: return {55, c.three_d_units ? 31 : 25};
    case SheetPlacement::resource_level: return {75, 47};
    case SheetPlacement::mode: return {c.mirror ? 39 : 75, c.three_d_units ? 37 : 30};
    case SheetPlacement::activation: return {c.mirror ? 23 : 88, c.three_d_units ? 25 : 18};
    case SheetPlacement::unit_level:
        // The mark's slot is its row band of the sheet: rows of 9 pixels, five rows a slot.
        if (sprite.source_y < 45) return {c.mirror ? 74 : 44, 40};
        if (sprite.source_y < 90) return {c.mirror ? 83 : 35, 37};
        return {c.mirror ? 89 : 29, 31};
    case SheetPlacement::explosion: return {0, -5};
    }
    return {};
}

Point cell_corner(const MapView& view, int32_t x, int32_t y, int32_t dx, int32_t dy)
{
    const Point o = tile_origin(view, x, y);
    return {o.x + dx, o.y + dy};
}

} // namespace

PlacedSprite place_on_map_surface(SheetPlacement placement, const Sprite& sprite, const MapView& view, int32_t x,
                                  int32_t y, PlacementContext context)
{
    const Offset o = offset_of(placement, sprite, context);
    PlacedSprite placed{cell_corner(view, x, y, o.dx, o.dy), sprite};
    const bool even = x % 2 == 0;
    const bool top = even && y == view.map_offset_y;
    // A view of one row counts as top, not last, so a sprite is never cut at both ends.
    const bool last = even && !top && y - view.map_offset_y == qvk::max_visible_vertical_tiles(view) - 1;
    if (top) {
        // A unit (rise 12) in the top row skips its first 12 sheet rows and loses 12 of height, so
        // its remaining pixels land where they would have been when raised.
        placed.sprite.source_y += o.rise;
        placed.sprite.height -= o.rise;
    } else {
        placed.at.y -= o.rise;
        if (last && o.cut_at_last_row) placed.sprite.height = 64;
    }
    return placed;
}

std::optional<PlacedSprite> place_on_map_buffer(SheetPlacement placement, const Sprite& sprite, const MapView& view,
                                                int32_t x, int32_t y, int32_t dx, int32_t dy, PlacementContext context)
{
    PlacedSprite placed;
    switch (placement) {
    case SheetPlacement::unit:
    case SheetPlacement::three_d_flag:
    case SheetPlacement::military_flag: {
        // Raised while the raise stays on the buffer, else cut; a raised unit too low for the view loses its
        // bottom rows.
        const Offset o = offset_of(placement, sprite, context);
        placed = {cell_corner(view, x, y, o.dx + dx, o.dy + dy), sprite};
        if (placed.at.y - o.rise >= 0) {
            placed.at.y -= o.rise;
            // Tested after the raise: in a view 320 high, a corner at 250 gives 321 and cuts the
            // unit to 64, while 249 keeps it whole.
            if (placement == SheetPlacement::unit && qvk::visible_map_pixel_height(view) < placed.at.y + 71)
                placed.sprite.height = 64;
        } else {
            placed.sprite.source_y += o.rise;
            placed.sprite.height -= o.rise;
        }
        break;
    }
    default:
        // The row decides the cut before dx and dy are added, so a shifted sprite keeps the cut of
        // its tile.
        placed = place_on_map_surface(placement, sprite, view, x, y, context);
        placed.at.x += dx;
        placed.at.y += dy;
        break;
    }
    if (placed.at.x < 0 || placed.at.x + placed.sprite.width > qvk::visible_map_pixel_width(view) || placed.at.y < 0 ||
        placed.at.y + placed.sprite.height > qvk::visible_map_pixel_height(view))
        return std::nullopt;
    return placed;
}

} // namespace qvk
