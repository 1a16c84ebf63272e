// The display and the window: the play size and depth, full screen or not, the client DC and the cursor.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/device_context.h"

namespace qvk {

struct DisplayState {
    // Play in an exclusive full-screen mode. Read it anywhere; write it only through
    // StrategyGameWindow::set_full_screen_mode, which also tells the platform's window.
    bool full_screen = false;
    int32_t original_screen_width = 0; // the desktop's size, read at start-up
    int32_t original_screen_height = 0;
    int32_t main_window_width = 0; // the play resolution and colour depth of the settings
    int32_t main_window_height = 0;
    int32_t bit_depth = 32;
    std::optional<DeviceContext> client_dc; // a DC on the client area, acquired once at creation
    std::optional<int> cursor;              // the system cursor id chosen last; none until the first switch
    // Set by the error log before it ends the program: every handler that restores or repaints checks it.
    bool die_error_raised = false;
    bool shown_window = false;
};

} // namespace qvk
