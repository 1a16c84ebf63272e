// The game menu's buttons by name. The menu shows a page of eight at a time, button n standing on page
// (n - 1) / 8; item n of game_menu_buttons_state_array is button n's state.
#pragma once

#include <cstdint>

namespace qvk {

struct GameMenuButtonIds {
    // The first page: the turn.
    static constexpr int32_t end_turn = 1;
    static constexpr int32_t purchase = 2;
    static constexpr int32_t new_units = 3;
    static constexpr int32_t map_and_messages = 4;
    static constexpr int32_t research = 5;
    static constexpr int32_t diplomacy = 6;
    static constexpr int32_t reports = 7;
    static constexpr int32_t second_page = 8;
    // The second page: the view and the game.
    static constexpr int32_t grid = 9;
    static constexpr int32_t hide_units = 10;
    static constexpr int32_t next_unit = 11;
    static constexpr int32_t chat = 12;
    static constexpr int32_t options = 13;
    static constexpr int32_t save = 14;
    static constexpr int32_t quit = 15;
    static constexpr int32_t first_page = 16;
    // While the last move may be undone.
    static constexpr int32_t undo_move = 17;
    static constexpr int32_t next_unit_after_move = 19;
    // While a unit is selected.
    static constexpr int32_t next_unit_while_selected = 27;
    // While the units are hidden.
    static constexpr int32_t show_units = 34;
    // While the other side's turn of a network game is replayed.
    static constexpr int32_t chat_during_replay = 44;
    static constexpr int32_t quit_during_replay = 47;
    // While a network game is paused.
    static constexpr int32_t quit_while_paused = 55;

    // The state of a button that does not answer.
    static constexpr int32_t disabled = 4;
};

// The buttons that select the next unit that may still act, one on each page that shows one.
constexpr bool selects_next_unit(int32_t n)
{
    return n == GameMenuButtonIds::next_unit || n == GameMenuButtonIds::next_unit_after_move ||
           n == GameMenuButtonIds::next_unit_while_selected;
}

// The quit buttons of a network game in which the other side moves.
constexpr bool quits_network_game(int32_t n)
{
    return n == GameMenuButtonIds::quit_during_replay || n == GameMenuButtonIds::quit_while_paused;
}

} // namespace qvk
