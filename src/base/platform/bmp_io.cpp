#include "platform/bmp_io.h"

#include <SDL.h>

#include <cstring>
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

} // namespace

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
