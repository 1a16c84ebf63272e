/*
 * Paints a text in layers on a device context: the restored background, then the shade copies,
 * then the text itself, each covering what lies below. The fonts come from functions that each
 * hold one static handle, so callers can put them into a style again and again without making new
 * ones.
 */
#include "support/text_drawing.h"

#include "platform/raster_ops.h"

namespace qvk {

void draw_text_in_rectangle(DeviceContext& dc, const DeviceContext& background_dc, std::string_view text,
                            const Rect& rectangle, TextFormat format, const TextStyle& style)
{
    if (style.copy_background)
        dc.bit_blt(rectangle.left, rectangle.top, rectangle.width(), rectangle.height(), background_dc,
                   rectangle.left, rectangle.top, SRCCOPY);
    // Selecting a font hands back the one it replaces, which is held here for the last line to put
    // back.
    const FontPtr before = dc.select_font(style.font);
    // With an opaque background each copy would fill the box behind its letters and wipe out the
    // copies drawn before it.
    dc.set_bk_mode(BackgroundMode::transparent);
    dc.set_text_color(style.shade_color);
    // The heavy shade wins when both flags are set.
    if (style.heavy_shade) {
        static constexpr int offsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
        // For a rectangle at (10, 20) the first copy goes to (9, 19) and the fifth to (11, 21);
        // the middle place is left for the text.
        for (const auto& offset : offsets) draw_text(dc, text, rectangle.offset(offset[0], offset[1]), format);
    } else if (style.shade) {
        draw_text(dc, text, rectangle.offset(1, 1), format);
    }
    dc.set_text_color(style.color);
    draw_text(dc, text, rectangle, format);
    dc.select_font(before);
}

// Each font is made at its first use and kept for the program's life.
const FontPtr& arial_14_semibold_font()
{
    // The static outlives the call, so the reference returned stays valid for callers that keep
    // it.
    static const FontPtr font = create_font(LogicalFont{"Arial", 14, 600, false});
    return font;
}

const FontPtr& arial_14_semibold_italic_font()
{
    static const FontPtr font = create_font(LogicalFont{"Arial", 14, 600, true});
    return font;
}

const FontPtr& arial_15_semibold_font()
{
    static const FontPtr font = create_font(LogicalFont{"Arial", 15, 600, false});
    return font;
}

const FontPtr& arial_16_semibold_font()
{
    static const FontPtr font = create_font(LogicalFont{"Arial", 16, 600, false});
    return font;
}

const FontPtr& arial_36_bold_font()
{
    static const FontPtr font = create_font(LogicalFont{"Arial", 36, 700, false});
    return font;
}

const FontPtr& arial_black_16_font()
{
    static const FontPtr font = create_font(LogicalFont{"Arial Black", 16, 400, false});
    return font;
}

const FontPtr& courier_new_14_font()
{
    static const FontPtr font = create_font(LogicalFont{"Courier New", 14, 400, false});
    return font;
}

const FontPtr& arial_15_bold_font()
{
    static const FontPtr font = create_font(LogicalFont{"Arial", 15, 700, false});
    return font;
}

const FontPtr& courier_new_16_font()
{
    static const FontPtr font = create_font(LogicalFont{"Courier New", 16, 400, false});
    return font;
}

} // namespace qvk
