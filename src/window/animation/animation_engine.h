// The layer of the window chain that carries out one move or attack on screen for any side and records
// it for replay. Its routines live in window/animation/, one job a file.
#pragma once

#include "window/game_draw_window.h"

namespace qvk {

class AnimationEngine : public GameDrawWindow {
public:
    using GameDrawWindow::GameDrawWindow;
};

} // namespace qvk
