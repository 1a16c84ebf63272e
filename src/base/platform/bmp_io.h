// Reading and writing BMP pictures (Windows device-independent bitmap files).
//
// Any BMP that SDL reads (1, 4, 8, 24 or 32 bits) loads as a colour bitmap; pictures are written with
// 24 bits per pixel. Both throw std::runtime_error naming the file when it cannot be read or written.
#pragma once

#include "platform/bitmap.h"

#include <filesystem>
#include <string_view>

namespace qvk {

BitmapPtr load_bmp(const std::filesystem::path& file);
// The same from the bytes of a BMP file; `name` only serves the failure text.
BitmapPtr decode_bmp(std::string_view bytes, std::string_view name = "picture");
void save_bmp(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace qvk
