// The game screen's 41 surfaces as one table: the primary surface, the map surface, the two map-sized
// buffers and the 37 sprite sheets, in the order the game makes them. The table drives their creation,
// their re-creation after a loss, their release and the lost-surface test; nothing lists them by hand.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/rect.h"
#include "platform/surface.h"
#include "support/sprite.h"
#include "support/sprite_array.h"

namespace qvk {

class GameInitializationWindow;

// One sprite sheet: its creation routine's name (a failure is logged under it), its surface, its file in
// the Bitmaps list, and how the sheet is cut.
struct SheetSurface {
    std::string_view routine;
    SurfacePtr GameInitializationWindow::*surface;
    std::string_view file;
    // The unit sheets hold 3-D pictures or military symbols by the "#3D_UNITS=" setting: `file` is the 3-D
    // sheet, this one the symbols. Empty for every other sheet.
    std::string_view military_file = {};
    // The sheet's cells, or none: a light or mirrored sheet is drawn with its plain sheet's cells, and the
    // tile outline is one sprite of the whole sheet (`whole_sprite`).
    SpriteArray GameInitializationWindow::*sprite_array = nullptr;
    Size cell = {};
    Sprite GameInitializationWindow::*whole_sprite = nullptr;
    // A sheet with a mirrored partner makes it right after itself while 3-D units are shown, and lets it go
    // otherwise; the partner is never made on its own.
    SurfacePtr GameInitializationWindow::*mirrored = nullptr;
    bool made_by_partner = false;
    // Whether the lost-surface test asks this sheet.
    bool asked_by_loss_test = true;
};

inline constexpr size_t sheet_surface_count = 37;
inline constexpr size_t game_surface_count = 41;

// The sheets in the order they are made (the unit, 3-D flag and silhouette sheets each followed by their
// mirrored partner).
const std::array<SheetSurface, sheet_surface_count>& sheet_surfaces();

// The sheet whose surface is the given attribute; throws std::out_of_range for another surface.
const SheetSurface& sheet_surface(SurfacePtr GameInitializationWindow::*surface);

// Every surface attribute in the game's attribute order: primary, map, map buffer, war map buffer, then the
// sheets.
const std::array<SurfacePtr GameInitializationWindow::*, game_surface_count>& game_surfaces();

} // namespace qvk
