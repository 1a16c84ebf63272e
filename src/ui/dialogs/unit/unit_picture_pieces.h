// The pieces of a map object's picture in the unit dialogs that the unit card does not draw: the colour of
// a resource's level plate and a unit's experience as medals.
#pragma once

#include <cstdint>

#include "platform/device_context.h"

namespace qvk {

class Campaign;
class MainWindow;
class Tile;
class Unit;

// The nation colour column (1 to 8) of a resource's level plate: the tile's controller when a major owns
// the tile, else 8 when its owner sides with the Axis and 7 otherwise.
int32_t tile_colour_column(const Campaign& campaign, const Tile& tile);

// The fill (1 empty to 4 full) of medal k (0 to 4) for an experience: each medal fills in thirds of one
// experience point.
int32_t medal_fill(float experience, int32_t k);
// The five medals of the experience side by side from (left + 2, top), from the window's medal sheet, in
// the group of the unit's controller (a minor's unit: the minors' group).
void draw_experience_medals(MainWindow& window, DeviceContext& target, const Unit& unit, float experience, int32_t left,
                            int32_t top);

} // namespace qvk
