// The layer of the window chain that holds the start screens: the splash pictures, the main menu and the
// credits, their buffers and which screen is shown. Their routines live in shell/, one job a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "window/game_window.h"
#include "window/state/main_menu_state.h"

namespace qvk {

class MainInitializationWindow : public GameWindow, public MainMenuState {
public:
    using GameWindow::GameWindow;

    // ---- the main menu's layout (shell/main_menu_layout.cpp): new rectangles from the client size ----

    // The main screen picture's top-left corner: the picture is centred in the client area.
    Point main_screen_origin() const;
    // Button i (1 to 6) of the main menu.
    Rect main_menu_button_rectangle(int32_t i) const;
    // The six button rectangles, button 1 first.
    std::vector<Rect> main_menu_button_rectangles() const;
    Rect main_menu_buttons_rectangle() const;  // the button column
    Rect main_screen_rectangle() const;        // the help line at the foot of the main screen
    Rect main_screen_bitmap_rectangle() const; // the version-text line
    Rect debug_list_rectangle() const;         // the debug switches, 200 x 51 near the top left
    // The command a main menu button sends: 8 to 13 for buttons 1 to 6, 0 for any other number.
    static int32_t main_menu_button_command(int32_t button);

    // ---- the credits' layout (shell/credits_layout.cpp) ----

    Rect credits_rectangle() const; // the 550 x 620 box, centred
    // Line 1 to 25 of the credits, in the credits buffer's coordinates.
    static Rect credits_line_rectangle(int32_t line);
    static Rect credits_logo_row_rectangle();
    static Rect credits_last_line_rectangle() { return credits_line_rectangle(25); }

    // ---- the start screens' pictures (shell/main_menu_pictures.cpp) ----

    void initialize_main_menu_buttons_dc();
    void initialize_debug_list_buffer_dc();
    void initialize_credits_buffer_dc();
    void initialize_splash_1_bitmap();
    void initialize_splash_2_bitmap();
    void initialize_main_screen_bitmap();
    void initialize_small_popup_message_bitmap();
    void initialize_logo_bitmap();
    void initialize_credits_bitmap();
    // The campaign's own splash picture (its folder's "Interface\splash.bmp"), or none.
    void initialize_splash_bitmap(const std::string* campaign_folder);
    // Every picture of the start screens in their order; the splash pictures only the first time.
    void initialize_main_menu_resources(bool with_splash_screens);

    // The video mode dialog, run when the desktop's size changed since the last start (the main window's;
    // the layers below it have none).
    virtual void run_video_mode_dialog() {}

    // Lets every DC and bitmap of the start screens go (each only if it exists).
    void release_main_menu_bitmaps();
};

} // namespace qvk
