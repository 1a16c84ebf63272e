// The last layer of the window chain, the one that is made: the window's message handlers. Start-up lives
// in shell/; the commands, mouse, keys, menus and tool tips in window/input/, one job a file.
#pragma once

#include "window/main_draw_window.h"

namespace qvk {

class MainWindow : public MainDrawWindow {
public:
    using MainDrawWindow::MainDrawWindow;

    // Gaining the focus on the game screen: recovers lost surfaces and starts the unit flashing again.
    void on_set_focus() override;
    // Restores the desktop's display mode and lets every resource of the window go, each only if it exists.
    void on_destroy() override;

    // Leaving the game screen: stops its timers and lets its DCs, bitmaps and surfaces go.
    void reset_game_window();
};

} // namespace qvk
