/*
 * Builds the mode list from a fixed table of sizes and the desktop's size. SDL gives the desktop
 * size only while its video is running, so a call before that works with the fallback size and the
 * list can differ between calls.
 */
#include "platform/display_modes.h"

#include <SDL.h>

#include <algorithm>
#include <tuple>

namespace qvk {

DisplayMode desktop_display_mode()
{
    SDL_DisplayMode mode{};
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0)
        return {mode.w, mode.h, 32, 0};
    return {1024, 768, 32, 0};
}

std::vector<DisplayMode> display_modes()
{
    static constexpr std::pair<int32_t, int32_t> sizes[] = {
        {640, 480},   {800, 600},   {1024, 768},  {1152, 864},  {1280, 720},  {1280, 768},  {1280, 800},
        {1280, 960},  {1280, 1024}, {1360, 768},  {1366, 768},  {1400, 1050}, {1440, 900},  {1600, 900},
        {1600, 1200}, {1680, 1050}, {1920, 1080}, {1920, 1200}, {2560, 1440}, {2560, 1600}, {3840, 2160}};
    const DisplayMode desktop = desktop_display_mode();
    std::vector<DisplayMode> modes;
    auto add_size = [&](int32_t w, int32_t h) {
        for (int32_t bits : {16, 24, 32})
            if (std::find(modes.begin(), modes.end(), DisplayMode{w, h, bits, 0}) == modes.end())
                modes.push_back({w, h, bits, 0});
    };
    for (auto [w, h] : sizes) add_size(w, h);
    add_size(desktop.width, desktop.height);
    std::sort(modes.begin(), modes.end(), [](const DisplayMode& a, const DisplayMode& b) {
        return std::tie(a.width, a.height, a.bits_per_pixel) < std::tie(b.width, b.height, b.bits_per_pixel);
    });
    return modes;
}

} // namespace qvk
