#include "support/draw_text_routines.h"

#include <gtest/gtest.h>

namespace qvk {
namespace draw_text_routines_test {

int count_pixels(const Bitmap& b, ColorRef c)
{
    int n = 0;
    for (ColorRef p : b.pixels()) n += p == c;
    return n;
}

TEST(DrawTextInRectangle, ShadesOutlinesAndRestoresTheFont)
{
    const ColorRef paper = rgb(10, 20, 30);
    struct Case {
        bool shade, heavy;
        bool expect_shade;
    };
    for (Case c :
         {Case{false, false, false}, Case{true, false, true}, Case{true, true, true}, Case{false, true, true}}) {
        DeviceContext dc(make_bitmap(60, 30));
        dc.bitmap()->fill(paper);
        const FontPtr before = default_font();
        dc.select_font(before);
        draw_text_in_rectangle(dc, dc, "W", {10, 5, 50, 25}, text_centred, arial_14_semibold_font(), white_color,
                               black_color, c.shade, false, c.heavy);
        EXPECT_GT(count_pixels(*dc.bitmap(), white_color), 0);
        EXPECT_EQ(count_pixels(*dc.bitmap(), black_color) > 0, c.expect_shade) << c.shade << c.heavy;
        EXPECT_EQ(dc.font(), before);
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
    EXPECT_EQ(dc.get_pixel(5, 5), rgb(1, 2, 3));
    EXPECT_EQ(dc.get_pixel(14, 14), rgb(1, 2, 3));
    EXPECT_EQ(dc.get_pixel(15, 15), black);
}

} // namespace draw_text_routines_test
} // namespace qvk
