// The sprites of one sheet: equal cells cut row by row from the top left, numbered from 1.
// Pixels of a partial column or row at the right or bottom edge belong to no sprite.
#pragma once

#include "support/sprite.h"

#include <cstdint>
#include <vector>

namespace qvk {

class SpriteArray {
public:
    SpriteArray() = default;
    // Cuts a sheet of the given size into cells of the sprite size (both positive).
    SpriteArray(int32_t sheet_width, int32_t sheet_height, int32_t sprite_width, int32_t sprite_height);

    int32_t count() const { return int32_t(array_.size()); }
    // Sprite i, from 1 to `count()`; throws std::out_of_range otherwise.
    const Sprite& item(int32_t i) const;
    // Sprite i, or none when the sheet has no sprite of that number: what the drawing asks for a number
    // computed from the game's values, so that a number past the sheet draws nothing.
    const Sprite* find(int32_t i) const { return i >= 1 && i <= count() ? &array_[size_t(i - 1)] : nullptr; }

private:
    std::vector<Sprite> array_;
};

} // namespace qvk
