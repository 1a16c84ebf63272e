/*
 * Answers two queries of the window chain: the options of the game in play, null while there is no
 * game, and a text looked up by its key.
 */
#include "window/game_initialization_window.h"

namespace qvk {

std::shared_ptr<Options> GameInitializationWindow::game_options() const { return game ? game->options : nullptr; }

std::string GameInitializationWindow::window_text(std::string_view key) const { return localized_text(key); }

} // namespace qvk
