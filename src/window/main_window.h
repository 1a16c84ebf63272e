// The last layer of the window chain, the one that is made: the window's message handlers. Start-up lives
// in shell/; the commands, mouse, keys, menus and tool tips in window/input/, one job a file.
#pragma once

#include "window/main_draw_window.h"

namespace qvk {

class MainWindow : public MainDrawWindow {
public:
    using MainDrawWindow::MainDrawWindow;

    // ---- start-up (shell/start_up.cpp) ----

    // Checks the support files, texts and settings, the display and its modes, opens and places the
    // window, and loads the start screens. Each failed check shows its box and leaves `runable` false.
    void make();
    // The text of "#QVK_TITLE=", a blank and the version text.
    std::string window_title() const;
    // The status the program ends with when `make` leaves `runable` false: 1 when no display could be
    // opened, 0 after any other failed check.
    int start_up_exit_code = 0;

    // ---- timers and painting (window/timers_and_painting.cpp) ----

    // Paints the screen in force (splash, main menu, credits, game), only while the window is active.
    void on_paint() override;
    void on_timer(int timer_id) override;
    // The window is visible and has the keyboard focus.
    bool active() const { return is_visible() && has_focus(); }

    // ---- input (window/input/): one handler a file ----

    void on_menu_command(int command_id) override;
    // Command 29: asks, and on yes goes back to the main menu.
    void quit_game();
    // Commands 30 and 31: the game is dropped and the main menu shown again; after a saved e-mail turn a
    // notice says where the turn was saved.
    void return_to_main_menu(bool after_saved_turn);
    void on_left_button_down(int keys, int x, int y) override;
    void on_left_button_up(int keys, int x, int y) override;
    void on_right_button_down(int keys, int x, int y) override;
    void on_mouse_move(int keys, int x, int y) override;
    void on_char_down(int character) override;
    // F1 to F4 switch the debug options (outside network games).
    void on_key_down(int virtual_key, int key_data) override;
    // A unit move or a mode is in progress, so the game menu's keys wait; some keys still work while a
    // replay plays.
    bool player_busy(bool counting_replay = true) const;
    // A press or a key on a splash screen moves on to the next screen; true when one was shown.
    bool advance_splash_screen();

    // ---- lost surfaces (window/lost_surfaces.cpp) ----

    // When the display may be drawn on again and surfaces were lost: restores and redraws them.
    void recover_lost_surfaces();

    // Gaining the focus on the game screen: recovers lost surfaces and starts the unit flashing again.
    void on_set_focus() override;
    // Restores the desktop's display mode and lets every resource of the window go, each only if it exists.
    void on_destroy() override;

    // Leaving the game screen: stops its timers and lets its DCs, bitmaps and surfaces go.
    void reset_game_window();

    // ---- sound (sound/change_sound_mode.cpp) ----

    // After the settings dialog changed "#SOUND_EFFECTS=": takes the setting again (on only with a sound
    // device) and stops every sound when it is now off. Loads and lets go no buffer.
    void change_sound_mode();
};

} // namespace qvk
