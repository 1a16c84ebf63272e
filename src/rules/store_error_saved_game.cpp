// The error copy of the last autosave. For now it only makes the ERROR folder: storing the autosaved game
// as ERROR.sav comes with the saved game.
#include "platform/file_system.h"
#include "support/support_files.h"
#include "window/strategy_game_window.h"

namespace qvk {

void StrategyGameWindow::store_error_saved_game()
{
    file_system::make_folder(execution_path() + "ERROR");
}

} // namespace qvk
