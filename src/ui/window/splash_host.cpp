/*
 * Hands each call straight to the same-named GameWindow routine through a reference, so the window
 * must outlive the host.
 */
#include "window/splash_host.h"

#include "window/game_window.h"

namespace qvk {

std::string SplashHost::window_text(std::string_view key) const { return window_.window_text(key); }

void SplashHost::draw_reset_buffer_dc() { window_.draw_reset_buffer_dc(); }

void SplashHost::draw_client_to_buffer_dc() { window_.draw_client_to_buffer_dc(); }

} // namespace qvk
