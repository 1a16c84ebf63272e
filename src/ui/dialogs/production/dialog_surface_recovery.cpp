/*
 * Brings the window's lost surfaces back and repaints the dialog over them, after a focus change
 * or a timer tick. recover_on_focus calls recover_lost_surfaces_under itself, while
 * dialog_tick_counts tells a timer handler whether to do so.
 */
#include "dialogs/production/dialog_surface_recovery.h"

#include "dialogs/game_dialog.h"
#include "platform/direct_draw.h"
#include "window/dialog_host.h"
#include "window/state/direct_x_state.h"
#include "window/state/display_state.h"
#include "window/state/window_groups.h"

namespace qvk {

void recover_lost_surfaces_under(GameDialog& dialog)
{
    if (!dialog.main_window) return;
    const DirectXState& display = direct_x_state(*dialog.main_window);
    DialogHost window(*dialog.main_window);
    // The dialog is invalidated only after a real recovery, so a tick with nothing lost costs no
    // repaint.
    if (!display.dd || display.dd->test_cooperative_level() != DD_OK || !window.lost_surfaces()) return;
    dialog.change_dialog_cursor_to_wait();
    window.restore_lost_surfaces();
    window.reset_war_map_surface();
    window.reset_map_surface();
    dialog.change_dialog_cursor_to_default();
    dialog.invalidate();
}

void recover_on_focus(GameDialog& dialog)
{
    if (dialog.main_window && display_state(*dialog.main_window).die_error_raised) return;
    // Stopping the timer first makes its period start afresh after the recovery.
    dialog.kill_timer(surface_timer);
    recover_lost_surfaces_under(dialog);
    dialog.set_timer(surface_timer, surface_timer_period);
}

bool dialog_tick_counts(const GameDialog& dialog)
{
    return dialog.is_visible() && !(dialog.main_window && display_state(*dialog.main_window).die_error_raised);
}

} // namespace qvk
