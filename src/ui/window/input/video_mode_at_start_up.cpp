// The play size asked at start-up when the desktop has changed size since the last start. The window is
// not on the screen yet: it comes up black, centred on the desktop, for the dialog to lie over; the start-up
// then gives it the size and place the chosen settings ask for.
#include <algorithm>

#include "dialogs/setup/video_mode_dialog.h"
#include "support/failure.h"
#include "window/main_window.h"

namespace qvk {

void MainWindow::run_video_mode_dialog()
{
    guarded_window(*this, "run_video_mode_dialog", [&] {
        // The dialog's pictures are found through the lists of the support files.
        support_file_path();
        const int32_t width = std::min(screen_width(), 1024), height = std::min(screen_height(), 768);
        move_window(screen_width() / 2 - width / 2, screen_height() / 2 - height / 2, width, height);
        show();
        client_dc->bit_blt(0, 0, client_width(), client_height(), BLACKNESS);
        video_mode_dialog().activate_dialog(*this);
    });
}

} // namespace qvk
