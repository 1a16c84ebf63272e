// Writes small uncompressed BMP files for the tool's tests: 8-bit with a grey palette, 24-bit and 32-bit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace qvk::testing {

// colour(x, y) gives 0xRRGGBB for 24 and 32 bits, the palette index for 8 bits.
inline void write_bmp(const std::filesystem::path& path, int width, int height, int bits,
                      const std::function<uint32_t(int, int)>& colour)
{
    int bytes = bits / 8;
    // BMP rows are padded to a multiple of four bytes: three pixels of 24 bits take 9 bytes and
    // fill 12.
    int row_size = (width * bytes + 3) / 4 * 4;
    int palette_size = bits == 8 ? 256 * 4 : 0;
    // The pixels start after the 14-byte file header, the 40-byte picture header and the palette:
    // at 54 for 24 and 32 bits, at 1078 for 8 bits.
    uint32_t offset = 14 + 40 + palette_size;
    uint32_t file_size = offset + row_size * height;
    std::string out;
    // Bytes go out low first, by shifts, so the file is the same whatever the byte order of the
    // machine.
    auto u16 = [&](uint32_t v) {
        out += char(v & 0xFF);
        out += char(v >> 8 & 0xFF);
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    out += "BM";
    u32(file_size);
    u32(0);
    u32(offset);
    u32(40);
    u32(width);
    // A positive height announces bottom-up rows, which the loop over y below must match.
    u32(height);
    u16(1);
    u16(bits);
    u32(0);
    u32(row_size * height);
    u32(2835);
    u32(2835);
    u32(bits == 8 ? 256 : 0);
    u32(0);
    for (int i = 0; i < (bits == 8 ? 256 : 0); ++i) {
        out += char(i);
        out += char(i);
        out += char(i);
        out += char(0);
    }
    for (int y = height - 1; y >= 0; --y) { // bottom-up rows
        std::string row;
        for (int x = 0; x < width; ++x) {
            uint32_t c = colour(x, y);
            if (bits == 8) {
                row += char(c & 0xFF);
            } else {
                // Pixels are stored blue first, so 0xRRGGBB goes out from its low byte up.
                row += char(c & 0xFF);
                row += char(c >> 8 & 0xFF);
                row += char(c >> 16 & 0xFF);
                if (bits == 32) row += char(0);
            }
        }
        // Fills the row up to row_size; without it the next row would start too early.
        row.resize(row_size, '\0');
        out += row;
    }
    std::ofstream(path, std::ios::binary) << out;
}

} // namespace qvk::testing
