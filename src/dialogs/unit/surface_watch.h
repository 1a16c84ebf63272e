// The unit dialogs (upgrade, reinforce, fortify) draw from the window's sprite surfaces, which the display
// may take away while they are open. They watch for it on a 75 ms timer and when they get the focus: once
// the display may be drawn on again, the surfaces are made anew and the dialog paints itself whole.
#pragma once

namespace qvk {

class GameDialog;

inline constexpr int surface_watch_timer = 1;
inline constexpr int surface_watch_milliseconds = 75;

// The set-up's first steps over the game screen: the map on the screen, the screen kept in the window's
// buffer as the backdrop, and the window told that a dialog is up.
void open_over_game_screen(GameDialog& dialog);
// Nothing is painted while the dialog is hidden, a fatal error is being reported or the surfaces are lost.
bool surfaces_unpaintable(const GameDialog& dialog);
// When the display is ours and surfaces were lost: restores them, redraws the maps and repaints the dialog.
void recover_surfaces(GameDialog& dialog);
// The timer's tick: recovers while the dialog shows.
void watch_surfaces_on_timer(GameDialog& dialog, int timer_id);
// Getting the focus: the timer stopped, a recovery, the timer started again.
void watch_surfaces_on_focus(GameDialog& dialog);

} // namespace qvk
