// The cells of the sprite sheets: one array per plain sheet (light and mirrored sheets share their plain
// sheet's), the arrays of the panel DCs, and the single sprites.
#pragma once

#include "support/sprite.h"
#include "support/sprite_array.h"

namespace qvk {

struct SpriteSheetState {
    SpriteArray game_menu_buttons_sprite_array;
    SpriteArray tile_sprite_array;
    SpriteArray national_tile_sprite_array;
    SpriteArray unit_sprite_array;
    SpriteArray river_sprite_array;
    SpriteArray terrain_sprite_array;
    SpriteArray road_sprite_array;
    SpriteArray rail_sprite_array;
    SpriteArray resource_sprite_array;
    SpriteArray arrow_sprite_array;
    SpriteArray weather_border_sprite_array;
    SpriteArray weather_sprite_array;
    SpriteArray storm_sprite_array;
    SpriteArray border_sprite_array;
    SpriteArray resource_flag_sprite_array;
    SpriteArray three_d_flag_sprite_array;
    SpriteArray military_flag_sprite_array;
    SpriteArray resource_strength_sprite_array;
    SpriteArray strength_sprite_array;
    SpriteArray resource_level_sprite_array;
    SpriteArray unit_level_sprite_array;
    SpriteArray mode_sprite_array;
    SpriteArray activation_sprite_array;
    SpriteArray resource_silhouettes_sprite_array;
    SpriteArray unit_silhouettes_sprite_array;
    SpriteArray counter_sprite_array;
    SpriteArray selection_sprite_array;
    SpriteArray explosion_sprite_array;
    SpriteArray medal_sprite_array;
    SpriteArray flag_sprite_array;
    SpriteArray mini_tile_sprite_array;
    Sprite tile_outline_sprite;
    Sprite interceptor_escort_sprite;
    Sprite industry_sprite;
};

} // namespace qvk
