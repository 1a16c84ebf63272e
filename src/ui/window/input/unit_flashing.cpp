/*
 * Starts and stops the timer behind the flashing of the active units; either call does nothing if
 * the timer is already in that state.
 */
#include "window/game_window.h"

namespace qvk {

void GameWindow::start_unit_flashing()
{
    if (unit_flash_timer.started) return;
    unit_flash_timer.set_delay(500);
    unit_flash_timer.start_timer();
}

void GameWindow::stop_unit_flashing(bool redraw)
{
    if (!unit_flash_timer.started) return;
    unit_flash_timer.stop_timer();
    active_units_flashing = false;
    if (redraw) {
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
    }
}

} // namespace qvk
