// The arrow pairs with which dialogs step a number up and down: an up arrow above a down arrow as one
// picture, shown plain, at the upper limit or at the lower limit, and a pressed picture for each arrow.
#pragma once

#include "platform/bitmap.h"
#include "platform/device_context.h"
#include "platform/rect.h"

namespace qvk {

class GameDialog;

struct ArrowPictures {
    // "small_arrows.bmp", "small_arrowsa.bmp", "small_arrowsb.bmp", "small_down_arrowa.bmp" and
    // "small_down_arrowb.bmp" of the dialog's picture folder.
    void load(const GameDialog& dialog);
    void release();

    // A pair at (left, top) has the size of the plain picture; its up arrow is the part as high as the
    // pressed up arrow, its down arrow the rest.
    Rect pair_rectangle(int32_t left, int32_t top) const;
    Rect pair_rectangle(Point corner) const { return pair_rectangle(corner.x, corner.y); }
    Rect up_arrow(const Rect& pair) const;
    Rect down_arrow(const Rect& pair) const;

    // The pair in the picture that fits its value, opaque at its top-left corner.
    void draw_pair(DeviceContext& dc, const Rect& pair, bool at_upper_limit, bool at_lower_limit) const;
    void draw_pressed_up(DeviceContext& dc, const Rect& pair) const;
    void draw_pressed_down(DeviceContext& dc, const Rect& pair) const;

    BitmapPtr small_arrows_bitmap;
    BitmapPtr small_arrowsa_bitmap;
    BitmapPtr small_arrowsb_bitmap;
    BitmapPtr small_down_arrowa_bitmap;
    BitmapPtr small_down_arrowb_bitmap;
};

} // namespace qvk
