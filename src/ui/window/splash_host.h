// What a splash asks the game window it lies over to do, beside the attributes it reads through the
// window's groups (window/state/window_groups.h). A splash opens over any game window, the tests' recording
// windows too, so it holds one of these for that window and includes this header, not the window chain;
// the window's own routines do the work (window/splash_host.cpp).
#pragma once

#include <string>
#include <string_view>

namespace qvk {

class GameWindow;

class SplashHost {
public:
    explicit SplashHost(GameWindow& window) : window_(window) {}

    // The window's keyed text.
    std::string window_text(std::string_view key) const;
    // The whole game screen drawn anew into the window's client buffer.
    void draw_reset_buffer_dc();
    // The window clears its message line and copies what it shows into its client buffer: the backdrop of
    // the dialogs laid over it.
    void draw_client_to_buffer_dc();

private:
    GameWindow& window_;
};

} // namespace qvk
