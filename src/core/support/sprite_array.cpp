/*
 * Works out the rectangles of all whole cells once, so that later lookups only check a number.
 */
#include "support/sprite_array.h"

#include <stdexcept>
#include <string>

namespace qvk {

SpriteArray::SpriteArray(int32_t sheet_width, int32_t sheet_height, int32_t sprite_width, int32_t sprite_height)
{
    // Must precede the divisions below, which a zero size would break.
    if (sprite_width <= 0 || sprite_height <= 0)
        throw std::invalid_argument("SpriteArray: the sprite size must be positive");
    const int32_t columns = sheet_width / sprite_width, rows = sheet_height / sprite_height;
    if (columns <= 0 || rows <= 0) return;
    array_.reserve(size_t(columns) * size_t(rows));
    // A 100 by 64 sheet with 32 by 32 cells gives 3 columns and 2 rows; sprite 4 starts at (0,
    // 32).
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t k = 0; k < columns; ++k)
            array_.push_back({sprite_width, sprite_height, k * sprite_width, r * sprite_height});
}

const Sprite& SpriteArray::item(int32_t i) const
{
    if (i < 1 || i > count())
        throw std::out_of_range("Sprite " + std::to_string(i) + " is not in a sheet of " + std::to_string(count()) +
                                " sprites");
    return array_[size_t(i - 1)];
}

} // namespace qvk
