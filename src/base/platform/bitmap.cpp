#include "platform/bitmap.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qvk {

Bitmap::Bitmap(int32_t width, int32_t height, Format format) : width_(width), height_(height), format_(format)
{
    if (width < 0 || height < 0)
        throw std::invalid_argument("Bitmap: negative size " + std::to_string(width) + "x" + std::to_string(height));
    pixels_.assign(size_t(width) * size_t(height), black);
}

void Bitmap::fill(ColorRef c)
{
    ++version_;
    std::fill(pixels_.begin(), pixels_.end(), store_value(c));
}

} // namespace qvk
