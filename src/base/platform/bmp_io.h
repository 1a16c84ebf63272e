// Reading and writing BMP pictures (Windows device-independent bitmap files).
//
// Any BMP that SDL reads (1, 4, 8, 24 or 32 bits) loads as a colour bitmap, an uncompressed one of 8, 24 or
// 32 bits (every picture of the game's data) read straight from the file's bytes into the bitmap, the others
// through SDL; pictures are written with 24 bits per pixel. Both throw std::runtime_error naming the file when it cannot be read or written.
#pragma once

#include "platform/bitmap.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace qvk {

BitmapPtr load_bmp(const std::filesystem::path& file);
// The same picture, whose pixels are read from the file as they are first looked at when it is an
// uncompressed one of 8 bits (with a whole palette), 24 or 32 bits: the file stays open and mapped meanwhile,
// and pixels it no longer holds then stay black. Any other file is read whole, as load_bmp reads it (and
// fails as it does).
BitmapPtr open_bmp(const std::filesystem::path& file);
// The same from the bytes of a BMP file; `name` only serves the failure text.
BitmapPtr decode_bmp(std::string_view bytes, std::string_view name = "picture");
void save_bmp(const Bitmap& bitmap, const std::filesystem::path& file);

// The size of a BMP file's picture and its top-left pixel, read from the header and that one pixel alone,
// for an uncompressed picture of 8, 24 or 32 bits per pixel whose pixel rows are all in the file; none for
// any other file (which load_bmp may still read).
struct BmpLayout {
    int32_t width = 0;
    int32_t height = 0;
    ColorRef top_left = 0;
};
std::optional<BmpLayout> read_bmp_layout(const std::filesystem::path& file);

} // namespace qvk
