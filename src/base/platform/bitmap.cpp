#include "platform/bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define QVK_WIDE_ROWS 1
#endif

namespace qvk {

namespace {

constexpr uintptr_t huge_page_size = uintptr_t(2) << 20;
// Storage from this size on is mapped from the system itself: the allocator's own would be written to zero.
constexpr size_t mapped_size = size_t(1) << 20;
// What a picture read by rows keeps of them at most. A screen's first copies, before its cells are cut, read
// more than this of the large sheets: a smaller room has them read the same rows again and again.
constexpr size_t most_bytes_read_kept = size_t(8) << 20;
static_assert(most_bytes_read_kept >= mapped_size, "only mapped storage gives pages back");

// A large picture drawn whole is laid in huge pages where the system grants them: its first writes then
// take a few hundred faults of the kernel instead of one for every four kilobytes.
void ask_huge_pages(Pixels& pixels)
{
    if (pixels.size() * sizeof(ColorRef) < huge_page_size * 2) return;
    const auto start = (reinterpret_cast<uintptr_t>(pixels.data()) + huge_page_size - 1) & ~(huge_page_size - 1);
    const auto end = (reinterpret_cast<uintptr_t>(pixels.data() + pixels.size())) & ~(huge_page_size - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

// The pieces with the given row copies, laid into the caller, which may lay the row copies into itself too.
template <auto plain, auto keyed>
[[gnu::always_inline]] inline void copy_pieces_with(const PixelPiece* first, const PixelPiece* last,
                                                    const ColorRef* pixels, ColorRef* origin, ptrdiff_t stride,
                                                    ColorRef key)
{
    for (const PixelPiece* p = first; p != last; ++p) {
        ColorRef* to = origin + p->y * stride + p->x;
        if (p->mixed)
            keyed(pixels + p->at, to, p->count, key);
        else
            plain(pixels + p->at, to, p->count);
    }
}

#ifdef QVK_WIDE_ROWS
// The sprite rows of the map are a few dozen pixels each and of every length: where the processor has
// eight-pixel registers, a row takes eight pixels a step, and its last eight (or four) pixels are worked out
// from the pixels as they were before the row is written and stored last, over pixels the steps wrote with
// the same values, so that a row of any length ends without a loop of single pixels.
bool rows_eight_wide()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
const bool eight_wide = rows_eight_wide();

__attribute__((target("avx2"))) __m256i load8(const ColorRef* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
__attribute__((target("avx2"))) void store8(ColorRef* p, __m256i v)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}
// `p` aligned to eight pixels.
__attribute__((target("avx2"))) void stream8(ColorRef* p, __m256i v)
{
    _mm256_stream_si256(reinterpret_cast<__m256i*>(p), v);
}
// Pixels `i` on of a row, 32 a step and then eight, each eight written by `store`; answers the first pixel
// left, fewer than eight before `count`.
template <auto store>
__attribute__((target("avx2"), always_inline)) inline int32_t copy_eight_wide_with(const ColorRef* from, ColorRef* to,
                                                                                   int32_t i, int32_t count)
{
    for (; i + 32 <= count; i += 32) {
        const __m256i a = load8(from + i), b = load8(from + i + 8), c = load8(from + i + 16), e = load8(from + i + 24);
        store(to + i, a);
        store(to + i + 8, b);
        store(to + i + 16, c);
        store(to + i + 24, e);
    }
    for (; i + 8 <= count; i += 8) store(to + i, load8(from + i));
    return i;
}
__m128i load4(const ColorRef* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void store4(ColorRef* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

__attribute__((target("avx2"))) void copy_pixel_row_eight_wide(const ColorRef* from, ColorRef* to, int32_t count)
{
    if (count < 8) {
        if (count < 4) {
            for (int32_t i = 0; i < count; ++i) to[i] = from[i];
            return;
        }
        const __m128i first = load4(from), last = load4(from + count - 4);
        store4(to, first);
        store4(to + count - 4, last);
        return;
    }
    const __m256i last = load8(from + count - 8);
    copy_eight_wide_with<store8>(from, to, 0, count);
    store8(to + count - 8, last);
}

// A keyed pixel takes the target's pixel as it was, so the last pixels worked out beforehand are what the
// steps leave there too.
__attribute__((target("avx2"))) __m256i keyed8(const ColorRef* from, const ColorRef* to, __m256i keys)
{
    const __m256i s = load8(from);
    return _mm256_blendv_epi8(s, load8(to), _mm256_cmpeq_epi32(s, keys));
}
__attribute__((target("avx2"))) __m128i keyed4(const ColorRef* from, const ColorRef* to, __m128i keys)
{
    const __m128i s = load4(from);
    return _mm_blendv_epi8(s, load4(to), _mm_cmpeq_epi32(s, keys));
}

__attribute__((target("avx2"))) void keyed_copy_row_eight_wide(const ColorRef* from, ColorRef* to, int32_t count,
                                                               ColorRef key)
{
    if (count < 8) {
        if (count < 4) {
            for (int32_t i = 0; i < count; ++i)
                if (from[i] != key) to[i] = from[i];
            return;
        }
        const __m128i keys = _mm_set1_epi32(int32_t(key));
        const __m128i first = keyed4(from, to, keys), last = keyed4(from + count - 4, to + count - 4, keys);
        store4(to, first);
        store4(to + count - 4, last);
        return;
    }
    const __m256i keys = _mm256_set1_epi32(int32_t(key));
    const __m256i last = keyed8(from + count - 8, to + count - 8, keys);
    for (int32_t i = 0; i + 8 <= count; i += 8) store8(to + i, keyed8(from + i, to + i, keys));
    store8(to + count - 8, last);
}

__attribute__((target("avx2"))) void keyed_copy_row_over_eight_wide(const ColorRef* over, const ColorRef* under,
                                                                    ColorRef* to, int32_t count, ColorRef key)
{
    const __m256i keys = _mm256_set1_epi32(int32_t(key));
    int32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i o = load8(over + i);
        store8(to + i, _mm256_blendv_epi8(o, load8(under + i), _mm256_cmpeq_epi32(o, keys)));
    }
    if (i == count) return;
    if (count >= 8) {
        // The last eight again: they take the same values.
        const __m256i o = load8(over + count - 8);
        store8(to + count - 8, _mm256_blendv_epi8(o, load8(under + count - 8), _mm256_cmpeq_epi32(o, keys)));
        return;
    }
    for (; i < count; ++i) to[i] = over[i] != key ? over[i] : under[i];
}

// Every copy laid in: a piece costs no call.
__attribute__((target("avx2"), flatten)) void copy_pixel_pieces_eight_wide(const PixelPiece* first,
                                                                           const PixelPiece* last,
                                                                           const ColorRef* pixels, ColorRef* origin,
                                                                           ptrdiff_t stride, ColorRef key)
{
    copy_pieces_with<copy_pixel_row_eight_wide, keyed_copy_row_eight_wide>(first, last, pixels, origin, stride, key);
}

// A frame's row is thousands of pixels: 32 of them a step once the target is aligned for the stores.
__attribute__((target("avx2"))) void stream_pixel_row_eight_wide(const ColorRef* from, ColorRef* to, int32_t count)
{
    int32_t i = 0;
    for (; i < count && (reinterpret_cast<uintptr_t>(to + i) & 31) != 0; ++i) to[i] = from[i];
    i = copy_eight_wide_with<stream8>(from, to, i, count);
    for (; i < count; ++i) to[i] = from[i];
}
#endif

} // namespace

void copy_pixel_row(const ColorRef* from, ColorRef* to, int32_t count)
{
#ifdef QVK_WIDE_ROWS
    if (eight_wide) {
        copy_pixel_row_eight_wide(from, to, count);
        return;
    }
#endif
    int32_t i = 0;
#ifdef __SSE2__
    for (; i + 16 <= count; i += 16) {
        const auto* s = reinterpret_cast<const __m128i*>(from + i);
        auto* d = reinterpret_cast<__m128i*>(to + i);
        const __m128i a = _mm_loadu_si128(s), b = _mm_loadu_si128(s + 1), c = _mm_loadu_si128(s + 2),
                      e = _mm_loadu_si128(s + 3);
        _mm_storeu_si128(d, a);
        _mm_storeu_si128(d + 1, b);
        _mm_storeu_si128(d + 2, c);
        _mm_storeu_si128(d + 3, e);
    }
    // The short rows of a sprite's edges, four pixels a step.
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
#endif
    for (; i < count; ++i) to[i] = from[i];
}

void stream_pixel_row(const ColorRef* from, ColorRef* to, int32_t count)
{
#ifdef QVK_WIDE_ROWS
    if (eight_wide) {
        stream_pixel_row_eight_wide(from, to, count);
        return;
    }
#endif
    int32_t i = 0;
#ifdef __SSE2__
    for (; i < count && (reinterpret_cast<uintptr_t>(to + i) & 15) != 0; ++i) to[i] = from[i];
    for (; i + 4 <= count; i += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
#endif
    for (; i < count; ++i) to[i] = from[i];
}

void finish_streamed_rows()
{
#ifdef __SSE2__
    _mm_sfence();
#endif
}

void stream_pixel_box(const Bitmap& from, const Rect& box, Bitmap& to, Point at)
{
    const int32_t dx = at.x - box.left, dy = at.y - box.top;
    const Rect cut = box.intersect({0, 0, from.width(), from.height()})
                         .intersect(Rect{0, 0, to.width(), to.height()}.offset(-dx, -dy));
    for (int32_t y = cut.top; y < cut.bottom; ++y)
        stream_pixel_row(from.row(y) + cut.left, to.row(y + dy) + cut.left + dx, cut.width());
    finish_streamed_rows();
}

void fill_pixel_row(ColorRef* to, int32_t count, ColorRef value)
{
    int32_t i = 0;
#ifdef __SSE2__
    const __m128i values = _mm_set1_epi32(int32_t(value));
    for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), values);
#endif
    for (; i < count; ++i) to[i] = value;
}

void copy_pixel_pieces(const PixelPiece* first, const PixelPiece* last, const ColorRef* pixels, ColorRef* origin,
                       ptrdiff_t stride, ColorRef key)
{
#ifdef QVK_WIDE_ROWS
    if (eight_wide) {
        copy_pixel_pieces_eight_wide(first, last, pixels, origin, stride, key);
        return;
    }
#endif
    copy_pieces_with<copy_pixel_row, keyed_copy_row>(first, last, pixels, origin, stride, key);
}

void keyed_copy_row(const ColorRef* from, ColorRef* to, int32_t count, ColorRef key)
{
#ifdef QVK_WIDE_ROWS
    if (eight_wide) {
        keyed_copy_row_eight_wide(from, to, count, key);
        return;
    }
#endif
    int32_t i = 0;
#ifdef __SSE2__
    const __m128i keys = _mm_set1_epi32(int32_t(key));
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        const __m128i keyed = _mm_cmpeq_epi32(s, keys);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_or_si128(_mm_and_si128(keyed, d), _mm_andnot_si128(keyed, s)));
    }
#endif
    for (; i < count; ++i)
        if (from[i] != key) to[i] = from[i];
}

void* zeroed_pages(size_t bytes)
{
    void* storage = nullptr;
    if (bytes >= mapped_size) {
        storage = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (storage == MAP_FAILED) storage = nullptr;
    } else {
        storage = std::calloc(std::max<size_t>(bytes, 1), 1);
    }
    if (!storage) throw std::bad_alloc();
    return storage;
}

void release_zeroed_pages(void* storage, size_t bytes)
{
    if (bytes >= mapped_size)
        munmap(storage, bytes);
    else
        std::free(storage);
}

Bitmap::Bitmap(int32_t width, int32_t height, Format format) : width_(width), height_(height), format_(format)
{
    if (width < 0 || height < 0)
        throw std::invalid_argument("Bitmap: negative size " + std::to_string(width) + "x" + std::to_string(height));
    pixels_.resize(size_t(width) * size_t(height));
    ask_huge_pages(pixels_);
}

Bitmap::Bitmap(int32_t width, int32_t height, std::unique_ptr<PictureReader> reader)
    : width_(width), height_(height), format_(Format::color)
{
    if (width <= 0 || height <= 0 || !reader)
        throw std::invalid_argument("Bitmap: a picture read by rows needs a size and a reader");
    // Small pages only: a huge page would hold two megabytes for the first row read in it.
    pixels_.resize(size_t(width) * size_t(height));
    bands_unread_ = ((size_t(height) - 1) >> band_shift) + 1;
    band_read_.assign(bands_unread_, 0);
    reader_ = std::move(reader);
    const size_t band_bytes = (size_t(width) * sizeof(ColorRef)) << band_shift;
    if (pixels_.size() * sizeof(ColorRef) > most_bytes_read_kept) {
        most_bands_kept_ = std::max<size_t>(most_bytes_read_kept / band_bytes, 1);
        bands_by_age_.resize(band_read_.size());
    }
}

Bitmap::Bitmap(const Bitmap& other)
    : version_(other.version_), width_(other.width_), height_(other.height_), format_(other.format_),
      pixels_(other.pixels())
{}

Bitmap& Bitmap::operator=(const Bitmap& other)
{
    if (this == &other) return *this;
    const PixelView from = other.pixels();
    pixels_.assign(from.begin(), from.end());
    origin_ = 0;
    version_ = other.version_;
    width_ = other.width_;
    height_ = other.height_;
    format_ = other.format_;
    forget_reader();
    return *this;
}

Bitmap::~Bitmap() = default;

void Bitmap::read_rows(int32_t top, int32_t bottom) const
{
    if (top >= bottom) return;
    const size_t first = size_t(top) >> band_shift, last = (size_t(bottom - 1) >> band_shift) + 1;
    if (most_bands_kept_ != SIZE_MAX) {
        // Room for the bands to read, the oldest ones given back (those asked for among them read again).
        const auto unread = [&] {
            return size_t(std::count(band_read_.begin() + ptrdiff_t(first), band_read_.begin() + ptrdiff_t(last), 0));
        };
        while (bands_read() > 0 && bands_read() + unread() > most_bands_kept_) give_back_oldest_band();
    }
    // The unread bands in a row come in one read.
    for_each_stretch(first, last, false, [&](size_t band, size_t end) {
        const auto from = int32_t(band << band_shift), to = std::min(height_, int32_t(end << band_shift));
        // Rows that cannot be read stay black, as a picture that cannot be read at all does.
        reader_->read({0, from, width_, to}, first_pixel() + size_t(from) * size_t(width_), size_t(width_));
        std::fill(band_read_.begin() + ptrdiff_t(band), band_read_.begin() + ptrdiff_t(end), uint8_t(1));
        for (size_t b = band; b < end; ++b, --bands_unread_)
            if (!bands_by_age_.empty())
                bands_by_age_[(oldest_band_ + bands_read()) % bands_by_age_.size()] = uint32_t(b);
    });
    if (bands_unread_ == 0 && most_bands_kept_ == SIZE_MAX) {
        reader_.reset();
        band_read_ = {};
    }
}

template <class Stretch>
void Bitmap::for_each_stretch(size_t first, size_t last, bool read, Stretch&& stretch) const
{
    for (size_t band = first; band < last;) {
        if (bool(band_read_[band]) != read) {
            ++band;
            continue;
        }
        size_t end = band + 1;
        while (end < last && bool(band_read_[end]) == read) ++end;
        stretch(band, end);
        band = end;
    }
}

PixelBox Bitmap::box(const Rect& box, std::vector<ColorRef>& room) const
{
    const size_t first = size_t(box.top) >> band_shift, last = (size_t(box.bottom - 1) >> band_shift) + 1;
    if (!reader_ || box.empty() || box.width() * narrow_box > width_ ||
        std::all_of(band_read_.begin() + ptrdiff_t(first), band_read_.begin() + ptrdiff_t(last),
                    [](uint8_t read) { return read != 0; }))
        return {rows(box.top, box.bottom) + box.left, width_};
    const auto w = size_t(box.width());
    room.resize(w * size_t(box.height()));
    // The rows of the box in the bands not read yet from the reader, those of the bands read (perhaps
    // written since) from the bitmap.
    const auto rows_of = [&](size_t band, size_t end) {
        return std::pair{std::max(box.top, int32_t(band << band_shift)),
                         std::min(box.bottom, int32_t(end << band_shift))};
    };
    for_each_stretch(first, last, false, [&](size_t band, size_t end) {
        const auto [top, bottom] = rows_of(band, end);
        ColorRef* into = room.data() + size_t(top - box.top) * w;
        if (!reader_->read({box.left, top, box.right, bottom}, into, w))
            std::fill_n(into, size_t(bottom - top) * w, black);
    });
    for_each_stretch(first, last, true, [&](size_t band, size_t end) {
        const auto [top, bottom] = rows_of(band, end);
        for (int32_t y = top; y < bottom; ++y)
            std::copy_n(first_pixel() + size_t(y) * size_t(width_) + size_t(box.left), w,
                        room.data() + size_t(y - box.top) * w);
    });
    return {room.data(), ptrdiff_t(w)};
}

void Bitmap::write_rows(int32_t top, int32_t bottom)
{
    most_bands_kept_ = SIZE_MAX;
    bands_by_age_ = {};
    read_rows(top, bottom);
}

void Bitmap::give_back_oldest_band() const
{
    const size_t band = bands_by_age_[oldest_band_];
    oldest_band_ = (oldest_band_ + 1) % bands_by_age_.size();
    band_read_[band] = 0;
    ++bands_unread_;
    // The whole pages of the band, and those it shares with a neighbour not read either.
    static const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const size_t band_pixels = size_t(width_) << band_shift;
    const auto base = reinterpret_cast<uintptr_t>(first_pixel());
    uintptr_t from = base + band * band_pixels * sizeof(ColorRef);
    uintptr_t to = base + std::min((band + 1) * band_pixels, pixels_.size()) * sizeof(ColorRef);
    from = band > 0 && band_read_[band - 1] ? (from + page - 1) & ~(page - 1) : from & ~(page - 1);
    to = band + 1 < band_read_.size() && band_read_[band + 1] ? to & ~(page - 1) : (to + page - 1) & ~(page - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

void Bitmap::forget_reader()
{
    reader_.reset();
    band_read_ = {};
    bands_unread_ = 0;
    bands_by_age_ = {};
    most_bands_kept_ = SIZE_MAX;
}

void Bitmap::fill(ColorRef c)
{
    // Every pixel is the fill's now: nothing is left to read.
    forget_reader();
    ++version_;
    std::fill_n(first_pixel(), size_t(width_) * size_t(height_), store_value(c));
}

void Bitmap::make_room_to_slide()
{
    const size_t count = size_t(width_) * size_t(height_);
    if (has_room_to_slide() || count == 0) return;
    Pixels room(3 * count);
    const PixelView from = pixels();
    std::copy(from.begin(), from.end(), room.begin() + ptrdiff_t(count));
    pixels_ = std::move(room);
    forget_reader();
    origin_ = count;
    ask_huge_pages(pixels_);
    ++version_;
}

const ColorRef* Bitmap::slide(int32_t dx, int32_t dy)
{
    if (reader_) write_rows(0, height_);
    ++version_;
    const auto count = ptrdiff_t(width_) * ptrdiff_t(height_);
    // The pixels' first row starts that many pixels earlier.
    const ptrdiff_t by = ptrdiff_t(dy) * ptrdiff_t(width_) + dx;
    ColorRef* base = pixels_.data();
    if (has_room_to_slide() && std::abs(by) <= count) {
        // Where the room on one side is used up, the pixels go back to the middle first, as they stand.
        if (ptrdiff_t(origin_) < by || ptrdiff_t(origin_) - by + count > ptrdiff_t(pixels_.size())) {
            std::memmove(base + count, base + ptrdiff_t(origin_), size_t(count) * sizeof(ColorRef));
            origin_ = size_t(count);
        }
        origin_ = size_t(ptrdiff_t(origin_) - by);
        return first_pixel() + by;
    }
    // The pixels kept: the first `count - |by|` when they move on (by > 0), the last ones when they move back.
    const ptrdiff_t kept = count - std::abs(by);
    const ptrdiff_t to = has_room_to_slide() ? count : ptrdiff_t(origin_);
    if (kept > 0)
        std::memmove(base + to + std::max<ptrdiff_t>(by, 0), base + ptrdiff_t(origin_) + std::max<ptrdiff_t>(-by, 0),
                     size_t(kept) * sizeof(ColorRef));
    origin_ = size_t(to);
    return nullptr;
}

void keyed_copy_row_over(const ColorRef* over, const ColorRef* under, ColorRef* to, int32_t count, ColorRef key)
{
#ifdef QVK_WIDE_ROWS
    if (eight_wide) {
        keyed_copy_row_over_eight_wide(over, under, to, count, key);
        return;
    }
#endif
    for (int32_t i = 0; i < count; ++i) to[i] = over[i] != key ? over[i] : under[i];
}

} // namespace qvk
