// Surfaces and the display object: copies with and without the colour key, stretching, fills, result
// codes, lost surfaces, device contexts on surfaces, display modes; BMP and PNG files; presenting.
#include "platform/bitmap_shift.h"
#include "platform/bmp_io.h"
#include "platform/direct_draw.h"
#include "platform/png_io.h"
#include "platform/present.h"
#include "platform/surface.h"
#include "platform/text.h"

#include "temporary_folder.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qvk {
namespace surface_test {

constexpr ColorRef key = rgb(255, 0, 255);
constexpr ColorRef sprite_color = rgb(200, 100, 50);
constexpr ColorRef ground = rgb(20, 60, 20);

// A 4 x 2 sheet: left half keyed, right half sprite colour; key set from pixel (0, 0).
Surface sheet()
{
    Surface s(4, 2);
    DeviceContext dc = s.get_dc();
    dc.fill_rect({0, 0, 4, 2}, sprite_color);
    dc.fill_rect({0, 0, 2, 2}, key);
    const ColorRef corner = dc.get_pixel(0, 0);
    EXPECT_EQ(s.set_color_key(DDCKEY_SRCBLT, {corner, corner}), DD_OK);
    return s;
}

Surface field(int32_t w = 8, int32_t h = 4)
{
    Surface s(w, h);
    EXPECT_EQ(s.blt_color_fill(s.bounds(), ground), DD_OK);
    return s;
}

int count_of(const Surface& s, ColorRef color)
{
    return int(std::count(s.bitmap()->pixels().begin(), s.bitmap()->pixels().end(), color));
}

TEST(Surfaces, FastCopyOpaqueOrKeyed)
{
    Surface source = sheet();
    Surface opaque = field();
    EXPECT_EQ(opaque.blt_fast(1, 1, source, {0, 0, 4, 2}, DDBLTFAST_WAIT), DD_OK);
    EXPECT_EQ(count_of(opaque, key), 4);
    EXPECT_EQ(count_of(opaque, sprite_color), 4);

    Surface keyed = field();
    EXPECT_EQ(keyed.blt_fast(1, 1, source, {0, 0, 4, 2}, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT), DD_OK);
    EXPECT_EQ(count_of(keyed, key), 0);
    EXPECT_EQ(count_of(keyed, sprite_color), 4);
    EXPECT_EQ(keyed.bitmap()->pixel(1, 1), ground);
    EXPECT_EQ(keyed.bitmap()->pixel(3, 1), sprite_color);
}

// A keyed copy from a sheet copied from again and again takes only the runs of pixels that differ from the
// key, and a box copied more than once its runs cut to it: every copy equals the pixel-by-pixel rule, for
// boxes across runs and rows, after the sheet is drawn on and after its key changes. The first rows are noise, the last ones long runs and long gaps around a
// dither of every other pixel.
TEST(Surfaces, RepeatedKeyedCopiesTakeThePixelsThatDifferFromTheKey)
{
    constexpr int32_t w = 37, h = 11;
    Surface sprites(w, h);
    uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t r = next() % 5;
            const bool dither = x >= 22 && (x + y) % 2 == 0, long_gap = x >= 9 + y % 3 && x < 22;
            const bool keyed = y < 8 ? r < 2 : long_gap || (x >= 22 && !dither);
            sprites.bitmap()->set_pixel(x, y, keyed ? key : r == 2 ? sprite_color : rgb(x * 6, y * 20, int(r) * 40));
        }
    sprites.bitmap()->row(3)[5] = key | 0xFF000000u; // not the key on every bit: a pixel the copy takes
    ASSERT_EQ(sprites.set_color_key(DDCKEY_SRCBLT, {key, key}), DD_OK);

    struct Box {
        int32_t x, y;
        Rect from;
    };
    const std::vector<Box> boxes = {{0, 0, {0, 0, w, h}},    {3, 2, {5, 1, 19, 9}},   {10, 4, {0, 3, 1, 4}},
                                    {1, 1, {30, 0, 37, 11}}, {20, 7, {12, 2, 13, 3}}, {2, 5, {7, 6, 33, 10}},
                                    {4, 3, {3, 8, 29, 11}},  {0, 0, {23, 7, 36, 11}}};
    auto copy_and_compare = [&](ColorRef key_now, const char* when) {
        for (int pass = 0; pass < 4; ++pass)
            for (const Box& box : boxes) {
                Surface into = field(60, 24);
                ASSERT_EQ(into.blt_fast(box.x, box.y, sprites, box.from, DDBLTFAST_SRCCOLORKEY), DD_OK);
                Surface expected = field(60, 24);
                for (int32_t y = box.from.top; y < box.from.bottom; ++y)
                    for (int32_t x = box.from.left; x < box.from.right; ++x) {
                        const ColorRef c = sprites.bitmap()->pixel(x, y);
                        if (c != key_now)
                            expected.bitmap()->row(box.y + y - box.from.top)[box.x + x - box.from.left] = c;
                    }
                EXPECT_EQ(into.bitmap()->pixels(), expected.bitmap()->pixels())
                    << when << ", pass " << pass << ", box from " << box.from.left << "," << box.from.top;
            }
    };
    copy_and_compare(key, "first");
    sprites.bitmap()->set_pixel(6, 2, rgb(1, 2, 3));
    sprites.bitmap()->set_pixel(0, 0, key);
    {
        DeviceContext dc = sprites.get_dc();
        dc.fill_rect({10, 0, 14, 11}, key);
    }
    copy_and_compare(key, "after drawing on the sheet");
    ASSERT_EQ(sprites.set_color_key(DDCKEY_SRCBLT, {sprite_color, sprite_color}), DD_OK);
    copy_and_compare(sprite_color, "with another key");
}

// A bitmap shifted in place holds each pixel where (dx, dy) takes it, and what no pixel reaches as it was.
// Inside a box of it (the whole bitmap, or a part), a bitmap shifted in place holds each pixel where (dx, dy)
// takes it, and what no pixel of the box reaches as it was; past the box nothing changes.
TEST(Bitmaps, ShiftMovesEveryPixelInPlace)
{
    const int32_t w = 7, h = 5;
    auto numbered = [&] {
        Bitmap b(w, h);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) b.set_pixel(x, y, ColorRef(y * 16 + x + 1));
        return b;
    };
    const Bitmap before = numbered();
    for (const std::optional<Rect> within : {std::optional<Rect>{}, std::optional<Rect>{Rect{1, 1, 6, 4}}})
        for (const Point d : {Point{0, 0}, Point{2, 0}, Point{-3, 0}, Point{0, 1}, Point{0, -2}, Point{3, 2},
                              Point{-2, 3}, Point{1, -1}, Point{-6, -4}, Point{7, 0}, Point{0, -5}}) {
            Bitmap b = numbered();
            const uint64_t version = b.version();
            if (within)
                shift_pixels(b, d.x, d.y, *within);
            else
                shift_pixels(b, d.x, d.y);
            const Rect box = within.value_or(Rect{0, 0, w, h});
            EXPECT_GT(b.version(), version);
            for (int32_t y = 0; y < h; ++y)
                for (int32_t x = 0; x < w; ++x) {
                    const bool reached = box.contains(x, y) && box.contains(x - d.x, y - d.y);
                    EXPECT_EQ(b.pixel(x, y), reached ? before.pixel(x - d.x, y - d.y) : before.pixel(x, y))
                        << "shift " << d.x << "," << d.y << " at " << x << "," << y << (within ? " in a box" : "");
                }
        }
}

// A slide moves the pixels as one line of pixels moved by `dy * width + dx`, with room or without: over a
// run of moves that uses the room up on either side (and moves it back to the middle), every pixel that
// the move takes from the bitmap's own pixels is the one a plain move of the line puts there. The pixels it
// leaves undefined are painted again after each move, as the map does after a scroll.
TEST(Bitmaps, SlideMovesThePixelsAsOneLine)
{
    const int32_t w = 7, h = 5;
    const auto count = ptrdiff_t(w * h);
    struct Case {
        const char* name;
        std::vector<Point> moves;
    };
    auto repeated = [](Point d, int times) { return std::vector<Point>(size_t(times), d); };
    auto joined = [](std::vector<std::vector<Point>> parts) {
        std::vector<Point> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const std::vector<Case> cases = {
        {"east, past the room", repeated({2, 0}, 40)},
        {"west, past the room", repeated({-2, 0}, 40)},
        {"down by rows", repeated({0, 1}, 16)},
        {"up by rows", repeated({0, -1}, 16)},
        {"back and forth",
         joined({repeated({2, 0}, 5), repeated({-2, 0}, 5), repeated({0, 2}, 3), repeated({0, -2}, 9)})},
        {"diagonals", joined({repeated({3, 2}, 7), repeated({-1, -3}, 7), repeated({-6, 1}, 4)})},
        {"none", {{0, 0}, {0, 0}}},
        {"a whole bitmap and more", {{7, 0}, {0, 5}, {-7, -5}, {1, 4}, {-6, -4}, {0, 3}}},
    };
    for (const Case& c : cases)
        for (const bool room : {true, false}) {
            Bitmap b(w, h);
            if (room) b.make_room_to_slide();
            EXPECT_EQ(b.has_room_to_slide(), room);
            // What a plain move leaves, -1 where it is undefined.
            std::vector<int64_t> line(size_t(count), -1);
            ColorRef next = 1;
            size_t step = 0;
            auto paint_undefined = [&] {
                for (ptrdiff_t i = 0; i < count; ++i)
                    if (line[size_t(i)] < 0) {
                        b.set_pixel(int32_t(i % w), int32_t(i / w), next);
                        line[size_t(i)] = next++;
                    }
            };
            paint_undefined();
            for (const Point d : c.moves) {
                const uint64_t version = b.version();
                b.slide(d.x, d.y);
                ++step;
                EXPECT_GT(b.version(), version) << c.name;
                const ptrdiff_t by = ptrdiff_t(d.y) * w + d.x;
                std::vector<int64_t> moved(size_t(count), -1);
                for (ptrdiff_t i = 0; i < count; ++i)
                    if (i - by >= 0 && i - by < count) moved[size_t(i)] = line[size_t(i - by)];
                line = moved;
                for (ptrdiff_t i = 0; i < count; ++i) {
                    if (line[size_t(i)] < 0) continue;
                    ASSERT_EQ(int64_t(b.pixel(int32_t(i % w), int32_t(i / w))), line[size_t(i)])
                        << c.name << (room ? ", with room" : ", without") << ": move " << step << " by " << d.x << ","
                        << d.y << " at " << i % w << "," << i / w;
                }
                paint_undefined();
            }
            EXPECT_EQ(b.has_room_to_slide(), room) << c.name;
            // A copy holds the same pixels, without room; a fill reaches every pixel and no other.
            const Bitmap copy = b;
            EXPECT_FALSE(copy.has_room_to_slide());
            EXPECT_EQ(copy.pixels(), b.pixels()) << c.name;
            b.fill(white);
            EXPECT_EQ(b.pixels(), Pixels(size_t(count), white)) << c.name;
        }
}

// A slide inside a box moves the pixels as a shift inside it does, on a bitmap with room or without, over
// runs of moves that use the room up (and move it back to the middle): the pixels outside the box stay as
// they were, those moved from inside it land where the shift puts them. The pixels of the box that no pixel
// from inside reaches are drawn again after each move in both, as the window's map is.
TEST(Bitmaps, SlideInABoxMovesThePixelsAsAShiftThere)
{
    const int32_t w = 9, h = 7;
    struct Case {
        const char* name;
        Rect box;
        std::vector<Point> moves;
    };
    auto repeated = [](std::vector<Point> steps, int times) {
        std::vector<Point> all;
        for (int i = 0; i < times; ++i) all.insert(all.end(), steps.begin(), steps.end());
        return all;
    };
    const Rect inner{2, 1, 8, 5}, top_rows{0, 0, w, 6}, bottom_rows{0, 2, w, h}, columns{1, 0, 7, h};
    const std::vector<Case> cases = {
        {"east and west, past the room", inner, repeated({{2, 0}, {2, 0}, {2, 0}, {-2, 0}}, 20)},
        {"rows down, past the room", inner, repeated({{0, 1}}, 30)},
        {"rows up, past the room", inner, repeated({{0, -2}}, 15)},
        {"diagonals", inner, repeated({{1, 1}, {-3, -2}, {2, 1}}, 12)},
        {"whole rows at the top", top_rows, repeated({{0, 1}, {2, 0}, {0, -3}}, 10)},
        {"whole rows at the bottom", bottom_rows, repeated({{-2, 0}, {0, 2}, {1, -1}}, 10)},
        {"whole columns", columns, repeated({{0, 2}, {-1, 0}, {3, -1}}, 10)},
        {"as far as the box and more", inner, {{6, 0}, {0, 4}, {-5, 3}, {5, 0}, {0, 0}, {-1, -1}}},
    };
    for (const Case& c : cases)
        for (const bool room : {true, false}) {
            Bitmap slid(w, h), shifted(w, h);
            if (room) slid.make_room_to_slide();
            ColorRef next = 1;
            for (int32_t y = 0; y < h; ++y)
                for (int32_t x = 0; x < w; ++x) {
                    slid.set_pixel(x, y, next);
                    shifted.set_pixel(x, y, next++);
                }
            size_t step = 0;
            for (const Point d : c.moves) {
                const uint64_t version = slid.version();
                slide_pixels(slid, d.x, d.y, c.box);
                shift_pixels(shifted, d.x, d.y, c.box);
                ++step;
                if (d != Point{}) {
                    EXPECT_GT(slid.version(), version) << c.name;
                }
                for (int32_t y = 0; y < h; ++y)
                    for (int32_t x = 0; x < w; ++x)
                        if (c.box.contains(x, y) && !c.box.contains(x - d.x, y - d.y)) {
                            slid.set_pixel(x, y, next);
                            shifted.set_pixel(x, y, next++);
                        }
                ASSERT_EQ(slid.pixels(), shifted.pixels()) << c.name << (room ? ", with room" : ", without")
                                                           << ": move " << step << " by " << d.x << "," << d.y;
            }
            EXPECT_EQ(slid.has_room_to_slide(), room) << c.name;
        }
}

// A row copied past the cache takes the same pixels as a row copied through it, wherever the two rows start
// and however long they are.
TEST(Bitmaps, StreamedRowsAreCopiedRows)
{
    std::vector<ColorRef> from(1700), copied(1708, 7), streamed(1708, 7);
    for (size_t i = 0; i < from.size(); ++i) from[i] = ColorRef(i * 2654435761u) & color_bits;
    // Short rows, rows a few steps long with every tail, and a row of a 1600 pixel wide frame.
    for (const int32_t start : {0, 1, 2, 3, 5})
        for (const int32_t count : {0, 1, 3, 4, 7, 16, 33, 64 - start, 71, 96, 103, 1600}) {
            copy_pixel_row(from.data() + start, copied.data() + start + 1, count);
            stream_pixel_row(from.data() + start, streamed.data() + start + 1, count);
            finish_streamed_rows();
            EXPECT_EQ(streamed, copied) << "from " << start << ", " << count << " pixels";
        }
}

// A box streamed between two bitmaps takes the pixels a plain copy takes, the part inside both bitmaps alone.
TEST(Bitmaps, AStreamedBoxIsTheCopiedBox)
{
    const auto numbered = [](int32_t w, int32_t h) {
        BitmapPtr b = make_bitmap(w, h);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) b->set_pixel(x, y, ColorRef(977 * (x + w * y)) & color_bits);
        return b;
    };
    const BitmapPtr from = numbered(70, 30);
    struct Case {
        Rect box;
        Point at;
    };
    for (const Case c : {Case{{0, 0, 70, 30}, {0, 0}}, Case{{3, 2, 60, 25}, {5, 1}}, Case{{10, 5, 70, 30}, {20, 10}},
                         Case{{-4, -3, 30, 12}, {0, 0}}, Case{{0, 0, 40, 20}, {-6, -2}}}) {
        const BitmapPtr streamed = make_bitmap(50, 24), copied = make_bitmap(50, 24);
        streamed->fill(rgb(1, 2, 3));
        copied->fill(rgb(1, 2, 3));
        stream_pixel_box(*from, c.box, *streamed, c.at);
        const Rect cut = c.box.intersect({0, 0, 70, 30});
        DeviceContext(copied).bit_blt(c.at.x + cut.left - c.box.left, c.at.y + cut.top - c.box.top, cut.width(),
                                      cut.height(), DeviceContext(from), cut.left, cut.top, SRCCOPY);
        EXPECT_TRUE(streamed->pixels() == copied->pixels()) << c.box.left << "," << c.box.top << " to " << c.at.x;
    }
}

// The row copies of the map's sprites take every pixel of a row of any length and wherever it starts, and
// nothing past it: plain copies all of them, keyed copies those that differ from the key on any bit.
TEST(Bitmaps, RowCopiesTakeThePixelsOfTheRowAndNothingElse)
{
    constexpr ColorRef key = 0x00FF00FF, fence = 0x00123456;
    std::vector<ColorRef> from(80);
    for (size_t i = 0; i < from.size(); ++i) {
        const ColorRef mixed = ColorRef(i * 2654435761u) & color_bits;
        // Runs of the key, single keys and pixels one bit off the key, as a sprite's edges and dithers hold.
        from[i] = i % 7 == 0 || i % 11 < 3 || ((i / 8) % 3 == 1 && i % 2 == 0) ? key
                  : i % 13 == 5                                                ? key ^ 0x01000000
                                                                               : mixed;
    }
    for (const int32_t start : {0, 1, 2, 3, 5})
        for (int32_t count = 0; count <= 70; ++count)
            for (const bool keyed : {false, true}) {
                std::vector<ColorRef> to(84), expected(84);
                for (size_t i = 0; i < to.size(); ++i) to[i] = expected[i] = fence + ColorRef(i);
                for (int32_t i = 0; i < count; ++i)
                    if (!keyed || from[size_t(start + i)] != key)
                        expected[size_t(start + 1 + i)] = from[size_t(start + i)];
                if (keyed)
                    keyed_copy_row(from.data() + start, to.data() + start + 1, count, key);
                else
                    copy_pixel_row(from.data() + start, to.data() + start + 1, count);
                EXPECT_EQ(to, expected) << (keyed ? "keyed" : "plain") << " from " << start << ", " << count
                                        << " pixels";
            }
}

// A picture and another over it in one copy leave the pixels of the two keyed copies made one after the
// other: from the first copies on (before the sheets' runs are known) and after, whether the over picture
// dithers the under one's run, lies solid in it, reaches past it or holds nothing, and the under run is whole
// or holed, with one key or two.
TEST(Surfaces, APairOfKeyedCopiesLeavesThePixelsOfTheTwoCopies)
{
    constexpr int32_t w = 24, h = 10;
    constexpr ColorRef other_key = rgb(0, 255, 255);
    for (const ColorRef over_key : {key, other_key}) {
        Surface under(2 * w, h), over(2 * w, h);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < 2 * w; ++x) {
                const int32_t i = x % w, first = y % 5, last = w - y % 4;
                const bool run = i >= first && i < last && !(y == 3 && i % 6 == 2);
                under.bitmap()->set_pixel(x, y, run ? ColorRef(0x00102030 + 977 * (x + w * y)) & color_bits : key);
                const bool dither = i > first && i < last - 1 && (i + y) % 2 == 0, solid = y == 5 && i >= 4 && i < 12,
                           past = y == 7 && i < 2, none = y == 8;
                over.bitmap()->set_pixel(x, y,
                                         !none && (dither || solid || past) ? rgb(40, 80, uint8_t(x * 5)) : over_key);
            }
        ASSERT_EQ(under.set_color_key(DDCKEY_SRCBLT, {key, key}), DD_OK);
        ASSERT_EQ(over.set_color_key(DDCKEY_SRCBLT, {over_key, over_key}), DD_OK);
        // Copied again and again, as the map copies a tile and its colours, so that what is learnt of the
        // pair serves the later copies.
        const auto compare = [&](Surface& below, const char* when) {
            for (int32_t copy = 0; copy < 6; ++copy)
                for (const Point at : {Point{0, 0}, Point{5, 3}, Point{16, 6}}) {
                    const Rect under_rect = Rect::from_size(copy % 2 * w, 0, w, h),
                               over_rect = Rect::from_size(w, 0, w, h);
                    Surface paired = field(40, 16), apart = field(40, 16);
                    EXPECT_EQ(paired.blt_fast_keyed_pair(at.x, at.y, below, under_rect, over, over_rect), DD_OK);
                    EXPECT_EQ(apart.blt_fast(at.x, at.y, below, under_rect, DDBLTFAST_SRCCOLORKEY), DD_OK);
                    EXPECT_EQ(apart.blt_fast(at.x, at.y, over, over_rect, DDBLTFAST_SRCCOLORKEY), DD_OK);
                    EXPECT_TRUE(paired.bitmap()->pixels() == apart.bitmap()->pixels())
                        << when << ", copy " << copy << " at " << at.x << "," << at.y
                        << (over_key == key ? "" : ", two keys");
                }
        };
        compare(under, "first");
        // The under sheet drawn on, and another under sheet of other pixels: the pair takes their pixels.
        under.bitmap()->set_pixel(3, 4, rgb(1, 2, 3));
        under.bitmap()->set_pixel(w + 3, 4, key);
        compare(under, "after drawing on the under sheet");
        Surface other(2 * w, h);
        ASSERT_EQ(other.blt_fast(0, 0, under, under.bounds(), 0), DD_OK);
        other.bitmap()->set_pixel(w + 6, 2, rgb(9, 8, 7));
        ASSERT_EQ(other.set_color_key(DDCKEY_SRCBLT, {key, key}), DD_OK);
        compare(other, "another under sheet");
        // Both sheets forget what they learnt: the copies after learn it again.
        other.forget_learnt_runs();
        over.forget_learnt_runs();
        compare(other, "after the sheets forgot what they learnt");
    }
}

TEST(Surfaces, CopiesOutsideASurfaceFailWithInvalidRectAndDrawNothing)
{
    Surface source = sheet();
    Surface target = field();
    struct Case {
        int32_t x, y;
        Rect from;
    };
    for (Case c : {Case{5, 0, {0, 0, 4, 2}}, Case{-1, 0, {0, 0, 4, 2}}, Case{0, 3, {0, 0, 4, 2}},
                   Case{0, 0, {1, 0, 5, 2}}, Case{0, 0, {0, 0, 0, 2}}}) {
        EXPECT_EQ(target.blt_fast(c.x, c.y, source, c.from, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
    }
    EXPECT_EQ(count_of(target, ground), 32);
    EXPECT_EQ(target.blt_color_fill({0, 0, 9, 1}, black), DDERR_INVALIDRECT);
}

TEST(Surfaces, KeyedCopyFromASurfaceWithoutKeyFails)
{
    Surface plain(2, 2);
    Surface target = field();
    EXPECT_EQ(target.blt_fast(0, 0, plain, {0, 0, 2, 2}, DDBLTFAST_SRCCOLORKEY), DDERR_NOCOLORKEY);
    EXPECT_EQ(target.blt({0, 0, 2, 2}, plain, {0, 0, 2, 2}, DDBLT_KEYSRC | DDBLT_WAIT), DDERR_NOCOLORKEY);
    EXPECT_EQ(plain.set_color_key(0, {0, 0}), DDERR_INVALIDPARAMS);
    EXPECT_EQ(plain.set_color_key(DDCKEY_SRCBLT, {0, 5}), DDERR_INVALIDPARAMS) << "no ranges";
}

TEST(Surfaces, StretchingCopyScalesByNearestPixelAndHonoursTheKey)
{
    Surface source = sheet();
    Surface target = field(8, 4);
    EXPECT_EQ(target.blt({0, 0, 8, 4}, source, {0, 0, 4, 2}, DDBLT_KEYSRC | DDBLT_WAIT), DD_OK);
    EXPECT_EQ(count_of(target, sprite_color), 16);
    EXPECT_EQ(count_of(target, ground), 16);
    EXPECT_EQ(target.bitmap()->pixel(3, 3), ground);
    EXPECT_EQ(target.bitmap()->pixel(4, 0), sprite_color);
}

TEST(Surfaces, KeyOfAllBitsComparesOnTheColourBits)
{
    Surface buffer(2, 1);
    DeviceContext dc = buffer.get_dc();
    dc.set_pixel(0, 0, white);
    dc.set_pixel(1, 0, sprite_color);
    ASSERT_EQ(buffer.set_color_key(DDCKEY_SRCBLT, {0xFFFFFFFF, 0xFFFFFFFF}), DD_OK);
    Surface target = field(2, 1);
    EXPECT_EQ(target.blt_fast(0, 0, buffer, {0, 0, 2, 1}, DDBLTFAST_SRCCOLORKEY), DD_OK);
    EXPECT_EQ(target.bitmap()->pixel(0, 0), ground);
    EXPECT_EQ(target.bitmap()->pixel(1, 0), sprite_color);
}

TEST(Surfaces, LostSurfacesTakeNoCopyUntilRestored)
{
    Surface source = sheet();
    Surface target = field();
    EXPECT_EQ(target.is_lost(), DD_OK);
    source.simulate_loss();
    EXPECT_EQ(source.is_lost(), DDERR_SURFACELOST);
    EXPECT_EQ(target.blt_fast(0, 0, source, {0, 0, 4, 2}, DDBLTFAST_WAIT), DDERR_SURFACELOST);
    EXPECT_EQ(source.blt_color_fill({0, 0, 1, 1}, black), DDERR_SURFACELOST);
    EXPECT_THROW(source.get_dc(), PlatformError);
    DeviceContext dc(make_bitmap(4, 2));
    source.blt_to_dc(dc, {0, 0, 4, 2}, {0, 0, 4, 2});
    EXPECT_EQ(dc.get_pixel(3, 0), black) << "nothing copied";
    EXPECT_EQ(count_of(target, ground), 32);
    EXPECT_EQ(source.restore(), DD_OK);
    EXPECT_EQ(target.blt_fast(0, 0, source, {0, 0, 4, 2}, DDBLTFAST_WAIT), DD_OK);
}

TEST(Surfaces, TextDrawnThroughTheSurfaceDeviceContextLandsOnTheSurface)
{
    Surface map(120, 30);
    DeviceContext dc = map.get_dc();
    dc.set_text_color(white);
    dc.set_bk_mode(BackgroundMode::transparent);
    draw_text(dc, "12", Rect{0, 0, 120, 30}, DT_CENTER);
    EXPECT_EQ(map.release_dc(dc), DD_OK);
    EXPECT_GT(count_of(map, white), 0);
    Surface copy(120, 30);
    EXPECT_EQ(copy.blt_fast(0, 0, map, map.bounds(), DDBLTFAST_WAIT), DD_OK) << "usable after its DC is back";
    EXPECT_EQ(copy.bitmap()->pixels(), map.bitmap()->pixels());
}

TEST(Surfaces, CopyIntoADeviceContext)
{
    Surface source = sheet();
    DeviceContext dc(make_bitmap(8, 8));
    source.blt_to_dc(dc, {2, 0, 4, 2}, {1, 1, 3, 3});
    EXPECT_EQ(dc.get_pixel(1, 1), sprite_color);
    EXPECT_EQ(dc.get_pixel(2, 2), sprite_color);
    EXPECT_EQ(dc.get_pixel(3, 3), black);
    source.blt_to_dc(dc, {2, 0, 4, 2}, {4, 4, 8, 8});
    EXPECT_EQ(dc.get_pixel(7, 7), sprite_color) << "scaled to the destination";
}

TEST(DisplayObject, ModesHoldTheCommonSizesAtThreeDepths)
{
    DirectDraw dd;
    for (auto [w, h] : {std::pair{1024, 768}, {1280, 1024}, {1600, 1200}, {800, 600}})
        for (int32_t bits : {16, 24, 32})
            EXPECT_NE(std::find(dd.display_modes().begin(), dd.display_modes().end(), DisplayMode{w, h, bits, 0}),
                      dd.display_modes().end())
                << w << "x" << h << "x" << bits;
    const DisplayMode desktop = desktop_display_mode();
    EXPECT_EQ(dd.display_mode(), desktop);
    EXPECT_EQ(dd.set_display_mode(desktop.width, desktop.height, 16), DD_OK) << "window mode at another depth";
    EXPECT_EQ(dd.set_display_mode(1024, 768, 32), DD_OK);
    EXPECT_EQ(dd.display_mode(), (DisplayMode{1024, 768, 32, 0}));
    EXPECT_EQ(dd.set_display_mode(1023, 768, 32), DDERR_INVALIDMODE);
    EXPECT_EQ(dd.display_mode(), (DisplayMode{1024, 768, 32, 0}));
    EXPECT_EQ(dd.restore_display_mode(), DD_OK);
    EXPECT_EQ(dd.display_mode(), desktop);
}

TEST(DisplayObject, CooperativeLevelsAndTheTestHook)
{
    DirectDraw dd;
    EXPECT_EQ(dd.set_cooperative_level(DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT), DD_OK);
    EXPECT_TRUE(dd.full_screen());
    EXPECT_EQ(dd.set_cooperative_level(DDSCL_NORMAL), DD_OK);
    EXPECT_FALSE(dd.full_screen());
    EXPECT_EQ(dd.set_cooperative_level(DDSCL_FULLSCREEN), DDERR_INVALIDPARAMS) << "full screen needs exclusive";
    EXPECT_EQ(dd.test_cooperative_level(), DD_OK);
    dd.set_test_cooperative_level_result(DDERR_NOEXCLUSIVEMODE);
    EXPECT_EQ(dd.test_cooperative_level(), DDERR_NOEXCLUSIVEMODE);
}

TEST(DisplayObject, MakesSurfacesAndLosesThemAllOnRequest)
{
    DirectDraw dd;
    auto screen = make_bitmap(64, 48);
    dd.attach_screen(screen);
    SurfacePtr primary = dd.create_surface({DDSD_CAPS, 0, 0, DDSCAPS_PRIMARYSURFACE | DDSCAPS_VIDEOMEMORY});
    EXPECT_EQ(primary->bitmap(), screen) << "the primary surface draws on the screen";
    try {
        dd.create_surface({DDSD_CAPS, 0, 0, DDSCAPS_PRIMARYSURFACE});
        ADD_FAILURE() << "a second primary surface";
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.result_code(), DDERR_PRIMARYSURFACEALREADYEXISTS);
    }
    SurfacePtr map = dd.create_surface(
        {DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, 128 + 64, 64 + 32, DDSCAPS_OFFSCREENPLAIN | DDSCAPS_VIDEOMEMORY});
    EXPECT_EQ(map->width(), 192);
    EXPECT_EQ(map->caps(), DDSCAPS_OFFSCREENPLAIN | DDSCAPS_VIDEOMEMORY);
    EXPECT_THROW(dd.create_surface({DDSD_CAPS, 0, 0, DDSCAPS_OFFSCREENPLAIN}), PlatformError);

    dd.simulate_surface_loss();
    EXPECT_EQ(primary->is_lost(), DDERR_SURFACELOST);
    EXPECT_EQ(map->is_lost(), DDERR_SURFACELOST);
    primary.reset();
    EXPECT_NO_THROW(primary = dd.create_surface({DDSD_CAPS, 0, 0, DDSCAPS_PRIMARYSURFACE}));
    EXPECT_EQ(primary->is_lost(), DD_OK) << "a new surface is not lost";
}

TEST(Pictures, BmpAndPngRoundTripEveryPixel)
{
    testing::TemporaryFolder folder;
    Bitmap picture(5, 3);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x) picture.set_pixel(x, y, rgb(uint8_t(x * 50), uint8_t(y * 100), uint8_t(x + y)));
    save_bmp(picture, folder.native() / "p.bmp");
    EXPECT_EQ(load_bmp(folder.native() / "p.bmp")->pixels(), picture.pixels());
    save_png(picture, folder.native() / "p.png");
    EXPECT_EQ(load_png(folder.native() / "p.png")->pixels(), picture.pixels());

    DirectDraw dd;
    SurfaceDescription description{DDSD_CAPS, 0, 0, DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY};
    SurfacePtr s = dd.create_surface_from_file(folder.native() / "p.bmp", description);
    EXPECT_EQ(description.width, 5);
    EXPECT_EQ(description.height, 3);
    EXPECT_EQ(s->bitmap()->pixels(), picture.pixels());
}

TEST(Pictures, UnreadableFilesFailNamingTheFile)
{
    testing::TemporaryFolder folder;
    try {
        load_bmp(folder.native() / "missing.bmp");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("missing.bmp"), std::string::npos);
    }
    EXPECT_THROW(decode_bmp("BM not a picture"), std::runtime_error);
    EXPECT_THROW(load_png(folder.native() / "missing.png"), std::runtime_error);
    DirectDraw dd;
    SurfaceDescription description{DDSD_CAPS, 0, 0, DDSCAPS_OFFSCREENPLAIN};
    EXPECT_THROW(dd.create_surface_from_file(folder.native() / "missing.bmp", description), PlatformError);
}

// The bytes of an uncompressed BMP of `bits` (8, 24 or 32) per pixel, bottom-up or top-down; an 8-bit picture
// takes its colours from a palette of the picture's distinct colours, filled up to `palette_entries`.
std::string uncompressed_bmp_bytes(const Bitmap& picture, int bits, bool top_down, size_t palette_entries = 0)
{
    std::vector<ColorRef> palette;
    if (bits == 8) {
        for (ColorRef c : picture.pixels())
            if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
        palette.resize(std::max(palette.size(), palette_entries), rgb(1, 2, 3));
    }
    const int32_t w = picture.width(), h = picture.height();
    const size_t stride = (size_t(w) * size_t(bits) + 31) / 32 * 4;
    const size_t offset = 54 + 4 * palette.size();
    std::string out(offset + stride * size_t(h), '\0');
    auto put = [&](size_t at, uint32_t value, int width) {
        for (int i = 0; i < width; ++i) out[at + size_t(i)] = char(value >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put(2, uint32_t(out.size()), 4);
    put(10, uint32_t(offset), 4);
    put(14, 40, 4);
    put(18, uint32_t(w), 4);
    put(22, uint32_t(top_down ? -h : h), 4);
    put(26, 1, 2);
    put(28, uint32_t(bits), 2);
    put(46, uint32_t(palette.size()), 4);
    for (size_t i = 0; i < palette.size(); ++i)
        put(54 + 4 * i, (palette[i] & 0xFF) << 16 | (palette[i] & 0xFF00) | (palette[i] >> 16 & 0xFF), 4);
    for (int32_t y = 0; y < h; ++y) {
        const size_t row = offset + stride * size_t(top_down ? y : h - 1 - y);
        for (int32_t x = 0; x < w; ++x) {
            const ColorRef c = picture.pixel(x, y);
            if (bits == 8) {
                out[row + size_t(x)] = char(std::find(palette.begin(), palette.end(), c) - palette.begin());
            } else {
                const size_t at = row + size_t(x) * size_t(bits / 8);
                out[at] = char(c >> 16);
                out[at + 1] = char(c >> 8);
                out[at + 2] = char(c);
            }
        }
    }
    return out;
}

void write_picture_file(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

Bitmap keyed_corner_picture()
{
    Bitmap picture(5, 3);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x) picture.set_pixel(x, y, rgb(uint8_t(40 * x), uint8_t(90 * y), 7));
    picture.set_pixel(0, 0, rgb(255, 0, 255));
    return picture;
}

TEST(Pictures, TheLayoutOfABmpTellsItsSizeAndTopLeftPixelAsTheWholeReadingDoes)
{
    testing::TemporaryFolder folder;
    const Bitmap picture = keyed_corner_picture();
    for (const int bits : {8, 24, 32})
        for (const bool top_down : {false, true}) {
            SCOPED_TRACE(std::to_string(bits) + (top_down ? " bits, top-down" : " bits, bottom-up"));
            const auto path = folder.native() / "layout.bmp";
            write_picture_file(path, uncompressed_bmp_bytes(picture, bits, top_down));
            const BitmapPtr whole = load_bmp(path);
            ASSERT_EQ(whole->pixels(), picture.pixels());
            const std::optional<BmpLayout> layout = read_bmp_layout(path);
            ASSERT_TRUE(layout);
            EXPECT_EQ(layout->width, whole->width());
            EXPECT_EQ(layout->height, whole->height());
            EXPECT_EQ(layout->top_left, whole->pixel(0, 0));
        }
    // A file cut short, a compressed one and one that is no BMP have no layout (they are read whole or fail).
    std::string cut = uncompressed_bmp_bytes(picture, 8, false);
    write_picture_file(folder.native() / "cut.bmp", cut.substr(0, cut.size() - 3));
    EXPECT_FALSE(read_bmp_layout(folder.native() / "cut.bmp"));
    cut[30] = 1; // run-length coded
    write_picture_file(folder.native() / "rle.bmp", cut);
    EXPECT_FALSE(read_bmp_layout(folder.native() / "rle.bmp"));
    write_picture_file(folder.native() / "text.bmp",
                       "not a picture at all, but long enough for a header of fifty-four bytes");
    EXPECT_FALSE(read_bmp_layout(folder.native() / "text.bmp"));
    EXPECT_FALSE(read_bmp_layout(folder.native() / "missing.bmp"));
}

// SDL's own reading of a BMP's bytes, in the bitmaps' colour layout; empty when SDL cannot read them.
Pixels sdl_reading(const std::string& bytes)
{
    SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!loaded) return {};
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XBGR8888, 0);
    SDL_FreeSurface(loaded);
    Pixels read;
    for (int y = 0; y < pixels->h; ++y)
        for (int x = 0; x < pixels->w; ++x)
            read.push_back(
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch)[x] &
                color_bits);
    SDL_FreeSurface(pixels);
    return read;
}

TEST(Pictures, AnUncompressedBmpReadsAsSdlReadsIt)
{
    // Widths that pad every row differently, of few and of many colours.
    for (const int bits : {8, 24, 32})
        for (const bool top_down : {false, true})
            for (int32_t w = 1; w <= 7; ++w) {
                SCOPED_TRACE(std::to_string(bits) + " bits, width " + std::to_string(w) +
                             (top_down ? ", top-down" : ""));
                Bitmap picture(w, 3);
                for (int32_t y = 0; y < 3; ++y)
                    for (int32_t x = 0; x < w; ++x)
                        picture.set_pixel(x, y, rgb(uint8_t(37 * x + y), uint8_t(101 * y), uint8_t(bits * (x ^ y))));
                const std::string bytes = uncompressed_bmp_bytes(picture, bits, top_down);
                const BitmapPtr read = decode_bmp(bytes);
                ASSERT_EQ(read->pixels(), picture.pixels());
                EXPECT_EQ(read->pixels(), sdl_reading(bytes));
            }
    // A pixel beyond the palette of an 8-bit picture is left to SDL, which reads it or refuses it as before.
    const Bitmap picture = keyed_corner_picture();
    std::string beyond = uncompressed_bmp_bytes(picture, 8, false);
    beyond[size_t(uint8_t(beyond[10]))] = char(200); // the first pixel of the bottom row
    const Pixels sdl = sdl_reading(beyond);
    if (sdl.empty())
        EXPECT_THROW(decode_bmp(beyond), std::runtime_error);
    else
        EXPECT_EQ(decode_bmp(beyond)->pixels(), sdl);
    // A picture of one bit per pixel (black, white) is SDL's to read.
    std::string one_bit(62 + 4 * 2, '\0');
    auto put = [&](size_t at, uint32_t value, int width) {
        for (int i = 0; i < width; ++i) one_bit[at + size_t(i)] = char(value >> (8 * i));
    };
    one_bit[0] = 'B';
    one_bit[1] = 'M';
    put(2, uint32_t(one_bit.size()), 4);
    put(10, 62, 4);
    put(14, 40, 4);
    put(18, 3, 4);
    put(22, 2, 4);
    put(26, 1, 2);
    put(28, 1, 2);
    put(46, 2, 4);
    put(58, 0xFFFFFF, 4);
    put(62, 0xA0, 1); // the bottom row: white, black, white
    put(66, 0x40, 1); // the top row: black, white, black
    const BitmapPtr read = decode_bmp(one_bit);
    EXPECT_EQ(read->pixels(), (Pixels{black, white, black, white, black, white}));
}

TEST(Pictures, APictureOpenedReadsItsRowsAsTheyAreFirstLookedAt)
{
    testing::TemporaryFolder folder;
    // 21 rows: the bands of rows read together end inside the picture and past its foot.
    Bitmap picture(6, 21);
    for (int32_t y = 0; y < 21; ++y)
        for (int32_t x = 0; x < 6; ++x)
            picture.set_pixel(x, y, rgb(uint8_t(11 * x + y), uint8_t(7 * y), uint8_t(x * y)));
    const auto path = folder.native() / "rows.bmp";
    const auto row_is = [](const Bitmap& read, const Bitmap& expected, int32_t y) {
        return std::equal(expected.row(y), expected.row(y) + expected.width(), read.row(y));
    };
    struct Case {
        int bits;
        bool top_down;
        size_t palette; // entries; fewer than 256: the picture is read whole
    };
    for (const Case c :
         {Case{8, false, 256}, Case{8, true, 256}, Case{24, false, 0}, Case{32, true, 0}, Case{8, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.bits) + " bits, palette " + std::to_string(c.palette) +
                     (c.top_down ? ", top-down" : ""));
        write_picture_file(path, uncompressed_bmp_bytes(picture, c.bits, c.top_down, c.palette));
        ASSERT_EQ(load_bmp(path)->pixels(), picture.pixels());
        const std::shared_ptr<const Bitmap> opened = open_bmp(path);
        ASSERT_EQ(opened->width(), 6);
        ASSERT_EQ(opened->height(), 21);
        // Rows looked at one by one, the foot first, are the picture's; reading them changes nothing.
        const uint64_t version = opened->version();
        for (const int32_t y : {20, 3, 11, 0, 19, 8}) EXPECT_TRUE(row_is(*opened, picture, y)) << "row " << y;
        EXPECT_EQ(opened->version(), version);
        EXPECT_EQ(opened->pixels(), picture.pixels());
    }
    // The file stays open: removed after the first look, the picture still reads whole.
    write_picture_file(path, uncompressed_bmp_bytes(picture, 8, true, 256));
    const std::shared_ptr<const Bitmap> removed = open_bmp(path);
    EXPECT_TRUE(row_is(*removed, picture, 0));
    std::filesystem::remove(path);
    EXPECT_EQ(removed->pixels(), picture.pixels());
    // Cut short after the first look: the rows read before stay, those no longer in the file are black.
    const std::string bytes = uncompressed_bmp_bytes(picture, 8, true, 256);
    write_picture_file(path, bytes);
    const std::shared_ptr<const Bitmap> cut = open_bmp(path);
    EXPECT_TRUE(row_is(*cut, picture, 0));
    const size_t stride = 8, pixel_offset = 54 + 4 * 256;
    std::filesystem::resize_file(path, pixel_offset + 16 * stride);
    for (int32_t y = 0; y < 16; ++y) EXPECT_TRUE(row_is(*cut, picture, y)) << "row " << y;
    for (int32_t y = 16; y < 21; ++y)
        EXPECT_TRUE(std::all_of(cut->row(y), cut->row(y) + 6, [](ColorRef c) { return c == black; })) << "row " << y;
    // A file that cannot be opened fails as its whole reading does.
    EXPECT_THROW(open_bmp(folder.native() / "missing.bmp"), std::runtime_error);
}

// A large picture read by rows, each pixel a sum of its place, that counts the rows it was asked for.
class CountedRows final : public PictureReader {
public:
    static ColorRef pixel(int32_t x, int32_t y)
    {
        return ColorRef(uint32_t(x) * 7919u + uint32_t(y) * 104729u) & color_bits;
    }
    bool read(const Rect& box, ColorRef* into, size_t stride) override
    {
        for (int32_t y = box.top; y < box.bottom; ++y, into += stride)
            for (int32_t x = box.left; x < box.right; ++x) into[x - box.left] = pixel(x, y);
        (box.width() == width ? rows_read : box_rows_read) += size_t(box.height());
        return true;
    }
    static constexpr int32_t width = 1000, height = 5000; // twenty megabytes at four bytes a pixel
    size_t rows_read = 0;                                 // whole
    size_t box_rows_read = 0;                             // of narrower boxes
};

// A large picture of counted rows, and its reader.
struct CountedPicture {
    std::unique_ptr<CountedRows> reader = std::make_unique<CountedRows>();
    const CountedRows& counted = *reader;
    const std::shared_ptr<Bitmap> picture =
        std::make_shared<Bitmap>(CountedRows::width, CountedRows::height, std::move(reader));
};

// The pages of `bytes` from `first` that the system holds in memory.
size_t resident_bytes(const void* first, size_t bytes)
{
    const auto page = size_t(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(first) & ~(page - 1);
    const size_t span = reinterpret_cast<uintptr_t>(first) + bytes - start;
    std::vector<unsigned char> in((span + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(start), span, in.data()) != 0) return SIZE_MAX;
    return size_t(std::count_if(in.begin(), in.end(), [](unsigned char c) { return c & 1; })) * page;
}

TEST(Pictures, ALargePictureKeepsTheRowsItReadLastAndReadsTheOthersAgain)
{
    const CountedPicture large;
    const CountedRows& counted = large.counted;
    const auto& picture = large.picture;
    constexpr int32_t w = CountedRows::width, h = CountedRows::height;
    const Bitmap& looked_at = *picture;
    const auto row_is_the_pictures = [&](int32_t y) {
        const ColorRef* row = looked_at.row(y);
        for (int32_t x = 0; x < w; ++x)
            if (row[x] != CountedRows::pixel(x, y)) return false;
        return true;
    };
    // Every row looked at, top to bottom, twice: each is the picture's, and the memory held stays a few
    // megabytes of the twenty, the rows read last.
    const uint64_t version = looked_at.version();
    for (int pass = 0; pass < 2; ++pass)
        for (int32_t y = 0; y < h; ++y) ASSERT_TRUE(row_is_the_pictures(y)) << "row " << y << ", pass " << pass;
    EXPECT_EQ(looked_at.version(), version);
    EXPECT_EQ(counted.rows_read, size_t(2 * h));
    const ColorRef* first = looked_at.row(h - 1) - size_t(h - 1) * size_t(w);
    const size_t held = resident_bytes(first, size_t(w) * size_t(h) * sizeof(ColorRef));
    EXPECT_GE(held, size_t(7) << 20);
    EXPECT_LE(held, size_t(9) << 20);
    // The last rows read are kept: looked at again, nothing is read.
    for (int32_t y = h - 100; y < h; ++y) ASSERT_TRUE(row_is_the_pictures(y));
    EXPECT_EQ(counted.rows_read, size_t(2 * h));
    // Rows walked from the first one's pixels are there at once, those given back read again.
    const ColorRef* walked = looked_at.rows(0, 64);
    EXPECT_EQ(counted.rows_read, size_t(2 * h + 64));
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < w; ++x) ASSERT_EQ(walked[y * w + x], CountedRows::pixel(x, y)) << x << ", " << y;
    // A write keeps every row from then on: the pixel written stays after the whole picture was read again.
    picture->row(5)[3] = rgb(1, 2, 3);
    EXPECT_NE(looked_at.version(), version);
    for (int32_t y = 8; y < h; ++y) ASSERT_TRUE(row_is_the_pictures(y)) << "row " << y;
    EXPECT_EQ(looked_at.pixel(3, 5), rgb(1, 2, 3));
    EXPECT_EQ(looked_at.pixel(4, 5), CountedRows::pixel(4, 5));
}

// Whether `box` of `read` holds the large picture's pixels there.
bool box_is_the_pictures(const PixelBox& read, const Rect& box)
{
    for (int32_t y = box.top; y < box.bottom; ++y)
        for (int32_t x = box.left; x < box.right; ++x)
            if (read.row(y - box.top)[x - box.left] != CountedRows::pixel(x, y)) return false;
    return true;
}

TEST(Pictures, ACellOfALargePictureIsReadAloneAndIsThePicturesWhereverItsRowsStand)
{
    const CountedPicture large;
    const CountedRows& counted = large.counted;
    const Bitmap& looked_at = *large.picture;
    std::vector<ColorRef> room;
    // Cells inside, at the right and bottom edges, one column wide, and one across bands of rows.
    const std::vector<Rect> cells = {
        {100, 64, 228, 128}, {872, 200, 1000, 264}, {999, 0, 1000, 5000}, {0, 4936, 250, 5000}, {500, 13, 577, 84}};
    // Before any row is read: each cell from the reader alone, its own rows only, and the picture keeps none.
    size_t box_rows = 0;
    for (const Rect& cell : cells) {
        ASSERT_TRUE(box_is_the_pictures(looked_at.box(cell, room), cell)) << cell.left << "," << cell.top;
        box_rows += size_t(cell.height());
    }
    EXPECT_EQ(counted.rows_read, 0u);
    EXPECT_EQ(counted.box_rows_read, box_rows);
    EXPECT_EQ(looked_at.version(), 0u);
    constexpr int32_t w = CountedRows::width, h = CountedRows::height;
    const ColorRef* first = looked_at.row(h - 1) - size_t(h - 1) * size_t(w);
    EXPECT_LE(resident_bytes(first, size_t(w) * size_t(h) * sizeof(ColorRef)), size_t(64) << 10);
    // Every row read top to bottom: the first rows are given back, the last kept. A cell of kept rows comes
    // from them, one of rows given back from the reader again, one across both from either.
    for (int32_t y = 0; y < h; ++y) looked_at.row(y);
    const size_t read_before = counted.box_rows_read;
    ASSERT_TRUE(box_is_the_pictures(looked_at.box({0, 4936, 250, 5000}, room), {0, 4936, 250, 5000}));
    EXPECT_EQ(counted.box_rows_read, read_before);
    ASSERT_TRUE(box_is_the_pictures(looked_at.box({100, 64, 228, 128}, room), {100, 64, 228, 128}));
    EXPECT_EQ(counted.box_rows_read, read_before + 64);
    ASSERT_TRUE(box_is_the_pictures(looked_at.box({999, 0, 1000, 5000}, room), {999, 0, 1000, 5000}));
    EXPECT_GT(counted.box_rows_read, read_before + 64 + 1000);
    EXPECT_LT(counted.box_rows_read, read_before + 64 + 4000);
    // A box wider than a quarter of the picture reads its rows into the picture, as a look at them does.
    const size_t rows_before = counted.rows_read;
    ASSERT_TRUE(box_is_the_pictures(looked_at.box({0, 80, 251, 96}, room), {0, 80, 251, 96}));
    EXPECT_EQ(counted.rows_read, rows_before + 16);
    // A write keeps its rows: a cell over them after, read or not before, takes the pixel written, and its
    // rows not read yet from the reader.
    ASSERT_TRUE(box_is_the_pictures(looked_at.box({0, 0, 16, 16}, room), {0, 0, 16, 16}));
    large.picture->row(5)[3] = rgb(1, 2, 3);
    for (const Rect& cell : {Rect{0, 0, 16, 16}, Rect{3, 5, 4, 6}, Rect{0, 2, 200, 40}}) {
        const PixelBox read = looked_at.box(cell, room);
        for (int32_t y = cell.top; y < cell.bottom; ++y)
            for (int32_t x = cell.left; x < cell.right; ++x)
                ASSERT_EQ(read.row(y - cell.top)[x - cell.left],
                          x == 3 && y == 5 ? rgb(1, 2, 3) : CountedRows::pixel(x, y))
                    << x << ", " << y;
    }
}

// A sheet as the game's: cells of a large picture read from its reader, keyed on one of its colours.
TEST(Surfaces, AKeyedCopyOfASheetsCellReadsTheCellAloneAndCutsItOnceSeenAgain)
{
    const CountedPicture large;
    const CountedRows& counted = large.counted;
    Surface sheet(large.picture, DDSCAPS_OFFSCREENPLAIN);
    const ColorRef sheet_key = CountedRows::pixel(1, 0);
    ASSERT_EQ(sheet.set_color_key(DDCKEY_SRCBLT, {sheet_key, sheet_key}), DD_OK);
    const std::vector<Rect> cells = {{0, 0, 128, 64}, {872, 4936, 1000, 5000}, {128, 1000, 256, 1064}};
    for (int pass = 0; pass < 3; ++pass)
        for (const Rect& cell : cells) {
            Surface into = field(140, 70);
            ASSERT_EQ(into.blt_fast(6, 3, sheet, cell, DDBLTFAST_SRCCOLORKEY), DD_OK);
            Surface expected = field(140, 70);
            for (int32_t y = cell.top; y < cell.bottom; ++y)
                for (int32_t x = cell.left; x < cell.right; ++x)
                    if (const ColorRef c = CountedRows::pixel(x, y); c != sheet_key)
                        expected.bitmap()->set_pixel(6 + x - cell.left, 3 + y - cell.top, c);
            EXPECT_EQ(into.bitmap()->pixels(), expected.bitmap()->pixels())
                << "pass " << pass << ", cell at " << cell.left << "," << cell.top;
        }
    // Seen once and cut when seen again: no row of the sheet read, each cell's rows read twice, and the first
    // cell's once more, by the sheet's first copy, which learns nothing of it.
    EXPECT_EQ(counted.rows_read, 0u);
    EXPECT_EQ(counted.box_rows_read, (2u * 3u + 1u) * 64u);
}

// The cells of a picture opened from its file are read from there, as the whole reading reads them, at every
// edge, for every kind of file; a file cut short leaves the cells past its end black.
TEST(Pictures, ACellOfAPictureOpenedIsReadFromItsFileAsTheWholeReadingDoes)
{
    testing::TemporaryFolder folder;
    constexpr int32_t w = 41, h = 21;
    Bitmap picture(w, h);
    // No pixel black, and few enough colours for a palette.
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            picture.set_pixel(x, y, rgb(uint8_t(40 * (x % 6) + 5), uint8_t(30 * (y % 7)), uint8_t(x % 5)));
    const auto path = folder.native() / "cells.bmp";
    const std::vector<Rect> cells = {{31, 0, 41, 21}, {0, 0, 10, 1}, {17, 9, 27, 20}, {40, 20, 41, 21}};
    std::vector<ColorRef> room;
    const auto cell_is_the_pictures = [&](const Bitmap& opened, const Rect& cell) {
        const PixelBox read = opened.box(cell, room);
        for (int32_t y = cell.top; y < cell.bottom; ++y)
            if (!std::equal(read.row(y - cell.top), read.row(y - cell.top) + cell.width(), picture.row(y) + cell.left))
                return false;
        return true;
    };
    for (const int bits : {8, 24, 32})
        for (const bool top_down : {false, true}) {
            SCOPED_TRACE(std::to_string(bits) + (top_down ? " bits, top-down" : " bits, bottom-up"));
            write_picture_file(path, uncompressed_bmp_bytes(picture, bits, top_down, bits == 8 ? 256 : 0));
            const std::shared_ptr<const Bitmap> opened = open_bmp(path);
            for (const Rect& cell : cells)
                EXPECT_TRUE(cell_is_the_pictures(*opened, cell)) << cell.left << "," << cell.top;
            EXPECT_EQ(opened->pixels(), picture.pixels());
            for (const Rect& cell : cells)
                EXPECT_TRUE(cell_is_the_pictures(*opened, cell)) << cell.left << "," << cell.top;
        }
    // Cut short to its first 16 rows (a top-down file): the cells there are the picture's, those below black.
    write_picture_file(path, uncompressed_bmp_bytes(picture, 8, true, 256));
    const std::shared_ptr<const Bitmap> cut = open_bmp(path);
    std::filesystem::resize_file(path, 54 + 4 * 256 + 16 * 44);
    EXPECT_TRUE(cell_is_the_pictures(*cut, {31, 6, 41, 16}));
    const PixelBox below = cut->box({31, 16, 41, 21}, room);
    for (int32_t j = 0; j < 5; ++j)
        EXPECT_TRUE(std::all_of(below.row(j), below.row(j) + 10, [](ColorRef c) { return c == black; }))
            << "row " << 16 + j;
}

TEST(Pictures, ASurfaceFromABmpReadsItsPixelsWhenFirstUsed)
{
    testing::TemporaryFolder folder;
    const Bitmap picture = keyed_corner_picture();
    write_picture_file(folder.native() / "sheet.bmp", uncompressed_bmp_bytes(picture, 8, false));
    write_picture_file(folder.native() / "gone.bmp", uncompressed_bmp_bytes(picture, 8, false));
    DirectDraw dd;
    SurfaceDescription description{DDSD_CAPS, 0, 0, DDSCAPS_OFFSCREENPLAIN};
    SurfacePtr sheet = dd.create_surface_from_file(folder.native() / "sheet.bmp", description);
    EXPECT_EQ(description.width, 5);
    EXPECT_EQ(description.height, 3);
    EXPECT_FALSE(sheet->pixels_read());
    EXPECT_EQ(sheet->width(), 5);
    EXPECT_EQ(sheet->top_left_pixel(), rgb(255, 0, 255));
    EXPECT_FALSE(sheet->pixels_read());
    // The first copy reads them; the copy is the picture.
    Surface target(5, 3);
    EXPECT_EQ(target.blt_fast(0, 0, *sheet, sheet->bounds(), DDBLTFAST_NOCOLORKEY), DD_OK);
    EXPECT_TRUE(sheet->pixels_read());
    EXPECT_EQ(target.bitmap()->pixels(), picture.pixels());
    EXPECT_EQ(sheet->bitmap()->pixels(), picture.pixels());
    // A file gone before its first use leaves a black surface of its size, not a fault.
    SurfacePtr gone = dd.create_surface_from_file(folder.native() / "gone.bmp", description);
    std::filesystem::remove(folder.native() / "gone.bmp");
    EXPECT_EQ(gone->bitmap()->pixels(), Pixels(15, black));
    EXPECT_EQ(gone->top_left_pixel(), black);
}

TEST(Present, CopiesThePixelsIntoTheWindow)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("present", 0, 0, 16, 8, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    Bitmap screen(16, 8);
    screen.fill(rgb(255, 0, 0));
    screen.set_pixel(3, 2, rgb(0, 0, 255));
    EXPECT_TRUE(present(screen, window));
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    ASSERT_NE(shown, nullptr);
    auto pixel = [&](int x, int y) {
        uint32_t value = 0;
        SDL_ConvertPixels(1, 1, shown->format->format,
                          static_cast<uint8_t*>(shown->pixels) + y * shown->pitch + x * shown->format->BytesPerPixel,
                          shown->pitch, SDL_PIXELFORMAT_XBGR8888, &value, 4);
        return value & color_bits;
    };
    EXPECT_EQ(pixel(0, 0), rgb(255, 0, 0));
    EXPECT_EQ(pixel(3, 2), rgb(0, 0, 255));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_FALSE(present(screen, nullptr));
}

} // namespace surface_test
} // namespace qvk
