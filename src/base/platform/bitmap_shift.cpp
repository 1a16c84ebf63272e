#include "platform/bitmap_shift.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace qvk {

void shift_pixels(Bitmap& bitmap, int32_t dx, int32_t dy)
{
    const int32_t width = bitmap.width(), height = bitmap.height();
    ColorRef* pixels = bitmap.data();
    const int32_t count = width - std::abs(dx);
    if (count <= 0 || std::abs(dy) >= height) return;
    const int32_t from_x = std::max(-dx, 0), to_x = std::max(dx, 0);
    auto move_row = [&](int32_t y) {
        std::memmove(pixels + size_t(y + dy) * size_t(width) + size_t(to_x),
                     pixels + size_t(y) * size_t(width) + size_t(from_x), size_t(count) * sizeof(ColorRef));
    };
    // Rows moving down are moved from the bottom up, so that none is overwritten before it moves.
    if (dy > 0)
        for (int32_t y = height - 1 - dy; y >= 0; --y) move_row(y);
    else
        for (int32_t y = -dy; y < height; ++y) move_row(y);
}

} // namespace qvk
