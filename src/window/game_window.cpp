/*
 * Swaps the game in play and passes texts to the player: chat lines go into a list before the map
 * is redrawn, while questions and notices share one helper that joins their lines for a message
 * box.
 */
#include "window/game_window.h"

#include "platform/message_box.h"

namespace qvk {

void GameWindow::set_game(std::unique_ptr<Game> new_game)
{
    game = std::move(new_game);
    // Read through game, because new_game is null after the move; with no game both sizes become
    // 0.
    map_width = game ? game->map_width : 0;
    map_height = game ? game->map_height : 0;
}

namespace {

std::string message_lines(const std::string& line_1, const std::string& line_2, const std::string& line_3)
{
    std::string text;
    // Empty lines leave no gap: "A", "", "C" gives "A\nC".
    for (const std::string* line : {&line_1, &line_2, &line_3})
        if (!line->empty())
            text += (text.empty() ? "" : "\n") + *line;
    return text;
}

} // namespace

void GameWindow::draw_chat_text_to_screen(const std::string& text, ColorRef color)
{
    // Dropping the oldest entry first means a seventh text leaves six in the list.
    if (chat_list.size() >= 6)
        chat_list.erase(chat_list.begin());
    chat_list.push_back({text, color});
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
}

int32_t GameWindow::show_question_message(const std::string& title, const std::string& line_1,
                                          const std::string& line_2, const std::string& line_3)
{
    // The caller gets the pressed button's id; quit_game goes on only with 6, yes.
    return message_box(message_lines(line_1, line_2, line_3), title,
                       MessageBoxStyle::yes_no | MessageBoxStyle::icon_question);
}

void GameWindow::show_information_message(const std::string& title, const std::string& line_1,
                                          const std::string& line_2, const std::string& line_3)
{
    message_box(message_lines(line_1, line_2, line_3), title, MessageBoxStyle::ok | MessageBoxStyle::icon_information);
}

} // namespace qvk
