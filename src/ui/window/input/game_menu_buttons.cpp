// The game menu's buttons: where they lie, which command each sends and which help text it shows.
#include "window/game_window.h"
#include "window/input/game_menu_button_ids.h"

namespace qvk {

using B = GameMenuButtonIds;

namespace {

struct GameMenuButton {
    int32_t n;
    int32_t command;
    const char* help_key;
};

// The buttons that exist; pages 2 to 6 show only one or two of their positions.
constexpr GameMenuButton game_menu_buttons[] = {
    {B::end_turn, 15, "#GAME_MENU_TEXT_1="},
    {B::purchase, 16, "#GAME_MENU_TEXT_2="},
    {B::new_units, 17, "#GAME_MENU_TEXT_3="},
    {B::map_and_messages, 18, "#GAME_MENU_TEXT_4="},
    {B::research, 19, "#GAME_MENU_TEXT_5="},
    {B::diplomacy, 20, "#GAME_MENU_TEXT_6="},
    {B::reports, 21, "#GAME_MENU_TEXT_7="},
    {B::second_page, 22, "#GAME_MENU_TEXT_8="},
    {B::grid, 23, "#GAME_MENU_TEXT_1a="},
    {B::hide_units, 24, "#GAME_MENU_TEXT_2a="},
    {B::next_unit, 25, "#GAME_MENU_TEXT_3a="},
    {B::chat, 26, "#GAME_MENU_TEXT_4a="},
    {B::options, 27, "#GAME_MENU_TEXT_5a="},
    {B::save, 28, "#GAME_MENU_TEXT_6a="},
    {B::quit, 29, "#GAME_MENU_TEXT_7a="},
    {B::first_page, 32, "#GAME_MENU_TEXT_8a="},
    {B::undo_move, 33, "#GAME_MENU_TEXT_1b="},
    {B::next_unit_after_move, 25, "#GAME_MENU_TEXT_3a="},
    {B::next_unit_while_selected, 25, "#GAME_MENU_TEXT_3a="},
    {B::show_units, 24, "#GAME_MENU_TEXT_2a="},
    {B::chat_during_replay, 26, "#GAME_MENU_TEXT_4a="},
    {B::quit_during_replay, 29, "#GAME_MENU_TEXT_7a="},
    {B::quit_while_paused, 29, "#GAME_MENU_TEXT_7a="},
};

const GameMenuButton* find_button(int32_t n)
{
    for (const GameMenuButton& button : game_menu_buttons)
        if (button.n == n) return &button;
    return nullptr;
}

} // namespace

int32_t GameWindow::game_menu_button_command(int32_t n)
{
    const GameMenuButton* button = find_button(n);
    return button ? button->command : 0;
}

const char* GameWindow::game_menu_button_help_key(int32_t n)
{
    const GameMenuButton* button = find_button(n);
    return button ? button->help_key : "";
}

} // namespace qvk
