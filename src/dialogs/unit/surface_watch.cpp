/*
 * Sets up the screen behind a unit dialog and restores the window's surfaces while the dialog is
 * open. The timer and the focus handler both end in recover_surfaces, which invalidates the dialog
 * once the surfaces are back. Until then surfaces_unpaintable answers true.
 */
#include "dialogs/unit/surface_watch.h"

#include "dialogs/game_dialog.h"
#include "window/main_window.h"

namespace qvk {

void open_over_game_screen(GameDialog& dialog)
{
    MainWindow& window = *dialog.main_window;
    window.draw_map_to_screen();
    window.draw_client_to_buffer_dc();
    window.dialog_popped_up = true;
}

bool surfaces_unpaintable(const GameDialog& dialog)
{
    MainWindow* window = dialog.main_window;
    // A missing window counts as unpaintable and ends the test before its members are read.
    return !dialog.is_visible() || !window || window->die_error_raised || window->lost_surfaces();
}

void recover_surfaces(GameDialog& dialog)
{
    MainWindow* window = dialog.main_window;
    if (!window || !window->dd || window->dd->test_cooperative_level() != DD_OK || !window->lost_surfaces())
        return;
    dialog.change_dialog_cursor_to_wait();
    window->restore_lost_surfaces();
    window->reset_war_map_surface();
    window->reset_map_surface();
    dialog.change_dialog_cursor_to_default();
    dialog.invalidate();
}

void watch_surfaces_on_timer(GameDialog& dialog, int timer_id)
{
    if (timer_id == surface_watch_timer && dialog.is_visible() && dialog.main_window &&
        !dialog.main_window->die_error_raised)
        recover_surfaces(dialog);
}

void watch_surfaces_on_focus(GameDialog& dialog)
{
    // Without a window, or with a fatal error raised, the timer is left as it is, neither stopped
    // nor started.
    if (!dialog.main_window || dialog.main_window->die_error_raised)
        return;
    dialog.kill_timer(surface_watch_timer);
    recover_surfaces(dialog);
    dialog.set_timer(surface_watch_timer, surface_watch_milliseconds);
}

} // namespace qvk
