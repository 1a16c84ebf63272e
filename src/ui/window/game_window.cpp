#include "window/game_window.h"

#include "sound/sound.h"
#include "support/draw_text_routines.h"
#include "support/options.h"

namespace qvk {

void GameWindow::set_game(std::unique_ptr<Game> new_game)
{
    game = std::move(new_game);
    map_width = game ? game->map_width : 0;
    map_height = game ? game->map_height : 0;
}

void GameWindow::draw_chat_text_to_screen(const std::string& text, ColorRef color)
{
    if (chat_list.size() >= 6) chat_list.erase(chat_list.begin());
    chat_list.push_back({text, color});
    if (!initialized) return;
    if (holding_chat_lines) {
        held_chat_lines = true;
        return;
    }
    show_chat_lines();
}

void GameWindow::draw_status_text_to_screen(const std::string& text)
{
    std::erase_if(chat_list,
                  [&](const ChatStruct& line) { return line.string == text && line.color == soft_grey_font_color; });
    draw_chat_text_to_screen(text, soft_grey_font_color);
}

void GameWindow::show_chat_lines()
{
    held_chat_lines = false;
    draw_map_layers_on_map_surface();
    if (game && game->options->network && sound_effects && sound) sound->play_chat_sound();
    draw_map_to_screen();
}

} // namespace qvk
