/*
 * Prepares the window behind a dialog at its opening and later decides, from the window's state,
 * whether the dialog may paint.
 */
#include "dialogs/over_game_screen.h"

#include "dialogs/game_dialog.h"
#include "window/dialog_host.h"
#include "window/state/display_option_state.h"
#include "window/state/display_state.h"
#include "window/state/window_groups.h"

namespace qvk {

void open_over_game_screen(GameDialog& dialog)
{
    // The dialog's main_window must be set by now; paint_withheld, by contrast, accepts a null
    // one.
    DialogHost window(*dialog.main_window);
    window.draw_map_to_screen();
    window.draw_client_to_buffer_dc();
    display_option_state(*dialog.main_window).dialog_popped_up = true;
}

bool paint_withheld(const GameDialog& dialog)
{
    MainWindow* window = dialog.main_window;
    return !dialog.is_visible() || !window || display_state(*window).die_error_raised ||
           DialogHost(*window).lost_surfaces();
}

} // namespace qvk
