/*
 * Draws text with an optional shadow or outline, and works out whether a text fits its rectangle
 * and which part of it the text covers. Both questions rest on one measuring pass that lays the
 * text out with its own format and font but draws nothing. Shortening a text repeats the fit test
 * with a smaller font and then with ever shorter cuts. A single program-wide watcher, if set, is
 * told of a text before it is drawn. The shared fonts at the end are created on first use and
 * kept.
 */
#include "support/draw_text_routines.h"

#include <span>

#include "platform/bitmap.h"
#include "support/drawn_texts.h"
#include "support/fitted_text.h"

namespace qvk {

namespace {
std::function<void(const DrawnText&)>& text_watcher()
{
    static std::function<void(const DrawnText&)> watcher;
    return watcher;
}
} // namespace

// Replaces the previous watcher; an empty function switches watching off.
void watch_drawn_texts(std::function<void(const DrawnText&)> watcher) { text_watcher() = std::move(watcher); }

namespace {
// The size the text takes in its font, laid out as its format lays it out in its rectangle.
Rect needed_rectangle(const DrawnText& drawn)
{
    // A device context needs a bitmap to work on, but one pixel is enough because DT_CALCRECT
    // measures without drawing.
    BitmapPtr scratch = make_bitmap(1, 1);
    DeviceContext dc(scratch);
    dc.select_font(drawn.font);
    // Starts as the full rectangle because its width decides where lines break; the measuring call
    // then overwrites it with the size needed.
    Rect needed = drawn.rectangle;
    draw_text(dc, drawn.text, needed, drawn.format | DT_NOPREFIX | DT_CALCRECT);
    return needed;
}
} // namespace

bool drawn_text_fits(const DrawnText& drawn)
{
    if (drawn.format & DT_NOCLIP) return true;
    const Rect needed = needed_rectangle(drawn);
    const bool lines_break = (drawn.format & DT_WORDBREAK) && !(drawn.format & DT_SINGLELINE);
    // Height counts only when lines may wrap. A single line taller than its rectangle still fits
    // if its width does.
    return needed.width() <= drawn.rectangle.width() && (!lines_break || needed.height() <= drawn.rectangle.height());
}

Rect drawn_text_extent(const DrawnText& drawn)
{
    const Rect& box = drawn.rectangle;
    const Rect needed = needed_rectangle(drawn);
    const int32_t w = needed.width(), h = needed.height();
    // With a box from 10 to 110 and a text 40 wide, right alignment starts at 70 and centring at
    // 10 + (100 - 40) / 2 = 40. A text wider than the box gets a start left of it, which the
    // intersection below trims.
    const int32_t left = drawn.format & DT_RIGHT    ? box.right - w
                         : drawn.format & DT_CENTER ? box.left + (box.width() - w) / 2
                                                    : box.left;
    // Vertical alignment applies to single-line text; other text starts at the top whatever its
    // flags.
    const bool one_line = drawn.format & DT_SINGLELINE;
    const int32_t top = one_line && (drawn.format & DT_BOTTOM)    ? box.bottom - h
                        : one_line && (drawn.format & DT_VCENTER) ? box.top + (box.height() - h) / 2
                                                                  : box.top;
    const Rect extent{left, top, left + w, top + h};
    return drawn.format & DT_NOCLIP ? extent : extent.intersect(box);
}

void draw_text_in_rectangle(DeviceContext& dc, const DeviceContext& background_dc, std::string_view text,
                            const Rect& rectangle, TextFormat format, const FontPtr& font, ColorRef color,
                            ColorRef shade_color, bool shade, bool copy_background, bool heavy_shade)
{
    // The watcher receives the caller's format, before DT_NOPREFIX is added, and a temporary it
    // must copy if it wants to keep it.
    if (text_watcher()) text_watcher()(DrawnText{std::string(text), rectangle, format, font});
    // Source and target use the same coordinates, so both contexts must share one layout.
    if (copy_background)
        dc.bit_blt(rectangle.left, rectangle.top, rectangle.width(), rectangle.height(), background_dc, rectangle.left,
                   rectangle.top, SRCCOPY);
    const FontPtr previous = dc.select_font(font);
    dc.set_bk_mode(BackgroundMode::transparent);
    format |= DT_NOPREFIX;
    static constexpr Point outline[] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    static constexpr Point drop[] = {{1, 1}};
    // The heavy shade wins when both flags are set: eight shifted copies surround the text,
    // against one copy down and to the right.
    const auto shade_copies = heavy_shade ? std::span<const Point>(outline)
                              : shade     ? std::span<const Point>(drop)
                                          : std::span<const Point>();
    if (!shade_copies.empty()) {
        dc.set_text_color(shade_color);
        for (Point offset : shade_copies) draw_text(dc, text, rectangle.offset(offset.x, offset.y), format);
    }
    // The text itself comes last so that it lies over its shade copies.
    dc.set_text_color(color);
    draw_text(dc, text, rectangle, format);
    dc.select_font(previous);
}

Size text_size(std::string_view text, const FontPtr& font) { return font->text_extent(text); }

FittedText fitted_text(const std::string& text, const Rect& rectangle, TextFormat format, const FontPtr& font,
                       const FontPtr& smaller)
{
    auto fits = [&](const std::string& t, const FontPtr& f) {
        return drawn_text_fits(DrawnText{t, rectangle, format, f});
    };
    if (fits(text, font)) return {text, font};
    if (fits(text, smaller)) return {text, smaller};
    // Cut at a character's start (never inside a UTF-8 sequence), and before any blank left at the end.
    for (size_t length = text.size(); length > 0; --length) {
        // At the full length this reads the string's terminating null, which is allowed. For a
        // two-byte character C3 A9, a cut at length 1 would see A9, a continuation byte, and is
        // skipped.
        if ((static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) continue;
        std::string cut = text.substr(0, length);
        while (!cut.empty() && cut.back() == ' ') cut.pop_back();
        if (fits(cut + "...", smaller)) return {cut + "...", smaller};
    }
    // Not even one character with the dots fits, or the text was empty.
    return {"", smaller};
}

#define QVK_SHARED_FONT(name, face, height, weight, italic)                                                            \
    const FontPtr& name()                                                                                              \
    {                                                                                                                  \
        static const FontPtr font = create_font(LogicalFont{face, height, weight, italic});                            \
        return font;                                                                                                   \
    }

QVK_SHARED_FONT(arial_12_semibold_font, "Arial", 12, 600, false)
QVK_SHARED_FONT(arial_14_semibold_font, "Arial", 14, 600, false)
QVK_SHARED_FONT(arial_14_semibold_italic_font, "Arial", 14, 600, true)
QVK_SHARED_FONT(arial_15_semibold_font, "Arial", 15, 600, false)
QVK_SHARED_FONT(arial_16_semibold_font, "Arial", 16, 600, false)
QVK_SHARED_FONT(arial_36_bold_font, "Arial", 36, 700, false)
QVK_SHARED_FONT(arial_black_16_font, "Arial Black", 16, 400, false)
QVK_SHARED_FONT(courier_new_14_font, "Courier New", 14, 400, false)
QVK_SHARED_FONT(arial_15_bold_font, "Arial", 15, 700, false)
QVK_SHARED_FONT(courier_new_16_font, "Courier New", 16, 400, false)

#undef QVK_SHARED_FONT

} // namespace qvk
