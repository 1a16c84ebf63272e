#include "platform/bitmap_shift.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace qvk {

void shift_pixels(Bitmap& bitmap, int32_t dx, int32_t dy)
{
    shift_pixels(bitmap, dx, dy, Rect{0, 0, bitmap.width(), bitmap.height()});
}

void shift_pixels(Bitmap& bitmap, int32_t dx, int32_t dy, const Rect& within)
{
    const Rect r = within.intersect(Rect{0, 0, bitmap.width(), bitmap.height()});
    ColorRef* pixels = bitmap.data();
    const int32_t count = r.width() - std::abs(dx);
    if (r.empty() || count <= 0 || std::abs(dy) >= r.height()) return;
    const size_t width = size_t(bitmap.width());
    const int32_t from_x = r.left + std::max(-dx, 0), to_x = r.left + std::max(dx, 0);
    auto move_row = [&](int32_t y) {
        std::memmove(pixels + size_t(y + dy) * width + size_t(to_x), pixels + size_t(y) * width + size_t(from_x),
                     size_t(count) * sizeof(ColorRef));
    };
    // Rows moving down are moved from the bottom up, so that none is overwritten before it moves.
    if (dy > 0)
        for (int32_t y = r.bottom - 1 - dy; y >= r.top; --y) move_row(y);
    else
        for (int32_t y = r.top - dy; y < r.bottom; ++y) move_row(y);
}

} // namespace qvk
