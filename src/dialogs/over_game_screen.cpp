/*
 * Prepares the game screen behind a dialog and tells when the dialog must not paint.
 */
#include "dialogs/over_game_screen.h"

#include "dialogs/game_dialog.h"
#include "window/main_window.h"

namespace qvk {

void open_over_game_screen(GameDialog& dialog)
{
    MainWindow& window = *dialog.main_window;
    // The map is drawn first so that the buffer filled next includes it.
    window.draw_map_to_screen();
    window.draw_client_to_buffer_dc();
    window.dialog_popped_up = true;
}

bool paint_withheld(const GameDialog& dialog)
{
    MainWindow* window = dialog.main_window;
    return !dialog.is_visible() || !window || window->die_error_raised || window->lost_surfaces();
}

} // namespace qvk
