// A bitmap: a block of pixels that device contexts and surfaces draw into.
//
// Colour bitmaps hold 32-bit pixels in the game's colour layout (0x00BBGGRR, see color.h). Monochrome
// bitmaps, used as masks, hold one bit per pixel, kept here as a pixel that is either black (0) or white
// (0x00FFFFFF), so the raster operations treat both kinds alike. A new bitmap is black.
#pragma once

#include "platform/color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qvk {

class Bitmap {
public:
    enum class Format { color, monochrome };

    Bitmap(int32_t width, int32_t height, Format format = Format::color);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    bool monochrome() const { return format_ == Format::monochrome; }
    Format format() const { return format_; }
    bool contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Rows are contiguous, top row first, `width()` pixels each. Every access that may write counts as a
    // change (`version`), so what is learnt from the pixels (a surface's opaque runs) is known to be stale;
    // a writer asks for its rows when it writes, never keeps them across other drawing.
    ColorRef* row(int32_t y)
    {
        ++version_;
        return pixels_.data() + size_t(y) * size_t(width_);
    }
    const ColorRef* row(int32_t y) const { return pixels_.data() + size_t(y) * size_t(width_); }
    ColorRef* data()
    {
        ++version_;
        return pixels_.data();
    }
    const ColorRef* data() const { return pixels_.data(); }
    uint64_t version() const { return version_; }
    const std::vector<ColorRef>& pixels() const { return pixels_; }

    // Unchecked pixel access; callers test `contains` first.
    ColorRef pixel(int32_t x, int32_t y) const { return row(y)[x]; }
    void set_pixel(int32_t x, int32_t y, ColorRef c) { row(y)[x] = store_value(c); }

    // What the bitmap stores for a colour: the colour bits, and for a mask white for white, else black.
    ColorRef store_value(ColorRef c) const
    {
        c &= color_bits;
        return monochrome() ? (c == white ? white : black) : c;
    }

    void fill(ColorRef c);

private:
    uint64_t version_ = 0;
    int32_t width_;
    int32_t height_;
    Format format_;
    std::vector<ColorRef> pixels_;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

// Copies `count` pixels between rows that do not overlap. Whole rows of a frame go through here rather than
// memcpy: the library's string copy of a few kilobytes runs ten times slower than a frame's memcpy when the
// two rows lie a few bytes apart modulo a page, as the game's map surfaces can.
void copy_pixel_row(const ColorRef* from, ColorRef* to, int32_t count);

// Sets `count` pixels of a row to `value`, four at a time where the processor has vector registers: the
// black boxes the map's ground is painted into again.
void fill_pixel_row(ColorRef* to, int32_t count, ColorRef value);

// Copies the pixels of a row that differ from `key` (compared on every bit): the sprite copy of every map
// layer, so four pixels at a time where the processor has vector registers.
void keyed_copy_row(const ColorRef* from, ColorRef* to, int32_t count, ColorRef key);

inline BitmapPtr make_bitmap(int32_t width, int32_t height, Bitmap::Format format = Bitmap::Format::color)
{
    return std::make_shared<Bitmap>(width, height, format);
}

} // namespace qvk
