// The one way the game draws a text: into a rectangle of a device context, in one of the game's fonts and
// colours, with an optional drop shadow (the shade) or an outline of shade copies (the heavy shade), and
// optionally over its background restored from a second device context first.
#pragma once

#include <string_view>

#include "platform/color.h"
#include "platform/device_context.h"
#include "platform/font.h"
#include "platform/rect.h"
#include "platform/text.h"

namespace qvk {

struct TextStyle {
    FontPtr font;
    ColorRef color = 0;
    ColorRef shade_color = 0;
    bool shade = false;         // one shade copy at (+1, +1)
    bool copy_background = false;
    bool heavy_shade = false;   // eight shade copies around the text, instead of the one
};

// Draws the text into the rectangle with the format flags (text.h); the font selected in `dc` before is
// selected again afterwards, the background mode stays transparent and the text colour `color`.
void draw_text_in_rectangle(DeviceContext& dc, const DeviceContext& background_dc, std::string_view text,
                            const Rect& rectangle, TextFormat format, const TextStyle& style);

// The game's fonts, each made once at its first use.
const FontPtr& arial_14_semibold_font();
const FontPtr& arial_14_semibold_italic_font();
const FontPtr& arial_15_semibold_font();
const FontPtr& arial_16_semibold_font();
const FontPtr& arial_36_bold_font();
const FontPtr& arial_black_16_font();
const FontPtr& courier_new_14_font();
const FontPtr& arial_15_bold_font();
const FontPtr& courier_new_16_font();

// The game's text colours.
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

// The standard colours.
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
