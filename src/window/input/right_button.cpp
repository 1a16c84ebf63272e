// The right button: on the start screens it moves through the splash screens and ends the credits.
#include "support/failure.h"
#include "window/main_window.h"

namespace qvk {

void MainWindow::on_right_button_down(int, int, int)
{
    guarded_window(*this, "on_right_button_down", [&] {
        if (advance_splash_screen())
            return;
        if (show_credits)
            end_credits();
    });
}

} // namespace qvk
