/*
 * Works out texts and rectangles only and draws nothing. A lone text is centred by halving its
 * measured size, while a pair takes fixed left edges from the layout and shares one top.
 */
#include "window/draw/number_boxes.h"

#include "support/draw_text_routines.h"

namespace qvk {

std::vector<BoxedText> number_box_texts(int32_t value, Point anchor, const NumberBoxLayout& layout, bool hidden)
{
    const FontPtr& measure = arial_black_16_font();
    // Hidden is tested first, so a hidden 14 gives one dash and not two boxes.
    if (hidden || value <= 9) {
        const std::string text = hidden ? "-" : std::to_string(value);
        const Size s = text_size(text, measure);
        const int32_t px = anchor.x + layout.centre_x - s.width / 2;
        const int32_t py = anchor.y + layout.centre_y - s.height / 2;
        // The dash's box is one pixel wider than the dash, as the hidden strength has always been drawn.
        return {{text, {px, py + 1, px + s.width + (hidden ? 1 : 0), py + 1 + s.height}}};
    }
    const Size one = text_size("1", measure);
    const int32_t top = anchor.y + layout.centre_y - one.height / 2 + 1;
    const int32_t one_left = anchor.x + (value == 11 ? layout.one_x_of_11 : layout.one_x);
    // 14 splits into "1" and "4", and 10 into "1" and "0".
    const std::string rest = std::to_string(value - 10);
    const Size s = text_size(rest, measure);
    const int32_t rest_left = anchor.x + layout.second_digit_x;
    return {{"1", {one_left, top, one_left + one.width, top + one.height}},
            {rest, {rest_left, top, rest_left + s.width, top + s.height}}};
}

} // namespace qvk
