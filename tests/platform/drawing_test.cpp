// Pixel-exact tests of the device context: raster operations, masks, stretching, keyed copies, pixels,
// fills, pens, rectangles and pies.
#include "platform/device_context.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qvk {
namespace drawing_test {

// Green and blue are the bitwise inverse of the destination's (0xC3 and 0x3C, 0xA5 and 0x5A), so
// after NOTSRCCOPY only red, 0x0F against 0x1E, tells a written pixel from an untouched one. Keep
// that difference if the colours change.
constexpr ColorRef source_color = rgb(0xF0, 0xC3, 0xA5);
constexpr ColorRef destination_color = rgb(0x1E, 0x3C, 0x5A);

DeviceContext filled(int32_t width, int32_t height, ColorRef color, Bitmap::Format format = Bitmap::Format::color)
{
    DeviceContext dc(make_bitmap(width, height, format));
    dc.bitmap()->fill(color);
    return dc;
}

// Counts the pixels of a colour inside a rectangle.
int count_of(const DeviceContext& dc, ColorRef color, Rect area)
{
    // Right and bottom are exclusive: {1, 2, 5, 5} covers columns 1-4 and rows 2-4, 12 pixels.
    int n = 0;
    for (int32_t y = area.top; y < area.bottom; ++y)
        for (int32_t x = area.left; x < area.right; ++x) n += dc.get_pixel(x, y) == color;
    return n;
}

TEST(RasterOps, EachOperationCombinesSourceAndDestinationPixelExactly)
{
    struct Case {
        const char* name;
        RasterOp rop;
        ColorRef expected;
    };
    const Case cases[] = {
        {"SRCCOPY", SRCCOPY, source_color},
        {"NOTSRCCOPY", NOTSRCCOPY, rgb(0x0F, 0x3C, 0x5A)},
        {"SRCAND", SRCAND, rgb(0xF0 & 0x1E, 0xC3 & 0x3C, 0xA5 & 0x5A)},
        {"SRCINVERT", SRCINVERT, rgb(0xF0 ^ 0x1E, 0xC3 ^ 0x3C, 0xA5 ^ 0x5A)},
        {"SRCPAINT", SRCPAINT, rgb(0xF0 | 0x1E, 0xC3 | 0x3C, 0xA5 | 0x5A)},
        {"BLACKNESS", BLACKNESS, black},
        {"WHITENESS", WHITENESS, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceContext source = filled(8, 8, source_color);
        DeviceContext destination = filled(10, 10, destination_color);
        // BLACKNESS and WHITENESS go through the overload with a source here too, and must ignore
        // it. The two counts together prove that the block was written in full and that the 88
        // pixels around it were left alone.
        EXPECT_TRUE(destination.bit_blt(1, 2, 4, 3, source, 2, 2, c.rop));
        EXPECT_EQ(count_of(destination, c.expected, {1, 2, 5, 5}), 12);
        EXPECT_EQ(count_of(destination, destination_color, {0, 0, 10, 10}), 100 - 12);
        EXPECT_EQ(count_of(source, source_color, {0, 0, 8, 8}), 64) << "the source is never changed";
    }
}

TEST(RasterOps, OperationsWithoutSourceNeedNone)
{
    DeviceContext dc = filled(4, 4, destination_color);
    EXPECT_TRUE(dc.bit_blt(0, 0, 2, 4, BLACKNESS));
    EXPECT_TRUE(dc.bit_blt(2, 0, 2, 4, WHITENESS));
    EXPECT_EQ(dc.get_pixel(1, 3), black);
    EXPECT_EQ(dc.get_pixel(2, 0), white);
    EXPECT_FALSE(dc.bit_blt(0, 0, 2, 2, SRCCOPY)) << "a copy needs a source";
}

TEST(RasterOps, CopiesClipToBothBitmaps)
{
    DeviceContext source = filled(4, 4, source_color);
    DeviceContext destination = filled(6, 6, destination_color);
    // Starts left of and above the destination, and reads past the source's right edge.
    EXPECT_TRUE(destination.bit_blt(-1, -1, 6, 6, source, 1, 0, SRCCOPY));
    // Destination columns 0..1 take source columns 2..3; rows 0..2 take source rows 1..3.
    EXPECT_EQ(count_of(destination, source_color, {0, 0, 6, 6}), 2 * 3);
    // (1, 2) is the last pixel of the copied block. Column 2 would need source column 4, which a
    // source four wide lacks, so it keeps its colour; a stretched copy paints such pixels black
    // instead.
    EXPECT_EQ(destination.get_pixel(1, 2), source_color);
    EXPECT_EQ(destination.get_pixel(2, 0), destination_color);
}

TEST(RasterOps, OverlappingCopyWithinOneBitmapReadsTheOriginalPixels)
{
    DeviceContext dc = filled(6, 1, black);
    // Each pixel's red is its own column, so a shifted or repeated pixel shows where it came from.
    for (int32_t x = 0; x < 6; ++x) dc.set_pixel(x, 0, rgb(uint8_t(x), 0, 0));
    // The row must become 0 0 1 2 3 4. Copying left to right in place would read pixels already
    // overwritten and spread the first 0 over the whole row.
    EXPECT_TRUE(dc.bit_blt(1, 0, 5, 1, dc, 0, 0, SRCCOPY));
    for (int32_t x = 1; x < 6; ++x) EXPECT_EQ(dc.get_pixel(x, 0), rgb(uint8_t(x - 1), 0, 0)) << x;
}

TEST(Masks, ColourToMaskMarksTheSourceBackgroundColourWhite)
{
    DeviceContext source = filled(3, 1, source_color);
    source.set_pixel(1, 0, destination_color);
    // The background colour that decides is the one set on the colour source, not on the mask:
    // pixels equal to it turn white, the others black.
    source.set_bk_color(destination_color);
    DeviceContext mask = filled(3, 1, black, Bitmap::Format::monochrome);
    ASSERT_TRUE(mask.bit_blt(0, 0, 3, 1, source, 0, 0, SRCCOPY));
    EXPECT_EQ(mask.get_pixel(0, 0), black);
    EXPECT_EQ(mask.get_pixel(1, 0), white);
    EXPECT_EQ(mask.get_pixel(2, 0), black);
}

TEST(Masks, MaskToColourTakesTheDestinationsTextAndBackgroundColours)
{
    DeviceContext mask = filled(2, 1, black, Bitmap::Format::monochrome);
    mask.set_pixel(1, 0, white);
    DeviceContext destination = filled(2, 1, rgb(1, 2, 3));
    // Here the colours come from the context written to: black mask pixels take its text colour,
    // white ones its background colour. The starting rgb(1, 2, 3) is neither, so a pixel left
    // unwritten fails.
    destination.set_text_color(source_color);
    destination.set_bk_color(destination_color);
    ASSERT_TRUE(destination.bit_blt(0, 0, 2, 1, mask, 0, 0, SRCCOPY));
    EXPECT_EQ(destination.get_pixel(0, 0), source_color);
    EXPECT_EQ(destination.get_pixel(1, 0), destination_color);
}

TEST(Masks, MaskOperationsStayBlackOrWhite)
{
    DeviceContext mask = filled(2, 1, black, Bitmap::Format::monochrome);
    mask.set_pixel(1, 0, white);
    DeviceContext inverse = filled(2, 1, black, Bitmap::Format::monochrome);
    ASSERT_TRUE(inverse.bit_blt(0, 0, 2, 1, mask, 0, 0, NOTSRCCOPY));
    EXPECT_EQ(inverse.get_pixel(0, 0), white);
    EXPECT_EQ(inverse.get_pixel(1, 0), black);
    // Pixel 0 is white at this point, so reading black afterwards proves that the dark colour was
    // written and reduced to black.
    inverse.set_pixel(0, 0, rgb(10, 20, 30));
    EXPECT_EQ(inverse.get_pixel(0, 0), black) << "a mask holds only black and white";
}

TEST(Stretch, EnlargesAndShrinksByNearestPixel)
{
    DeviceContext source = filled(2, 2, black);
    source.set_pixel(1, 0, white);
    source.set_pixel(0, 1, source_color);
    DeviceContext large = filled(4, 4, destination_color);
    // Each source pixel becomes a 2 x 2 block. Source pixels (0, 0) and (1, 1) are both black,
    // hence 8 black pixels.
    ASSERT_TRUE(large.stretch_blt(0, 0, 4, 4, source, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(count_of(large, white, {2, 0, 4, 2}), 4);
    EXPECT_EQ(count_of(large, source_color, {0, 2, 2, 4}), 4);
    EXPECT_EQ(count_of(large, black, {0, 0, 4, 4}), 8);

    DeviceContext small = filled(1, 1, destination_color);
    ASSERT_TRUE(small.stretch_blt(0, 0, 1, 1, large, 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(small.get_pixel(0, 0), black) << "the top-left source pixel stands for the block";
}

TEST(Stretch, ReadsTheSourceAsItWasWhereItSharesTheDestination)
{
    // A row shrunk onto its own middle: each pixel written must not be read back as a source pixel.
    DeviceContext row = filled(8, 1, black);
    for (int32_t x = 0; x < 8; ++x) row.set_pixel(x, 0, rgb(uint8_t(10 * x), 0, 0));
    // Columns 2-5 take source columns 0, 2, 4 and 6. Read live, column 3 would fetch column 2
    // after it had been overwritten with 0, and get 0 instead of 20.
    ASSERT_TRUE(row.stretch_blt(2, 0, 4, 1, row, 0, 0, 8, 1, SRCCOPY));
    // The source column whose value each pixel must hold; columns 0, 1, 6 and 7 lie outside the
    // written block and keep their own.
    const int expected[] = {0, 1, 0, 2, 4, 6, 6, 7};
    for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(row.get_pixel(x, 0), rgb(uint8_t(10 * expected[x]), 0, 0)) << x;
}

TEST(Stretch, ABlockBeyondTheSourceReadsBlackAndOneBeyondTheDestinationIsCut)
{
    DeviceContext source = filled(2, 2, source_color);
    DeviceContext beyond = filled(4, 4, destination_color);
    // Of the four source pixels asked for only (1, 1) exists. The scale still follows the full 2 x
    // 2 block, so that pixel fills 2 x 2 and is not spread over all 16.
    ASSERT_TRUE(beyond.stretch_blt(0, 0, 4, 4, source, 1, 1, 2, 2, SRCCOPY));
    EXPECT_EQ(count_of(beyond, source_color, {0, 0, 2, 2}), 4) << "the source's last pixel, enlarged";
    EXPECT_EQ(count_of(beyond, black, {0, 0, 4, 4}), 12) << "the rest lies beyond the source";

    // White marks the source pixel that must stay out of sight: it would appear if the block were
    // shrunk to fit the corner instead of being cut.
    source.set_pixel(1, 1, white);
    DeviceContext cut = filled(4, 4, destination_color);
    ASSERT_TRUE(cut.stretch_blt(2, 2, 4, 4, source, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(count_of(cut, source_color, {2, 2, 4, 4}), 4) << "the block's top-left quarter, in the corner";
    EXPECT_EQ(count_of(cut, destination_color, {0, 0, 4, 4}), 12) << "nothing written outside the bitmap's corner";
}

TEST(KeyedCopy, LeavesTheDestinationWhereTheSourceHasTheKey)
{
    // Seven pixels: four at a time and the rest one by one take the same rule.
    DeviceContext source = filled(7, 1, source_color);
    // Keys fall both among the first four pixels (1) and among the last three (4 and 6), with
    // unkeyed neighbours in each part.
    for (int32_t x : {1, 4, 6}) source.set_pixel(x, 0, white);
    DeviceContext destination = filled(7, 1, destination_color);
    ASSERT_TRUE(destination.transparent_blt(0, 0, 7, 1, source, 0, 0, white));
    for (int32_t x = 0; x < 7; ++x)
        EXPECT_EQ(destination.get_pixel(x, 0), (x == 1 || x == 4 || x == 6) ? destination_color : source_color) << x;
}

TEST(Pixels, ReadsOutsideTheBitmapOrWithoutOneAnswerInvalid)
{
    DeviceContext dc = filled(2, 2, source_color);
    EXPECT_EQ(dc.get_pixel(1, 1), source_color);
    // The bitmap is two wide, so column 2 is the first one outside. The answer is a value of its
    // own, not black, which a real pixel could hold.
    EXPECT_EQ(dc.get_pixel(2, 0), invalid_color);
    EXPECT_EQ(dc.get_pixel(0, -1), invalid_color);
    EXPECT_EQ(DeviceContext().get_pixel(0, 0), invalid_color);
    EXPECT_FALSE(DeviceContext().bit_blt(0, 0, 1, 1, dc, 0, 0, SRCCOPY)) << "no bitmap selected";
}

TEST(Fills, FillRightAndBottomExclusiveAndNullBrushNothing)
{
    DeviceContext dc = filled(5, 5, black);
    ASSERT_TRUE(dc.fill_rect({1, 1, 3, 4}, source_color));
    EXPECT_EQ(count_of(dc, source_color, {0, 0, 5, 5}), 2 * 3);
    EXPECT_EQ(dc.get_pixel(3, 1), black);
    EXPECT_EQ(dc.get_pixel(1, 4), black);
    // An empty brush counts as success though it paints nothing, so the six pixels from before
    // remain.
    ASSERT_TRUE(dc.fill_rect({0, 0, 5, 5}, Brush::none()));
    EXPECT_EQ(count_of(dc, source_color, {0, 0, 5, 5}), 6);
}

TEST(Lines, LeaveOutTheEndPointAndMoveTheCurrentPosition)
{
    DeviceContext dc = filled(10, 10, black);
    dc.select_pen(Pen::solid(white));
    dc.move_to(1, 1);
    // Sets columns 1-4 of row 1. The position still moves to the unpainted end point, so a
    // following line starts there and paints it.
    ASSERT_TRUE(dc.line_to(5, 1));
    EXPECT_EQ(count_of(dc, white, {0, 0, 10, 10}), 4);
    EXPECT_EQ(dc.get_pixel(5, 1), black);
    EXPECT_EQ(dc.current_position(), (Point{5, 1}));
    ASSERT_TRUE(dc.line_to(5, 4)); // continues from (5, 1): sets (5,1) (5,2) (5,3)
    EXPECT_EQ(count_of(dc, white, {5, 0, 6, 10}), 3);
}

TEST(Lines, DiagonalSetsOnePixelPerStep)
{
    DeviceContext dc = filled(10, 10, black);
    dc.select_pen(Pen::solid(white));
    dc.move_to(0, 0);
    // Six columns across and three rows down: the longer direction sets the number of steps, so
    // six pixels are set and the end point is left out.
    dc.line_to(6, 3);
    EXPECT_EQ(count_of(dc, white, {0, 0, 10, 10}), 6);
    EXPECT_EQ(dc.get_pixel(0, 0), white);
    EXPECT_EQ(dc.get_pixel(6, 3), black);
}

TEST(Lines, ScrollBoxOfFourLinesSetsEveryCorner)
{
    // The frame drawn around the visible part of the mini map.
    DeviceContext dc = filled(12, 12, black);
    dc.select_pen(Pen::solid(white));
    const int32_t left = 2, top = 3, right = 8, bottom = 9;
    dc.move_to(left, top), dc.line_to(right, top);
    dc.move_to(left, top), dc.line_to(left, bottom);
    // The extra 1 paints the bottom right corner: both this line and the right-hand one leave out
    // their end points, so ending at right would leave (8, 9) black.
    dc.move_to(left, bottom), dc.line_to(right + 1, bottom);
    dc.move_to(right, top), dc.line_to(right, bottom);
    for (Point corner : {Point{left, top}, Point{right, top}, Point{left, bottom}, Point{right, bottom}})
        EXPECT_EQ(dc.get_pixel(corner.x, corner.y), white) << corner.x << "," << corner.y;
    // Top and bottom are 7 pixels each (columns 2-8), and the sides add rows 4-8, 5 each. The
    // corner where two lines start is counted once.
    EXPECT_EQ(count_of(dc, white, {0, 0, 12, 12}), 2 * 7 + 2 * 5);
}

TEST(Lines, TwoPixelPenIsTwoPixelsWide)
{
    DeviceContext dc = filled(10, 10, black);
    dc.select_pen(Pen::solid(white, 2));
    dc.move_to(2, 5);
    dc.line_to(7, 5);
    // Five points (2..6), each a 2 x 2 square centred on it: columns 1-6 of rows 4 and 5.
    EXPECT_EQ(count_of(dc, white, {1, 4, 7, 6}), 12);
    // The same count over the whole bitmap shows that the wider pen set nothing outside that
    // block.
    EXPECT_EQ(count_of(dc, white, {0, 0, 10, 10}), 12);
}

TEST(Rectangles, OutlineWithThePenAndInsideWithTheBrush)
{
    DeviceContext dc = filled(10, 10, black);
    dc.select_pen(Pen::solid(white));
    dc.select_brush(Brush::solid(source_color));
    // Covers columns 1-5 and rows 1-4. The outline lies inside those bounds and takes 14 of the 20
    // pixels, leaving 3 x 2 for the brush.
    ASSERT_TRUE(dc.rectangle(1, 1, 6, 5));
    EXPECT_EQ(count_of(dc, white, {0, 0, 10, 10}), 2 * 5 + 2 * 2);
    EXPECT_EQ(count_of(dc, source_color, {0, 0, 10, 10}), 3 * 2);
    EXPECT_EQ(dc.get_pixel(6, 1), black) << "right edge is exclusive";
    EXPECT_EQ(dc.get_pixel(1, 5), black) << "bottom edge is exclusive";

    DeviceContext bar = filled(10, 10, black);
    bar.select_pen(Pen::none());
    bar.select_brush(Brush::solid(source_color));
    // Only columns and rows 0-2 are filled, so a bar drawn with no pen must be given bounds one
    // larger to cover the full 4 x 4.
    ASSERT_TRUE(bar.rectangle(0, 0, 4, 4));
    EXPECT_EQ(count_of(bar, source_color, {0, 0, 10, 10}), 9) << "without a pen one smaller each way";
}

TEST(Pies, QuarterCounterClockwiseFromTheRightFillsTheUpperRightQuadrant)
{
    DeviceContext dc = filled(41, 41, black);
    dc.select_pen(Pen::none());
    dc.select_brush(Brush::solid(source_color));
    // Centre (20, 20): from the radius to the right, counter-clockwise to the radius upward.
    ASSERT_TRUE(dc.pie(0, 0, 41, 41, 40, 20, 20, 0));
    // One point in each quadrant, 10 across and 10 up or down from the centre, well within the
    // radius. Swapping start and end would fill the other three instead.
    EXPECT_EQ(dc.get_pixel(30, 10), source_color);
    EXPECT_EQ(dc.get_pixel(10, 10), black);
    EXPECT_EQ(dc.get_pixel(10, 30), black);
    EXPECT_EQ(dc.get_pixel(30, 30), black);
    // This point is in the filled quadrant, but 19 across and 19 up is about 27 from the centre,
    // beyond the radius of about 20.
    EXPECT_EQ(dc.get_pixel(39, 1), black) << "outside the circle";
}

TEST(Pies, SameStartAndEndFillTheWholeEllipseAndNullBrushOnlyOutlines)
{
    DeviceContext dc = filled(21, 21, black);
    dc.select_pen(Pen::none());
    dc.select_brush(Brush::solid(source_color));
    // Equal start and end points mean a full turn, not an empty slice; a point in each quadrant
    // and the centre check it.
    ASSERT_TRUE(dc.pie(0, 0, 21, 21, 20, 10, 20, 10));
    for (Point p : {Point{15, 5}, Point{5, 5}, Point{5, 15}, Point{15, 15}, Point{10, 10}})
        EXPECT_EQ(dc.get_pixel(p.x, p.y), source_color) << p.x << "," << p.y;

    DeviceContext ring = filled(21, 21, black);
    ring.select_pen(Pen::solid(white));
    ring.select_brush(Brush::none());
    // Even for a full turn the pen draws the radius as well as the rim, so the outline is not a
    // plain ring: (15, 10) lies halfway along the line from the centre to (20, 10).
    ASSERT_TRUE(ring.pie(0, 0, 21, 21, 20, 10, 20, 10));
    EXPECT_EQ(ring.get_pixel(0, 10), white) << "the rim";
    EXPECT_EQ(ring.get_pixel(15, 10), white) << "the radius to the start point";
    EXPECT_EQ(ring.get_pixel(5, 5), black) << "the inside stays";
}

} // namespace drawing_test
} // namespace qvk
