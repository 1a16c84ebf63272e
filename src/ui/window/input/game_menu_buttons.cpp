// The game menu's buttons: where they lie, which command each sends and which help text it shows.
#include "window/game_window.h"

namespace qvk {

namespace {

struct GameMenuButton {
    int32_t n;
    int32_t command;
    const char* help_key;
};

// The buttons that exist; pages 2 to 6 show only one or two of their positions.
constexpr GameMenuButton game_menu_buttons[] = {
    {1, 15, "#GAME_MENU_TEXT_1="},   {2, 16, "#GAME_MENU_TEXT_2="},   {3, 17, "#GAME_MENU_TEXT_3="},
    {4, 18, "#GAME_MENU_TEXT_4="},   {5, 19, "#GAME_MENU_TEXT_5="},   {6, 20, "#GAME_MENU_TEXT_6="},
    {7, 21, "#GAME_MENU_TEXT_7="},   {8, 22, "#GAME_MENU_TEXT_8="},   {9, 23, "#GAME_MENU_TEXT_1a="},
    {10, 24, "#GAME_MENU_TEXT_2a="}, {11, 25, "#GAME_MENU_TEXT_3a="}, {12, 26, "#GAME_MENU_TEXT_4a="},
    {13, 27, "#GAME_MENU_TEXT_5a="}, {14, 28, "#GAME_MENU_TEXT_6a="}, {15, 29, "#GAME_MENU_TEXT_7a="},
    {16, 32, "#GAME_MENU_TEXT_8a="}, {17, 33, "#GAME_MENU_TEXT_1b="}, {19, 25, "#GAME_MENU_TEXT_3a="},
    {27, 25, "#GAME_MENU_TEXT_3a="}, {34, 24, "#GAME_MENU_TEXT_2a="}, {44, 26, "#GAME_MENU_TEXT_4a="},
    {47, 29, "#GAME_MENU_TEXT_7a="}, {55, 29, "#GAME_MENU_TEXT_7a="},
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
