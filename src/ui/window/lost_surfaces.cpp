#include "window/main_window.h"

namespace qvk {

void MainWindow::recover_lost_surfaces()
{
    // While another program holds the display nothing is restored; the next tick of timer 5 tries again.
    if (!dd || dd->test_cooperative_level() != DD_OK || !lost_surfaces()) return;
    change_cursot_to_wait();
    restore_lost_surfaces();
    reset_war_map_surface();
    reset_map_surface();
    change_cursor_to_default();
    invalidate();
    draw_reset_buffer_dc();
    draw_client_buffer_to_screen();
    draw_all_game_menu_buttons_to_screen();
}

} // namespace qvk
