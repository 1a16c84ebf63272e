/*
 * Copies bitmaps and sprites between device contexts by block transfer, whole or with one key
 * colour left out. The button helpers go through draw_sprite, which finds the place and the
 * sprite, and then draw_sprite_bitmap, which chooses between the plain and the masked copy. The
 * helper device contexts made on the way live for one call, so nothing is kept between draws.
 */
#include "support/drawing_routines.h"

#include <stdexcept>
#include <string>

namespace qvk {

void draw_bitmap(DeviceContext& destination, const BitmapPtr& bitmap, int32_t x, int32_t y, int32_t width,
                 int32_t height)
{
    DeviceContext memory = destination.create_compatible();
    memory.select_bitmap(bitmap);
    destination.bit_blt(x, y, width, height, memory, 0, 0, SRCCOPY);
}

void draw_transparent_bitmap(DeviceContext& destination, int32_t x, int32_t y, int32_t width, int32_t height,
                             DeviceContext& source, int32_t source_x, int32_t source_y, ColorRef transparent_color)
{
    // The mask method: a mask that is white where the source is transparent, its inverse, the
    // destination's block cut out by the mask, the sprite cut out by the inverse, and the two joined.
    DeviceContext mask = destination.create_compatible();
    DeviceContext inverse_mask = destination.create_compatible();
    DeviceContext work = destination.create_compatible();
    DeviceContext sprite = destination.create_compatible();
    mask.select_bitmap(make_bitmap(width, height, Bitmap::Format::monochrome));
    inverse_mask.select_bitmap(make_bitmap(width, height, Bitmap::Format::monochrome));
    work.select_bitmap(create_compatible_bitmap(destination, width, height));
    sprite.select_bitmap(create_compatible_bitmap(destination, width, height));

    // Copying colour into a monochrome bitmap makes pixels of the source's background colour white
    // and the others black, so the key colour has to be that background during this copy.
    const ColorRef background = source.set_bk_color(transparent_color);
    mask.bit_blt(0, 0, width, height, source, source_x, source_y, SRCCOPY);
    source.set_bk_color(background);

    inverse_mask.bit_blt(0, 0, width, height, mask, 0, 0, NOTSRCCOPY);
    work.bit_blt(0, 0, width, height, destination, x, y, SRCCOPY);
    // Where the mask is white, work keeps the destination's colour and the sprite is blacked out
    // below; where it is black, work turns black and the sprite keeps its colour. One of the two
    // is zero at every pixel, so the closing SRCINVERT (exclusive or) gives the other unchanged.
    work.bit_blt(0, 0, width, height, mask, 0, 0, SRCAND);
    sprite.bit_blt(0, 0, width, height, source, source_x, source_y, SRCCOPY);
    sprite.bit_blt(0, 0, width, height, inverse_mask, 0, 0, SRCAND);
    work.bit_blt(0, 0, width, height, sprite, 0, 0, SRCINVERT);
    destination.bit_blt(x, y, width, height, work, 0, 0, SRCCOPY);
}

void draw_sprite_bitmap(DeviceContext& destination, int32_t x, int32_t y, DeviceContext& source, const Sprite& sprite,
                        bool transparent)
{
    if (transparent)
        draw_transparent_bitmap(destination, x, y, sprite.width, sprite.height, source, sprite.source_x,
                                sprite.source_y, source.get_pixel(0, 0));
    else
        destination.bit_blt(x, y, sprite.width, sprite.height, source, sprite.source_x, sprite.source_y, SRCCOPY);
}

void draw_sprite(DeviceContext& destination, const std::vector<Rect>& rectangles, DeviceContext& source,
                 const SpriteArray& sprite_array, int32_t i, int32_t k, bool direct)
{
    if (i < 0 || size_t(i) >= rectangles.size())
        throw std::out_of_range("draw_sprite: there is no button " + std::to_string(i));
    const Rect& place = rectangles[size_t(i)];
    // When not direct, k = 1 for button 2 takes sprite 1 + 4 * 2 = 9. The size comes from the
    // sprite; the rectangle gives only the corner.
    draw_sprite_bitmap(destination, place.left, place.top, source, sprite_array.item(direct ? k : k + 4 * i), false);
}

bool point_in_rectangle(const Rect& rectangle, int32_t x, int32_t y)
{
    return rectangle.left < x && x < rectangle.right && rectangle.top < y && y < rectangle.bottom;
}

// The const covers the struct, not the device contexts it refers to, so drawing through it
// compiles.
void draw_button_sprite_to_screen(const DialogButtonSprites& dialog, int32_t i, int32_t k)
{
    draw_sprite(dialog.client_dc, dialog.button_rectangles, dialog.buttons_sprite_dc, dialog.buttons_sprite_array, i, k,
                true);
}

void draw_button_sprite_to_buffer(const DialogButtonSprites& dialog, int32_t i, int32_t k)
{
    draw_sprite(dialog.client_buffer_dc, dialog.button_rectangles, dialog.buttons_sprite_dc,
                dialog.buttons_sprite_array, i, k, true);
}

} // namespace qvk
