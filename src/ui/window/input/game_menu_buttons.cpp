// The game menu's buttons: where they lie, which command each sends and which help text it shows.
#include "window/game_window.h"
#include "window/input/game_menu_button_ids.h"
#include "window/input/menu_command_ids.h"

namespace qvk {

using B = GameMenuButtonIds;
using Command = MenuCommandIds;

namespace {

// One row of the table below. Several rows may share a command and help key, because a button that
// reappears on another page has its own number there: 11, 19 and 27 all send next_unit, each
// standing third on its page.
struct GameMenuButton {
    int32_t n;
    int32_t command;
    const char* help_key;
};

// The buttons that exist; pages 2 to 6 show only one or two of their positions.
constexpr GameMenuButton game_menu_buttons[] = {
    {B::end_turn, Command::end_turn, "#GAME_MENU_TEXT_1="},
    {B::purchase, Command::purchase, "#GAME_MENU_TEXT_2="},
    {B::new_units, Command::new_units, "#GAME_MENU_TEXT_3="},
    {B::map_and_messages, Command::map_and_messages, "#GAME_MENU_TEXT_4="},
    {B::research, Command::research, "#GAME_MENU_TEXT_5="},
    {B::diplomacy, Command::diplomacy, "#GAME_MENU_TEXT_6="},
    {B::reports, Command::reports, "#GAME_MENU_TEXT_7="},
    {B::second_page, Command::second_page, "#GAME_MENU_TEXT_8="},
    {B::grid, Command::grid, "#GAME_MENU_TEXT_1a="},
    {B::hide_units, Command::hide_or_show_units, "#GAME_MENU_TEXT_2a="},
    {B::next_unit, Command::next_unit, "#GAME_MENU_TEXT_3a="},
    {B::chat, Command::chat, "#GAME_MENU_TEXT_4a="},
    {B::options, Command::options, "#GAME_MENU_TEXT_5a="},
    {B::save, Command::save, "#GAME_MENU_TEXT_6a="},
    {B::quit, Command::quit, "#GAME_MENU_TEXT_7a="},
    {B::first_page, Command::first_page, "#GAME_MENU_TEXT_8a="},
    {B::undo_move, Command::undo_move, "#GAME_MENU_TEXT_1b="},
    {B::next_unit_after_move, Command::next_unit, "#GAME_MENU_TEXT_3a="},
    {B::next_unit_while_selected, Command::next_unit, "#GAME_MENU_TEXT_3a="},
    {B::show_units, Command::hide_or_show_units, "#GAME_MENU_TEXT_2a="},
    {B::chat_during_replay, Command::chat, "#GAME_MENU_TEXT_4a="},
    {B::quit_during_replay, Command::quit, "#GAME_MENU_TEXT_7a="},
    {B::quit_while_paused, Command::quit, "#GAME_MENU_TEXT_7a="},
};

// Searches by number rather than indexing, since the numbers have gaps (18, for example, has no
// row). A hit points into the constant table, so the caller may keep it but not free it; a number
// without a row gives null, which both lookups below test for.
const GameMenuButton* find_button(int32_t n)
{
    for (const GameMenuButton& button : game_menu_buttons)
        if (button.n == n) return &button;
    return nullptr;
}

} // namespace

// A number without a row gives 0 instead of a command.
int32_t GameWindow::game_menu_button_command(int32_t n)
{
    const GameMenuButton* button = find_button(n);
    return button ? button->command : 0;
}

// Never gives null, even for a number without a row: update_game_menu_tool_tips builds a
// std::string straight from the result, and a null pointer there would be undefined behaviour.
const char* GameWindow::game_menu_button_help_key(int32_t n)
{
    const GameMenuButton* button = find_button(n);
    return button ? button->help_key : "";
}

} // namespace qvk
