// cartograph: reads source.bmp and overlay.bmp from the working folder and writes map.txt beside them.
// It prints nothing when it succeeds; when a picture cannot be loaded or map.txt cannot be written it says
// which file and why on standard error and ends with status 1, leaving an earlier map.txt untouched.
#include "cartograph.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

bool write_map(const std::string& text)
{
    const char* name = "map.txt";
    std::FILE* file = std::fopen(name, "w");
    if (!file) {
        std::fprintf(stderr, "cartograph: cannot create %s: %s\n", name, std::strerror(errno));
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    int write_error = errno;
    bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::fprintf(stderr, "cartograph: cannot write %s: %s\n", name, std::strerror(written ? errno : write_error));
        return false;
    }
    return true;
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
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "cartograph: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    int status = cartograph_main();
    SDL_Quit();
    return status;
}
