// One sprite: a cell of a sheet picture, given by its size and its top-left corner in the sheet.
#pragma once

#include "platform/rect.h"

#include <cstdint>

namespace qvk {

struct Sprite {
    int32_t width = 0;
    int32_t height = 0;
    int32_t source_x = 0;
    int32_t source_y = 0;

    // The cell's rectangle in the sheet.
    Rect source_rect() const { return Rect::from_size(source_x, source_y, width, height); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

} // namespace qvk
