// Mouse moves: on the main menu the button under the cursor is highlighted and its help line shown.
#include "support/drawing_routines.h"
#include "support/failure.h"
#include "window/main_window.h"

namespace qvk {

namespace {

constexpr const char* main_menu_help_keys[6] = {"#MAIN_MENU_TEXT_1=", "#MAIN_MENU_TEXT_2=", "#MAIN_MENU_TEXT_3=",
                                                "#MAIN_MENU_TEXT_4=", "#MAIN_MENU_TEXT_5=", "#MAIN_MENU_TEXT_6="};

} // namespace

void MainWindow::on_mouse_move(int, int x, int y)
{
    guarded_window(*this, "on_mouse_move", [&] {
        if (!show_main_screen)
            return;
        // A new button is looked for only while none is highlighted: the cursor leaves one first.
        for (int32_t i = 1; i <= 6 && last_button_highlighted <= 0; ++i) {
            if (point_in_rectangle(main_menu_button_rectangle(i), x, y)) {
                draw_main_menu_button_to_screen(i, 2);
                last_button_highlighted = i;
                draw_main_screen_text_to_screen(localized_text(main_menu_help_keys[i - 1]));
            }
        }
        if (last_button_highlighted > 0 && !point_in_rectangle(main_menu_button_rectangle(last_button_highlighted), x, y)) {
            draw_main_menu_button_to_screen(last_button_highlighted, 1);
            last_button_down = -1;
            last_button_highlighted = -1;
            const bool in_column = point_in_rectangle(main_menu_buttons_rectangle(), x, y);
            draw_main_screen_text_to_screen(in_column ? std::string() : localized_text("#MAIN_MENU="));
        }
    });
}

} // namespace qvk
