#include "window/game_window.h"

namespace qvk {

void GameWindow::set_game(std::unique_ptr<Game> new_game)
{
    game = std::move(new_game);
    map_width = game ? game->map_width : 0;
    map_height = game ? game->map_height : 0;
}

} // namespace qvk
