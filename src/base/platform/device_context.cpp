/*
 * Turns drawing calls into direct reads and writes of the selected bitmap's pixels. A blit is
 * clipped first; then each source pixel is converted between colour and mask, combined with the
 * destination by the raster operation, and stored. Plain copies between equal formats go row by
 * row without those steps. The helpers take generic lambdas, so the conversion and the operation
 * are chosen once per call and not once per pixel. Pens draw through one routine that clips point
 * by point, and the pie borrows the current position to draw its radii as lines, then puts it
 * back.
 */
#include "platform/device_context.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

namespace qvk {

namespace {

// The part of a width x height copy from (sx, sy) to (x, y) that lies inside both bitmaps, as offsets
// into the copy: columns [i0, i1), rows [j0, j1).
struct CopySpan {
    int32_t i0, i1, j0, j1;
    bool empty() const { return i0 >= i1 || j0 >= j1; }
};

// The start is pushed in by whatever hangs over the left or top edge of either bitmap, and the end
// is pulled back by whatever passes the right or bottom. A copy 10 wide to x = -3 of an 8 wide
// destination, from sx = 0 of a 20 wide source, gives i0 = 3 and i1 = min(10, 11, 20) = 10, so
// source columns 3 to 9 land on destination columns 0 to 6. A zero or negative width leaves i1 <=
// i0, an empty span.
CopySpan clip_copy(int32_t x, int32_t y, int32_t width, int32_t height, const Bitmap& destination, int32_t sx,
                   int32_t sy, const Bitmap& source)
{
    return {std::max({0, -x, -sx}), std::min({width, destination.width() - x, source.width() - sx}),
            std::max({0, -y, -sy}), std::min({height, destination.height() - y, source.height() - sy})};
}

// Calls `f` with the pixel function of the raster operation: (source, destination) -> result.
template <class F>
void with_raster_op(RasterOp rop, ColorRef pattern, F&& f)
{
    // Each operation named here passes a lambda of its own type, so the caller's pixel loop is
    // instantiated for it with no switch inside; the others go through apply_raster_op for each
    // pixel.
    switch (rop) {
    case SRCCOPY: f([](ColorRef s, ColorRef) { return s; }); break;
    case SRCPAINT: f([](ColorRef s, ColorRef d) { return s | d; }); break;
    case SRCAND: f([](ColorRef s, ColorRef d) { return s & d; }); break;
    case SRCINVERT: f([](ColorRef s, ColorRef d) { return s ^ d; }); break;
    // Inverting also sets the top byte, which must stay 0 in a bitmap, so it is masked off.
    case NOTSRCCOPY: f([](ColorRef s, ColorRef) { return ~s & color_bits; }); break;
    default: f([rop, pattern](ColorRef s, ColorRef d) { return apply_raster_op(rop, s, d, pattern); }); break;
    }
}

// Calls `f` with the conversion of a source pixel into the destination's format (see the header).
template <class F>
void with_conversion(const DeviceContext& source, const DeviceContext& destination, F&& f)
{
    // Both contexts must have a bitmap by now; the blits check that before they call this.
    const bool from_mask = source.bitmap()->monochrome();
    const bool to_mask = destination.bitmap()->monochrome();
    if (from_mask && !to_mask) {
        const ColorRef one = destination.bk_color() & color_bits;
        const ColorRef zero = destination.text_color() & color_bits;
        f([one, zero](ColorRef s) { return s == white ? one : zero; });
    } else if (!from_mask && to_mask) {
        // The match is exact: with a background of rgb(255, 0, 0), a pixel of rgb(254, 0, 0)
        // becomes black in the mask.
        const ColorRef background = source.bk_color() & color_bits;
        f([background](ColorRef s) { return s == background ? white : black; });
    } else {
        f([](ColorRef s) { return s; });
    }
}

// Calls `row(source pixels, destination pixels, count)` for each row of a width x height copy from
// (sx, sy) to (x, y), as far as it lies inside both bitmaps. When source and destination share a bitmap
// the rows are read from a private copy of the block, so overlapping copies read the original pixels.
template <class Row>
void copy_rows(Bitmap& destination, int32_t x, int32_t y, int32_t width, int32_t height, const Bitmap& source,
               int32_t sx, int32_t sy, Row&& row)
{
    const CopySpan span = clip_copy(x, y, width, height, destination, sx, sy, source);
    if (span.empty()) return;
    const int32_t n = span.i1 - span.i0;
    // Only the visible rows are asked for, and the pointer starts at the first visible column. The
    // next row lies a full source width further on, unless the packed block below replaces both
    // pointer and stride.
    const ColorRef* first = source.rows(sy + span.j0, sy + span.j1) + sx + span.i0;
    ptrdiff_t stride = source.width();
    std::vector<ColorRef> block;
    // The bitmap object is compared, not the device context, so two contexts over one bitmap are
    // caught too. The block is saved whole before any row is written: moving rows 0 to 2 down by
    // one in place would overwrite row 1 before it was read.
    if (&source == &destination) {
        block.resize(size_t(n) * size_t(span.j1 - span.j0));
        for (int32_t j = span.j0; j < span.j1; ++j)
            copy_pixel_row(source.row(sy + j) + sx + span.i0, block.data() + size_t(j - span.j0) * n, n);
        first = block.data();
        stride = n;
    }
    // The source pointer already stands at row j0, so its offset counts from there, while the
    // destination row is still counted from y.
    for (int32_t j = span.j0; j < span.j1; ++j)
        row(first + (j - span.j0) * stride, destination.row(y + j) + x + span.i0, n);
}

// Figures take their bounding box's corners in either order.
void order_corners(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom)
{
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
}

ColorRef pattern_for(const DeviceContext& dc)
{
    // A null brush has no colour to offer, so operations with a pattern see white. The value is
    // brought into the bitmap's own format, so a bitmap must be selected.
    if (dc.brush().style == Brush::Style::null) return dc.bitmap()->store_value(white);
    return dc.bitmap()->store_value(dc.brush().color);
}

} // namespace

BitmapPtr DeviceContext::select_bitmap(BitmapPtr bitmap) { return std::exchange(bitmap_, std::move(bitmap)); }

Pen DeviceContext::select_pen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush DeviceContext::select_brush(const Brush& brush) { return std::exchange(brush_, brush); }
FontPtr DeviceContext::select_font(FontPtr font) { return std::exchange(font_, std::move(font)); }
ColorRef DeviceContext::set_text_color(ColorRef color) { return std::exchange(text_color_, color & color_bits); }
ColorRef DeviceContext::set_bk_color(ColorRef color) { return std::exchange(bk_color_, color & color_bits); }
BackgroundMode DeviceContext::set_bk_mode(BackgroundMode mode) { return std::exchange(bk_mode_, mode); }

bool DeviceContext::bit_blt(int32_t x, int32_t y, int32_t width, int32_t height, const DeviceContext& source,
                            int32_t source_x, int32_t source_y, RasterOp rop)
{
    // This comes before the bitmap checks, so an operation without a source works even when the
    // source context has no bitmap.
    if (!raster_op_uses_source(rop)) return bit_blt(x, y, width, height, rop);
    if (!bitmap_ || !source.bitmap_) return false;
    Bitmap& destination = *bitmap_;
    // Equal formats need no conversion and SRCCOPY ignores the destination, so whole rows can be
    // copied.
    if (rop == SRCCOPY && source.bitmap_->format() == destination.format()) {
        copy_rows(destination, x, y, width, height, *source.bitmap_, source_x, source_y,
                  [](const ColorRef* s, ColorRef* d, int32_t n) { copy_pixel_row(s, d, n); });
        return true;
    }
    const bool to_mask = destination.monochrome();
    with_conversion(source, *this, [&](auto convert) {
        with_raster_op(rop, pattern_for(*this), [&](auto combine) {
            copy_rows(destination, x, y, width, height, *source.bitmap_, source_x, source_y,
                      [&](const ColorRef* s, ColorRef* d, int32_t n) {
                          for (int32_t i = 0; i < n; ++i) {
                              const ColorRef result = combine(convert(s[i]), d[i]);
                              // A mask holds only black and white, so any result other than 0 is
                              // stored as white. With SRCINVERT, white on white gives 0 and is
                              // stored as black.
                              d[i] = to_mask ? (result ? white : black) : result;
                          }
                      });
        });
    });
    return true;
}

bool DeviceContext::bit_blt(int32_t x, int32_t y, int32_t width, int32_t height, RasterOp rop)
{
    // An operation that needs a source has none to read here, so it is refused.
    if (!bitmap_ || raster_op_uses_source(rop)) return false;
    Bitmap& destination = *bitmap_;
    const Rect area = Rect::from_size(x, y, width, height).intersect({0, 0, destination.width(), destination.height()});
    const ColorRef pattern = pattern_for(*this);
    for (int32_t py = area.top; py < area.bottom; ++py) {
        ColorRef* d = destination.row(py);
        for (int32_t px = area.left; px < area.right; ++px)
            d[px] = destination.store_value(apply_raster_op(rop, 0, d[px], pattern));
    }
    return true;
}

bool DeviceContext::stretch_blt(int32_t x, int32_t y, int32_t width, int32_t height, const DeviceContext& source,
                                int32_t source_x, int32_t source_y, int32_t source_width, int32_t source_height,
                                RasterOp rop)
{
    // Without scaling the plain blit does the work, but the edges differ: it leaves the
    // destination alone where the source has no pixels, while the scaled copy below treats those
    // pixels as black.
    if (width == source_width && height == source_height)
        return bit_blt(x, y, width, height, source, source_x, source_y, rop);
    if (!bitmap_ || !source.bitmap_ || width < 0 || height < 0 || source_width <= 0 || source_height <= 0) return false;
    if (!raster_op_uses_source(rop)) return bit_blt(x, y, width, height, rop);
    Bitmap& destination = *bitmap_;
    const Rect area = Rect::from_size(x, y, width, height).intersect({0, 0, destination.width(), destination.height()});
    // Leaving here also keeps a width or height of 0 away from the divisions below.
    if (area.empty()) return true;
    // Only the source pixels the area shows are read, all of them before any is written, so that a source
    // sharing the destination's bitmap is read as it was; a pixel beyond the source reads black.
    const Bitmap& from = *source.bitmap_;
    std::vector<int32_t> columns(size_t(area.width()));
    // Offsets count from x and not from the clipped edge, so clipping does not shift the picture.
    // Scaling 2 columns to 4 reads source offsets 0, 0, 1, 1; scaling 8 to 4 at x = -1 starts at
    // px = 0 with offset 1 * 8 / 4 = 2. The product is taken in 64 bits so that large sizes do not
    // overflow.
    for (int32_t px = area.left; px < area.right; ++px)
        columns[size_t(px - area.left)] = source_x + int32_t(int64_t(px - x) * source_width / width);
    std::vector<ColorRef> sampled(size_t(area.width()) * size_t(area.height()), black);
    ColorRef* into = sampled.data();
    for (int32_t py = area.top; py < area.bottom; ++py, into += area.width()) {
        const int32_t sy = source_y + int32_t(int64_t(py - y) * source_height / height);
        // Skipping a row leaves it black, and the loop header still moves the output on by one
        // row.
        if (sy < 0 || sy >= from.height()) continue;
        const ColorRef* row = from.row(sy);
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i] >= 0 && columns[i] < from.width()) into[i] = row[columns[i]];
    }
    const bool to_mask = destination.monochrome();
    with_conversion(source, *this, [&](auto convert) {
        with_raster_op(rop, pattern_for(*this), [&](auto combine) {
            const ColorRef* s = sampled.data();
            for (int32_t py = area.top; py < area.bottom; ++py, s += area.width()) {
                ColorRef* d = destination.row(py) + area.left;
                for (int32_t i = 0; i < area.width(); ++i) {
                    const ColorRef result = combine(convert(s[i]), d[i]);
                    d[i] = to_mask ? (result ? white : black) : result;
                }
            }
        });
    });
    return true;
}

bool DeviceContext::transparent_blt(int32_t x, int32_t y, int32_t width, int32_t height, const DeviceContext& source,
                                    int32_t source_x, int32_t source_y, ColorRef key)
{
    if (!bitmap_ || !source.bitmap_) return false;
    // Pixels carry 0 in the top byte, so a key with bits set there would never match.
    key &= color_bits;
    if (source.bitmap_->format() == bitmap_->format()) {
        copy_rows(*bitmap_, x, y, width, height, *source.bitmap_, source_x, source_y,
                  [key](const ColorRef* s, ColorRef* d, int32_t n) { keyed_copy_row(s, d, n, key); });
        return true;
    }
    // The key is compared with the source pixel before conversion, so for a mask source it must be
    // black or white. Converted values already suit the destination and are stored as they are.
    with_conversion(source, *this, [&](auto convert) {
        copy_rows(*bitmap_, x, y, width, height, *source.bitmap_, source_x, source_y,
                  [&](const ColorRef* s, ColorRef* d, int32_t n) {
                      for (int32_t i = 0; i < n; ++i)
                          if (s[i] != key) d[i] = convert(s[i]);
                  });
    });
    return true;
}

ColorRef DeviceContext::get_pixel(int32_t x, int32_t y) const
{
    if (!bitmap_ || !bitmap_->contains(x, y)) return invalid_color;
    return bitmap_->pixel(x, y);
}

ColorRef DeviceContext::set_pixel(int32_t x, int32_t y, ColorRef color)
{
    if (!bitmap_ || !bitmap_->contains(x, y)) return invalid_color;
    bitmap_->set_pixel(x, y, color);
    // The pixel is read back, so the answer is what the bitmap holds and not simply the colour
    // passed in.
    return bitmap_->pixel(x, y);
}

bool DeviceContext::fill_rect(const Rect& rect, ColorRef color) { return fill_rect(rect, Brush::solid(color)); }

bool DeviceContext::fill_rect(const Rect& rect, const Brush& brush)
{
    if (!bitmap_) return false;
    // The null brush counts as success with nothing drawn, unlike a missing bitmap.
    if (brush.style == Brush::Style::null) return true;
    const Rect area = rect.intersect({0, 0, bitmap_->width(), bitmap_->height()});
    const ColorRef value = bitmap_->store_value(brush.color);
    for (int32_t y = area.top; y < area.bottom; ++y) fill_pixel_row(bitmap_->row(y) + area.left, area.width(), value);
    return true;
}

Point DeviceContext::move_to(int32_t x, int32_t y) { return std::exchange(position_, Point{x, y}); }

// Stamps a square of the pen's width around the point: width 3 covers x - 1 to x + 1, width 2
// covers x - 1 and x, and a width below 1 counts as 1. Callers must have checked that a bitmap is
// selected and that the pen is not null.
void DeviceContext::plot_pen(int32_t x, int32_t y)
{
    const int32_t w = std::max(pen_.width, 1);
    const int32_t x0 = x - w / 2;
    const int32_t y0 = y - w / 2;
    for (int32_t py = y0; py < y0 + w; ++py)
        for (int32_t px = x0; px < x0 + w; ++px)
            if (bitmap_->contains(px, py)) bitmap_->set_pixel(px, py, pen_.color);
}

bool DeviceContext::line_to(int32_t x, int32_t y)
{
    if (!bitmap_) return false;
    // The position moves on even with the null pen, so a chain of lines keeps its place; without a
    // bitmap it stays where it was.
    const Point from = std::exchange(position_, Point{x, y});
    if (pen_.style == Pen::Style::null) return true;
    // Bresenham's walk from the start point, stopping before the end point.
    const int32_t dx = std::abs(x - from.x), sx = from.x < x ? 1 : -1;
    const int32_t dy = -std::abs(y - from.y), sy = from.y < y ? 1 : -1;
    // The error weighs both axes, with dy kept negative. From (0, 0) to (4, 2) it starts at 4 - 2
    // = 2, and the walk plots (0, 0), (1, 1), (2, 1) and (3, 2). A line to its own start plots
    // nothing.
    int32_t error = dx + dy;
    int32_t px = from.x, py = from.y;
    while (px != x || py != y) {
        plot_pen(px, py);
        // Both tests use the value from before either step, which is what allows a diagonal move
        // in one round.
        const int32_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            px += sx;
        }
        if (twice <= dx) {
            error += dx;
            py += sy;
        }
    }
    return true;
}

bool DeviceContext::rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (!bitmap_) return false;
    order_corners(left, top, right, bottom);
    if (pen_.style == Pen::Style::null) {
        // The right and bottom given to fill_rect are exclusive, so a box from 0 to 10 fills
        // columns 0 to 8; with a pen, the outline would take columns 0 and 9.
        fill_rect({left, top, right - 1, bottom - 1}, brush_);
        return true;
    }
    // The inside is filled before the outline, so a wide pen lies over the fill.
    fill_rect({left + 1, top + 1, right - 1, bottom - 1}, brush_);
    if (right - left < 1 || bottom - top < 1) return true;
    for (int32_t x = left; x < right; ++x) {
        plot_pen(x, top);
        plot_pen(x, bottom - 1);
    }
    for (int32_t y = top; y < bottom; ++y) {
        plot_pen(left, y);
        plot_pen(right - 1, y);
    }
    return true;
}

bool DeviceContext::pie(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t start_x, int32_t start_y,
                        int32_t end_x, int32_t end_y)
{
    if (!bitmap_) return false;
    order_corners(left, top, right, bottom);
    // Centre and radii are measured between pixel centres, the last column being right - 1: a box
    // from 0 to 11 has its centre at 5 and a radius of 5.
    const double cx = (left + right - 1) / 2.0, cy = (top + bottom - 1) / 2.0;
    const double rx = (right - left - 1) / 2.0, ry = (bottom - top - 1) / 2.0;
    // A box one pixel wide or high has a radius of 0, which inside() would divide by; nothing is
    // drawn.
    if (rx <= 0 || ry <= 0) return true;

    constexpr double full_turn = 2 * std::numbers::pi;
    // Angles count counter-clockwise on the screen, so y grows upward here.
    auto angle_of = [&](double x, double y) {
        const double a = std::atan2(cy - y, x - cx);
        return a < 0 ? a + full_turn : a;
    };
    const double start = angle_of(start_x, start_y);
    // Angles lie between 0 and a full turn, so an end that comes before the start gives a negative
    // difference and wraps. From the top (a quarter turn) to the right (0) the sweep is -1/4 + 1 =
    // 3/4 of a turn.
    double sweep = angle_of(end_x, end_y) - start;
    if (sweep < 0) sweep += full_turn;
    if (sweep == 0) sweep = full_turn;
    auto inside = [&](int32_t x, int32_t y) {
        const double u = (x - cx) / rx, v = (y - cy) / ry;
        // The small allowance keeps rim pixels that rounding puts just beyond 1.
        return u * u + v * v <= 1.0 + 1e-9;
    };
    auto in_wedge = [&](int32_t x, int32_t y) {
        // The centre has no direction of its own, so it belongs to every wedge.
        if (x == std::lround(cx) && y == std::lround(cy)) return true;
        double a = angle_of(x, y) - start;
        if (a < 0) a += full_turn;
        return a <= sweep + 1e-9;
    };

    const bool outline = pen_.style != Pen::Style::null;
    const bool filled = brush_.style != Brush::Style::null;
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x) {
            if (!inside(x, y) || !in_wedge(x, y)) continue;
            // Only the ellipse decides what is edge, not the wedge, so this finds the arc; the two
            // straight sides are drawn afterwards. With the null pen, edge pixels are filled like
            // the inside.
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            if (outline && edge)
                plot_pen(x, y);
            else if (filled && bitmap_->contains(x, y))
                bitmap_->set_pixel(x, y, brush_.color);
        }
    if (outline) {
        // The radii are drawn with move_to and line_to, which change the current position, so it
        // is saved here and restored after the loop.
        const Point saved = position_;
        const Point centre{int32_t(std::lround(cx)), int32_t(std::lround(cy))};
        for (double a : {start, start + sweep}) {
            // The sine is subtracted because rows grow downward while the angles count upward.
            const Point rim{int32_t(std::lround(cx + rx * std::cos(a))), int32_t(std::lround(cy - ry * std::sin(a)))};
            move_to(centre.x, centre.y);
            line_to(rim.x, rim.y);
            // line_to leaves out its end point, so the rim pixel is set separately.
            plot_pen(rim.x, rim.y);
        }
        position_ = saved;
    }
    return true;
}

} // namespace qvk
