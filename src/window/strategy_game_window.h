// The top of the game window's chain of classes: what every window layer, dialog and the sound object rely on.
//
// For now it holds only what the error log reads and calls on the window; the window's layers add the rest.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "support/error_reporter.h"

namespace qvk {

class Options;

class StrategyGameWindow : public ErrorReporter {
public:
    virtual ~StrategyGameWindow() = default;

    // The window's size in pixels and whether it fills the screen.
    int main_window_width = 0;
    int main_window_height = 0;
    bool full_screen = false;

    // Set while a failure is reported: timer, paint and mouse handlers then neither test nor draw surfaces.
    bool die_error_raised = false;

    // The destroy handler: stops the timers and releases display objects, DCs and bitmaps.
    virtual void on_destroy() {}

    // The program's fixed version text, as the title bar and the main screen show it.
    virtual std::string version_text() const { return "v1.00"; }

    // Colour depth of the screen in bits per pixel.
    virtual int screen_bits_per_pixel() const { return 32; }

    // Stores the last autosaved game of the current play mode again as ERROR\ERROR.sav.
    virtual void store_error_saved_game();

    // What the error copy of the autosave needs until the window's own layers exist: the options of the
    // game in play (none before a game is started) and the window's localised text of a key.
    virtual std::shared_ptr<Options> game_options() const { return nullptr; }
    virtual std::string window_text(std::string_view) const { return {}; }

    // The error log's loggers (error_loggers.cpp). log_error and log_direct_sound_error end the program;
    // log_direct_x_error returns for codes the game survives; log_error_and_report always returns.
    void log_error(const std::string& routine, const std::string& text,
                   std::optional<int32_t> code = {}) override;
    void log_direct_x_error(const std::string& routine, int32_t code);
    void log_direct_sound_error(const std::string& routine, int32_t code);
    void log_error_and_report(const std::string& routine, const std::string& text) override;
};

} // namespace qvk
