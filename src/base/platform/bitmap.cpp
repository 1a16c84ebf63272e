#include "platform/bitmap.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <sys/mman.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qvk {

namespace {

constexpr uintptr_t huge_page_size = uintptr_t(2) << 20;

} // namespace

void copy_pixel_row(const ColorRef* from, ColorRef* to, int32_t count)
{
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

void fill_pixel_row(ColorRef* to, int32_t count, ColorRef value)
{
    int32_t i = 0;
#ifdef __SSE2__
    const __m128i values = _mm_set1_epi32(int32_t(value));
    for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), values);
#endif
    for (; i < count; ++i) to[i] = value;
}

void keyed_copy_row(const ColorRef* from, ColorRef* to, int32_t count, ColorRef key)
{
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

Bitmap::Bitmap(int32_t width, int32_t height, Format format) : width_(width), height_(height), format_(format)
{
    if (width < 0 || height < 0)
        throw std::invalid_argument("Bitmap: negative size " + std::to_string(width) + "x" + std::to_string(height));
    const size_t count = size_t(width) * size_t(height);
    // A large picture (the sprite sheets) is laid in huge pages where the system grants them: its first
    // writes then take a few hundred faults of the kernel instead of one for every four kilobytes.
    if (count * sizeof(ColorRef) >= huge_page_size * 2) {
        pixels_.reserve(count);
        const auto start = (reinterpret_cast<uintptr_t>(pixels_.data()) + huge_page_size - 1) & ~(huge_page_size - 1);
        const auto end = (reinterpret_cast<uintptr_t>(pixels_.data() + count)) & ~(huge_page_size - 1);
        if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    }
    pixels_.assign(count, black);
}

void Bitmap::fill(ColorRef c)
{
    ++version_;
    std::fill(pixels_.begin(), pixels_.end(), store_value(c));
}

} // namespace qvk
