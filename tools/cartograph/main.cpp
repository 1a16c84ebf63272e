// cartograph: reads source.bmp and overlay.bmp from the working folder and writes map.txt beside them.
// It prints nothing when it succeeds, but for a line on standard error when the source holds more tiles
// than a map and is cut. When a picture cannot be loaded, the two make no map or map.txt cannot be written
// it says which file and why on standard error and ends with status 1, leaving an earlier map.txt untouched.
// --help prints its use.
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

// Refuses the pictures that make no map, and says when the map cuts the source.
bool makes_a_map(const Picture& source, const Picture& overlay)
{
    if (const std::string refusal = qvk::cartograph::map_refusal(source, overlay); !refusal.empty()) {
        std::fprintf(stderr, "cartograph: %s: no map is written\n", refusal.c_str());
        return false;
    }
    if (const std::string notice = qvk::cartograph::cut_notice(source, overlay); !notice.empty())
        std::fprintf(stderr, "cartograph: %s\n", notice.c_str());
    return true;
}

int cartograph_main()
{
    SDL_Surface* source_surface = nullptr;
    SDL_Surface* overlay_surface = nullptr;
    Picture source;
    Picture overlay;
    bool done = load_picture("source.bmp", source_surface, source) &&
                load_picture("overlay.bmp", overlay_surface, overlay) && makes_a_map(source, overlay) &&
                write_map(map_text(build_tile_grid(source, overlay)));
    SDL_FreeSurface(overlay_surface);
    SDL_FreeSurface(source_surface);
    return done ? 0 : 1;
}

const char* const use =
    "Use: cartograph (no arguments), in a folder that holds source.bmp and overlay.bmp.\n"
    "source.bmp is the drawing of the map: pixels of value 255 are empty, every other pixel counts as drawn.\n"
    "overlay.bmp is one tile of the staggered grid, its diamond cut into 25 regions (green 128, red and blue\n"
    "each 64, 96, 128, 160 or 192 for the region's row and column), of 24 or 32 bits a pixel; its size is the\n"
    "tile size.\n"
    "cartograph writes map.txt beside them: for every tile (at most 256 x 128) the reference tile that best\n"
    "matches the drawing. An earlier map.txt stays when the pictures cannot be read or make no map.\n";

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1) {
        const std::string argument = argv[1];
        if (argc == 2 && (argument == "--help" || argument == "-h")) {
            std::fputs(use, stdout);
            return 0;
        }
        std::fprintf(stderr, "cartograph: takes no arguments (%s)\n%s", argument.c_str(), use);
        return 1;
    }
    qvk::file_system::report_oversized_writes();
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "cartograph: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    int status = cartograph_main();
    SDL_Quit();
    return status;
}
