// The map view: the primary and map surfaces, the map and playing rectangles, and which tile is where.
#pragma once

#include <cstdint>

#include "model/map_position.h"
#include "platform/rect.h"
#include "platform/surface.h"

namespace qvk {

struct MapViewState {
    SurfacePtr primary_surface;
    SurfacePtr map_surface; // the painted visible map
    Rect map_rect;          // the map area of the client
    Rect game_rect;         // the playing area
    int32_t width_padding = 0;
    int32_t height_padding = 0;
    int32_t map_offset_x = 0; // the map tile shown at the top left
    int32_t map_offset_y = 0;
    int32_t last_map_x_before_scroll = 0;
    int32_t last_map_y_before_scroll = 0;
    MapPosition last_map_position; // the last tile under the mouse
};

} // namespace qvk
