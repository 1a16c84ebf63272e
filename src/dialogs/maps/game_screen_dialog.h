// What the dialogs over the game screen share: the game they show, the network turn clock kept visible in
// their picture, and the watch on the window's surfaces: once the display may be drawn on again after
// another program held it, the window restores its surfaces and redraws its map and war map, and the
// dialog is painted anew. The watch runs on timer 1 while the dialog is open and looks once more whenever
// the dialog gains the focus.
#pragma once

#include "dialogs/game_dialog.h"

namespace qvk {

class Country;
class Game;

class GameScreenDialog : public GameDialog {
public:
    using GameDialog::GameDialog;

    static constexpr int surface_watch_timer = 1;
    static constexpr int surface_watch_milliseconds = 75;

    // Timer 1 looks at the surfaces while the dialog shows; every other timer is the dialog's own.
    void on_timer(int timer_id) override;
    // The timer stopped, one look, the timer started again whatever it found.
    void on_set_focus() override;
    // The watch ends with the dialog.
    void on_destroy() override;

protected:
    Game& game() const;
    const Country& country(int32_t id) const;
    // In a network game with its turn clock running, the strip of the info bar that shows the clock, from
    // the window's screen into the buffer, so that the dialog's picture keeps it.
    void keep_network_clock(int32_t strip_width);

    void start_surface_watch() { set_timer(surface_watch_timer, surface_watch_milliseconds); }
    void stop_surface_watch() { kill_timer(surface_watch_timer); }
    virtual void on_own_timer(int /*timer_id*/) {}

private:
    // One look: nothing while the program is dying, without a window, or while the display is away.
    void recover_lost_surfaces();
};

} // namespace qvk
