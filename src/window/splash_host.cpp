/*
 * Passes requests of the splash screens on to the game window behind `window_`, and copies the
 * window's picture into its client buffer when that buffer has a DC.
 */
#include "window/splash_host.h"

#include "platform/raster_ops.h"
#include "window/game_window.h"

namespace qvk {

std::string SplashHost::window_text(std::string_view key) const
{
    return window_.window_text(key);
}

void SplashHost::draw_reset_buffer_dc()
{
    window_.draw_reset_buffer_dc();
}

void SplashHost::copy_screen_to_client_buffer()
{
    window_.draw_message_text_to_screen("");
    if (window_.client_buffer_dc)
        window_.client_buffer_dc->bit_blt(0, 0, window_.client_width(), window_.client_height(), window_.get_dc(), 0, 0,
                                          SRCCOPY);
}

} // namespace qvk
