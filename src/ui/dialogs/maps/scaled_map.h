// The whole campaign map as one 1002 x 584 picture, as the map dialog, the war map and the convoy map show
// it: where the picture lies in a dialog, how it gets there from the window's war map surface, and where a
// map position stands on it.
#pragma once

#include <cstdint>

#include "model/map_position.h"
#include "platform/device_context.h"
#include "platform/rect.h"

namespace qvk {

class MainWindow;

// The picture's rectangle: 10 pixels inside the top-left corner of the dialog's centred picture, as large
// as the war map.
Rect map_image_rectangle(Point dialog_origin);

// Where the map position stands on the picture, as the window renders the war map: column 0 on its left
// edge, the last column on its right edge, row 0 on its top edge, odd columns half a row lower. With a
// sprite size the answer is the top-left corner that centres the sprite there. Each step is kept in single
// precision, as the markers and routes have always been placed; the halves round away from zero. Needs a
// map of at least 2 x 2 tiles.
Point scaled_map_point(const Rect& picture, int32_t map_width, int32_t map_height, const MapPosition& position,
                       int32_t sprite_width = 0, int32_t sprite_height = 0);

// Copies the war map surface, unscaled, into the picture's rectangle of the dialog's buffer; nothing while
// the window's surfaces are lost.
void draw_scaled_map_to_buffer(MainWindow& window, DeviceContext& buffer, const Rect& picture);

} // namespace qvk
