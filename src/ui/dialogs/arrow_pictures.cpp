/*
 * Loads the five arrow pictures, works out where a pair and its two arrows lie, and draws them
 * plain or pressed. Both the rectangles and the drawing read the loaded bitmaps, so load has to
 * run first and nothing else may be called after release until the next load. A dialog keeps the
 * rectangle from pair_rectangle and hands it back to the other methods.
 */
#include "dialogs/arrow_pictures.h"

#include "dialogs/game_dialog.h"
#include "support/drawing_routines.h"

namespace qvk {

namespace {
void draw_whole(DeviceContext& dc, const BitmapPtr& picture, int32_t x, int32_t y)
{
    draw_bitmap(dc, picture, x, y, picture->width(), picture->height());
}
} // namespace

void ArrowPictures::load(const GameDialog& dialog)
{
    small_arrows_bitmap = dialog.load_dialog_picture("small_arrows.bmp");
    small_arrowsa_bitmap = dialog.load_dialog_picture("small_arrowsa.bmp");
    small_arrowsb_bitmap = dialog.load_dialog_picture("small_arrowsb.bmp");
    small_down_arrowa_bitmap = dialog.load_dialog_picture("small_down_arrowa.bmp");
    small_down_arrowb_bitmap = dialog.load_dialog_picture("small_down_arrowb.bmp");
}

// Assigning a fresh object empties all five picture pointers at once, also for a picture added
// later.
void ArrowPictures::release() { *this = ArrowPictures{}; }

Rect ArrowPictures::pair_rectangle(int32_t left, int32_t top) const
{
    return Rect{left, top, left + small_arrows_bitmap->width(), top + small_arrows_bitmap->height()};
}

Rect ArrowPictures::up_arrow(const Rect& pair) const
{
    // With a plain picture of 20 by 30 and a pressed up arrow 14 high, a pair at (100, 50) ends at
    // (120, 80); the up arrow covers rows 50 to 64 and the down arrow 64 to 80, sharing no row.
    return Rect{pair.left, pair.top, pair.right, pair.top + small_down_arrowa_bitmap->height()};
}

Rect ArrowPictures::down_arrow(const Rect& pair) const
{
    return Rect{pair.left, pair.top + small_down_arrowa_bitmap->height(), pair.right, pair.bottom};
}

void ArrowPictures::draw_pair(DeviceContext& dc, const Rect& pair, bool at_upper_limit, bool at_lower_limit) const
{
    // The upper limit is tested first, so it wins when a value is at both limits.
    const BitmapPtr& picture = at_upper_limit   ? small_arrowsa_bitmap
                               : at_lower_limit ? small_arrowsb_bitmap
                                                : small_arrows_bitmap;
    draw_whole(dc, picture, pair.left, pair.top);
}

void ArrowPictures::draw_pressed_up(DeviceContext& dc, const Rect& pair) const
{
    draw_whole(dc, small_down_arrowa_bitmap, pair.left, pair.top);
}

void ArrowPictures::draw_pressed_down(DeviceContext& dc, const Rect& pair) const
{
    const Rect down = down_arrow(pair);
    draw_whole(dc, small_down_arrowb_bitmap, down.left, down.top);
}

} // namespace qvk
