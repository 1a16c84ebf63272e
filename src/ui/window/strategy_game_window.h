// The top of the game window's chain of classes: the one top-level window, the display and the map view.
//
// The chain, each class over the one before (one header each):
//   StrategyGameWindow         window/strategy_game_window.h       display and map view state
//   GameInitializationWindow   window/game_initialization_window.h texts, settings, surfaces, game in play
//   GameDrawWindow             window/game_draw_window.h           the drawing of the map and the panels
//   AnimationEngine            window/animation/animation_engine.h carrying out moves and attacks on screen
//   AnimateOpportunityMovement ... AnimateCombat                    the computer's passes (window/animation/)
//   AnimationWindow            window/animation/animation_window.h
//   GameWindow                 window/game_window.h                the turn handlers
//   MainInitializationWindow   window/main_initialization_window.h the start screens' pictures
//   MainDrawWindow             window/main_draw_window.h           the drawing of the start screens
//   MainWindow                 window/main_window.h                the message handlers
// No constructor of the chain touches the display: tests make the whole chain without one, and
// `strategy_game_window_make` opens the window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window.h"
#include "support/error_reporter.h"
#include "window/state/display_state.h"
#include "window/state/map_view_state.h"

namespace qvk {

class Options;

class StrategyGameWindow : public TopLevelWindow, public ErrorReporter, public DisplayState, public MapViewState {
public:
    // Opens the window (borderless, hidden, at the system's place; start-up moves and sizes it), acquires
    // the client DC, clears the last map position and starts timer 1 at 100 ms.
    void strategy_game_window_make(const std::string& title);

    // The one writer of `full_screen`: records the requested mode and applies it to the open window.
    void set_full_screen_mode(bool value);

    // ---- cursors (cursors.cpp): the system cursor shown over the client area until the next switch ----
    void change_cursot_to_wait();
    void change_cursor_to_default();
    void change_cursor_to_no();
    void change_cursor_to_hand();
    // Puts the window's cursor back whenever the client area asks for one.
    bool on_set_cursor(int hit_code) override;

    // Invalidates the whole client area, so that the next paint draws whichever screen is current.
    void on_show() override;

    // The base layer's clean-up: kills timer 1 and lets the client DC go.
    void on_destroy() override;

    // The program's fixed version text, as the title bar and the main screen show it.
    virtual std::string version_text() const { return "v1.00"; }

    // Colour depth of the screen in bits per pixel.
    virtual int screen_bits_per_pixel() const { return 32; }

    // Stores the last autosaved game of the current play mode again as ERROR\ERROR.sav.
    virtual void store_error_saved_game();

    // What the error copy of the autosave needs of the layers below: the options of the game in play (none
    // before a game is started) and the localised text of a key.
    virtual std::shared_ptr<Options> game_options() const { return nullptr; }
    virtual std::string window_text(std::string_view) const { return {}; }

    // The error log's loggers (error_loggers.cpp). log_error and log_direct_sound_error end the program;
    // log_direct_x_error returns for codes the game survives; log_error_and_report always returns.
    void log_error(const std::string& routine, const std::string& text, std::optional<int32_t> code = {}) override;
    void log_direct_x_error(std::string_view routine, int32_t code);
    void log_direct_sound_error(const std::string& routine, int32_t code);
    void log_error_and_report(const std::string& routine, const std::string& text) override;
};

} // namespace qvk
