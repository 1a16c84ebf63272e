// The base of the timed splashes: a dialog without buttons that lies over the whole game screen, shows its
// picture and text on a copy of that screen, and goes away by itself after `delay` milliseconds, or at once
// on any key, a press of the left button or Enter (result 1); Escape ends it with 2.
//
// Time is counted in ticks of timer 1, 55 ms each, not read from a clock: a splash of delay d closes on
// tick d / 55 + 1. A delay of 0 starts no timer: the splash waits for the player.
//
// One showing: setup_dialog (the splash 1 × 1 at the corner, its DCs made, the heir's pictures loaded, the
// game screen captured) → on_paint (over the whole game screen) → a tick, a key or a click → closed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/game_dialog.h"

namespace qvk {

class GameWindow;

class SplashDialog : public GameDialog {
public:
    static constexpr int32_t splash_timer = 1;
    static constexpr int32_t tick_milliseconds = 55;

    int32_t delay = 0;       // milliseconds; 0: no timer
    int32_t delay_ticks = 0; // milliseconds counted by the ticks so far

    void setup_dialog() override;
    void on_paint() override;
    void on_timer(int timer_id) override;
    void on_key_down(int virtual_key, int key_data) override;
    void on_left_button_down(int keys, int x, int y) override;
    void on_left_button_double_click(int keys, int x, int y) override;
    void on_left_button_up(int, int, int) override {}
    void on_mouse_move(int, int, int) override {}
    void on_menu_command(int command_id) override;

    std::vector<Rect> button_rectangles() const override { return {}; }

protected:
    // The splash lies over `owner` (the game window) at every showing.
    SplashDialog(std::string dialog_name, Window& owner) : GameDialog(std::move(dialog_name)), owner_(owner) {}

    // Shows the splash over its owner and returns when it has closed, with its result.
    int32_t run_splash();

    // ---- what a splash adds to the frame ----
    virtual void setup_splash() {}          // its pictures and values, between the DCs and the end
    virtual void rebuild_game_screen() {}   // before the game screen is copied, for those that want it
    virtual void draw_splash_to_buffer() {} // its pictures, into the buffer
    virtual void draw_splash_to_screen() {} // text and flags straight onto the screen
    // Whether a tick past the delay may close the splash (the message splash waits for its sound).
    virtual bool may_close_after_delay() { return true; }

    // The game window the splash lies over; none when its opener is not one.
    GameWindow* game_window() const;
    // The game window's client size, which the splash covers once painted.
    int32_t game_width() const;
    int32_t game_height() const;
    // The game window's playing area; empty when its opener is not one.
    Rect game_rect() const;

    // The base's own failure texts are "splash_dialog: <routine>", whichever splash runs them.
    void guarded_as_splash(std::string_view routine, const std::function<void()>& body);

    // The side's pictures: Interface\B\ while the Axis moves, Interface\A\ otherwise.
    std::optional<std::string> picture_file_path(std::string_view file_name) const override;

    // A splash has no button sheet and loads its pictures itself.

private:
    Window& owner_;
};

} // namespace qvk
