// Colours as the game stores and compares them: a 24-bit value with red in the low byte, green in the next
// and blue in the third, the top byte 0 (0x00BBGGRR). Bitmaps hold their pixels in the same layout, so a
// pixel read back from a bitmap equals the colour it was drawn with.
#pragma once

#include <cstdint>

namespace qvk {

using ColorRef = uint32_t;

constexpr ColorRef rgb(uint8_t red, uint8_t green, uint8_t blue)
{
    return ColorRef(red) | (ColorRef(green) << 8) | (ColorRef(blue) << 16);
}
constexpr uint8_t red_of(ColorRef c) { return uint8_t(c); }
constexpr uint8_t green_of(ColorRef c) { return uint8_t(c >> 8); }
constexpr uint8_t blue_of(ColorRef c) { return uint8_t(c >> 16); }

// The bits of a pixel that carry colour; the top byte is always 0 in a bitmap.
constexpr ColorRef color_bits = 0x00FFFFFF;

// What a pixel read answers for a point outside the bitmap.
constexpr ColorRef invalid_color = 0xFFFFFFFF;

constexpr ColorRef black = rgb(0, 0, 0);
constexpr ColorRef white = rgb(255, 255, 255);

} // namespace qvk
