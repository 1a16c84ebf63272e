// Characters: Esc minimises the window; any other key moves through the splash screens and ends the
// credits. On the credits, the exit screen, Esc ends them too instead of leaving a minimised window that
// can only end.
#include "platform/keys.h"
#include "support/failure.h"
#include "window/main_window.h"

namespace qvk {

void MainWindow::on_char_down(int character)
{
    guarded_window(*this, "on_char_down", [&] {
        if (show_credits)
            return end_credits();
        if (character == VirtualKey::escape)
            return minimize();
        advance_splash_screen();
    });
}

} // namespace qvk
