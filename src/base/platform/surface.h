// Surfaces: the game's fast off-screen pictures, with a source colour key, fast and stretching copies,
// colour fills, a device context for drawing text and lines on them, and the lost-surface test.
//
// Copies answer a result code as the display calls of the original did (DD_OK or an error code), so a
// caller can log a failure under its own label and go on. A surface is never lost on this platform,
// except when a test simulates it (`simulate_loss`); a lost surface takes no copy and answers
// DDERR_SURFACELOST until `restore`.
//
// Copies do not clip: a rectangle that reaches outside its surface, or an empty one, answers
// DDERR_INVALIDRECT and draws nothing.
#pragma once

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/device_context.h"
#include "platform/platform_error.h"
#include "platform/rect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qvk {

using DisplayResult = int32_t;

// Result codes, with the values the error-name table knows them by.
inline constexpr DisplayResult DD_OK = 0;
inline constexpr DisplayResult DDERR_GENERIC = int32_t(0x80004005u);
inline constexpr DisplayResult DDERR_INVALIDPARAMS = 5;
inline constexpr DisplayResult DDERR_INVALIDMODE = int32_t(0x88760078u);
inline constexpr DisplayResult DDERR_INVALIDRECT = int32_t(0x88760096u);
inline constexpr DisplayResult DDERR_NOCOLORKEY = int32_t(0x887600D7u);
inline constexpr DisplayResult DDERR_OUTOFVIDEOMEMORY = int32_t(0x8876017Cu);
inline constexpr DisplayResult DDERR_SURFACELOST = int32_t(0x887601C2u);
inline constexpr DisplayResult DDERR_PRIMARYSURFACEALREADYEXISTS = int32_t(0x88760234u);
inline constexpr DisplayResult DDERR_CANTCREATEDC = int32_t(0x88760249u);
inline constexpr DisplayResult DDERR_NOEXCLUSIVEMODE = int32_t(0x887600E1u);

// Surface description: which fields are set, and the capabilities asked for.
inline constexpr uint32_t DDSD_CAPS = 0x1;
inline constexpr uint32_t DDSD_HEIGHT = 0x2;
inline constexpr uint32_t DDSD_WIDTH = 0x4;
inline constexpr uint32_t DDSCAPS_OFFSCREENPLAIN = 0x40;
inline constexpr uint32_t DDSCAPS_PRIMARYSURFACE = 0x200;
inline constexpr uint32_t DDSCAPS_SYSTEMMEMORY = 0x800;
inline constexpr uint32_t DDSCAPS_VIDEOMEMORY = 0x4000;

// Copy flags.
inline constexpr uint32_t DDBLTFAST_NOCOLORKEY = 0x0;
inline constexpr uint32_t DDBLTFAST_SRCCOLORKEY = 0x1;
inline constexpr uint32_t DDBLTFAST_WAIT = 0x10;
inline constexpr uint32_t DDBLT_COLORFILL = 0x400;
inline constexpr uint32_t DDBLT_KEYSRC = 0x8000;
inline constexpr uint32_t DDBLT_WAIT = 0x1000000;

// Colour key kinds.
inline constexpr uint32_t DDCKEY_SRCBLT = 0x8;

struct SurfaceDescription {
    uint32_t flags = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t caps = 0;
};

// The source colour a keyed copy leaves out, compared on the colour bits. The game sets both ends of the
// range to one colour; a true range is refused.
struct ColorKey {
    uint32_t low = 0;
    uint32_t high = 0;
};

class Surface {
public:
    // A black surface of its own pixels.
    Surface(int32_t width, int32_t height, uint32_t caps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY);
    // A surface over pixels it shares (the primary surface draws straight into the window's screen).
    Surface(BitmapPtr pixels, uint32_t caps);
    // A surface whose pixels are read at their first use, by `read` (a picture of the surface's size; a
    // failing or different read leaves the surface black). Its top-left pixel is known beforehand.
    Surface(int32_t width, int32_t height, uint32_t caps, std::function<BitmapPtr()> read, ColorRef top_left);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    uint32_t caps() const { return caps_; }
    SurfaceDescription description() const { return {DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, width(), height(), caps_}; }
    const BitmapPtr& bitmap() const { return pixels(); }
    // The top-left pixel, without reading pixels not read yet.
    ColorRef top_left_pixel() const { return pixels_ ? pixels_->pixel(0, 0) : top_left_; }
    // Whether the pixels are in memory (false only for a surface whose pixels are still to be read).
    bool pixels_read() const { return pixels_ != nullptr; }
    Rect bounds() const { return {0, 0, width(), height()}; }

    DisplayResult set_color_key(uint32_t flags, ColorKey key);
    const std::optional<ColorKey>& color_key() const { return color_key_; }

    // Copies `source_rect` of the source to (x, y), without scaling; DDBLTFAST_SRCCOLORKEY leaves out
    // the source's key colour.
    DisplayResult blt_fast(int32_t x, int32_t y, Surface& source, const Rect& source_rect, uint32_t flags);
    // Two keyed copies of one size to (x, y), `under_rect` of `under` and then `over_rect` of `over`: the
    // pixels the two leave, written in one pass over the rows the over picture dithers where both sheets'
    // opaque runs are known (a tile and its national colours).
    DisplayResult blt_fast_keyed_pair(int32_t x, int32_t y, Surface& under, const Rect& under_rect, Surface& over,
                                      const Rect& over_rect);
    // Copies `source_rect` of the source into `destination`, scaling by nearest pixel; DDBLT_KEYSRC
    // leaves out the source's key colour.
    DisplayResult blt(const Rect& destination, Surface& source, const Rect& source_rect, uint32_t flags);
    // Fills the rectangle with a pixel value.
    DisplayResult blt_color_fill(const Rect& rect, ColorRef color);
    // Copies `source_rect` into `destination` of a device context (scaling when the sizes differ).
    // Does nothing on a lost surface.
    void blt_to_dc(DeviceContext& dc, const Rect& source_rect, const Rect& destination);

    // A device context that draws on the surface's pixels. It stays valid after `release_dc`, but the
    // game hands it back at once, as the original required.
    DeviceContext get_dc();
    DisplayResult release_dc(DeviceContext& dc);

    // Lets go of what keyed copies learnt of the pixels, their opaque runs and the cells cut from them: the
    // copies after learn them again, as they would on new pixels.
    void forget_learnt_runs() const { opaque_runs_ = {}; }

    DisplayResult is_lost() const { return lost_ ? DDERR_SURFACELOST : DD_OK; }
    DisplayResult restore();
    // Test hook: the surface counts as lost until `restore`.
    void simulate_loss() { lost_ = true; }

private:
    // What keyed copies learnt of the pixels and key they were found on: the cells they copy again and
    // again. Learnt only once the pixels have stayed the same from one keyed copy to the next, so a surface
    // drawn between its copies is never cut in vain.
    struct OpaqueRuns {
        const Bitmap* bitmap = nullptr;
        uint64_t version = 0;
        ColorRef key = 0;
        bool learning = false;
        // The rectangles copied again and again (a sheet's cells), each row held as spans: runs of opaque
        // pixels copied whole, and stretches where opaque pixels and short gaps alternate (a dithered tint)
        // copied pixel by pixel against the key, so that a dither costs no copy per pixel. Their pixels lie
        // side by side, so that a copy reads a few kilobytes in a row instead of a line of the sheet per row,
        // and a sheet's transparent corners are never visited again.
        using Piece = PixelPiece; // from the rectangle's top left corner, its pixels in the cut's `pixels`
        struct Cut {
            std::vector<Piece> pieces;
            std::vector<ColorRef> pixels;
            // Onto the target's pixels under the rectangle's top left corner.
            void copy_onto(ColorRef* origin, ptrdiff_t stride, ColorRef key) const
            {
                copy_pixel_pieces(pieces.data(), pieces.data() + pieces.size(), pixels.data(), origin, stride, key);
            }
        };
        // A cell of another sheet under a cell of this one of the same size, both keyed on one colour (a
        // tile under its national colours): the pixels the two copies leave, as one cut, for the pixels the
        // under sheet had when it was made.
        struct PairName {
            const Bitmap* under;
            uint64_t under_rect, over_rect;
            bool operator==(const PairName&) const = default;
        };
        struct PairNameHash {
            size_t operator()(const PairName& n) const
            {
                return size_t((reinterpret_cast<uintptr_t>(n.under) ^ n.under_rect * 0x9E3779B97F4A7C15u ^
                               n.over_rect * 0xBF58476D1CE4E5B9u) *
                              0x94D049BB133111EBu);
            }
        };
        struct PairCut {
            std::weak_ptr<Bitmap> under; // the very pixels, not others later at the same address
            uint64_t under_version = 0;
            uint32_t cut = 0;
        };
        std::unordered_map<PairName, PairCut, PairNameHash> pair_cut_of;
        std::vector<Cut> pair_cuts;
        size_t pair_cut_pixels = 0;
        static constexpr uint32_t seen_once = ~uint32_t(0);
        std::unordered_map<uint64_t, uint32_t> cut_of; // a rectangle: its cut in `cuts`, or `seen_once`
        // The rectangles last found, by a few bits of their names, with their cuts: a repaint asks for the
        // same few hundred cells again and again, and the map costs more than the copy of a short piece.
        struct Recent {
            uint64_t name = ~uint64_t(0);
            uint32_t cut = 0;
        };
        static constexpr size_t recent_count = 256;
        std::vector<Recent> recent;
        std::vector<Cut> cuts;
        size_t cut_pixels = 0;
    };
    // Whether the cuts of these pixels and key may serve a copy now (false on the first copy of new pixels).
    bool opaque_runs_ready(ColorRef key) const;
    // The cut of a rectangle copied before, made now if it was copied once; none the first time.
    const OpaqueRuns::Cut* cut(const Rect& r) const;
    // The cut of `below` (of `under_rect` of `under`) with `above` (of `over_rect` of this surface) over it,
    // made now if not yet; none past the room the cuts have.
    const OpaqueRuns::Cut* pair_cut(const Surface& under, const Rect& under_rect, const OpaqueRuns::Cut& below,
                                    const Rect& over_rect, const OpaqueRuns::Cut& above) const;
    static void forget_cuts(OpaqueRuns& o);

    const BitmapPtr& pixels() const
    {
        if (!pixels_) read_pixels();
        return pixels_;
    }
    void read_pixels() const;

    mutable BitmapPtr pixels_;
    mutable std::function<BitmapPtr()> read_;
    int32_t width_;
    int32_t height_;
    ColorRef top_left_ = 0;
    uint32_t caps_;
    std::optional<ColorKey> color_key_;
    bool lost_ = false;
    mutable OpaqueRuns opaque_runs_;
};

using SurfacePtr = std::shared_ptr<Surface>;

} // namespace qvk
