// Showing pixels in the SDL window: the seam between the drawing layer and the window.
//
// Copies the bitmap (or the surface's pixels) to the top-left corner of the window's surface, as much as
// fits, and updates the window. Software only: no renderer is involved, so it works with every video
// driver, the headless one included. Answers false (with SDL's error set) when the window has no surface.
#pragma once

#include "platform/bitmap.h"
#include "platform/surface.h"

struct SDL_Window;

namespace qvk {

bool present(const Bitmap& pixels, SDL_Window* window);
bool present(const Surface& surface, SDL_Window* window);

} // namespace qvk
