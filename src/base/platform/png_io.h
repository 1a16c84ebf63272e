// PNG pictures: screenshots are written as PNG; tests read them back to compare.
// Both throw std::runtime_error naming the file when it cannot be written or read.
#pragma once

#include "platform/bitmap.h"

#include <filesystem>

namespace qvk {

void save_png(const Bitmap& bitmap, const std::filesystem::path& file);
BitmapPtr load_png(const std::filesystem::path& file);

} // namespace qvk
