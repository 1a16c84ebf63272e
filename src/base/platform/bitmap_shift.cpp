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
    // A pixel outside goes back from where it lay, the pixel the slide put `by` further on. The pixels
    // outside lie in runs between the box's rows (the first from the top left corner, the last to the
    // bottom right one), copied in the order of the move, so none is read after its place was written.
    const bool forward = ptrdiff_t(dy) * width + dx > 0;
    auto back = [&](ptrdiff_t from, ptrdiff_t to) {
        if (from < to) std::memmove(now + from, before + from, size_t(to - from) * sizeof(ColorRef));
    };
    const ptrdiff_t end = width * bitmap.height();
    auto run = [&](int32_t k) { // run k ends where the box's row k starts; the last one at the end
        const ptrdiff_t from = k == r.top ? 0 : (k - 1) * width + r.right;
        back(from, k == r.bottom ? end : k * width + r.left);
    };
    if (forward)
        for (int32_t k = r.top; k <= r.bottom; ++k) run(k);
    else
        for (int32_t k = r.bottom; k >= r.top; --k) run(k);
}

} // namespace qvk
