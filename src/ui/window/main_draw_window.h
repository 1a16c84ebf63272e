// The layer of the window chain that draws the start screens: the splash pictures, the main menu and its
// buttons, the debug list and the credits. Its routines live in shell/, one job a file.
#pragma once

#include <cstdint>
#include <string>

#include "platform/bitmap.h"
#include "window/main_initialization_window.h"

namespace qvk {

class MainDrawWindow : public MainInitializationWindow {
public:
    using MainInitializationWindow::MainInitializationWindow;

    // ---- the main menu (shell/main_menu_drawing.cpp) ----

    // Image k (1 at rest, 2 highlighted, 3 pressed) at button i, onto the screen or the client buffer.
    void draw_main_menu_button_to_screen(int32_t i, int32_t k);
    void draw_main_menu_button_to_buffer(int32_t i, int32_t k);
    void draw_all_main_menu_buttons_to_buffer();
    // The small message picture with a text, centred or below the centre, straight onto the screen.
    void draw_small_message_popup_to_screen(const std::string& text, bool below_centre);
    // Restores the debug box from its saved background and draws up to four lines of chat_list.
    void draw_debug_list_to_buffer();
    // The help line of the main screen: the text centred over its background from the client buffer.
    void draw_main_screen_text_to_screen(const std::string& text);

    // The start screens as a paint composes them into the client buffer and shows them.
    void paint_splash_screen(const BitmapPtr& splash);
    void paint_main_screen();
    void paint_credits_screen();

    // ---- the credits (shell/credits.cpp) ----

    void draw_credits_to_buffer();
    // The scroll frames from offset `from` down to offset `to`, one pixel and 30 ms apart.
    void draw_credits_to_screen(int32_t from, int32_t to);
    // Command 13: the credits screen, its music and the start of the scroll (timer 7).
    void start_credits();
    // A tick of timer 7: one scroll step of 10 pixels; the timer stops when the text stands in its box.
    void scroll_credits();
    // A key or a click on the credits screen ends the credits and the program.
    void end_credits();
};

} // namespace qvk
