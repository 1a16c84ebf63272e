// Raster operations of the bitmap copies: how a source pixel S, the destination pixel D and the brush
// colour P combine. Each value carries in bits 16-23 the truth table of the operation over (P, S, D):
// bit k of that byte is the result for P = bit 2 of k, S = bit 1, D = bit 0.
#pragma once

#include "platform/color.h"

#include <cstdint>

namespace qvk {

using RasterOp = uint32_t;

inline constexpr RasterOp SRCCOPY = 0x00CC0020;    // S
inline constexpr RasterOp SRCPAINT = 0x00EE0086;   // S or D
inline constexpr RasterOp SRCAND = 0x008800C6;     // S and D
inline constexpr RasterOp SRCINVERT = 0x00660046;  // S xor D
inline constexpr RasterOp NOTSRCCOPY = 0x00330008; // not S
inline constexpr RasterOp PATCOPY = 0x00F00021;    // P
inline constexpr RasterOp BLACKNESS = 0x00000042;  // 0
inline constexpr RasterOp WHITENESS = 0x00FF0062;  // 1

constexpr uint8_t raster_op_table(RasterOp rop) { return uint8_t(rop >> 16); }

// True when the operation reads the source (every operation whose result can differ with S).
constexpr bool raster_op_uses_source(RasterOp rop)
{
    const uint8_t t = raster_op_table(rop);
    return ((t >> 2) & 0x33) != (t & 0x33);
}

// The result of any raster operation on the colour bits of one pixel.
constexpr ColorRef apply_raster_op(RasterOp rop, ColorRef source, ColorRef destination, ColorRef pattern)
{
    switch (rop) {
    case SRCCOPY: return source & color_bits;
    case SRCPAINT: return (source | destination) & color_bits;
    case SRCAND: return source & destination & color_bits;
    case SRCINVERT: return (source ^ destination) & color_bits;
    case NOTSRCCOPY: return ~source & color_bits;
    case PATCOPY: return pattern & color_bits;
    case BLACKNESS: return black;
    case WHITENESS: return white;
    default: break;
    }
    const uint8_t table = raster_op_table(rop);
    ColorRef result = 0;
    for (int k = 0; k < 8; ++k) {
        if ((table >> k) & 1)
            result |=
                ((k & 4) ? pattern : ~pattern) & ((k & 2) ? source : ~source) & ((k & 1) ? destination : ~destination);
    }
    return result & color_bits;
}

} // namespace qvk
