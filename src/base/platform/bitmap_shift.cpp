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

void slide_pixels(Bitmap& bitmap, int32_t dx, int32_t dy, const Rect& within)
{
    const Rect r = within.intersect(Rect{0, 0, bitmap.width(), bitmap.height()});
    if (dx == 0 && dy == 0) return;
    if (!bitmap.has_room_to_slide() || r.empty() || std::abs(dx) >= r.width() || std::abs(dy) >= r.height()) {
        shift_pixels(bitmap, dx, dy, r);
        return;
    }
    const ColorRef* before = bitmap.slide(dx, dy);
    ColorRef* now = bitmap.data();
    const auto width = ptrdiff_t(bitmap.width());
    // A pixel outside goes back from where it lay, the pixel the slide put `by` further on. Copied in the
    // order of the move, none is read after its place was written.
    const bool forward = ptrdiff_t(dy) * width + dx > 0;
    auto back = [&](int32_t y, int32_t left, int32_t right) {
        if (left < right)
            std::memmove(now + y * width + left, before + y * width + left, size_t(right - left) * sizeof(ColorRef));
    };
    auto row = [&](int32_t y) {
        if (y < r.top || y >= r.bottom) {
            back(y, 0, bitmap.width());
        } else if (forward) {
            back(y, 0, r.left);
            back(y, r.right, bitmap.width());
        } else {
            back(y, r.right, bitmap.width());
            back(y, 0, r.left);
        }
    };
    if (forward)
        for (int32_t y = 0; y < bitmap.height(); ++y) row(y);
    else
        for (int32_t y = bitmap.height() - 1; y >= 0; --y) row(y);
}

} // namespace qvk
