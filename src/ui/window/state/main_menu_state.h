// The start screens: the splash pictures, the main menu and the credits, and which of them is shown.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/bitmap.h"
#include "platform/device_context.h"
#include "support/sprite_array.h"

namespace qvk {

struct MainMenuState {
    std::optional<DeviceContext> main_menu_buttons_dc;
    std::optional<DeviceContext> debug_list_buffer_dc;
    std::optional<DeviceContext> credits_buffer_dc;
    BitmapPtr splash_1_bitmap;
    BitmapPtr splash_2_bitmap;
    BitmapPtr splash_bitmap;
    BitmapPtr main_screen_bitmap;
    BitmapPtr main_menu_buttons_bitmap;
    BitmapPtr small_popup_message_bitmap;
    BitmapPtr logo_bitmap;
    BitmapPtr credits_bitmap;
    BitmapPtr debug_list_buffer_bitmap;
    BitmapPtr credits_buffer_bitmap;
    SpriteArray main_menu_buttons_sprite_array;
    bool show_splash_1 = false;
    bool show_splash_2 = false;
    bool show_credits = false;
    bool show_main_screen = false;
    bool show_game = false;
    bool loading_multiplayer = false;
    int32_t credits_y = 0;
    int32_t last_credits_y = 0;
};

} // namespace qvk
