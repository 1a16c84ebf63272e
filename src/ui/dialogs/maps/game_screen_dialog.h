// What the map dialogs over the game screen share: the game they show, the network turn clock kept visible
// in their picture, and the watch on the window's surfaces of every dialog over the game screen
// (dialog_surface_recovery.h), run on its timer while the dialog is open and once more whenever the dialog
// gains the focus.
#pragma once

#include "dialogs/game_dialog.h"
#include "dialogs/production/dialog_surface_recovery.h"

namespace qvk {

class Country;
class Game;

class GameScreenDialog : public GameDialog {
public:
    using GameDialog::GameDialog;

    // The surface timer looks at the surfaces while the dialog shows; every other timer is the dialog's own.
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

    void start_surface_watch() { set_timer(surface_timer, surface_timer_period); }
    void stop_surface_watch() { kill_timer(surface_timer); }
    virtual void on_own_timer(int /*timer_id*/) {}
};

} // namespace qvk
