// The one way the game writes text: a string in a rectangle of a device context, in one of the game's
// fonts and colours, with an optional one-pixel drop shadow (the shade) or outline (the heavy shade), and
// optionally over its rectangle's background copied afresh from another device context.
//
// The fonts and colours are shared by the whole program: each query makes its object on first use and
// answers the same one afterwards.
#pragma once

#include <string_view>

#include "platform/color.h"
#include "platform/device_context.h"
#include "platform/font.h"
#include "platform/rect.h"
#include "platform/text.h"

namespace qvk {

// The formats the game passes (text.h's flags): left, centred, right; 36 to 38 one line centred vertically.
inline constexpr TextFormat text_left = 0;
inline constexpr TextFormat text_centred = 1;
inline constexpr TextFormat text_right = 2;

// Draws the text into the rectangle, clipped to it. An "&" is an ordinary character: texts are drawn as
// they are measured. Leaves the device context's font as it found it; its background mode is transparent
// and its text colour `color` afterwards.
void draw_text_in_rectangle(DeviceContext& dc, const DeviceContext& background_dc, std::string_view text,
                            const Rect& rectangle, TextFormat format, const FontPtr& font, ColorRef color,
                            ColorRef shade_color, bool shade, bool copy_background, bool heavy_shade);

// The width and height of a one-line text in a font, as the text boxes are sized.
Size text_size(std::string_view text, const FontPtr& font);

// ---- fonts ----
const FontPtr& arial_14_semibold_font();
const FontPtr& arial_14_semibold_italic_font();
const FontPtr& arial_15_semibold_font();
const FontPtr& arial_16_semibold_font();
const FontPtr& arial_36_bold_font();
const FontPtr& arial_black_16_font();
const FontPtr& courier_new_14_font();
const FontPtr& arial_15_bold_font();
const FontPtr& courier_new_16_font();

// ---- text colours ----
inline constexpr ColorRef light_grey_font_color = rgb(224, 224, 224);
inline constexpr ColorRef charcoal_font_color = rgb(50, 50, 50);
inline constexpr ColorRef pale_grey_font_color = rgb(225, 225, 225);
inline constexpr ColorRef bright_yellow_font_color = rgb(255, 255, 50);
inline constexpr ColorRef gold_font_color = rgb(235, 195, 0);
inline constexpr ColorRef light_gold_font_color = rgb(255, 221, 53);
inline constexpr ColorRef beige_font_color = rgb(224, 213, 192);
inline constexpr ColorRef silver_font_color = rgb(204, 204, 204);
inline constexpr ColorRef medium_grey_font_color = rgb(188, 188, 188);
inline constexpr ColorRef dark_grey_font_color = rgb(85, 85, 85);
inline constexpr ColorRef light_red_font_color = rgb(255, 50, 50);
inline constexpr ColorRef pink_font_color = rgb(245, 113, 113);
inline constexpr ColorRef crimson_font_color = rgb(204, 0, 0);
inline constexpr ColorRef soft_grey_font_color = rgb(220, 220, 220);

// ---- standard colours ----
inline constexpr ColorRef black_color = rgb(0, 0, 0);
inline constexpr ColorRef grey_color = rgb(192, 192, 192);
inline constexpr ColorRef dark_grey_color = rgb(128, 128, 128);
inline constexpr ColorRef yellow_color = rgb(255, 255, 0);
inline constexpr ColorRef dark_red_color = rgb(128, 0, 0);
inline constexpr ColorRef white_color = rgb(255, 255, 255);
inline constexpr ColorRef dark_blue_color = rgb(0, 0, 128);
inline constexpr ColorRef red_color = rgb(255, 0, 0);
inline constexpr ColorRef blue_color = rgb(0, 0, 255);

} // namespace qvk
