// Values of 1 to 8 bytes in little-endian order, the byte order of every stored record: each common width
// has its own fixed-width copy, which the compiler makes a single load or store.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace qvk::little_endian {

template <int Width>
inline void put_fixed(uint8_t* out, uint64_t value)
{
    for (int i = 0; i < Width; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

template <int Width>
inline uint64_t get_fixed(const uint8_t* in)
{
    if constexpr (std::endian::native == std::endian::little) {
        // One load: the bytes are already in the machine's order.
        std::conditional_t<Width == 8, uint64_t, std::conditional_t<Width == 4, uint32_t, uint16_t>> value;
        std::memcpy(&value, in, Width);
        return value;
    } else {
        uint64_t value = 0;
        for (int i = 0; i < Width; ++i) value |= uint64_t(in[i]) << (8 * i);
        return value;
    }
}

inline void put(uint8_t* out, uint64_t value, int width)
{
    switch (width) {
    case 1: out[0] = static_cast<uint8_t>(value); return;
    case 2: return put_fixed<2>(out, value);
    case 4: return put_fixed<4>(out, value);
    case 8: return put_fixed<8>(out, value);
    default:
        for (int i = 0; i < width; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// Inlined where it is read: the width is most often known there, and the switch goes.
[[gnu::always_inline]] inline uint64_t get(const uint8_t* in, int width)
{
    switch (width) {
    case 1: return in[0];
    case 2: return get_fixed<2>(in);
    case 4: return get_fixed<4>(in);
    case 8: return get_fixed<8>(in);
    default: {
        uint64_t value = 0;
        for (int i = 0; i < width; ++i) value |= uint64_t(in[i]) << (8 * i);
        return value;
    }
    }
}

} // namespace qvk::little_endian
