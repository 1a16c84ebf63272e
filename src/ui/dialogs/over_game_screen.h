// What the dialogs over the game screen (research, upgrade, reinforce, fortify, rename) share: their
// opening steps on the window, and the rule that they paint nothing while they cannot be seen or the
// window's pictures are gone.
#pragma once

namespace qvk {

class GameDialog;

// The set-up's first steps: the map on the screen, the screen kept in the window's buffer as the
// backdrop, and the window told that a dialog is up.
void open_over_game_screen(GameDialog& dialog);
// Nothing is painted while the dialog is hidden, a fatal error is being reported or the window's surfaces
// are lost (the screen timer recovers them and the dialog is painted whole again).
bool paint_withheld(const GameDialog& dialog);

} // namespace qvk
