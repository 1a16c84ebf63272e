// Saved games from the main menu: loading, deleting and continuing them.
#include "window/main_window.h"

namespace qvk {

void MainWindow::continue_multiplayer_game()
{
    // No game between people is kept in the multiplayer folders yet.
    show_information_message(localized_text("#SAVED_GAME_TEXT_1="), "", "", localized_text("#SAVED_GAME_TEXT_18="));
}

} // namespace qvk
