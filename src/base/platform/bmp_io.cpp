#include "platform/bmp_io.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace qvk {

namespace {

BitmapPtr bitmap_from_surface(SDL_Surface* loaded, std::string_view name)
{
    if (!loaded) throw std::runtime_error("Picture \"" + std::string(name) + "\" cannot be read: " + SDL_GetError());
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XBGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!pixels)
        throw std::runtime_error("Picture \"" + std::string(name) + "\" cannot be converted: " + SDL_GetError());
    BitmapPtr bitmap = make_bitmap(pixels->w, pixels->h);
    SDL_LockSurface(pixels);
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch);
        ColorRef* out = bitmap->row(y);
        for (int x = 0; x < pixels->w; ++x) out[x] = row[x] & color_bits;
    }
    SDL_UnlockSurface(pixels);
    SDL_FreeSurface(pixels);
    return bitmap;
}

uint32_t bmp_field(const uint8_t* bytes, int width)
{
    uint32_t value = 0;
    for (int i = 0; i < width; ++i) value |= uint32_t(bytes[i]) << (8 * i);
    return value;
}

} // namespace

std::optional<BmpLayout> read_bmp_layout(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const uint64_t file_size = uint64_t(in.tellg());
    in.seekg(0);
    uint8_t header[54];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    if (header[0] != 'B' || header[1] != 'M') return std::nullopt;
    const uint32_t pixel_offset = bmp_field(header + 10, 4);
    const uint32_t info_size = bmp_field(header + 14, 4);
    const auto width = int32_t(bmp_field(header + 18, 4));
    const auto height = int32_t(bmp_field(header + 22, 4));
    const uint32_t planes = bmp_field(header + 26, 2);
    const uint32_t bits = bmp_field(header + 28, 2);
    const uint32_t compression = bmp_field(header + 30, 4);
    const uint32_t colours_used = bmp_field(header + 46, 4);
    if (info_size < 40 || info_size > 1024 || planes != 1 || compression != 0) return std::nullopt;
    if (bits != 8 && bits != 24 && bits != 32) return std::nullopt;
    if (width <= 0 || width > 65536 || height == 0 || height < -65536 || height > 65536) return std::nullopt;
    const uint64_t rows = uint64_t(height < 0 ? -int64_t(height) : int64_t(height));
    const uint64_t stride = (uint64_t(width) * bits + 31) / 32 * 4;
    if (uint64_t(pixel_offset) + stride * rows > file_size) return std::nullopt;
    // Rows run bottom-up unless the height is negative: the top row is the last one or the first.
    const uint64_t top_row = height > 0 ? rows - 1 : 0;
    uint8_t pixel[4] = {};
    in.seekg(std::streamoff(uint64_t(pixel_offset) + top_row * stride));
    if (!in.read(reinterpret_cast<char*>(pixel), bits / 8)) return std::nullopt;
    uint8_t blue = pixel[0], green = pixel[1], red = pixel[2];
    if (bits == 8) {
        const uint32_t palette_size = colours_used == 0 ? 256 : colours_used;
        if (palette_size > 256 || pixel[0] >= palette_size) return std::nullopt;
        if (14 + uint64_t(info_size) + 4 * uint64_t(palette_size) > pixel_offset) return std::nullopt;
        uint8_t entry[4];
        in.seekg(std::streamoff(14 + uint64_t(info_size) + 4 * uint64_t(pixel[0])));
        if (!in.read(reinterpret_cast<char*>(entry), 4)) return std::nullopt;
        blue = entry[0];
        green = entry[1];
        red = entry[2];
    }
    return BmpLayout{width, height < 0 ? -height : height, rgb(red, green, blue)};
}

BitmapPtr load_bmp(const std::filesystem::path& file)
{
    return bitmap_from_surface(SDL_LoadBMP(file.c_str()), file.string());
}

BitmapPtr decode_bmp(std::string_view bytes, std::string_view name)
{
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    return bitmap_from_surface(stream ? SDL_LoadBMP_RW(stream, 1) : nullptr, name);
}

void save_bmp(const Bitmap& bitmap, const std::filesystem::path& file)
{
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, bitmap.width(), bitmap.height(), 24, SDL_PIXELFORMAT_BGR24);
    if (!rgb) throw std::runtime_error("Picture \"" + file.string() + "\" cannot be made: " + SDL_GetError());
    SDL_ConvertPixels(bitmap.width(), bitmap.height(), SDL_PIXELFORMAT_XBGR8888, bitmap.data(), bitmap.width() * 4,
                      SDL_PIXELFORMAT_BGR24, rgb->pixels, rgb->pitch);
    const int result = SDL_SaveBMP(rgb, file.c_str());
    SDL_FreeSurface(rgb);
    if (result != 0) throw std::runtime_error("Picture \"" + file.string() + "\" cannot be written: " + SDL_GetError());
}

} // namespace qvk
