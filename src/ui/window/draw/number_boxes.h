// Where the strength numbers of the map's unit and resource boxes are written: one digit centred on its box,
// 10 and more as a "1" and the rest side by side. The boxes are measured in Arial Black 16 while the digits
// are written in Arial 14 semibold, centred in their boxes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"

namespace qvk {

// One text and the rectangle it is centred in.
struct BoxedText {
    std::string text;
    Rect box;
    friend bool operator==(const BoxedText&, const BoxedText&) = default;
};

// The shape of one kind of number box, in pixels from its anchor (the box's top-left corner).
struct NumberBoxLayout {
    int32_t centre_x;       // a single text is centred on anchor.x + centre_x
    int32_t centre_y;       // every text is centred on anchor.y + centre_y
    int32_t second_digit_x; // the digit after the "1" starts here
    int32_t one_x_of_11;    // where the "1" of 11 starts (its second "1" leans on it)
    int32_t one_x;          // where the "1" of 10 and 12 and more starts
};

inline constexpr NumberBoxLayout unit_strength_box{9, 9, 9, 4, 3};
inline constexpr NumberBoxLayout resource_strength_box{11, 12, 11, 5, 4};

// The texts of `value` in its box; `hidden` writes "-" (a strength the fog of war keeps from the player).
std::vector<BoxedText> number_box_texts(int32_t value, Point anchor, const NumberBoxLayout& layout, bool hidden);

} // namespace qvk
