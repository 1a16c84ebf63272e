// The GDI buffers of the game screen: the off-screen copy of the client area, the memory DCs of the
// panels with their bitmaps, and the panel pictures. Each is empty until made.
#pragma once

#include <optional>

#include "platform/bitmap.h"
#include "platform/device_context.h"

namespace qvk {

struct GdiBufferState {
    std::optional<DeviceContext> client_buffer_dc;
    BitmapPtr client_buffer_bitmap;
    std::optional<DeviceContext> filled_tile_dc;
    BitmapPtr filled_tile_bitmap;
    std::optional<DeviceContext> mini_map_dc;
    BitmapPtr mini_map_bitmap;
    std::optional<DeviceContext> mini_tile_dc;
    BitmapPtr mini_tile_bitmap;
    std::optional<DeviceContext> game_menu_buttons_dc;
    BitmapPtr game_menu_buttons_bitmap;
    std::optional<DeviceContext> medal_sprite_dc;
    BitmapPtr medal_sprite_bitmap;
    std::optional<DeviceContext> flag_sprite_dc;
    BitmapPtr flag_sprite_bitmap;
    std::optional<DeviceContext> interceptor_escort_dc;
    BitmapPtr interceptor_escort_bitmap;
    std::optional<DeviceContext> industry_dc;
    BitmapPtr industry_bitmap;
    BitmapPtr background_bitmap;
    BitmapPtr info_bar_bitmap;
    BitmapPtr unit_box_bitmap;
    BitmapPtr resource_box_bitmap;
    BitmapPtr date_mini_map_box_bitmap;
    BitmapPtr flag_mpp_box_bitmap;
};

} // namespace qvk
