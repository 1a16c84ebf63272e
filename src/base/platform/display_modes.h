// The display modes the game may ask for, and the desktop it starts on.
//
// All drawing is done on 32-bit pixels and shown in an SDL window, so any mode can be "set": the list
// holds the common screen sizes at 16, 24 and 32 bits per pixel, so the play sizes and colour depths of
// shipped settings pass the start-up checks, plus the desktop's own size.
#pragma once

#include <cstdint>
#include <vector>

namespace qvk {

struct DisplayMode {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bits_per_pixel = 32;
    int32_t refresh_rate = 0;
    friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

// The desktop's size (from SDL when its video is running, else 1024 x 768) at 32 bits per pixel.
DisplayMode desktop_display_mode();

// Every mode, ordered by width, height and colour depth.
std::vector<DisplayMode> display_modes();

} // namespace qvk
