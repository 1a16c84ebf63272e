// A bitmap's pixels moved in place, as a view scrolled by whole pixels moves what it shows.
#pragma once

#include <cstdint>

#include "platform/bitmap.h"
#include "platform/rect.h"

namespace qvk {

// Every pixel moved by (dx, dy); those moved off the bitmap are dropped, and those no pixel moves onto keep
// what they held. Counts as a change of the bitmap.
void shift_pixels(Bitmap& bitmap, int32_t dx, int32_t dy);
// The same inside `within` alone: pixels moved out of it are dropped, and none from outside moves in.
void shift_pixels(Bitmap& bitmap, int32_t dx, int32_t dy, const Rect& within);

// The same, nearly free on a bitmap with room to slide (`Bitmap::make_room_to_slide`): every pixel inside
// `within` moved by (dx, dy), those outside kept, but the pixels inside that no pixel from inside moves onto
// hold anything, and are the caller's to draw. The whole bitmap slides and the pixels outside `within` are
// copied back: for a box that holds most of the bitmap (the map on the window).
void slide_pixels(Bitmap& bitmap, int32_t dx, int32_t dy, const Rect& within);

} // namespace qvk
