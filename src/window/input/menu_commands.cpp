// The one command handler: every main menu button, game menu button, key and pop-up item arrives here
// as a command id, 8 to 71.
#include "sound/sound.h"
#include "support/failure.h"
#include "window/main_window.h"

namespace qvk {

namespace {

constexpr int yes = 6;

} // namespace

void MainWindow::on_menu_command(int command_id)
{
    guarded_window(*this, "on_menu_command", [&] {
        if (command_id < 8 || command_id > 71)
            return;
        switch (command_id) {
        case 13:  // the credits, which end the program
            start_credits();
            break;
        case 22:  // the game menu's second page, and back to the first
        case 32: {
            const int32_t page = command_id == 22 ? 1 : 0;
            game_menu_buttons_offset = last_game_menu_buttons_offset = page;
            update_game_menu_tool_tips();
            draw_all_game_menu_buttons_to_screen();
            draw_message_text_to_screen(localized_text(page == 1 ? "#GAME_MENU_TEXT_8a=" : "#GAME_MENU_TEXT_8="));
            break;
        }
        case 23:
            toggle_grid();
            draw_message_text_to_screen(localized_text("#GAME_MENU_TEXT_1a="));
            break;
        case 24:
            hide_show_units();
            draw_message_text_to_screen(localized_text("#GAME_MENU_TEXT_2a="));
            break;
        case 29:  // quit the game after a question
            quit_game();
            break;
        case 30:
            return_to_main_menu(false);
            break;
        case 31:
            return_to_main_menu(true);
            break;
        default:
            // Stand-ins until their dialogs and rules are built: the settings (12), end of turn (15), the
            // game menu's dialogs (16 to 21, 27), the next unit (25), saving (28), the unit commands (33 to
            // 71) and the start of a game (8) change nothing yet.
            break;
        }
    });
}

void MainWindow::quit_game()
{
    const int32_t answer =
        show_question_message(localized_text("#QUIT_TEXT_1="), "", "", localized_text("#QUIT_TEXT_2="));
    draw_reset_buffer_dc();
    draw_client_buffer_to_screen();
    if (answer != yes) {
        draw_client_buffer_to_screen();
        draw_all_game_menu_buttons_to_screen();
        start_unit_flashing();
        return;
    }
    // Stand-in until network play is built: no terminate message is sent.
    return_to_main_menu(false);
}

void MainWindow::return_to_main_menu(bool after_saved_turn)
{
    change_cursot_to_wait();
    if (!after_saved_turn) {
        stop_unit_flashing(true);
        if (sound_effects && sound)
            sound->stop_all_sounds();
        last_button_down = -1;
        last_button_highlighted = -1;
    }
    initialized = false;
    show_game = false;
    show_main_screen = true;
    reset_game_window();
    support_file_path();
    set_game(nullptr);
    initialize_main_menu_resources(false);
    if (after_saved_turn)
        show_information_message(localized_text("#SAVED_GAME_TEXT_21="), localized_text("#SAVED_GAME_TEXT_22="),
                                 localized_text("#SAVED_GAME_TEXT_23="), "");
    change_cursor_to_default();
}

} // namespace qvk
