/*
 * Keeps DirectDraw's surface calls and result codes over bitmaps in memory. Block copies go from
 * blt_fast to blt, which checks them, and on to copy_block, which moves the pixels. Fills and
 * device contexts work on the same shared bitmap, so drawing through a context shows on the
 * surface at once. A lost surface refuses copies, fills and contexts until restore is called.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace qvk {

namespace {

// Nothing is clipped: a rectangle that is empty or reaches one pixel outside fails the whole call.
bool inside(const Rect& r, const Rect& bounds)
{
    return !r.empty() && r.left >= bounds.left && r.top >= bounds.top && r.right <= bounds.right &&
           r.bottom <= bounds.bottom;
}

// Copies a block between bitmaps (which may be the same one), scaling by nearest pixel when the
// rectangles differ in size, leaving out keyed source pixels when a key is given. Both rectangles
// lie inside their bitmaps.
void copy_block(Bitmap& destination, const Rect& to, const Bitmap& source, const Rect& from,
                const std::optional<ColorKey>& key)
{
    const int32_t w = to.width(), h = to.height(), sw = from.width(), sh = from.height();
    // A private copy of the source block keeps overlapping copies on one bitmap right.
    std::vector<ColorRef> block;
    const ColorRef* first = source.row(from.top) + from.left;
    ptrdiff_t stride = source.width();
    // Compares the bitmaps and not the surfaces, since two surfaces can share one bitmap.
    if (&source == &destination) {
        block.resize(size_t(sw) * size_t(sh));
        for (int32_t j = 0; j < sh; ++j)
            std::memcpy(block.data() + size_t(j) * sw, source.row(from.top + j) + from.left, size_t(sw) * sizeof(ColorRef));
        first = block.data();
        // Rows of the private copy are packed, so the step is the block's width and no longer the
        // bitmap's.
        stride = sw;
    }
    const bool scaled = w != sw || h != sh;
    if (!key && !scaled) {
        for (int32_t j = 0; j < h; ++j)
            std::memcpy(destination.row(to.top + j) + to.left, first + j * stride, size_t(w) * sizeof(ColorRef));
        return;
    }
    // Without a key the range runs from 1 down to 0; no pixel lies within it, so the loop below
    // copies them all.
    const ColorRef low = key ? key->low & color_bits : 1, high = key ? key->high & color_bits : 0;
    for (int32_t j = 0; j < h; ++j) {
        // Nearest row by whole division: 2 source rows on 4 target rows are read as 0, 0, 1, 1.
        // The 64-bit product cannot overflow.
        const ColorRef* s = first + (scaled ? int64_t(j) * sh / h : j) * stride;
        ColorRef* d = destination.row(to.top + j) + to.left;
        // A key of a single colour without scaling needs just one comparison for each pixel.
        if (!scaled && low == high) {
            for (int32_t i = 0; i < w; ++i)
                if (s[i] != low)
                    d[i] = s[i];
            continue;
        }
        for (int32_t i = 0; i < w; ++i) {
            const ColorRef p = s[scaled ? int64_t(i) * sw / w : i];
            // Both ends of the key range are left out of the copy.
            if (p < low || p > high)
                d[i] = p;
        }
    }
}

} // namespace

DisplayError::DisplayError(const std::string& text, DisplayResult result)
    : std::runtime_error(text), result_(result)
{
}

Surface::Surface(int32_t width, int32_t height, uint32_t caps)
    : pixels_(make_bitmap(width, height)), caps_(caps)
{
}

Surface::Surface(BitmapPtr pixels, uint32_t caps) : pixels_(std::move(pixels)), caps_(caps)
{
    // Tests the member, because the parameter has already been moved from.
    if (!pixels_ || pixels_->monochrome())
        throw std::invalid_argument("Surface: needs colour pixels");
}

DisplayResult Surface::set_color_key(uint32_t flags, ColorKey key)
{
    if (flags != DDCKEY_SRCBLT)
        return DDERR_INVALIDPARAMS;
    color_key_ = key;
    return DD_OK;
}

DisplayResult Surface::blt_fast(int32_t x, int32_t y, Surface& source, const Rect& source_rect, uint32_t flags)
{
    // The target takes the size of the source rectangle, so this call does not scale.
    return blt(Rect::from_size(x, y, source_rect.right - source_rect.left, source_rect.bottom - source_rect.top),
               source, source_rect, (flags & DDBLTFAST_SRCCOLORKEY) ? DDBLT_KEYSRC : 0);
}

DisplayResult Surface::blt(const Rect& destination, Surface& source, const Rect& source_rect, uint32_t flags)
{
    // The checks run before any pixel is touched, so a refused copy leaves the target unchanged.
    if (lost_ || source.lost_)
        return DDERR_SURFACELOST;
    if (!inside(destination, bounds()) || !inside(source_rect, source.bounds()))
        return DDERR_INVALIDRECT;
    std::optional<ColorKey> key;
    if (flags & DDBLT_KEYSRC) {
        // The key belongs to the source surface and must have been set there before a keyed copy.
        if (!source.color_key_)
            return DDERR_NOCOLORKEY;
        key = source.color_key_;
    }
    copy_block(*pixels_, destination, *source.pixels_, source_rect, key);
    return DD_OK;
}

DisplayResult Surface::blt_color_fill(const Rect& rect, ColorRef color)
{
    if (lost_)
        return DDERR_SURFACELOST;
    if (!inside(rect, bounds()))
        return DDERR_INVALIDRECT;
    DeviceContext(pixels_).fill_rect(rect, color);
    return DD_OK;
}

void Surface::blt_to_dc(DeviceContext& dc, const Rect& source_rect, const Rect& destination)
{
    // There is no result code here, so a lost surface simply draws nothing.
    if (lost_)
        return;
    DeviceContext own(pixels_);
    dc.stretch_blt(destination.left, destination.top, destination.right - destination.left,
                   destination.bottom - destination.top, own, source_rect.left, source_rect.top,
                   source_rect.right - source_rect.left, source_rect.bottom - source_rect.top, SRCCOPY);
}

DeviceContext Surface::get_dc()
{
    if (lost_)
        throw DisplayError("The surface is lost; it has no device context", DDERR_SURFACELOST);
    return DeviceContext(pixels_);
}

DisplayResult Surface::release_dc(DeviceContext& dc)
{
    // Accepts just a context on this surface's own bitmap; there is nothing to free.
    if (dc.bitmap() != pixels_)
        return DDERR_INVALIDPARAMS;
    return DD_OK;
}

DisplayResult Surface::restore()
{
    // Clears the mark alone; the pixels are left as they are.
    lost_ = false;
    return DD_OK;
}

} // namespace qvk
