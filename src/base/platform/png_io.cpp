/*
 * Converts between bitmaps and PNG files through libpng's simplified interface, with a packed
 * buffer of red, green and blue bytes in between.
 */
#include "platform/png_io.h"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace qvk {

void save_png(const Bitmap& bitmap, const std::filesystem::path& file)
{
    // The sizes are widened before multiplying, so a large picture does not overflow int. A 2 by 2
    // bitmap takes 12 bytes.
    std::vector<uint8_t> rgb(size_t(bitmap.width()) * size_t(bitmap.height()) * 3);
    uint8_t* out = rgb.data();
    for (ColorRef pixel : bitmap.pixels()) {
        *out++ = red_of(pixel);
        *out++ = green_of(pixel);
        *out++ = blue_of(pixel);
    }
    png_image image;
    // libpng expects the structure zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(bitmap.width());
    image.height = png_uint_32(bitmap.height());
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr))
        throw std::runtime_error("Screenshot \"" + file.string() + "\" cannot be written: " + image.message);
}

BitmapPtr load_png(const std::filesystem::path& file)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        throw std::runtime_error("Picture \"" + file.string() + "\" cannot be read: " + image.message);
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which computes the buffer from it.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        // The message is an array inside image, so it can still be read after this call.
        png_image_free(&image);
        throw std::runtime_error("Picture \"" + file.string() + "\" cannot be read: " + image.message);
    }
    BitmapPtr bitmap = make_bitmap(int32_t(image.width), int32_t(image.height));
    const uint8_t* in = rgb.data();
    // The call is written qvk::rgb because the local buffer hides the function's name.
    for (int32_t y = 0; y < bitmap->height(); ++y)
        for (int32_t x = 0; x < bitmap->width(); ++x, in += 3) bitmap->row(y)[x] = qvk::rgb(in[0], in[1], in[2]);
    return bitmap;
}

} // namespace qvk
