/*
 * Draws short texts into small in-memory bitmaps and judges the result by counting pixels of exact
 * colours, so no window is needed. The drawing tests look at shade, outline, font, ampersand and
 * background copy. The fitting test measures a text in two fonts first and derives its box widths
 * from those measures, so it holds whatever the fonts' real widths are.
 */
#include "support/draw_text_routines.h"

#include "support/drawn_texts.h"
#include "support/fitted_text.h"

#include <gtest/gtest.h>

namespace qvk {
namespace draw_text_routines_test {

// Counts exact matches only: a pixel of a mixed colour counts neither as ink nor as shade.
int count_pixels(const Bitmap& b, ColorRef c)
{
    int n = 0;
    for (ColorRef p : b.pixels()) n += p == c;
    return n;
}

TEST(DrawTextInRectangle, ShadesOutlinesAndRestoresTheFont)
{
    // The paper is neither white nor black, so each white or black pixel counted later comes from
    // the drawing.
    const ColorRef paper = rgb(10, 20, 30);
    struct Case {
        bool shade, heavy;
        bool expect_shade;
    };
    // Black must appear as soon as either flag is set; the last case shows that the heavy outline
    // does not depend on the shade.
    for (Case c :
         {Case{false, false, false}, Case{true, false, true}, Case{true, true, true}, Case{false, true, true}}) {
        DeviceContext dc(make_bitmap(60, 30));
        dc.bitmap()->fill(paper);
        // Selected by hand so that there is a known font to find again after the call, which draws
        // in another one.
        const FontPtr before = default_font();
        dc.select_font(before);
        draw_text_in_rectangle(dc, dc, "W", {10, 5, 50, 25}, text_centred, arial_14_semibold_font(), white_color,
                               black_color, c.shade, false, c.heavy);
        EXPECT_GT(count_pixels(*dc.bitmap(), white_color), 0);
        EXPECT_EQ(count_pixels(*dc.bitmap(), black_color) > 0, c.expect_shade) << c.shade << c.heavy;
        EXPECT_EQ(dc.font(), before);
        // The text colour is expected to be white at the end even when black was drawn in the same
        // call.
        EXPECT_EQ(dc.text_color(), white_color);
    }
}

TEST(DrawTextInRectangle, AnAmpersandIsDrawnAsItIsMeasured)
{
    DeviceContext plain(make_bitmap(80, 20)), with_ampersand(make_bitmap(80, 20));
    draw_text_in_rectangle(plain, plain, "A&B", {0, 0, 80, 20}, text_left, arial_14_semibold_font(), white_color,
                           black_color, false, false, false);
    draw_text_in_rectangle(with_ampersand, with_ampersand, "AB", {0, 0, 80, 20}, text_left, arial_14_semibold_font(),
                           white_color, black_color, false, false, false);
    EXPECT_GT(count_pixels(*plain.bitmap(), white_color), count_pixels(*with_ampersand.bitmap(), white_color));
    EXPECT_GT(text_size("A&B", arial_14_semibold_font()).width, text_size("AB", arial_14_semibold_font()).width);
}

TEST(DrawTextInRectangle, CopiesTheBackgroundFirstEvenForAnEmptyText)
{
    DeviceContext dc(make_bitmap(20, 20)), background(make_bitmap(20, 20));
    background.bitmap()->fill(rgb(1, 2, 3));
    draw_text_in_rectangle(dc, background, "", {5, 5, 15, 15}, text_left, arial_14_semibold_font(), white_color,
                           black_color, true, true, false);
    // The right and bottom edges are exclusive: the box 5 to 15 covers pixels 5 to 14, so (14, 14)
    // is copied and (15, 15) keeps the bitmap's black.
    EXPECT_EQ(dc.get_pixel(5, 5), rgb(1, 2, 3));
    EXPECT_EQ(dc.get_pixel(14, 14), rgb(1, 2, 3));
    EXPECT_EQ(dc.get_pixel(15, 15), black);
}

TEST(FittedText, AFittingTextStaysAsItIsALongOneIsWrittenSmallerThenCut)
{
    const FontPtr& big = arial_14_semibold_font();
    const FontPtr& small = arial_12_semibold_font();
    const std::string text = " 2nd Submarine Flotilla Sub (United Kingdom)";
    const int32_t big_width = text_size(text, big).width, small_width = text_size(text, small).width;
    // The cases below need this gap: a box of big_width - 1 must still hold the whole text in the
    // small font.
    ASSERT_LT(small_width, big_width);
    struct Case {
        int32_t width;
        const char* expected_font; // "big", "small"
        bool whole;
    };
    // Each limit is tried at the exact width and one pixel below. With measures of 300 and 260, a
    // box of 300 keeps the big font, 299 and 260 take the small one whole, and 259 cuts.
    const Case cases[] = {
        {big_width + 10, "big", true}, {big_width, "big", true},          {big_width - 1, "small", true},
        {small_width, "small", true},  {small_width - 1, "small", false}, {small_width / 2, "small", false},
    };
    for (const Case& c : cases) {
        const Rect box{10, 0, 10 + c.width, 16};
        const FittedText fitted = fitted_text(text, box, text_left, big, small);
        EXPECT_EQ(fitted.font, std::string(c.expected_font) == "big" ? big : small) << c.width;
        EXPECT_TRUE(drawn_text_fits(DrawnText{fitted.text, box, text_left, fitted.font})) << c.width;
        if (c.whole) {
            EXPECT_EQ(fitted.text, text) << c.width;
        } else {
            // The start of the text, no blank before the mark, then the mark.
            ASSERT_GT(fitted.text.size(), 3u) << c.width;
            const std::string kept = fitted.text.substr(0, fitted.text.size() - 3);
            EXPECT_EQ(fitted.text.substr(kept.size()), "...");
            // Searching backwards from position 0 can match only there, so this asks whether the
            // text starts with the kept part.
            EXPECT_EQ(text.rfind(kept, 0), 0u) << fitted.text;
            EXPECT_NE(kept.back(), ' ') << fitted.text;
        }
    }
    // A box too narrow for the mark itself holds nothing.
    EXPECT_EQ(fitted_text(text, Rect{0, 0, 3, 16}, text_left, big, small).text, "");
    // A cut never splits a character of more than one byte.
    const std::string accented = " \xC3\x89tat-major g\xC3\xA9n\xC3\xA9ral de l'arm\xC3\xA9"
                                 "e (France)";
    for (int32_t width = 20; width < text_size(accented, small).width; width += 3) {
        const std::string cut = fitted_text(accented, Rect{0, 0, width, 16}, text_left, big, small).text;
        // An empty result or a bare mark has no byte before the mark, and the index below would
        // wrap around.
        if (cut.size() <= 3) continue;
        const unsigned char last = static_cast<unsigned char>(cut[cut.size() - 4]);
        // The accented letters here take two bytes, C3 and then 89 or A9. A cut between them would
        // leave C3 as the last byte, while a whole letter ends on a byte below C0.
        EXPECT_FALSE(last >= 0xC0) << "cut after a lead byte at " << width;
    }
}

} // namespace draw_text_routines_test
} // namespace qvk
