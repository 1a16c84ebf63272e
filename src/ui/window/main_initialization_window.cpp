/*
 * Empties the start screens' DC and bitmap holders when the window goes.
 */
#include "window/main_initialization_window.h"

namespace qvk {

void MainInitializationWindow::release_main_menu_bitmaps()
{
    // DCs go before the bitmaps, since GDI does not delete a bitmap still selected into a DC.
    for (auto* dc : {&main_menu_buttons_dc, &debug_list_buffer_dc, &credits_buffer_dc}) dc->reset();
    for (auto* bitmap : {&splash_1_bitmap, &splash_2_bitmap, &splash_bitmap, &main_screen_bitmap,
                         &main_menu_buttons_bitmap, &small_popup_message_bitmap, &logo_bitmap, &credits_bitmap,
                         &debug_list_buffer_bitmap, &credits_buffer_bitmap})
        bitmap->reset();
}

} // namespace qvk
