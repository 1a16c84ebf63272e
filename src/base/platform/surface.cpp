/*
 * Copies, fills and scales rectangles between pixel surfaces, answering result codes instead of
 * clipping. Plain and scaled copies go through device contexts, while keyed copies at equal size
 * take a faster path that learns. Once a source's bitmap, version and key have stayed the same
 * from one keyed copy to the next, `opaque_runs_ready` lets `cut` store the opaque spans of
 * rectangles that are asked for again, and `pair_cut` stores two such cells merged into one. All
 * of this sits in the source surface's `opaque_runs_`, so the ready test has to run before either
 * lookup. When a cut is refused, the copy falls back to slower code that leaves the same pixels.
 */
#include "platform/surface.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

namespace qvk {

namespace {

// The right and bottom edges are exclusive, so a rectangle may end exactly on the bounds: 0 to 64
// fits a width of 64. Surface bounds start at 0, so passing this test also rules out negative
// corners, which `rect_name` relies on.
bool inside(const Rect& r, const Rect& bounds)
{
    return !r.empty() && r.left >= bounds.left && r.top >= bounds.top && r.right <= bounds.right &&
           r.bottom <= bounds.bottom;
}

// What one screen of the map copies from a sheet fits well within these; past them the cuts are made anew, so
// that a long game's scrolls never pile them up.
constexpr size_t most_cut_rectangles = size_t(1) << 16, most_cut_pixels = size_t(1) << 21;

// Where a box of a sheet is read when its rows are not: one room for every copy, which uses it at once.
std::vector<ColorRef>& box_room()
{
    // One per thread, and shared by all surfaces: the next `box` call given this room may
    // overwrite the rows of the last one, so finish with one box before asking for another.
    thread_local std::vector<ColorRef> room;
    return room;
}

// A sheet's cell by its place and size, 16 bits each.
uint64_t rect_name(const Rect& r)
{
    // Unique only while each value fits in 16 bits, which `cut` checks before naming a rectangle.
    // A left of 65536 would otherwise spill into the bits of top.
    return uint64_t(r.left) | uint64_t(r.top) << 16 | uint64_t(r.width()) << 32 | uint64_t(r.height()) << 48;
}

// Calls `span(begin, end, mixed)` for each span of the row's pixels that differ from `key`: a run of them, or
// runs closer than a few pixels joined into one stretch copied against the key (`mixed`). Past that gap, the
// pixels skipped pay for the extra copy call.
template <class Span>
void opaque_spans(const ColorRef* row, int32_t width, ColorRef key, Span&& span)
{
    // For example, opaque pixels at 0-2, 5-6 and 18-19 of a row of 20: the gap from 3 to 5 is 2,
    // so the first two runs join as span(0, 7, mixed), while the gap from 7 to 18 is 11, so 18 to
    // 20 becomes a plain span of its own.
    constexpr int32_t joined_gap = 8;
    int32_t begin = -1, end = -1;
    bool mixed = false;
    for (int32_t x = 0; x < width;) {
        while (x < width && row[x] == key) ++x;
        const int32_t first = x;
        while (x < width && row[x] != key) ++x;
        // Nothing but key pixels was left up to the end of the row.
        if (x == first) continue;
        if (begin >= 0 && first - end < joined_gap) {
            end = x;
            mixed = true;
            continue;
        }
        if (begin >= 0) span(begin, end, mixed);
        begin = first;
        end = x;
        mixed = false;
    }
    // A span is handed out only when a later run proves too far away to join, so the last one is
    // still pending here.
    if (begin >= 0) span(begin, end, mixed);
}

} // namespace

// The size is taken from the bitmap just made, which works because `pixels_` is declared before
// `width_` and `height_` and so is initialized first.
Surface::Surface(int32_t width, int32_t height, uint32_t caps)
    : pixels_(make_bitmap(width, height)), width_(pixels_->width()), height_(pixels_->height()), caps_(caps)
{}

// The initializers test for null themselves, since they run before the body can refuse a missing
// bitmap.
Surface::Surface(BitmapPtr pixels, uint32_t caps)
    : pixels_(std::move(pixels)), width_(pixels_ ? pixels_->width() : 0), height_(pixels_ ? pixels_->height() : 0),
      caps_(caps)
{
    if (!pixels_ || pixels_->monochrome()) throw std::invalid_argument("Surface: needs colour pixels");
}

// `pixels_` stays null until `pixels()` is first called; until then the size and `top_left_`
// answer for the picture.
Surface::Surface(int32_t width, int32_t height, uint32_t caps, std::function<BitmapPtr()> read, ColorRef top_left)
    : read_(std::move(read)), width_(width), height_(height), top_left_(top_left), caps_(caps)
{
    if (width <= 0 || height <= 0 || !read_) throw std::invalid_argument("Surface: needs a size and a reader");
}

// Runs from const methods through the mutable members, and leaves `pixels_` set to a colour bitmap
// of exactly the promised size, so rectangles checked against `bounds()` before the read still fit
// after it.
void Surface::read_pixels() const
{
    BitmapPtr read;
    try {
        if (read_) read = read_();
    } catch (const std::exception&) {
        read.reset();
    }
    // Dropped whether the read worked or not: a failing reader is not tried again, and whatever it
    // captured is let go.
    read_ = nullptr;
    if (!read || read->monochrome() || read->width() != width_ || read->height() != height_)
        read = make_bitmap(width_, height_);
    pixels_ = std::move(read);
}

DisplayResult Surface::set_color_key(uint32_t flags, ColorKey key)
{
    // Both ends are compared on the colour bits alone, but the key is stored as given, so the
    // users mask it again. The learnt cuts need no clearing here, because `opaque_runs_ready`
    // compares the key at the next keyed copy.
    if (flags != DDCKEY_SRCBLT || (key.low & color_bits) != (key.high & color_bits)) return DDERR_INVALIDPARAMS;
    color_key_ = key;
    return DD_OK;
}

DisplayResult Surface::blt_fast(int32_t x, int32_t y, Surface& source, const Rect& source_rect, uint32_t flags)
{
    // The target takes the source's size, so `blt` never scales for this call. Of the flags only
    // the colour key one counts; DDBLTFAST_WAIT has no effect.
    return blt(Rect::from_size(x, y, source_rect.right - source_rect.left, source_rect.bottom - source_rect.top),
               source, source_rect, (flags & DDBLTFAST_SRCCOLORKEY) ? DDBLT_KEYSRC : 0);
}

DisplayResult Surface::blt(const Rect& destination, Surface& source, const Rect& source_rect, uint32_t flags)
{
    // The tests run in a fixed order, lost surfaces, then rectangles, then the key, and all come
    // before any drawing, so a refused copy leaves the target untouched.
    if (lost_ || source.lost_) return DDERR_SURFACELOST;
    if (!inside(destination, bounds()) || !inside(source_rect, source.bounds())) return DDERR_INVALIDRECT;
    std::optional<ColorKey> key;
    if (flags & DDBLT_KEYSRC) {
        if (!source.color_key_) return DDERR_NOCOLORKEY;
        key = source.color_key_;
    }
    const int32_t w = destination.width(), h = destination.height();
    // The fast path needs two different bitmaps: on a shared one, rows could be overwritten before
    // they are read, so that case is left to the device contexts. This test also makes the source
    // read its pixels, which the direct use of `source.pixels_` below depends on.
    if (key && w == source_rect.width() && h == source_rect.height() && source.pixels() != pixels()) {
        Bitmap& to = *pixels();
        const ColorRef k = key->low & color_bits;
        if (source.opaque_runs_ready(k))
            if (const OpaqueRuns::Cut* cut = source.cut(source_rect)) {
                // The stride counts pixels, not bytes, and rows follow each other without padding.
                // The origin for left 10, top 2 on a target 640 wide is pixel 2 * 640 + 10 = 1290.
                const ptrdiff_t stride = to.width();
                cut->copy_onto(to.data() + destination.top * stride + destination.left, stride, k);
                return DD_OK;
            }
        // A cell seen once, or too large to keep: its rows keyed onto the target.
        const PixelBox from = source.pixels_->box(source_rect, box_room());
        for (int32_t j = 0; j < h; ++j)
            keyed_copy_row(from.row(j), to.row(destination.top + j) + destination.left, w, k);
        return DD_OK;
    }
    DeviceContext to(pixels());
    const DeviceContext from(source.pixels());
    if (w == source_rect.width() && h == source_rect.height()) {
        if (key)
            to.transparent_blt(destination.left, destination.top, w, h, from, source_rect.left, source_rect.top,
                               key->low);
        else
            to.bit_blt(destination.left, destination.top, w, h, from, source_rect.left, source_rect.top, SRCCOPY);
        return DD_OK;
    }
    // Scaled: without the key straight into place, with it the scaled block first, then copied in by the key.
    if (!key) {
        to.stretch_blt(destination.left, destination.top, w, h, from, source_rect.left, source_rect.top,
                       source_rect.width(), source_rect.height(), SRCCOPY);
        return DD_OK;
    }
    // Scaling picks nearest pixels and so blends no colours: what was the key in the source is
    // still exactly the key in the block, and the second copy can leave it out.
    DeviceContext scaled(make_bitmap(w, h));
    scaled.stretch_blt(0, 0, w, h, from, source_rect.left, source_rect.top, source_rect.width(), source_rect.height(),
                       SRCCOPY);
    to.transparent_blt(destination.left, destination.top, w, h, scaled, 0, 0, key->low);
    return DD_OK;
}

DisplayResult Surface::blt_fast_keyed_pair(int32_t x, int32_t y, Surface& under, const Rect& under_rect, Surface& over,
                                           const Rect& over_rect)
{
    // Both copies run even if the first fails, and the first failure is the one answered. Each
    // case the fast path declines ends here, so error codes come from `blt` alone.
    const auto apart = [&] {
        const DisplayResult first = blt_fast(x, y, under, under_rect, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
        const DisplayResult second = blt_fast(x, y, over, over_rect, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
        return first != DD_OK ? first : second;
    };
    const Rect destination = Rect::from_size(x, y, under_rect.width(), under_rect.height());
    // The lost and key tests stand before the `pixels()` calls, so a refused pair does not trigger
    // a read just for this test, and both keys are known to be set when they are read below.
    if (lost_ || under.lost_ || over.lost_ || !under.color_key_ || !over.color_key_ ||
        over_rect.width() != under_rect.width() || over_rect.height() != under_rect.height() ||
        !inside(destination, bounds()) || !inside(under_rect, under.bounds()) || !inside(over_rect, over.bounds()) ||
        under.pixels() == pixels() || over.pixels() == pixels())
        return apart();
    const ColorRef under_key = under.color_key_->low & color_bits, over_key = over.color_key_->low & color_bits;
    if (!under.opaque_runs_ready(under_key) || !over.opaque_runs_ready(over_key)) return apart();
    const OpaqueRuns::Cut* below = under.cut(under_rect);
    const OpaqueRuns::Cut* above = over.cut(over_rect);
    if (!below || !above) return apart();
    Bitmap& to = *pixels();
    const ptrdiff_t stride = to.width();
    ColorRef* origin = to.data() + destination.top * stride + destination.left;
    // One merged cut can stand for both copies only when a single key marks the gaps of both. With
    // different keys, or when `pair_cut` has no room, the two cuts are merged row by row below.
    if (under_key == over_key)
        if (const OpaqueRuns::Cut* both = over.pair_cut(under, under_rect, *below, over_rect, *above)) {
            both->copy_onto(origin, stride, over_key);
            return DD_OK;
        }
    const ColorRef *under_pixels = below->pixels.data(), *over_pixels = above->pixels.data();
    const OpaqueRuns::Piece *u = below->pieces.data(), *u_last = u + below->pieces.size();
    const OpaqueRuns::Piece *o = above->pieces.data(), *o_last = o + above->pieces.size();
    // Walks both piece lists together. Each is sorted by row and then by column, as `cut` appended
    // them, so the smaller `y` is the next row to draw; INT32_MAX stands for a list that has run
    // out.
    while (u != u_last || o != o_last) {
        const int32_t row = std::min(u != u_last ? u->y : INT32_MAX, o != o_last ? o->y : INT32_MAX);
        const OpaqueRuns::Piece *u_end = u, *o_end = o;
        while (u_end != u_last && u_end->y == row) ++u_end;
        while (o_end != o_last && o_end->y == row) ++o_end;
        ColorRef* into = origin + row * stride;
        // A row the under picture covers with one run, the over picture's pieces inside it: each dithered
        // piece takes its pixels from both at once.
        if (u_end - u == 1 && !u->mixed && o != o_end && o->x >= u->x &&
            (o_end - 1)->x + (o_end - 1)->count <= u->x + u->count) {
            // The under picture's pixel of a column of the row.
            const auto below_at = [&](int32_t column) { return under_pixels + u->at + (column - u->x); };
            // `at` is the first column not yet written. With an under run of 0 to 64 and an over
            // piece of 10 to 15, the under picture fills 0 to 10, the over piece 10 to 15, and the
            // last copy 15 to 64, so each target pixel is written once.
            int32_t at = u->x;
            for (const OpaqueRuns::Piece* p = o; p != o_end; ++p) {
                copy_pixel_row(below_at(at), into + at, p->x - at);
                if (p->mixed)
                    keyed_copy_row_over(over_pixels + p->at, below_at(p->x), into + p->x, p->count, over_key);
                else
                    copy_pixel_row(over_pixels + p->at, into + p->x, p->count);
                at = p->x + p->count;
            }
            copy_pixel_row(below_at(at), into + at, u->x + u->count - at);
        } else {
            // The order matters: the over picture has to be written last to stay on top.
            copy_pixel_pieces(u, u_end, under_pixels, origin, stride, under_key);
            copy_pixel_pieces(o, o_end, over_pixels, origin, stride, over_key);
        }
        u = u_end;
        o = o_end;
    }
    return DD_OK;
}

// The first call for a new bitmap, version or key only notes them and answers false; the next call
// that finds them unchanged answers true. After `forget_learnt_runs` the noted bitmap is null and
// matches nothing, so learning starts again.
bool Surface::opaque_runs_ready(ColorRef key) const
{
    const Bitmap& bitmap = *pixels();
    OpaqueRuns& o = opaque_runs_;
    if (o.bitmap == &bitmap && o.version == bitmap.version() && o.key == key) {
        if (!o.learning) {
            o.learning = true;
            forget_cuts(o);
        }
        return true;
    }
    o.bitmap = &bitmap;
    o.version = bitmap.version();
    o.key = key;
    o.learning = false;
    forget_cuts(o);
    return false;
}

// Call only after `opaque_runs_ready` answered true, since it reads `pixels_` directly and cuts by
// the stored key. The pointer leads into a vector, so it holds only until this surface makes
// another cut or forgets them. A wholly transparent rectangle gives a cut without pieces, not
// null.
const Surface::OpaqueRuns::Cut* Surface::cut(const Rect& r) const
{
    // A sheet's cells fit in 16 bits a side; a larger rectangle is copied by rows.
    constexpr int32_t most = 0xFFFF;
    // The area limit is 2097152 / 16 = 131072 pixels, so 512 by 256 is still cut and 512 by 257 is
    // not. One cut can thus take at most a sixteenth of the room.
    if (r.left > most || r.top > most || r.width() > most || r.height() > most ||
        size_t(r.width()) * size_t(r.height()) > most_cut_pixels / 16)
        return nullptr;
    OpaqueRuns& o = opaque_runs_;
    const uint64_t name = rect_name(r);
    if (o.recent.empty()) o.recent.resize(OpaqueRuns::recent_count);
    // The top 8 bits of the product pick one of 256 slots. Two names may share a slot, so the full
    // name is compared; an empty slot's all-ones name would mean 65535 by 65535, which the area
    // limit has already refused.
    OpaqueRuns::Recent& recent = o.recent[size_t((name * 0x9E3779B97F4A7C15u) >> 56) % OpaqueRuns::recent_count];
    if (recent.name == name) return &o.cuts[recent.cut];
    if (o.cut_of.size() >= most_cut_rectangles) forget_cuts(o);
    // A new name is only marked as seen, so a rectangle copied a single time costs a map entry and
    // no pixels.
    const auto [known, first] = o.cut_of.try_emplace(name, OpaqueRuns::seen_once);
    if (first) return nullptr;
    if (known->second != OpaqueRuns::seen_once) {
        recent = {name, known->second};
        return &o.cuts[known->second];
    }
    OpaqueRuns::Cut cut;
    const PixelBox from = pixels_->box(r, box_room());
    for (int32_t j = 0; j < r.height(); ++j) {
        const ColorRef* row = from.row(j);
        opaque_spans(row, r.width(), o.key, [&](int32_t begin, int32_t end, bool mixed) {
            // The piece must be added before its pixels: the vector's size at that moment is where
            // they start. With 30 pixels stored, a span of 7 gets offset 30 and leaves 37. A mixed
            // span keeps its key pixels too, so its columns stay in step.
            cut.pieces.push_back({j, begin, end - begin, uint32_t(cut.pixels.size()), mixed});
            cut.pixels.insert(cut.pixels.end(), row + begin, row + end);
        });
    }
    if (o.cut_pixels + cut.pixels.size() > most_cut_pixels) {
        // Forgetting empties the map and ends `known`, so the name is entered afresh. Marked as
        // seen once, it is cut at its next copy, when there is room.
        forget_cuts(o);
        o.cut_of.emplace(name, OpaqueRuns::seen_once);
        return nullptr;
    }
    // Kept as an index, because the vector may move its cuts as it grows; it has to be taken
    // before the push.
    known->second = uint32_t(o.cuts.size());
    recent = {name, known->second};
    o.cut_pixels += cut.pixels.size();
    o.cuts.push_back(std::move(cut));
    return &o.cuts.back();
}

// Expects cells of equal size and equal keys, as `blt_fast_keyed_pair` has checked. The name
// leaves out this surface's own pixels and key, since a change in those clears the pairs through
// `opaque_runs_ready`; the under sheet's version is checked in the entry instead.
const Surface::OpaqueRuns::Cut* Surface::pair_cut(const Surface& under, const Rect& under_rect,
                                                  const OpaqueRuns::Cut& below, const Rect& over_rect,
                                                  const OpaqueRuns::Cut& above) const
{
    OpaqueRuns& o = opaque_runs_;
    const BitmapPtr& under_pixels = under.pixels();
    const auto [known, first] =
        o.pair_cut_of.try_emplace({under_pixels.get(), rect_name(under_rect), rect_name(over_rect)});
    OpaqueRuns::PairCut& entry = known->second;
    // The same owner, without taking a reference: a weak pointer holds its owner's record even once the
    // pixels are gone, so no other pixels share it.
    if (!first && entry.under_version == under_pixels->version() && !entry.under.owner_before(under_pixels) &&
        !under_pixels.owner_before(entry.under))
        return &o.pair_cuts[entry.cut];
    // Each row of the pair: the under cell's pixels, the over cell's opaque ones on them, then its spans.
    const ColorRef key = o.key;
    OpaqueRuns::Cut cut;
    std::vector<ColorRef> row(size_t(over_rect.width()));
    const OpaqueRuns::Piece *u = below.pieces.data(), *u_last = u + below.pieces.size();
    const OpaqueRuns::Piece *a = above.pieces.data(), *a_last = a + above.pieces.size();
    while (u != u_last || a != a_last) {
        const int32_t y = std::min(u != u_last ? u->y : INT32_MAX, a != a_last ? a->y : INT32_MAX);
        // Reset for each row, so columns neither cell covers read as the key and become gaps.
        std::fill(row.begin(), row.end(), key);
        for (; u != u_last && u->y == y; ++u) std::copy_n(below.pixels.data() + u->at, u->count, row.data() + u->x);
        for (; a != a_last && a->y == y; ++a)
            for (int32_t i = 0; i < a->count; ++i)
                if (const ColorRef c = above.pixels[a->at + size_t(i)]; c != key) row[size_t(a->x + i)] = c;
        // The merged row is split anew, as its gaps differ from those of either cell: an under run
        // of 0 to 10 and an over piece of 12 to 15 become one mixed stretch of 0 to 15.
        opaque_spans(row.data(), int32_t(row.size()), key, [&](int32_t begin, int32_t end, bool mixed) {
            cut.pieces.push_back({y, begin, end - begin, uint32_t(cut.pixels.size()), mixed});
            cut.pixels.insert(cut.pixels.end(), row.data() + begin, row.data() + end);
        });
    }
    if (o.pair_cut_pixels + cut.pixels.size() > most_cut_pixels || o.pair_cuts.size() >= most_cut_rectangles) {
        // Only the pairs are dropped, not the single cuts: the caller still holds `below` and
        // `above` and draws from them after this null. `entry` is gone with the map, hence the
        // return at once.
        o.pair_cut_of.clear();
        o.pair_cuts.clear();
        o.pair_cut_pixels = 0;
        return nullptr;
    }
    // Also replaces an entry whose under pixels have changed. The cut it pointed to stays in the
    // vector, counting towards the limit, until the pairs are cleared.
    entry = {under_pixels, under_pixels->version(), uint32_t(o.pair_cuts.size())};
    o.pair_cut_pixels += cut.pixels.size();
    o.pair_cuts.push_back(std::move(cut));
    return &o.pair_cuts.back();
}

void Surface::forget_cuts(OpaqueRuns& o)
{
    // Kept in place: a caller may hold one of its entries.
    std::fill(o.recent.begin(), o.recent.end(), OpaqueRuns::Recent{});
    // The map and the recent slots hold indices into `cuts`, so they must be emptied together. The
    // noted bitmap, version and key stay, so cutting can go on at once.
    o.cut_of.clear();
    o.cuts.clear();
    o.cut_pixels = 0;
    o.pair_cut_of.clear();
    o.pair_cuts.clear();
    o.pair_cut_pixels = 0;
}

DisplayResult Surface::blt_color_fill(const Rect& rect, ColorRef color)
{
    if (lost_) return DDERR_SURFACELOST;
    if (!inside(rect, bounds())) return DDERR_INVALIDRECT;
    DeviceContext(pixels()).fill_rect(rect, color);
    return DD_OK;
}

void Surface::blt_to_dc(DeviceContext& dc, const Rect& source_rect, const Rect& destination)
{
    // There is no result code here, so a lost surface is passed over silently. The rectangles go
    // to the device context without the bounds test that `blt` makes.
    if (lost_) return;
    DeviceContext own(pixels());
    dc.stretch_blt(destination.left, destination.top, destination.right - destination.left,
                   destination.bottom - destination.top, own, source_rect.left, source_rect.top,
                   source_rect.right - source_rect.left, source_rect.bottom - source_rect.top, SRCCOPY);
}

DeviceContext Surface::get_dc()
{
    // Throws where the copies would answer a code, because the return value is the context itself.
    if (lost_) throw PlatformError("The surface is lost; it has no device context", DDERR_SURFACELOST);
    return DeviceContext(pixels());
}

DisplayResult Surface::release_dc(DeviceContext& dc)
{
    // Nothing is freed: this only confirms that the context draws on this surface's bitmap.
    if (dc.bitmap() != pixels()) return DDERR_INVALIDPARAMS;
    return DD_OK;
}

DisplayResult Surface::restore()
{
    // Losing the surface only set this flag, so the pixels, the key and the learnt cuts are still
    // there and need no reloading.
    lost_ = false;
    return DD_OK;
}

} // namespace qvk
