// The surfaces of the game screen beside the primary and map surfaces: the two map-sized buffers and one
// surface per sprite sheet, in the order the sheets are made. Each is null until made.
#pragma once

#include "platform/surface.h"

namespace qvk {

struct SurfaceState {
    SurfacePtr map_buffer_surface; // the map with its passing overlays
    SurfacePtr war_map_buffer_surface;
    SurfacePtr tile_outline_surface;
    SurfacePtr tile_surface;
    SurfacePtr national_tile_surface;
    SurfacePtr unit_surface;
    SurfacePtr unit_mirrored_surface;
    SurfacePtr river_surface;
    SurfacePtr terrain_surface;
    SurfacePtr road_surface;
    SurfacePtr rail_surface;
    SurfacePtr resource_surface;
    SurfacePtr arrow_surface;
    SurfacePtr light_tile_surface;
    SurfacePtr light_river_surface;
    SurfacePtr light_terrain_surface;
    SurfacePtr light_resource_surface;
    SurfacePtr weather_border_surface;
    SurfacePtr light_weather_border_surface;
    SurfacePtr weather_surface;
    SurfacePtr light_weather_surface;
    SurfacePtr storm_surface;
    SurfacePtr border_surface;
    SurfacePtr resource_flag_surface;
    SurfacePtr three_d_flag_surface;
    SurfacePtr three_d_flag_mirrored_surface;
    SurfacePtr military_flag_surface;
    SurfacePtr resource_strength_surface;
    SurfacePtr strength_surface;
    SurfacePtr resource_level_surface;
    SurfacePtr unit_level_surface;
    SurfacePtr mode_surface;
    SurfacePtr activation_surface;
    SurfacePtr resource_silhouettes_surface;
    SurfacePtr unit_silhouettes_surface;
    SurfacePtr unit_silhouettes_mirrored_surface;
    SurfacePtr counter_surface;
    SurfacePtr selection_surface;
    SurfacePtr explosion_surface;
};

} // namespace qvk
