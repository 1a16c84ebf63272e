/*
 * Restores the window's lost surfaces under a dialog and repaints it. The recovery tests neither
 * visibility nor a raised fatal error, so a timer handler asks dialog_tick_counts first.
 */
#include "dialogs/production/dialog_surface_recovery.h"

#include "dialogs/game_dialog.h"
#include "window/main_window.h"

namespace qvk {

void recover_lost_surfaces_under(GameDialog& dialog)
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

void recover_on_focus(GameDialog& dialog)
{
    if (dialog.main_window && dialog.main_window->die_error_raised)
        return;
    // The timer is set again even when nothing was lost, and its new period counts from after the
    // recovery.
    dialog.kill_timer(surface_timer);
    recover_lost_surfaces_under(dialog);
    dialog.set_timer(surface_timer, surface_timer_period);
}

bool dialog_tick_counts(const GameDialog& dialog)
{
    return dialog.is_visible() && !(dialog.main_window && dialog.main_window->die_error_raised);
}

} // namespace qvk
