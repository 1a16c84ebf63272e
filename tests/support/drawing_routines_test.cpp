// The blit routines of the window and the dialogs, pixel by pixel.
#include "support/drawing_routines.h"

#include <gtest/gtest.h>

#include <vector>

namespace qvk {
namespace drawing_routines_test {

// Three distinct colours, so that a pixel read back tells whether it was keyed, left alone or
// drawn.
constexpr ColorRef key = rgb(255, 0, 255);
constexpr ColorRef ground = rgb(30, 90, 30);
constexpr ColorRef sprite_ink = rgb(200, 40, 40);

// Each call makes a bitmap of its own, so a test can draw on one device and compare it with a
// fresh one.
DeviceContext filled(int32_t w, int32_t h, ColorRef color)
{
    DeviceContext dc(make_bitmap(w, h));
    dc.bitmap()->fill(color);
    return dc;
}

// A sheet of two 4 x 4 sprites side by side: the key colour at the sheet's corner, sprite 2 with a keyed
// left column and ink elsewhere.
DeviceContext two_sprite_sheet()
{
    DeviceContext sheet = filled(8, 4, sprite_ink);
    sheet.fill_rect({0, 0, 1, 1}, key);
    // Sprite 2 begins at x = 4; its column is keyed over all four rows, while sprite 1 has a
    // single keyed pixel.
    sheet.fill_rect({4, 0, 5, 4}, key);
    return sheet;
}

// The comparison is strict on all four sides: for this rectangle x runs from 11 to 29 and y from
// 21 to 39. A drawn rectangle differs, as it includes its left and top edges.
TEST(PointInRectangle, EdgesAreOutside)
{
    const Rect r{10, 20, 30, 40};
    struct Case {
        int32_t x, y;
        bool inside;
    };
    for (Case c : {Case{10, 30, false}, Case{30, 30, false}, Case{20, 20, false}, Case{20, 40, false},
                   Case{11, 21, true}, Case{29, 39, true}, Case{9, 30, false}})
        EXPECT_EQ(point_in_rectangle(r, c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(DrawBitmap, CopiesTheTopLeftBlockOfTheBitmap)
{
    BitmapPtr picture = make_bitmap(4, 4);
    picture->fill(sprite_ink);
    // A key pixel inside the block shows that this routine copies it like any other colour.
    picture->set_pixel(0, 0, key);
    picture->set_pixel(3, 3, white);
    DeviceContext dc = filled(10, 10, ground);
    draw_bitmap(dc, picture, 5, 6, 3, 3);
    EXPECT_EQ(dc.get_pixel(5, 6), key);
    // Picture pixel (2, 2), the last one of the 3 x 3 block; the white pixel at (3, 3) would land
    // on (8, 9) and must not.
    EXPECT_EQ(dc.get_pixel(7, 8), sprite_ink);
    EXPECT_EQ(dc.get_pixel(8, 9), ground) << "only width x height";
    EXPECT_EQ(dc.bitmap()->pixels().size(), 100u);
}

TEST(TransparentBitmap, LeavesKeyPixelsAndNeverChangesTheSource)
{
    DeviceContext sheet = two_sprite_sheet();
    // A value the sheet would not have by chance, so that the check at the end notices a
    // background colour changed for the blit and not put back.
    sheet.set_bk_color(rgb(1, 2, 3));
    const Pixels before = sheet.bitmap()->pixels();
    DeviceContext dc = filled(6, 6, ground);
    // Source x = 4 is sprite 2, so its keyed column falls on x = 1 and its ink on x = 2 to 4.
    draw_transparent_bitmap(dc, 1, 1, 4, 4, sheet, 4, 0, key);
    for (int32_t y = 1; y < 5; ++y) {
        EXPECT_EQ(dc.get_pixel(1, y), ground) << "keyed column";
        for (int32_t x = 2; x < 5; ++x) EXPECT_EQ(dc.get_pixel(x, y), sprite_ink);
    }
    EXPECT_EQ(dc.get_pixel(5, 1), ground);
    EXPECT_EQ(sheet.bitmap()->pixels(), before);
    EXPECT_EQ(sheet.bk_color(), rgb(1, 2, 3)) << "the background colour is put back";
}

TEST(TransparentBitmap, WithoutKeyPixelsItIsAPlainCopyAndAllKeyLeavesTheDestination)
{
    DeviceContext sheet = filled(4, 4, sprite_ink);
    // One odd pixel makes a shifted or mirrored copy differ from the plain one.
    sheet.set_pixel(1, 2, rgb(7, 8, 9));
    DeviceContext keyed = filled(6, 6, ground);
    draw_transparent_bitmap(keyed, 1, 1, 4, 4, sheet, 0, 0, key);
    DeviceContext plain = filled(6, 6, ground);
    plain.bit_blt(1, 1, 4, 4, sheet, 0, 0, SRCCOPY);
    EXPECT_EQ(keyed.bitmap()->pixels(), plain.bitmap()->pixels());

    DeviceContext all_key = filled(4, 4, key);
    DeviceContext untouched = filled(6, 6, ground);
    draw_transparent_bitmap(untouched, 1, 1, 4, 4, all_key, 0, 0, key);
    // The whole bitmap is compared, so a stray pixel outside the 4 x 4 block would show as well.
    EXPECT_EQ(untouched.bitmap()->pixels(), filled(6, 6, ground).bitmap()->pixels());
}

TEST(SpriteBitmap, TransparentTakesTheKeyFromTheSheetsCorner)
{
    DeviceContext sheet = two_sprite_sheet();
    // Sheet size first, then sprite size. Items count from 1, so item 2 starts at x = 4.
    const SpriteArray sprites(8, 4, 4, 4);
    DeviceContext dc = filled(6, 6, ground);
    // Sprite 2's own corner pixel is keyed too, but the key comes from pixel (0, 0) of the sheet.
    sheet.set_pixel(0, 0, rgb(9, 9, 9));
    draw_sprite_bitmap(dc, 0, 0, sheet, sprites.item(2), true);
    EXPECT_EQ(dc.get_pixel(0, 0), key) << "the sheet's key is now another colour";
    sheet.set_pixel(0, 0, key);
    DeviceContext again = filled(6, 6, ground);
    draw_sprite_bitmap(again, 0, 0, sheet, sprites.item(2), true);
    EXPECT_EQ(again.get_pixel(0, 0), ground);
    EXPECT_EQ(again.get_pixel(1, 0), sprite_ink);

    DeviceContext opaque = filled(6, 6, ground);
    draw_sprite_bitmap(opaque, 2, 2, sheet, sprites.item(2), false);
    EXPECT_EQ(opaque.get_pixel(2, 2), key) << "plain copy";
    EXPECT_EQ(opaque.get_pixel(5, 5), sprite_ink);
}

TEST(DrawSprite, IndirectNumberingTakesFourSpritesPerButton)
{
    // A sheet of 12 one-pixel sprites, sprite n coloured (n, 0, 0).
    DeviceContext sheet = filled(12, 1, black);
    for (int32_t n = 1; n <= 12; ++n) sheet.set_pixel(n - 1, 0, rgb(uint8_t(n), 0, 0));
    const SpriteArray sprites(12, 1, 1, 1);
    const std::vector<Rect> buttons{{0, 0, 1, 1}, {2, 0, 3, 1}, {4, 1, 5, 2}};
    DeviceContext dc = filled(6, 3, ground);
    // Indirect numbering is button times 4 plus state, here 2 * 4 + 1 = 9. Buttons count from 0
    // and states from 1, so three buttons with four states use sprites 1 to 12, the whole sheet.
    draw_sprite(dc, buttons, sheet, sprites, 2, 1, false);
    EXPECT_EQ(dc.get_pixel(4, 1), rgb(9, 0, 0)) << "button 2, state 1: sprite 9";
    // The same pixel is drawn over; now the state alone is the sprite number and the button gives
    // only the place.
    draw_sprite(dc, buttons, sheet, sprites, 2, 1, true);
    EXPECT_EQ(dc.get_pixel(4, 1), rgb(1, 0, 0)) << "direct: sprite 1";
    // Button 3 is one past the three rectangles, and the lookup throws instead of reading beyond
    // them.
    EXPECT_THROW(draw_sprite(dc, buttons, sheet, sprites, 3, 1, true), std::out_of_range);
}

TEST(DialogButtons, DrawToTheScreenOrToTheBuffer)
{
    DeviceContext sheet = filled(6, 2, black);
    // Only sprite 2, at x = 2 and 3, has this colour, so finding it proves which sprite was drawn.
    sheet.fill_rect({2, 0, 4, 2}, rgb(2, 0, 0));
    const SpriteArray sprites(6, 2, 2, 2);
    DeviceContext screen = filled(10, 10, ground);
    DeviceContext buffer = filled(10, 10, ground);
    const DialogButtonSprites dialog{screen, buffer, sheet, sprites, {{1, 1, 3, 3}, {5, 5, 7, 7}}};
    // The number is the sprite itself: counted four to a button, button 1 with 2 would ask for
    // sprite 6 of a sheet of three.
    draw_button_sprite_to_screen(dialog, 1, 2);
    EXPECT_EQ(screen.get_pixel(6, 6), rgb(2, 0, 0));
    EXPECT_EQ(buffer.get_pixel(6, 6), ground);
    draw_button_sprite_to_buffer(dialog, 0, 2);
    EXPECT_EQ(buffer.get_pixel(1, 1), rgb(2, 0, 0));
    EXPECT_EQ(screen.get_pixel(1, 1), ground);
}

} // namespace drawing_routines_test
} // namespace qvk
