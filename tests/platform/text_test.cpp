// Fonts and text: face mapping, cell height, placement by the format flags, clipping, mnemonics and
// measuring. The placements are compared with the same text drawn at the left, so they hold for any
// rendering of the Liberation fonts.
#include "platform/font.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace qvk {
namespace text_test {

// Renders short strings onto small in-memory pages and checks where the pixels land, so the tests
// need no stored reference images. Each drawing test starts from a fresh page of one flat colour,
// draws through draw_text or text_out, then reduces the result to a bounding box or compares whole
// pages. Expected positions come from the font's own measurements plus integer arithmetic on the
// rectangle. The two colours must differ, because anything unlike the paper counts as ink.
constexpr ColorRef paper = rgb(10, 20, 30);
constexpr ColorRef ink = rgb(250, 240, 230);

// Built on first use and shared by the tests afterwards. The expectations below write its cell
// height as a plain 14 (28 for two lines), so a change of size here must be carried into those
// numbers.
const FontPtr& panel_font()
{
    static const FontPtr font = create_font({"Arial", 14, 600, false});
    return font;
}

DeviceContext page(int32_t width = 200, int32_t height = 60)
{
    // The fill has to come before any drawing, since ink_box recognises untouched pixels by this
    // colour. Transparent mode keeps the line's background box out of the measured ink; tests
    // about that box switch the mode themselves.
    DeviceContext dc(make_bitmap(width, height));
    dc.bitmap()->fill(paper);
    dc.select_font(panel_font());
    dc.set_text_color(ink);
    dc.set_bk_mode(BackgroundMode::transparent);
    return dc;
}

// The smallest rectangle holding every pixel that is not the paper colour, if any.
std::optional<Rect> ink_box(const DeviceContext& dc)
{
    std::optional<Rect> box;
    for (int32_t y = 0; y < dc.height(); ++y)
        for (int32_t x = 0; x < dc.width(); ++x)
            if (dc.get_pixel(x, y) != paper) {
                // Right and bottom are exclusive, hence the + 1: a lone pixel at (3, 4) gives {3,
                // 4, 4, 5}. This matches the rectangles passed to draw_text, so edges can be
                // compared directly.
                if (!box) box = Rect{x, y, x + 1, y + 1};
                box = Rect{std::min(box->left, x), std::min(box->top, y), std::max(box->right, x + 1),
                           std::max(box->bottom, y + 1)};
            }
    return box;
}

// Stricter than comparing ink boxes, because different glyphs can fill the same box.
bool same_pixels(const DeviceContext& a, const DeviceContext& b)
{
    return a.bitmap()->pixels() == b.bitmap()->pixels();
}

TEST(Fonts, GameFacesMapToTheLiberationFontsByWeightAndSlant)
{
    struct Case {
        LogicalFont font;
        const char* file;
    };
    const Case cases[] = {
        {{"Arial", 14, 400, false}, "LiberationSans-Regular.ttf"},
        {{"Arial", 14, 600, false}, "LiberationSans-Bold.ttf"},
        {{"Arial", 14, 600, true}, "LiberationSans-BoldItalic.ttf"},
        {{"Arial", 36, 700, false}, "LiberationSans-Bold.ttf"},
        {{"Courier New", 16, 400, false}, "LiberationMono-Regular.ttf"},
        {{"Times New Roman", 16, 400, true}, "LiberationSerif-Italic.ttf"},
    };
    for (const Case& c : cases) {
        // Only the file name is searched for, so the directory where the fonts are installed
        // doesn't matter.
        const std::string file = font_file_for(c.font);
        EXPECT_NE(file.find(c.file), std::string::npos) << c.font.face_name << " " << c.font.weight << ": " << file;
    }
    // Which file comes back depends on the fonts of the machine, so only a non-empty answer is
    // required.
    EXPECT_FALSE(font_file_for({"Arial Black", 16, 400, false}).empty()) << "other faces come from fontconfig";
}

TEST(Fonts, CellHeightIsTheRequestedHeightAndGlyphsKeepArialProportions)
{
    for (int32_t height : {14, 15, 16, 36}) {
        const DrawingFont font({"Arial", height, 400, false});
        EXPECT_EQ(font.cell_height(), height);
        // Capitals of Liberation Sans stand 1409/2048 em high, the em being 2048/2288 of the cell.
        DeviceContext dc = page(100, 60);
        dc.select_font(std::make_shared<const DrawingFont>(LogicalFont{"Arial", height, 400, false}));
        text_out(dc, 10, 5, "H");
        const std::optional<Rect> box = ink_box(dc);
        ASSERT_TRUE(box);
        // The 2048 cancels out, leaving height * 1409 / 2288: about 8.6 pixels for height 14 and
        // 22.2 for 36. Rendered capitals cover whole rows, hence the tolerance of one pixel.
        const double cap = height * 2048.0 / 2288.0 * 1409.0 / 2048.0;
        EXPECT_NEAR(box->height(), cap, 1.0) << height;
        EXPECT_EQ(box->bottom, 5 + font.ascent()) << "capitals stand on the base line";
        // For height 14 this is 11.34, rounded to 11; for 16 it is 12.97, rounded to 13.
        EXPECT_EQ(font.ascent(), int32_t(std::lround(height * 1854.0 / 2288.0))) << "the font's share of the cell";
    }
    const DrawingFont mono({"Courier New", 16, 400, false});
    EXPECT_EQ(mono.text_extent("iiii").width, mono.text_extent("WWWW").width) << "fixed pitch";
}

TEST(Text, HorizontalAlignmentMovesTheLineByTheRectanglesSpareWidth)
{
    const Rect rect{20, 10, 180, 30};
    const char* text = "Panzer Group";
    const int32_t width = panel_font()->text_extent(text).width;
    DeviceContext left = page();
    draw_text(left, text, rect, DT_LEFT);
    const Rect l = *ink_box(left);
    struct Case {
        TextFormat format;
        int32_t shift;
    };
    // Shifts are relative to the left-aligned drawing, which already starts at 20, so that 20 is
    // taken off again. With a text width of 81, centring would give (200 - 81) / 2 - 20 = 39 and
    // right alignment 180 - 81 - 20 = 79.
    for (Case c : {Case{DT_CENTER, (20 + 180 - width) / 2 - 20}, Case{DT_RIGHT, 180 - width - 20}}) {
        DeviceContext dc = page();
        draw_text(dc, text, rect, c.format);
        EXPECT_EQ(*ink_box(dc), l.offset(c.shift, 0)) << c.format;
    }
}

TEST(Text, CentringALineWiderThanTheRectangleTruncatesTheHalfTowardZero)
{
    const char* text = "Amphibious Transport";
    const int32_t width = panel_font()->text_extent(text).width;
    const Rect narrow{100, 10, 111, 30}; // 11 pixels: the spare width is negative
    // The page is wider than usual so that text starting at x = 100 isn't cut off at the bitmap's
    // edge, which would spoil the box. DT_NOCLIP is needed for the same reason, as the ink leaves
    // the narrow rectangle.
    DeviceContext left = page(300);
    draw_text(left, text, narrow, DT_LEFT | DT_NOCLIP);
    DeviceContext centred = page(300);
    draw_text(centred, text, narrow, DT_CENTER | DT_NOCLIP);
    // C++ integer division drops the fraction toward zero: a width of 140 would give -129 / 2 =
    // -64, where rounding down would give -65. Only an odd difference can tell the two apart.
    EXPECT_EQ(*ink_box(centred), ink_box(left)->offset((11 - width) / 2, 0));
}

TEST(Text, VerticalCentreActsOnlyWithSingleLine)
{
    const Rect rect{0, 0, 200, 50};
    DeviceContext top = page();
    draw_text(top, "Corps", rect, DT_LEFT);
    const Rect t = *ink_box(top);
    DeviceContext centred = page();
    draw_text(centred, "Corps", rect, DT_VCENTER | DT_SINGLELINE);
    // The spare height is 50 - 14 = 36, so the line moves down by 18.
    EXPECT_EQ(*ink_box(centred), t.offset(0, (50 - 14) / 2));
    DeviceContext ignored = page();
    draw_text(ignored, "Corps", rect, DT_VCENTER);
    EXPECT_TRUE(same_pixels(ignored, top)) << "format 4 draws as format 0";
    DeviceContext both = page();
    draw_text(both, "Corps", rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const int32_t width = panel_font()->text_extent("Corps").width;
    EXPECT_EQ(*ink_box(both), t.offset((200 - width) / 2, (50 - 14) / 2));
}

TEST(Text, LineBreaksStartNewLinesUnlessSingleLine)
{
    const Rect rect{0, 0, 200, 60};
    DeviceContext one = page();
    draw_text(one, "Army", rect, DT_LEFT);
    DeviceContext two = page();
    draw_text(two, "Army\nArmy", rect, DT_LEFT);
    const Rect a = *ink_box(one), b = *ink_box(two);
    EXPECT_EQ(b.top, a.top);
    EXPECT_EQ(b.bottom, a.bottom + 14) << "the second line is one cell lower";
    for (const char* joined : {"Army\r\nArmy", "Army\rArmy"}) {
        DeviceContext dc = page();
        draw_text(dc, joined, rect, DT_LEFT);
        EXPECT_TRUE(same_pixels(dc, two)) << "CR LF and CR break like LF";
    }
    DeviceContext single = page();
    // In single-line mode the break is dropped without leaving a space, so the reference is the
    // two words run together. Format 37 is DT_CENTER (1) + DT_VCENTER (4) + DT_SINGLELINE (32).
    draw_text(single, "Army\nArmy", rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    DeviceContext reference = page();
    draw_text(reference, "ArmyArmy", rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_TRUE(same_pixels(single, reference)) << "format 37 shows one line";
}

TEST(Text, ClippedToTheRectangleUnlessNoClip)
{
    // At 10 pixels high it is also lower than the 14-pixel cell, so both directions are put to the
    // test.
    const Rect rect{10, 10, 40, 20}; // narrower and lower than the text
    DeviceContext dc = page();
    draw_text(dc, "Strategic Bombers", rect, DT_LEFT);
    const Rect box = *ink_box(dc);
    EXPECT_GE(box.left, rect.left);
    EXPECT_GE(box.top, rect.top);
    EXPECT_LE(box.right, rect.right);
    EXPECT_LE(box.bottom, rect.bottom);
    DeviceContext free = page();
    draw_text(free, "Strategic Bombers", rect, DT_LEFT | DT_NOCLIP);
    EXPECT_GT(ink_box(free)->right, rect.right);
}

TEST(Text, AmpersandUnderlinesTheNextCharacterAndTwoShowOne)
{
    const Rect rect{0, 0, 200, 40};
    DeviceContext plain = page();
    draw_text(plain, "File", rect, DT_LEFT);
    DeviceContext marked = page();
    draw_text(marked, "&File", rect, DT_LEFT);
    const Rect p = *ink_box(plain), m = *ink_box(marked);
    EXPECT_EQ(m.left, p.left) << "the ampersand takes no room";
    EXPECT_GT(m.bottom, p.bottom) << "an underline below the base line";
    // The text starts at the page's origin, so the row needs no offset: with an ascent of 11 it is
    // row 12. "File" has no descenders, so ink in that row can only be the underline.
    const int32_t underline_row = panel_font()->ascent() + 1;
    EXPECT_EQ(marked.get_pixel(panel_font()->advance('F') / 2, underline_row), ink);
    EXPECT_EQ(marked.get_pixel(panel_font()->advance('F') + 1, underline_row), paper) << "only under the F";

    DeviceContext doubled = page();
    draw_text(doubled, "R&&D", rect, DT_LEFT);
    DeviceContext literal = page();
    draw_text(literal, "R&D", rect, DT_LEFT | DT_NOPREFIX);
    EXPECT_TRUE(same_pixels(doubled, literal));
    // DT_CALCRECT writes its result back into the rectangle, which therefore has to be a variable.
    // The width must count one ampersand, as measuring and drawing have to agree on the prefix
    // rule.
    Rect measure{0, 0, 0, 0};
    draw_text(doubled, "R&&D", measure, DT_CALCRECT);
    EXPECT_EQ(measure.right, panel_font()->text_extent("R&D").width);
}

TEST(Text, CalcRectMeasuresWithoutDrawing)
{
    DeviceContext dc = page();
    // The 1 by 1 starting size shows that measuring replaces right and bottom instead of being
    // limited by them, while left and top stay put. Two lines of 14 give a bottom of 7 + 28 = 35.
    Rect rect{5, 7, 6, 8};
    const int32_t height = draw_text(dc, "Destroyer\nAir Fleet", rect, DT_CALCRECT);
    EXPECT_EQ(height, 28);
    const int32_t widest =
        std::max(panel_font()->text_extent("Destroyer").width, panel_font()->text_extent("Air Fleet").width);
    EXPECT_EQ(rect, (Rect{5, 7, 5 + widest, 7 + 28}));
    EXPECT_FALSE(ink_box(dc));
    EXPECT_EQ(text_extent(dc, "Destroyer"), (Size{panel_font()->text_extent("Destroyer").width, 14}));
}

TEST(Text, EmptyTextDrawsNothingAndTransparentModeOnlyTheGlyphs)
{
    DeviceContext dc = page();
    // In opaque mode a background box painted for the empty line could show up; transparent mode
    // would hide it.
    dc.set_bk_mode(BackgroundMode::opaque);
    draw_text(dc, "", Rect{0, 0, 100, 20}, DT_LEFT);
    EXPECT_FALSE(ink_box(dc));

    DeviceContext transparent = page();
    draw_text(transparent, "Mud", Rect{0, 0, 100, 20}, DT_LEFT);
    DeviceContext opaque = page();
    opaque.set_bk_mode(BackgroundMode::opaque);
    opaque.set_bk_color(black);
    draw_text(opaque, "Mud", Rect{0, 0, 100, 20}, DT_LEFT);
    const int32_t width = panel_font()->text_extent("Mud").width;
    // Row 0 lies above the glyphs, so its colour comes from the background alone. The box ends
    // exclusively at the text width: column width - 1 is filled and column width is not.
    EXPECT_EQ(opaque.get_pixel(width - 1, 0), black) << "the line's box is filled";
    EXPECT_EQ(opaque.get_pixel(width, 0), paper);
    EXPECT_EQ(transparent.get_pixel(width - 1, 0), paper);
    int full = 0;
    // Glyph edges may be blends of ink and paper, so only exact matches are counted, each
    // comparison adding 0 or 1.
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < width; ++x) full += transparent.get_pixel(x, y) == ink;
    EXPECT_GT(full, 10) << "fully covered pixels take the text colour exactly";
}

TEST(Text, WordBreakWrapsBetweenWords)
{
    DeviceContext dc = page(200, 80);
    const int32_t one = panel_font()->text_extent("Supply line").width;
    // Four spare pixels can't hold another word, which forces the break after the first "line".
    // The measured width then comes back as exactly one phrase, so neither the spare pixels nor
    // the space at the break is counted.
    Rect rect{0, 0, one + 4, 80};
    EXPECT_EQ(draw_text(dc, "Supply line Supply line", rect, DT_LEFT | DT_WORDBREAK | DT_CALCRECT), 28);
    EXPECT_EQ(rect.right, one);
}

} // namespace text_test
} // namespace qvk
