// The left button: on the start screens it moves through the splash screens, presses and releases the
// main menu's buttons and ends the credits; on the game screen it centres the map from the mini map, opens
// nothing from the flag box yet, gives the map its press, and presses the game menu's buttons, whose
// release sends their command.
#include "model/campaign.h"
#include "sound/sound.h"
#include "support/drawing_routines.h"
#include "support/failure.h"
#include "support/options.h"
#include "window/input/game_menu_button_ids.h"
#include "window/main_window.h"

namespace qvk {

using B = GameMenuButtonIds;

// Null while sound effects are switched off, so callers test the pointer before each sound. The
// window keeps ownership of the object.
Sound* MainWindow::effects() const { return sound_effects ? sound.get() : nullptr; }

void MainWindow::on_left_button_down(int keys, int x, int y)
{
    guarded_window(*this, "on_left_button_down", [&] {
        // A press that advances a splash screen is used up here and does not also reach the menu
        // or the map.
        if (advance_splash_screen()) return;
        if (show_main_screen) {
            if (!network_wait_text().empty()) return; // the menu waits with the network game
            const std::vector<Rect> buttons = main_menu_button_rectangles();
            // Buttons count from 1 but this array from 0: button 1 is tested against buttons[0],
            // button 6 against buttons[5].
            for (int32_t i = 1; i <= 6; ++i) {
                if (point_in_rectangle(buttons[i - 1], x, y)) {
                    draw_main_menu_button_to_screen(i, 3);
                    // Remembered for on_left_button_up, which sends the command; the press itself
                    // only draws and clicks.
                    last_button_down = i;
                    if (Sound* s = effects()) s->play_button_click_sound();
                }
            }
        } else if (show_credits) {
            end_credits();
        } else if (show_game && game && !computer_moving()) {
            press_on_game_screen(keys, x, y);
        }
    });
}

void MainWindow::on_left_button_double_click(int keys, int x, int y)
{
    // Windows can report the second press of a quick pair as a double click in place of a button
    // down, so it is passed on as an ordinary press.
    guarded_window(*this, "on_left_button_double_click", [&] { on_left_button_down(keys, x, y); });
}

// Draws into the buffer first and then copies the column, so the pressed look reaches the screen.
// The number kept in last_button_down is what the release turns into a command.
void MainWindow::press_game_menu_button(int32_t n, int32_t sprite)
{
    last_button_down = n;
    draw_game_menu_button_to_buffer_dc(n, sprite);
    blit_game_menu_column();
    if (Sound* s = effects()) s->play_button_click_sound();
}

void MainWindow::blit_game_menu_column()
{
    if (!client_dc || !client_buffer_dc) return;
    const Rect column = game_menu_buttons_rectangle();
    client_dc->bit_blt(column.left, column.top, column.width(), column.height(), *client_buffer_dc, column.left,
                       column.top, SRCCOPY);
}

// Picks the page, counted from 0, from the state of the unit, the hiding and the replay. The first
// match wins, so the order matters: with undo on, a moved unit that is selected and still moveable
// gives page 3 (buttons 25 to 32), and only once it is no longer moveable, and not held, page 2,
// where undo_move is 2 * 8 + 1 = 17. Needs a game, as it reads the options unchecked.
int32_t MainWindow::game_menu_page() const
{
    const bool undo = game->options->undo_moves;
    const bool open_move = unit_moved && !unit_permanently_moved;
    if ((unit_position_selected && selected_unit_is_moveable) || (open_move && !undo) || unit_held_after_lasting_move())
        return 3;
    if (open_move && undo) return 2;
    if (temporarily_hiding_units) return 4;
    if (game->options->network && playing_replay) return 5;
    return last_game_menu_buttons_offset;
}

// Works in stages: a waiting network game is handled and left early; otherwise the press goes to
// at most one area of the screen, and then the menu page is chosen afresh and its buttons tested.
// The page comes after the map because a press there can change the unit state it depends on. The
// caller has checked that a game exists.
void MainWindow::press_on_game_screen(int keys, int x, int y)
{
    const bool network = game->options->network;
    const std::vector<Rect> buttons = game_menu_buttons_rect_array();
    const bool on_mini_map = mouse_on_rect(mini_map_rect(), x, y);
    if (network && !network_started) {
        // The other side moves: the mini map still centres, and only the quit buttons answer.
        if (on_mini_map)
            return center_map_on_map_position(scaled_map_mouse_position(mini_map_rect(), map_width, map_height, x, y),
                                              true);
        // Position i on the current page is button offset * 8 + i: at offset 5, position 7 is 47,
        // quit_during_replay. The rectangle is looked up by position, the state by button number.
        for (int32_t i = 1; i <= 8; ++i) {
            const int32_t n = game_menu_buttons_offset * 8 + i;
            if (mouse_on_rect(buttons[i], x, y) && game_menu_buttons_state_array[n] != B::disabled &&
                quits_network_game(n))
                press_game_menu_button(n, 3);
        }
        // Leaves before the page is chosen again, so the offset stays as it was.
        return;
    }
    // While the units are temporarily hidden, the mini map is the one area that still takes its
    // usual press.
    const bool open = !dialog_popped_up && !track_menu_popped_up && !splash_summary_dialog_popup &&
                      (!temporarily_hiding_units || on_mini_map);
    if (!open) {
        // With the pop-up menu open, the press closes it and is not handed to the map, though the
        // menu buttons below are still tested.
        if (track_menu_popped_up) {
            draw_client_buffer_to_screen();
            reset_lists_and_flags();
            draw_map_layers_on_map_surface();
            draw_map_to_screen();
            start_unit_flashing();
            track_menu_popped_up = false;
        } else if (temporarily_hiding_units && mouse_on_rect(map_rect, x, y)) {
            hide_show_units();
        }
    } else if (on_mini_map && (!playing_replay || network)) {
        center_map_on_map_position(scaled_map_mouse_position(mini_map_rect(), map_width, map_height, x, y), true);
    } else if (mouse_on_rect(screen_layout().mpp_flags_rectangle(), x, y) && !playing_replay) {
        centre_on_capital_of_flag(x, y);
    } else if (mouse_on_rect(map_rect, x, y) &&
               (placing_new_unit || operating_unit || unloading_unit || !playing_replay)) {
        press_on_map(keys, x, y);
        // The press on the map may have ended the game, and the code below reads game->options.
        if (!game) return;
    }

    // The page of buttons that the state after the press calls for.
    game_menu_buttons_offset = game_menu_page();
    // Must follow the new offset, from which the tool tips take their button numbers. The page is
    // then redrawn in the buffer before a pressed button is drawn over it.
    update_game_menu_tool_tips();
    draw_all_game_menu_buttons_to_buffer_dc();
    const bool undo_open = unit_moved && !unit_permanently_moved && game->options->undo_moves;
    // An undoable move lets the buttons answer even while a unit is being placed, operated or
    // unloaded; without one, each of these blocks them, as does a replay outside a network game.
    const bool idle = (!unit_permanently_moved || unit_held_after_lasting_move()) && !placing_new_unit &&
                      !operating_unit && !unloading_unit && (!playing_replay || network);
    if (undo_open || idle) {
        for (int32_t i = 1; i <= 8; ++i) {
            const int32_t n = game_menu_buttons_offset * 8 + i;
            if (!mouse_on_rect(buttons[i], x, y) || game_menu_buttons_state_array[n] == B::disabled) continue;
            if (selects_next_unit(n)) draw_all_game_menu_buttons_to_buffer_dc();
            press_game_menu_button(n, n == B::grid && grid ? 1 : 3);
        }
    }
    // Copied even when no button was hit, since the page may have changed and has so far been
    // drawn only in the buffer.
    blit_game_menu_column();
}

void MainWindow::centre_on_capital_of_flag(int x, int y)
{
    const std::vector<int32_t> countries = mpp_flag_country_ids();
    const auto rects = screen_layout().mpp_flag_rectangles();
    // Flags and rectangles are paired by index, and the loop stops at the shorter list: with seven
    // countries and five rectangles, the last two cannot be hit.
    for (size_t k = 0; k < countries.size() && k < rects.size(); ++k) {
        if (!mouse_on_rect(rects[k], x, y)) continue;
        if (Sound* s = effects()) s->play_menu_selection_sound();
        const Country& country = country_record(countries[k]);
        // The list counts from 1, so this is the first capital. A country without capitals leaves
        // the map where it is.
        if (!country.capitals_list.is_empty()) center_map_on_map_position(*country.capitals_list.i_th(1), true);
    }
}

// Completes a press: the command is sent only if the release lies on the button that was pressed,
// so sliding off before letting go cancels it.
void MainWindow::on_left_button_up(int, int x, int y)
{
    guarded_window(*this, "on_left_button_up", [&] {
        if (show_main_screen && last_button_down > 0) {
            const int32_t button = last_button_down;
            draw_main_menu_button_to_screen(button, 1);
            if (point_in_rectangle(main_menu_button_rectangle(button), x, y))
                on_menu_command(main_menu_button_command(button));
            // Cleared whether or not the command was sent; otherwise a later release without a
            // press of its own would pass the test above and could send it again.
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
