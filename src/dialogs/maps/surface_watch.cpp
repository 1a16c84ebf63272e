/*
 * Looks for lost window surfaces on a timer and on focus, and has the dialog repainted once they
 * are restored.
 */
#include "dialogs/maps/surface_watch.h"

#include "platform/direct_draw.h"
#include "window/main_window.h"

namespace qvk {

void SurfaceWatchingDialog::recover_lost_surfaces()
{
    MainWindow* window = main_window;
    // While the display is not yet available the look ends here, and a later tick tries again.
    if (!window || window->die_error_raised || !window->dd || window->dd->test_cooperative_level() != DD_OK ||
        !window->lost_surfaces())
        return;
    change_dialog_cursor_to_wait();
    // A restored DirectDraw surface does not get its old pixels back, so both maps are reset after
    // it and before the repaint.
    window->restore_lost_surfaces();
    window->reset_war_map_surface();
    window->reset_map_surface();
    change_dialog_cursor_to_default();
    invalidate();
}

void SurfaceWatchingDialog::on_timer(int timer_id)
{
    guarded("on_timer", [&] {
        if (timer_id != surface_watch_timer)
            on_own_timer(timer_id);
        else if (is_visible())
            recover_lost_surfaces();
    });
}

void SurfaceWatchingDialog::on_set_focus()
{
    guarded("on_set_focus", [&] {
        if (main_window && main_window->die_error_raised)
            return;
        stop_surface_watch();
        recover_lost_surfaces();
        start_surface_watch();
    });
}

void SurfaceWatchingDialog::on_destroy()
{
    stop_surface_watch();
    GameDialog::on_destroy();
}

} // namespace qvk
