// Where a sprite of a map sheet lands in its tile: each sheet's offset from the tile's cell, its rise above
// the cell (cut off instead at the top of the view), its cut at the bottom of the view, and the mirrored
// variants of units that face west. The map surface and the map buffer share the rule; the buffer decides
// its cuts by pixel position instead of by row, and draws nothing that does not fit the view whole.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/rect.h"
#include "support/sprite.h"
#include "window/map_geometry.h"

namespace qvk {

// The placement rules of the map sheets, one per kind of sheet.
enum class SheetPlacement {
    plain,             // tiles, rivers, terrain, roads, rails, borders, selection, counters ...
    resource,          // resources and their silhouettes, light or not: rise 13, cut to 64 at the bottom
    unit,              // units and their silhouettes: +24, rise 12, cut to 64 at the bottom
    resource_flag,     // +24, rise 12
    three_d_flag,      // +30 (+58 mirrored), rise 12
    military_flag,     // +48, rise 2
    resource_strength, // +53, +31
    strength,          // +55, +25 (+31 with 3-D units)
    resource_level,    // +75, +47
    mode,              // +75 (+39 mirrored), +30 (+37 with 3-D units)
    activation,        // +88 (+23 mirrored), +18 (+25 with 3-D units)
    unit_level,        // by the mark's slot, read from its row in the sheet
    explosion,         // on the buffer only: 5 pixels higher
};

// What the placement reads besides the sprite: whether 3-D units are shown, and whether the unit on the
// tile faces west.
struct PlacementContext {
    bool three_d_units = false;
    bool mirror = false;
};

struct PlacedSprite {
    Point at;      // the sprite's top-left corner on the surface
    Sprite sprite; // the sprite as drawn: cut at the top or bottom of the view
};

// The placement on the map surface (rows decide the cuts).
PlacedSprite place_on_map_surface(SheetPlacement placement, const Sprite& sprite, const MapView& view, int32_t x,
                                  int32_t y, PlacementContext context);

// The placement on the map buffer, moved by (dx, dy); none when the sprite would not lie wholly inside the
// painted part of the view.
std::optional<PlacedSprite> place_on_map_buffer(SheetPlacement placement, const Sprite& sprite, const MapView& view,
                                                int32_t x, int32_t y, int32_t dx, int32_t dy, PlacementContext context);

} // namespace qvk
