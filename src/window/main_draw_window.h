// The layer of the window chain that draws the start screens: the splash pictures, the main menu and its
// buttons, the debug list and the credits. Its routines live in shell/, one job a file.
#pragma once

#include "window/main_initialization_window.h"

namespace qvk {

class MainDrawWindow : public MainInitializationWindow {
public:
    using MainInitializationWindow::MainInitializationWindow;
};

} // namespace qvk
