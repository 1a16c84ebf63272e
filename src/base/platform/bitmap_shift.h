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

} // namespace qvk
