/*
 * Makes a bitmap of the main window's size and a drawing context on it, dropping the old context
 * before its bitmap is replaced.
 */
#include "support/failure.h"
#include "window/game_initialization_window.h"

namespace qvk {

void GameInitializationWindow::initialize_client_buffer_dc()
{
    guarded_window(*this, "initialize_client_buffer_dc", [&] {
        client_buffer_dc.reset();
        client_buffer_bitmap = make_bitmap(main_window_width, main_window_height);
        client_buffer_dc.emplace(client_buffer_bitmap);
    });
}

} // namespace qvk
