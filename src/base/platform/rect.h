// Rectangles and points in pixel coordinates, as the drawing calls take them.
//
// A rectangle's right and bottom edges are exclusive: (10, 20, 30, 40) covers columns 10-29 and rows 20-39.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace qvk {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    // The size as the game measures it: the distance between the edges, whatever their order.
    int32_t width() const { return std::abs(right - left); }
    int32_t height() const { return std::abs(bottom - top); }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }

    Rect offset(int32_t dx, int32_t dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect intersect(const Rect& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    static Rect from_size(int32_t x, int32_t y, int32_t width, int32_t height) { return {x, y, x + width, y + height}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace qvk
