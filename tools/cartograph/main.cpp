// cartograph: reads source.bmp and overlay.bmp from the working folder and writes map.txt beside them.
// It prints nothing when it succeeds; when a picture cannot be loaded or map.txt cannot be written it says
// which file and why on standard error and ends with status 1, leaving an earlier map.txt untouched.
#include "cartograph.h"

#include "platform/file_system.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace {

using qvk::cartograph::Picture;

// Loads a bitmap into a surface that is freed at the end of the run.
bool load_picture(const char* name, SDL_Surface*& surface, Picture& picture)
{
    SDL_RWops* stream = SDL_RWFromFile(name, "rb");
    surface = stream ? SDL_LoadBMP_RW(stream, 1) : nullptr;
    if (!surface) {
        std::fprintf(stderr, "cartograph: cannot load %s: %s\n", name, SDL_GetError());
        return false;
    }
    picture.width = surface->w;
    picture.height = surface->h;
    picture.pitch = surface->pitch;
    picture.bytes_per_pixel = surface->format->BytesPerPixel;
    picture.pixels = static_cast<const uint8_t*>(surface->pixels);
    return true;
}

// The map goes to a temporary file renamed over map.txt only when whole, so a full disk never tears it.
bool write_map(const std::string& text)
{
    try {
        qvk::file_system::write_file("map.txt", text);
        return true;
    } catch (const qvk::FileError& failure) {
        std::fprintf(stderr, "cartograph: %s\n", failure.what());
        return false;
    }
}

int cartograph_main()
{
    SDL_Surface* source_surface = nullptr;
    SDL_Surface* overlay_surface = nullptr;
    Picture source;
    Picture overlay;
    bool done = load_picture("source.bmp", source_surface, source) &&
                load_picture("overlay.bmp", overlay_surface, overlay) &&
                write_map(map_text(build_tile_grid(source, overlay)));
    SDL_FreeSurface(overlay_surface);
    SDL_FreeSurface(source_surface);
    return done ? 0 : 1;
}

} // namespace

int main(int, char**)
{
    qvk::file_system::report_oversized_writes();
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "cartograph: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    int status = cartograph_main();
    SDL_Quit();
    return status;
}
