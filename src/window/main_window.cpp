#include "window/main_window.h"

#include "support/failure.h"

namespace qvk {

void MainWindow::on_set_focus()
{
    guarded_window(*this, "on_set_focus", [&] {
        // On the start screens, and after a fatal error, a gain of focus changes nothing.
        if (!initialized || die_error_raised)
            return;
        kill_timer(5);
        recover_lost_surfaces();
        // Restarted even when no recovery could run: its ticks retry it.
        set_timer(5, 55);
        if (!unit_position_selected && !resource_position_selected && !placing_new_unit &&
            !temporarily_hiding_units && !playing_replay)
            start_unit_flashing();
    });
}

void MainWindow::on_destroy()
{
    if (dd && dd->test_cooperative_level() == DD_OK) {
        dd->restore_display_mode();
        dd->set_cooperative_level(DDSCL_NORMAL);
    }
    client_buffer_dc.reset();
    client_buffer_bitmap.reset();
    reset_game_window();
    release_main_menu_bitmaps();
    if (tray_icon)
        tray_icon->remove();
    StrategyGameWindow::on_destroy();
}

} // namespace qvk
