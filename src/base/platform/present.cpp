/*
 * Copies the overlap of a bitmap and the window's surface into the window, converting the pixel
 * format on the way.
 */
#include "platform/present.h"

#include <SDL.h>

#include <algorithm>

namespace qvk {

bool present(const Bitmap& pixels, SDL_Window* window)
{
    if (!window) return false;
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target) return false;
    const int w = std::min(pixels.width(), target->w), h = std::min(pixels.height(), target->h);
    // With no overlap, as for an empty bitmap, the copy is skipped but the window is still
    // updated.
    if (w > 0 && h > 0) {
        if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
        const int result = SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_XBGR8888, pixels.data(), pixels.width() * 4,
                                             target->format->format, target->pixels, target->pitch);
        // Unlocked before the result is checked, so a failed conversion leaves no lock.
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
        if (result != 0) return false;
    }
    return SDL_UpdateWindowSurface(window) == 0;
}

bool present(const Surface& surface, SDL_Window* window) { return present(*surface.bitmap(), window); }

} // namespace qvk
