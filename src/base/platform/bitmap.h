// A bitmap: a block of pixels that device contexts and surfaces draw into.
//
// Colour bitmaps hold 32-bit pixels in the game's colour layout (0x00BBGGRR, see color.h). Monochrome
// bitmaps, used as masks, hold one bit per pixel, kept here as a pixel that is either black (0) or white
// (0x00FFFFFF), so the raster operations treat both kinds alike. A new bitmap is black.
//
// A bitmap may also stand for a picture whose rows are read from where it lies (its file) as they are first
// looked at, a band of rows at a time: a sprite sheet of which a game shows a few rows holds only those.
// Reading rows is no change of the pixels (it keeps the `version`): they were the picture's all along. A large
// picture keeps only the bands it read last, a few megabytes, and reads the others again when they are looked
// at again. A write (any access that may write) keeps every band. A sheet's cell, a box a few times narrower
// than its sheet, is read on its own (`box`) where its rows are not read yet, and none of its rows is kept: a
// cell new to the game costs its own pixels, not its rows', and its surface keeps it cut once seen again.
#pragma once

#include "platform/color.h"
#include "platform/rect.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace qvk {

// Storage whose pages come from the system zeroed and are not touched when the storage is made: a large
// bitmap is black without a write, and its pages never written or read take no memory. Elements made
// without a value are left as the fresh storage holds them (zero), so a vector of it is sized once, when made.
void* zeroed_pages(size_t bytes);
void release_zeroed_pages(void* storage, size_t bytes);

template <class T>
struct ZeroedPages {
    using value_type = T;
    ZeroedPages() = default;
    template <class U>
    ZeroedPages(const ZeroedPages<U>&)
    {}
    T* allocate(size_t n) { return static_cast<T*>(zeroed_pages(n * sizeof(T))); }
    void deallocate(T* p, size_t n) { release_zeroed_pages(p, n * sizeof(T)); }
    template <class U>
    void construct(U*)
    {}
    template <class U, class... A>
    void construct(U* p, A&&... a)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    friend bool operator==(const ZeroedPages&, const ZeroedPages&) { return true; }
};

using Pixels = std::vector<ColorRef, ZeroedPages<ColorRef>>;

// A bitmap's pixels as they stand, rows one after the other: read, compared, or copied into `Pixels`.
// Valid until the bitmap is drawn on or moves its pixels.
class PixelView {
public:
    using value_type = ColorRef;
    using iterator = const ColorRef*;
    using const_iterator = const ColorRef*;

    PixelView(const ColorRef* data, size_t size) : data_(data), size_(size) {}
    PixelView(const Pixels& pixels) : data_(pixels.data()), size_(pixels.size()) {}

    const ColorRef* data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const ColorRef* begin() const { return data_; }
    const ColorRef* end() const { return data_ + size_; }
    ColorRef operator[](size_t i) const { return data_[i]; }
    ColorRef front() const { return data_[0]; }
    ColorRef back() const { return data_[size_ - 1]; }
    operator Pixels() const { return Pixels(begin(), end()); }

    friend bool operator==(const PixelView& a, const PixelView& b)
    {
        return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    const ColorRef* data_;
    size_t size_;
};

// Gives the pixels of a picture, as a bitmap first looks at them.
class PictureReader {
public:
    virtual ~PictureReader() = default;
    // Writes the pixels of `box` (inside the picture), a row of it every `stride` pixels from `into`; false
    // when they cannot be read (then it has written nothing).
    virtual bool read(const Rect& box, ColorRef* into, size_t stride) = 0;
};

// Pixels of a box of a bitmap: its rows from `first` on, `stride` pixels apart.
struct PixelBox {
    const ColorRef* first;
    ptrdiff_t stride;
    const ColorRef* row(int32_t j) const { return first + j * stride; }
};

class Bitmap {
public:
    enum class Format { color, monochrome };

    Bitmap(int32_t width, int32_t height, Format format = Format::color);
    // A colour picture whose pixels `reader` gives when they are first looked at; those it cannot read stay black.
    Bitmap(int32_t width, int32_t height, std::unique_ptr<PictureReader> reader);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;
    ~Bitmap();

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
        if (reader_) write_rows(y, y + 1);
        ++version_;
        return first_pixel() + size_t(y) * size_t(width_);
    }
    const ColorRef* row(int32_t y) const
    {
        if (reader_ && !band_read_[size_t(y) >> band_shift]) read_rows(y, y + 1);
        return first_pixel() + size_t(y) * size_t(width_);
    }
    // Rows `top` to `bottom - 1`, for a reader that walks them from the first one's pixels. Rows looked at
    // before may be read again (a large picture read by rows): their pixels no longer lie where they did.
    const ColorRef* rows(int32_t top, int32_t bottom) const
    {
        if (reader_) read_rows(top, bottom);
        return first_pixel() + size_t(top) * size_t(width_);
    }
    ColorRef* data()
    {
        if (reader_) write_rows(0, height_);
        ++version_;
        return first_pixel();
    }
    const ColorRef* data() const { return rows(0, height_); }
    // The pixels of `box` (inside the bitmap), valid as long as those of `rows` and `room`: the bitmap's own
    // rows, or, for a box a few times narrower than a picture whose rows in it are not all read yet (a sheet's
    // cell seen for the first time), the box alone, read into `room` and kept nowhere else.
    PixelBox box(const Rect& box, std::vector<ColorRef>& room) const;
    uint64_t version() const { return version_; }
    PixelView pixels() const { return {data(), size_t(width_) * size_t(height_)}; }

    // Makes room around the pixels, a bitmap's worth on either side (taking memory only where `slide` comes
    // to use it), so that `slide` moves them by moving where the first row starts. For a bitmap that
    // scrolls whole by small steps: the map surface. A copy of the bitmap has no room.
    void make_room_to_slide();
    bool has_room_to_slide() const { return pixels_.size() > size_t(width_) * size_t(height_); }
    // Every pixel moved by (dx, dy), as if the rows were one line of pixels moved by `dy * width + dx`: a
    // pixel lands where `shift_pixels` would put it, but the pixels no pixel of the bitmap moves onto (the
    // columns and rows the move opens) hold anything, pixels of other rows or older ones, and are the
    // caller's to paint. With room, nearly free: the pixels are copied only when the room on one side is
    // used up, back to the middle. Counts as a change of the bitmap. Answers where the pixels lay before the
    // move (the first one), which a slide with room leaves there until the next write, or null without room.
    const ColorRef* slide(int32_t dx, int32_t dy);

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
    // Rows are read from a reader in aligned bands of this many.
    static constexpr int band_shift = 3;
    // A box this many times narrower than the picture is read on its own.
    static constexpr int32_t narrow_box = 4;
    void read_rows(int32_t top, int32_t bottom) const;
    // Calls `stretch(band, end)` for each stretch of bands, of those from `first` to `last - 1`, all read
    // or all unread as `read` asks.
    template <class Stretch>
    void for_each_stretch(size_t first, size_t last, bool read, Stretch&& stretch) const;
    // Reads the rows for a write: from now on every band read is kept.
    void write_rows(int32_t top, int32_t bottom);
    // Gives the oldest band read back to the system, to be read again when looked at.
    void give_back_oldest_band() const;
    // The pixels are the bitmap's own: nothing is left to read.
    void forget_reader();
    size_t bands_read() const { return band_read_.size() - bands_unread_; }
    ColorRef* first_pixel() const { return pixels_.data() + origin_; }

    uint64_t version_ = 0;
    int32_t width_;
    int32_t height_;
    Format format_;
    // Written by a const look at rows not read yet, too. With room to slide, the rows lie from `origin_` on.
    mutable Pixels pixels_;
    size_t origin_ = 0;
    // While rows are still to be read: where from, and which bands are read.
    mutable std::unique_ptr<PictureReader> reader_;
    mutable std::vector<uint8_t> band_read_;
    mutable size_t bands_unread_ = 0;
    // How many bands read are kept at most and, while that is fewer than all, the bands read: a ring, the
    // oldest at `oldest_band_`.
    size_t most_bands_kept_ = SIZE_MAX;
    mutable std::vector<uint32_t> bands_by_age_;
    mutable size_t oldest_band_ = 0;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

// Copies `count` pixels between rows that do not overlap. Whole rows of a frame go through here rather than
// memcpy: the library's string copy of a few kilobytes runs ten times slower than a frame's memcpy when the
// two rows lie a few bytes apart modulo a page, as the game's map surfaces can.
void copy_pixel_row(const ColorRef* from, ColorRef* to, int32_t count);

// Copies `count` pixels between rows that do not overlap, writing past the cache where the processor can:
// a frame kept aside for a later repaint, which would otherwise push out of the cache what this one reads
// next. `finish_streamed_rows` after the last row, before the pixels are read.
void stream_pixel_row(const ColorRef* from, ColorRef* to, int32_t count);
void finish_streamed_rows();
// The rows of `box` of `from` so copied to `at` of `to`, the part that lies inside both bitmaps, the last row
// finished.
void stream_pixel_box(const Bitmap& from, const Rect& box, Bitmap& to, Point at);

// Sets `count` pixels of a row to `value`, four at a time where the processor has vector registers: the
// black boxes the map's ground is painted into again.
void fill_pixel_row(ColorRef* to, int32_t count, ColorRef value);

// Copies the pixels of a row that differ from `key` (compared on every bit): the sprite copy of every map
// layer, so four pixels at a time where the processor has vector registers.
void keyed_copy_row(const ColorRef* from, ColorRef* to, int32_t count, ColorRef key);

// Writes, pixel by pixel, `over`'s where it differs from `key`, else `under`'s: what a copy of `under`
// and a keyed copy of `over` after it leave, in one pass over the row.
void keyed_copy_row_over(const ColorRef* over, const ColorRef* under, ColorRef* to, int32_t count, ColorRef key);

// A piece of a row of a picture cut into pieces, its pixels side by side with the other pieces' (a sprite's
// opaque runs): where it lies from the picture's top left corner, and whether it holds pixels of the key too.
struct PixelPiece {
    int32_t y, x, count;
    uint32_t at; // its first pixel among the pieces' pixels
    bool mixed;
};

// Copies each piece of [first, last) from `pixels` onto the picture whose top left corner is at `origin`, in
// rows `stride` pixels apart: a plain piece whole, a mixed one but for its pixels of `key`. A sprite of the map
// is a hundred pieces or so: they go in one loop, without a call for each.
void copy_pixel_pieces(const PixelPiece* first, const PixelPiece* last, const ColorRef* pixels, ColorRef* origin,
                       ptrdiff_t stride, ColorRef key);

inline BitmapPtr make_bitmap(int32_t width, int32_t height, Bitmap::Format format = Bitmap::Format::color)
{
    return std::make_shared<Bitmap>(width, height, format);
}

} // namespace qvk
