// What the game screen's tests share: the window set up over the sample campaign, the pictures kept for a
// person to look at, and pixel probes.
#pragma once

#include <filesystem>
#include <string>

#include "fixtures/build_folders.h"
#include "fixtures/game_screen.h"
#include "platform/png_io.h"
#include "window/game_draw_window.h"

namespace qvk::testing_screens {

using fixtures::set_up_game_screen;

// The picture kept in build/screens/ for a person to look at.
inline void keep_picture(const Bitmap& picture, const std::string& name)
{
    const auto folder = std::filesystem::path(qvk::fixtures::build_folder()) / "screens";
    std::filesystem::create_directories(folder);
    save_png(picture, folder / (name + ".png"));
}

// The pixel of a sprite of a sheet held in a device context.
inline ColorRef sprite_pixel(const DeviceContext& sheet, const Sprite& sprite, int32_t x, int32_t y)
{
    return sheet.get_pixel(sprite.source_x + x, sprite.source_y + y);
}

// Whether any pixel of the rectangle has the colour.
inline bool has_colour(const DeviceContext& dc, const Rect& r, ColorRef colour)
{
    for (int32_t y = r.top; y < r.bottom; ++y)
        for (int32_t x = r.left; x < r.right; ++x)
            if (dc.get_pixel(x, y) == colour) return true;
    return false;
}

} // namespace qvk::testing_screens
