/*
 * Turns a string into lines ready to draw and paints them from the font's coverage glyphs straight
 * into the device context's bitmap. draw_text sends its text through lay_out, which splits it,
 * takes out the mnemonic marks and wraps it, and then either measures the lines or places and
 * draws them. Measuring and drawing share that layout, so they agree for the same font, format and
 * rectangle width. text_out skips the layout and hands a single line to draw_line.
 */
#include "platform/text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qvk {

namespace {

// A line ready to draw: its characters without mnemonic marks, and which one is underlined.
struct TextLine {
    std::string characters;
    int32_t underlined = -1;
    int32_t width = 0;
};

// The parts are views into the text, which has to outlive them. Empty parts are kept: "a\r\n\nb"
// gives "a", "" and "b", "a\n" gives "a" and "", and an empty text gives one empty line.
std::vector<std::string_view> split_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// With prefix on, "A&bc&&d" becomes "Abc&d" with underlined = 1. The index counts in the stripped
// characters, the last mark wins when there are several, and a lone "&" at the end is dropped.
TextLine prepare_line(const DrawingFont& font, std::string_view raw, bool prefix)
{
    TextLine line;
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (prefix && c == '&') {
            if (i + 1 >= raw.size()) break;
            c = raw[++i];
            if (c != '&') line.underlined = int32_t(line.characters.size());
        }
        line.characters += c;
    }
    line.width = font.text_extent(line.characters).width;
    return line;
}

// Splits a line between words so that each part fits the width where it can; a word wider than the
// width stands on a line of its own.
void break_words(const DrawingFont& font, TextLine line, int32_t width, std::vector<TextLine>& out)
{
    while (line.width > width) {
        const std::string& s = line.characters;
        int32_t extent = 0;
        size_t cut = std::string::npos;
        // At step i the extent is the width of the characters before i, so cut ends up at the last
        // space whose preceding text still fits. With advances of 10 and a width of 50, "ab cd ef"
        // is cut at index 5 into "ab cd" and "ef". Requiring i > 0 keeps the head from being
        // empty, so each pass shortens the line.
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == ' ' && i > 0 && extent <= width) cut = i;
            extent += font.advance(uint8_t(s[i]));
            if (extent > width && cut != std::string::npos) break;
        }
        if (cut == std::string::npos) break;
        size_t rest = cut;
        while (rest < s.size() && s[rest] == ' ') ++rest;
        // The underline goes with its character: an index before the cut stays in the head, one
        // from rest on is shifted into the tail, so index 6 with rest 6 becomes 0.
        TextLine head{s.substr(0, cut), line.underlined < int32_t(cut) ? line.underlined : -1, 0};
        head.width = font.text_extent(head.characters).width;
        TextLine tail{s.substr(rest), line.underlined >= int32_t(rest) ? line.underlined - int32_t(rest) : -1, 0};
        tail.width = font.text_extent(tail.characters).width;
        out.push_back(std::move(head));
        // s refers to line.characters, so the line may be replaced only after head and tail have
        // copied their parts.
        line = std::move(tail);
        // Nothing but spaces followed the cut, and they do not make an empty line of their own.
        if (line.characters.empty()) return;
    }
    out.push_back(std::move(line));
}

std::vector<TextLine> lay_out(const DrawingFont& font, std::string_view text, TextFormat format, int32_t width)
{
    const bool prefix = !(format & DT_NOPREFIX);
    std::vector<TextLine> lines;
    // Breaks are removed without a space in their place, so "ab\ncd" becomes "abcd". DT_WORDBREAK
    // has no effect here.
    if (format & DT_SINGLELINE) {
        std::string joined;
        for (char c : text)
            if (c != '\r' && c != '\n') joined += c;
        lines.push_back(prepare_line(font, joined, prefix));
        return lines;
    }
    for (std::string_view raw : split_lines(text)) {
        TextLine line = prepare_line(font, raw, prefix);
        if (format & DT_WORDBREAK)
            break_words(font, std::move(line), width, lines);
        else
            lines.push_back(std::move(line));
    }
    return lines;
}

// The weights add up to 255, so a channel cannot spill into its neighbour, and adding 127 rounds
// to nearest: 10 over 0 at alpha 141 is (1410 + 127) / 255 = 6, where plain division would give 5.
ColorRef blend(ColorRef over, ColorRef under, uint32_t alpha)
{
    const uint32_t rest = 255 - alpha;
    auto channel = [&](int shift) {
        const uint32_t o = (over >> shift) & 0xFF, u = (under >> shift) & 0xFF;
        return ((o * alpha + u * rest + 127) / 255) << shift;
    };
    return channel(0) | channel(8) | channel(16);
}

// Draws one line with its cell's top-left corner at (x, y), inside `clip` (already inside the bitmap).
void draw_line(DeviceContext& dc, const DrawingFont& font, const TextLine& line, int32_t x, int32_t y, const Rect& clip)
{
    Bitmap& bitmap = *dc.bitmap();
    // The background has to be down before the glyphs, because their partly covered pixels blend
    // with what is already in the bitmap.
    if (dc.bk_mode() == BackgroundMode::opaque)
        dc.fill_rect(Rect::from_size(x, y, line.width, font.cell_height()).intersect(clip), dc.bk_color());
    const ColorRef color = dc.text_color();
    int32_t pen = x;
    for (size_t k = 0; k < line.characters.size(); ++k) {
        // The cast keeps characters above 127 from becoming negative where char is signed.
        const DrawingFont::Glyph& glyph = font.glyph(uint8_t(line.characters[k]));
        const int32_t gx = pen + glyph.left, gy = y + glyph.top;
        // The area is in bitmap coordinates and lies within the glyph's box, so subtracting gx and
        // gy below gives valid positions in the coverage table even when the left or top is
        // clipped off.
        const Rect area = Rect::from_size(gx, gy, glyph.width, glyph.height).intersect(clip);
        for (int32_t py = area.top; py < area.bottom; ++py) {
            const uint8_t* coverage = glyph.coverage.data() + size_t(py - gy) * glyph.width;
            ColorRef* row = bitmap.row(py);
            for (int32_t px = area.left; px < area.right; ++px) {
                const uint32_t a = coverage[px - gx];
                if (a == 0) continue;
                // A monochrome bitmap cannot hold blended shades, so coverage from 128 up sets the
                // pixel and less leaves it alone.
                if (bitmap.monochrome())
                    row[px] = a >= 128 ? bitmap.store_value(color) : row[px];
                else
                    row[px] = a == 255 ? color : blend(color, row[px], a);
            }
        }
        // The underline runs for the character's whole advance, one row below the ascent, and is
        // clipped by hand.
        if (int32_t(k) == line.underlined) {
            const int32_t uy = y + font.ascent() + 1;
            if (uy >= clip.top && uy < clip.bottom)
                for (int32_t px = std::max(pen, clip.left); px < std::min(pen + glyph.advance, clip.right); ++px)
                    bitmap.set_pixel(px, uy, color);
        }
        pen += glyph.advance;
    }
}

} // namespace

const DrawingFont& font_of(const DeviceContext& dc) { return dc.font() ? *dc.font() : *default_font(); }

int32_t draw_text(DeviceContext& dc, std::string_view text, Rect& rect, TextFormat format)
{
    const DrawingFont& font = font_of(dc);
    const std::vector<TextLine> lines = lay_out(font, text, format, rect.right - rect.left);
    const int32_t cell = font.cell_height();
    const int32_t height = int32_t(lines.size()) * cell;
    // Measuring needs no bitmap. The rectangle's old width has already served as the wrapping
    // width, so right may now be overwritten.
    if (format & DT_CALCRECT) {
        int32_t widest = 0;
        for (const TextLine& line : lines) widest = std::max(widest, line.width);
        rect.right = rect.left + widest;
        rect.bottom = rect.top + height;
        return height;
    }
    if (text.empty() || !dc.bitmap()) return text.empty() ? 0 : height;

    // Even DT_NOCLIP stays within the bitmap, since draw_line writes through row pointers without
    // checking bounds.
    Rect clip{0, 0, dc.width(), dc.height()};
    if (!(format & DT_NOCLIP)) clip = clip.intersect(rect);
    int32_t y = rect.top;
    if (format & DT_SINGLELINE) {
        // With top 10, bottom 31 and a cell of 16, the line starts at 10 + 5 / 2 = 12. DT_VCENTER
        // wins over DT_BOTTOM when both are set.
        if (format & DT_VCENTER)
            y = rect.top + (rect.bottom - rect.top - cell) / 2;
        else if (format & DT_BOTTOM)
            y = rect.bottom - cell;
    }
    for (const TextLine& line : lines) {
        int32_t x = rect.left;
        if (format & DT_CENTER)
            x = rect.left + (rect.right - rect.left - line.width) / 2;
        else if (format & DT_RIGHT)
            x = rect.right - line.width;
        if (!clip.empty()) draw_line(dc, font, line, x, y, clip);
        y += cell;
    }
    return height;
}

int32_t draw_text(DeviceContext& dc, std::string_view text, const Rect& rect, TextFormat format)
{
    Rect copy = rect;
    // The copy is not const, which selects the overload that takes Rect& instead of calling this
    // one again.
    return draw_text(dc, text, copy, format);
}

void text_out(DeviceContext& dc, int32_t x, int32_t y, std::string_view text)
{
    if (!dc.bitmap() || text.empty()) return;
    const DrawingFont& font = font_of(dc);
    TextLine line{std::string(text), -1, font.text_extent(text).width};
    draw_line(dc, font, line, x, y, {0, 0, dc.width(), dc.height()});
}

Size text_extent(const DeviceContext& dc, std::string_view text) { return font_of(dc).text_extent(text); }

} // namespace qvk
