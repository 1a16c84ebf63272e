// Text drawing on a device context, with the device context's font, text colour, background colour and
// background mode (opaque fills each line's box with the background colour first).
//
// draw_text lays text out in a rectangle by its format flags:
//   DT_LEFT / DT_CENTER / DT_RIGHT   each line aligned in the rectangle's width
//   DT_TOP / DT_VCENTER / DT_BOTTOM  vertical placement, which acts only together with DT_SINGLELINE;
//                                    otherwise lines run down from the top edge
//   DT_SINGLELINE                    one line: line breaks in the text are left out
//   DT_WORDBREAK                     lines also break between words that would pass the right edge
//   DT_NOCLIP                        draw past the rectangle (otherwise clipped to it)
//   DT_NOPREFIX                      "&" is an ordinary character (otherwise "&x" draws x underlined
//                                    and "&&" draws one "&")
//   DT_CALCRECT                      draw nothing; set the rectangle's right and bottom to the text's
//                                    extent (widest line, lines x cell height)
// Line breaks are "\r\n", "\n" and "\r". A centred line starts at left + (rectangle width - line width) / 2,
// a vertically centred one at top + (rectangle height - cell height) / 2, halves truncated toward zero.
#pragma once

#include "platform/device_context.h"
#include "platform/font.h"
#include "platform/rect.h"

#include <cstdint>
#include <string_view>

namespace qvk {

using TextFormat = uint32_t;

inline constexpr TextFormat DT_TOP = 0x0000;
inline constexpr TextFormat DT_LEFT = 0x0000;
inline constexpr TextFormat DT_CENTER = 0x0001;
inline constexpr TextFormat DT_RIGHT = 0x0002;
inline constexpr TextFormat DT_VCENTER = 0x0004;
inline constexpr TextFormat DT_BOTTOM = 0x0008;
inline constexpr TextFormat DT_WORDBREAK = 0x0010;
inline constexpr TextFormat DT_SINGLELINE = 0x0020;
inline constexpr TextFormat DT_NOCLIP = 0x0100;
inline constexpr TextFormat DT_CALCRECT = 0x0400;
inline constexpr TextFormat DT_NOPREFIX = 0x0800;

// Draws (or with DT_CALCRECT measures) the text in the rectangle; answers the height of the text.
int32_t draw_text(DeviceContext& dc, std::string_view text, Rect& rect, TextFormat format);
// The same for a rectangle the caller does not want changed (DT_CALCRECT then only answers the height).
int32_t draw_text(DeviceContext& dc, std::string_view text, const Rect& rect, TextFormat format);

// Draws one line with its cell's top-left corner at (x, y); "&" is an ordinary character.
void text_out(DeviceContext& dc, int32_t x, int32_t y, std::string_view text);

// The width and height of one line in the device context's font ("&" counted as a character).
Size text_extent(const DeviceContext& dc, std::string_view text);

// The font the device context draws with: the selected one, or the default font.
const DrawingFont& font_of(const DeviceContext& dc);

} // namespace qvk
