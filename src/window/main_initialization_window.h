// The layer of the window chain that holds the start screens: the splash pictures, the main menu and the
// credits, their buffers and which screen is shown. Their routines live in shell/, one job a file.
#pragma once

#include "window/game_window.h"
#include "window/state/main_menu_state.h"

namespace qvk {

class MainInitializationWindow : public GameWindow, public MainMenuState {
public:
    using GameWindow::GameWindow;

    // Lets every DC and bitmap of the start screens go (each only if it exists).
    void release_main_menu_bitmaps();
};

} // namespace qvk
