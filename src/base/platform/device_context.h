// Device contexts: the drawing state over a bitmap, and the drawing calls of the game.
//
// A device context draws into the bitmap selected into it; with none selected every call draws nothing.
// It keeps the drawing state of the calls: text and background colour, background mode, pen, brush, font
// and the current position of lines. Several device contexts may share one bitmap (a surface lends its
// bitmap to the device context it hands out; the window's screen bitmap is drawn by the window's DC).
//
// Copies between a colour and a monochrome bitmap convert as the game's mask method expects: a colour
// pixel equal to the SOURCE's background colour becomes white (1) in a mask, every other pixel black (0);
// a mask pixel copied into colour becomes the DESTINATION's background colour when white and its text
// colour when black.
//
// Every call clips to the selected bitmap. Blits answer true when they drew (or had nothing to draw inside
// the bitmap) and false when there is no bitmap or the raster operation cannot be done.
#pragma once

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/raster_ops.h"
#include "platform/rect.h"

#include <cstdint>
#include <memory>

namespace qvk {

class DrawingFont;
using FontPtr = std::shared_ptr<const DrawingFont>;

enum class BackgroundMode { transparent = 1, opaque = 2 };

// A pen draws lines and the outlines of rectangles and pies. Widths above 1 are centred on the line.
struct Pen {
    enum class Style { solid, null };
    Style style = Style::solid;
    int32_t width = 1;
    ColorRef color = black;

    static Pen solid(ColorRef color, int32_t width = 1) { return {Style::solid, width, color}; }
    static Pen none() { return {Style::null, 1, black}; }
    friend bool operator==(const Pen&, const Pen&) = default;
};

// A brush fills rectangles and pies; the null brush leaves the inside alone.
struct Brush {
    enum class Style { solid, null };
    Style style = Style::solid;
    ColorRef color = white;

    static Brush solid(ColorRef color) { return {Style::solid, color}; }
    static Brush none() { return {Style::null, black}; }
    friend bool operator==(const Brush&, const Brush&) = default;
};

class DeviceContext {
public:
    // A memory device context with no bitmap selected.
    DeviceContext() = default;
    explicit DeviceContext(BitmapPtr bitmap) : bitmap_(std::move(bitmap)) {}

    // A new memory device context with the same drawing defaults (what the game calls "compatible").
    DeviceContext create_compatible() const { return DeviceContext(); }

    // Selection answers what was selected before, so a caller can put it back.
    BitmapPtr select_bitmap(BitmapPtr bitmap);
    Pen select_pen(const Pen& pen);
    Brush select_brush(const Brush& brush);
    FontPtr select_font(FontPtr font);

    const BitmapPtr& bitmap() const { return bitmap_; }
    const Pen& pen() const { return pen_; }
    const Brush& brush() const { return brush_; }
    const FontPtr& font() const { return font_; }
    int32_t width() const { return bitmap_ ? bitmap_->width() : 0; }
    int32_t height() const { return bitmap_ ? bitmap_->height() : 0; }

    ColorRef set_text_color(ColorRef color);
    ColorRef set_bk_color(ColorRef color);
    BackgroundMode set_bk_mode(BackgroundMode mode);
    ColorRef text_color() const { return text_color_; }
    ColorRef bk_color() const { return bk_color_; }
    BackgroundMode bk_mode() const { return bk_mode_; }

    // Copies width x height from (source_x, source_y) of the source to (x, y), combining by `rop`.
    // Source and destination may be the same bitmap, overlapping or not.
    bool bit_blt(int32_t x, int32_t y, int32_t width, int32_t height, const DeviceContext& source, int32_t source_x,
                 int32_t source_y, RasterOp rop);
    // The raster operations without a source (BLACKNESS, WHITENESS, PATCOPY with the brush).
    bool bit_blt(int32_t x, int32_t y, int32_t width, int32_t height, RasterOp rop);

    // Copies the source block into the destination block, scaling each way by nearest pixel.
    bool stretch_blt(int32_t x, int32_t y, int32_t width, int32_t height, const DeviceContext& source, int32_t source_x,
                     int32_t source_y, int32_t source_width, int32_t source_height, RasterOp rop);

    // A plain copy that leaves the destination wherever the source pixel has the key colour.
    bool transparent_blt(int32_t x, int32_t y, int32_t width, int32_t height, const DeviceContext& source,
                         int32_t source_x, int32_t source_y, ColorRef key);

    // The pixel's colour, or `invalid_color` outside the bitmap.
    ColorRef get_pixel(int32_t x, int32_t y) const;
    // Sets the pixel; answers the colour stored, or `invalid_color` outside the bitmap.
    ColorRef set_pixel(int32_t x, int32_t y, ColorRef color);

    // Fills the rectangle (right and bottom exclusive) with a colour or a brush; no outline.
    bool fill_rect(const Rect& rect, ColorRef color);
    bool fill_rect(const Rect& rect, const Brush& brush);

    // Lines with the current pen from the current position; the end point itself is not drawn, so
    // joined lines set every pixel once. `line_to` makes the end point the current position.
    Point move_to(int32_t x, int32_t y);
    bool line_to(int32_t x, int32_t y);
    Point current_position() const { return position_; }

    // A rectangle: outline with the pen on columns left and right - 1 and rows top and bottom - 1, inside
    // filled with the brush. With the null pen the brush fills (left, top) to (right - 1, bottom - 1).
    bool rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);

    // A wedge of the ellipse inside the bounding box, counter-clockwise (as seen on the screen) from the
    // radius through the start point to the radius through the end point; the whole ellipse when both
    // radii coincide. Filled with the brush, outlined (arc and both radii) with the pen.
    bool pie(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t start_x, int32_t start_y, int32_t end_x,
             int32_t end_y);

private:
    void plot_pen(int32_t x, int32_t y);

    BitmapPtr bitmap_;
    ColorRef text_color_ = black;
    ColorRef bk_color_ = white;
    BackgroundMode bk_mode_ = BackgroundMode::opaque;
    Pen pen_;
    Brush brush_;
    FontPtr font_;
    Point position_;
};

// The bitmap made for a device context (what the game calls a compatible bitmap): colour, black.
inline BitmapPtr create_compatible_bitmap(const DeviceContext&, int32_t width, int32_t height)
{
    return make_bitmap(width, height);
}

} // namespace qvk
