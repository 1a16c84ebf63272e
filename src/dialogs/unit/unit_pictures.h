// The pictures of a map object inside the unit dialogs (upgrade, reinforce, fortify), put together from the
// game window's own sprite sheets: every sprite is copied out of its sheet at the sheet's fixed size and
// drawn with the colour of its first pixel left out. A sprite number the sheet does not hold draws nothing,
// and nothing is drawn while the window's surfaces are lost.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/device_context.h"
#include "platform/rect.h"
#include "platform/surface.h"
#include "support/sprite_array.h"

namespace qvk {

class Campaign;
class GameDrawWindow;
class MainWindow;
class Tile;
class Unit;

// The nation colour column (1 to 8) of a unit's counter, level marks and strength plate: a major's unit
// wears its controller's colour, a minor's unit 8 when its country sides with the Axis, else 7.
int32_t unit_colour_column(const Campaign& campaign, const Unit& unit);
// The same for a resource's level plate, decided by the tile's owner and controller.
int32_t tile_colour_column(const Campaign& campaign, const Tile& tile);

// The row of the counter sheet for the unit's class (land or naval), none when the settings draw no counter.
std::optional<int32_t> unit_counter_style(const GameDrawWindow& window, const Unit& unit);

// Only a minor country's HQ carries its flag.
bool unit_shows_flag(const Unit& unit);

// Sprite `number` of a sheet copied at `size` to (x, y) of the target: keyed on its first pixel, or opaque.
void draw_dialog_sprite(GameDrawWindow& window, const SurfacePtr& surface, const SpriteArray& sheet,
                        int32_t number, Size size, DeviceContext& target, int32_t x, int32_t y,
                        bool transparent = true);

// The fill (1 empty to 4 full) of medal k (0 to 4) for an experience: each medal fills in thirds of one
// experience point.
int32_t medal_fill(float experience, int32_t k);
// The five medals of the experience side by side from (left + 2, top), from the window's medal sheet, in
// the group of the unit's controller (a minor's unit: the minors' group).
void draw_experience_medals(MainWindow& window, DeviceContext& target, const Unit& unit, float experience,
                            int32_t left, int32_t top);

} // namespace qvk
