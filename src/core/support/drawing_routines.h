// The blit routines that the window and every dialog draw their bitmaps, sprites and buttons with.
#pragma once

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/device_context.h"
#include "platform/rect.h"
#include "support/sprite.h"
#include "support/sprite_array.h"

#include <cstdint>
#include <vector>

namespace qvk {

// Copies the top-left width x height pixels of the bitmap to (x, y) of the destination.
void draw_bitmap(DeviceContext& destination, const BitmapPtr& bitmap, int32_t x, int32_t y, int32_t width,
                 int32_t height);

// Copies the width x height block at (source_x, source_y) of the source to (x, y) of the destination,
// leaving the destination unchanged wherever the source pixel has the transparent colour. The source is
// never changed, and the destination is written once.
void draw_transparent_bitmap(DeviceContext& destination, int32_t x, int32_t y, int32_t width, int32_t height,
                             DeviceContext& source, int32_t source_x, int32_t source_y, ColorRef transparent_color);

// Copies the sprite's cell of the source to (x, y); when `transparent`, the colour of the source's pixel
// (0, 0) is left out, so every sprite of a sheet shares the sheet's key colour.
void draw_sprite_bitmap(DeviceContext& destination, int32_t x, int32_t y, DeviceContext& source, const Sprite& sprite,
                        bool transparent);

// Draws, at the top-left corner of rectangle i (counted from 0), sprite k of the array when `direct`,
// else sprite k + 4 i (sheets with four sprites per button, in button order). Always a plain copy.
void draw_sprite(DeviceContext& destination, const std::vector<Rect>& rectangles, DeviceContext& source,
                 const SpriteArray& sprite_array, int32_t i, int32_t k, bool direct);

// True when left < x < right and top < y < bottom: a point on an edge is outside.
bool point_in_rectangle(const Rect& rectangle, int32_t x, int32_t y);

// What a dialog's button helpers draw with: its screen and buffer device contexts, the device context
// holding its button sheet, the sheet's sprites and the dialog's button rectangles (from 0).
struct DialogButtonSprites {
    DeviceContext& client_dc;
    DeviceContext& client_buffer_dc;
    DeviceContext& buttons_sprite_dc;
    const SpriteArray& buttons_sprite_array;
    std::vector<Rect> button_rectangles;
};

// Sprite k drawn at button i, onto the dialog's screen or its buffer (direct numbering).
void draw_button_sprite_to_screen(const DialogButtonSprites& dialog, int32_t i, int32_t k);
void draw_button_sprite_to_buffer(const DialogButtonSprites& dialog, int32_t i, int32_t k);

} // namespace qvk
