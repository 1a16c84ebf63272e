// The error copy of the last autosave. For now it only makes the ERROR folder: storing the autosaved game
// as ERROR.sav comes with the saved game.
#include "window/strategy_game_window.h"

#include <filesystem>
#include <system_error>

namespace qvk {

void StrategyGameWindow::store_error_saved_game()
{
    std::error_code ignored;
    std::filesystem::create_directory(std::filesystem::current_path() / "ERROR", ignored);
}

} // namespace qvk
