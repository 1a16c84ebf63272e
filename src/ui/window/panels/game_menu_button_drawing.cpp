// The column of game menu buttons right of the map: one button in one of its four looks, the eight blank
// slots, or the whole column as the page or the special mode in force asks.
#include "support/drawing_routines.h"
#include "support/failure.h"
#include "window/game_draw_window.h"

namespace qvk {

namespace {

// Decides what the eight slots of the button column show and paints them from one sprite sheet.
// game_menu_column picks the content from the window's state: a page of eight buttons in normal
// play, or a few fixed buttons while a special mode is on. draw_game_menu_slots paints that
// column, or a blank one, on whichever context it is given. The two single-button members take the
// button and its look from the caller and do not consult the column. The look values are part of
// the sprite number, so they must match the order of looks on the sheet.
constexpr int32_t normal_look = 1, pressed_look = 3, disabled_look = 4;
constexpr int32_t grid_button = 9;

// The sheet holds four looks of a blank button numbered 0, then of buttons 1 to 56, row by row.
int32_t button_sprite_number(int32_t button, int32_t state) { return state + 4 * button; }

// Sprite numbers run in fours: button 9 in the pressed look is 3 + 4 * 9 = 39. Without a sheet or
// a matching sprite nothing is drawn, and the slot keeps what was there.
void draw_button(DeviceContext& dc, std::optional<DeviceContext>& sheet, const SpriteArray& sprites, const Rect& slot,
                 int32_t button, int32_t state)
{
    if (!sheet) return;
    if (const Sprite* sprite = sprites.find(button_sprite_number(button, state)))
        draw_sprite_bitmap(dc, slot.left, slot.top, *sheet, *sprite, false);
}

} // namespace

GameDrawWindow::GameMenuColumn GameDrawWindow::game_menu_column() const
{
    GameMenuColumn column;
    column.states.fill(normal_look);
    const bool network = game && game->options && game->options->network;
    const bool undo_moves = game && game->options && game->options->undo_moves;
    // Any one of these modes replaces the page. The branches further down do not cover them all: a
    // replay outside a network game, with nothing else set, matches none, and the slots keep the
    // default they have in a blank column.
    const bool special = (unit_position_selected && selected_unit_is_moveable) ||
                         (unit_position_selected && unit_moved) || placing_new_unit || operating_unit ||
                         unloading_unit || temporarily_hiding_units || playing_replay || (network && !network_started);
    if (!special) {
        for (int32_t k = 1; k <= 8; ++k) {
            // The offset is the page, counted from 0: slot 3 on page 2 is button 3 + 16 = 19.
            const int32_t button = k + 8 * game_menu_buttons_offset;
            column.buttons[size_t(k - 1)] = button;
            // Guards the lookup in the state array. A disabled button stays disabled even when it
            // is the grid button and the grid is on; states other than 4 are drawn normal.
            const bool valid = button >= 1 && button <= 56;
            column.states[size_t(k - 1)] = valid && game_menu_buttons_state_array[size_t(button)] == 4 ? disabled_look
                                           : button == grid_button && grid                             ? pressed_look
                                                                                                       : normal_look;
        }
        return column;
    }
    // The special layouts: the slots shown and their buttons, drawn normal whatever their states.
    auto show = [&](int32_t slot, int32_t button) { column.buttons[size_t(slot - 1)] = button; };
    // The first match wins, so a selected unit that can still move gets button 27 even if it has
    // already moved and undo is on. The fixed buttons keep the slot they have on their own page:
    // 27 is slot 3 of page 3 (3 + 24), and 55 is slot 7 of page 6 (7 + 48).
    if ((unit_position_selected && selected_unit_is_moveable) ||
        (unit_moved && !unit_permanently_moved && !undo_moves) || unit_held_after_lasting_move()) {
        show(3, 27);
    } else if (unit_moved && !unit_permanently_moved && undo_moves) {
        show(1, 17);
        show(3, 19);
    } else if (temporarily_hiding_units) {
        show(2, 34);
    } else if (network && playing_replay) {
        show(4, 44);
        show(7, 47);
    } else if (network && !network_started) {
        show(7, 55);
    }
    return column;
}

void GameDrawWindow::draw_game_menu_button_to_buffer_dc(int32_t button, int32_t state)
{
    // The rectangle is looked up by button number, hence the test for 1 to 56 before indexing. The
    // look is passed on unchecked.
    guarded_window(*this, "draw_game_menu_button_to_buffer_dc", [&] {
        if (client_buffer_dc && button >= 1 && button <= 56)
            draw_button(*client_buffer_dc, game_menu_buttons_dc, game_menu_buttons_sprite_array,
                        game_menu_buttons_rect_array()[size_t(button)], button, state);
    });
}

void GameDrawWindow::draw_game_menu_button_to_screen(int32_t button, int32_t state)
{
    guarded_window(*this, "draw_game_menu_button_to_screen", [&] {
        if (client_dc && button >= 1 && button <= 56)
            draw_button(*client_dc, game_menu_buttons_dc, game_menu_buttons_sprite_array,
                        game_menu_buttons_rect_array()[size_t(button)], button, state);
    });
}

void GameDrawWindow::draw_game_menu_slots(DeviceContext& dc, bool blank)
{
    // A blank column does not depend on the game's state. The slot rectangles are read from index
    // 1, while the column's arrays start at 0.
    const GameMenuColumn column = blank ? GameMenuColumn{} : game_menu_column();
    const std::vector<Rect> slots = game_menu_buttons_rect_array();
    for (size_t k = 0; k < 8; ++k)
        draw_button(dc, game_menu_buttons_dc, game_menu_buttons_sprite_array, slots[k + 1], column.buttons[k],
                    blank ? normal_look : column.states[k]);
}

void GameDrawWindow::draw_blank_game_menu_button_to_buffer_dc()
{
    guarded_window(*this, "draw_blank_game_menu_button_to_buffer_dc", [&] {
        if (client_buffer_dc) draw_game_menu_slots(*client_buffer_dc, true);
    });
}

void GameDrawWindow::draw_blank_game_menu_buttons_to_screen()
{
    guarded_window(*this, "draw_blank_game_menu_buttons_to_screen", [&] {
        if (client_dc) draw_game_menu_slots(*client_dc, true);
    });
}

void GameDrawWindow::draw_all_game_menu_buttons_to_buffer_dc()
{
    guarded_window(*this, "draw_all_game_menu_buttons_to_buffer_dc", [&] {
        if (client_buffer_dc) draw_game_menu_slots(*client_buffer_dc, false);
    });
}

void GameDrawWindow::draw_all_game_menu_buttons_to_screen()
{
    guarded_window(*this, "draw_all_game_menu_buttons_to_screen", [&] {
        if (client_dc) draw_game_menu_slots(*client_dc, false);
    });
}

} // namespace qvk
