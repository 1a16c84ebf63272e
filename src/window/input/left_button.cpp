// The left button: on the start screens it moves through the splash screens, presses and releases the
// main menu's buttons and ends the credits; on the game screen a release over the game menu button that
// was pressed sends its command.
#include "support/drawing_routines.h"
#include "sound/sound.h"
#include "support/failure.h"
#include "window/main_window.h"

namespace qvk {

void MainWindow::on_left_button_down(int, int x, int y)
{
    guarded_window(*this, "on_left_button_down", [&] {
        if (advance_splash_screen())
            return;
        if (show_main_screen) {
            const std::vector<Rect> buttons = main_menu_button_rectangles();
            for (int32_t i = 1; i <= 6; ++i) {
                if (point_in_rectangle(buttons[i - 1], x, y)) {
                    draw_main_menu_button_to_screen(i, 3);
                    last_button_down = i;
                    if (sound_effects)
                        sound->play_button_click_sound();
                }
            }
        } else if (show_credits) {
            end_credits();
        }
    });
}

void MainWindow::on_left_button_up(int, int x, int y)
{
    guarded_window(*this, "on_left_button_up", [&] {
        if (show_main_screen && last_button_down > 0) {
            const int32_t button = last_button_down;
            draw_main_menu_button_to_screen(button, 1);
            if (point_in_rectangle(main_menu_button_rectangle(button), x, y))
                on_menu_command(main_menu_button_command(button));
            last_button_down = -1;
            last_button_highlighted = -1;
        } else if (show_game && last_button_down > 0) {
            // The game menu button pressed; the release draws nothing itself.
            if (point_in_rectangle(game_menu_buttons_rect_array()[last_button_down], x, y))
                on_menu_command(game_menu_button_command(last_button_down));
            last_button_down = -1;
            last_button_highlighted = -1;
        }
    });
}

} // namespace qvk
