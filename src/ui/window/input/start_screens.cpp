/*
 * Steps from the first splash to the second, then to the main screen; returns false when neither
 * splash shows.
 */
#include "window/main_window.h"

namespace qvk {

bool MainWindow::advance_splash_screen()
{
    if (show_splash_1) {
        show_splash_1 = false;
        show_splash_2 = true;
    } else if (show_splash_2) {
        show_splash_2 = false;
        show_main_screen = true;
    } else {
        return false;
    }
    invalidate();
    return true;
}

} // namespace qvk
