// What every dialog over the game screen does when it gains the focus and at each tick of its screen timer:
// once the display may be drawn on again after another program took it, the window's lost surfaces are
// restored and the dialog paints itself whole.
#pragma once

#include <cstdint>

namespace qvk {

class GameDialog;

// The dialog's timer that watches the display, and its period.
inline constexpr int32_t surface_timer = 1;
inline constexpr int32_t surface_timer_period = 75;

// Restores the window's surfaces, when the display is back and something was lost, and repaints the dialog.
void recover_lost_surfaces_under(GameDialog& dialog);
// Gaining the focus: the screen timer started again after a recovery, unless a failure is being reported.
void recover_on_focus(GameDialog& dialog);
// A tick counts only while the dialog shows and no failure is being reported.
bool dialog_tick_counts(const GameDialog& dialog);

} // namespace qvk
