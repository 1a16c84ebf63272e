// The main menu's multiplayer button: the menu, then the game of people it asks for.
#include "dialogs/setup/multiplayer_dialog.h"
#include "window/main_window.h"

namespace qvk {

void MainWindow::open_multiplayer_menu()
{
    change_cursot_to_wait();
    const MultiplayerDialog::Choice choice = run_multiplayer_dialog();
    change_cursor_to_default();
    invalidate();
    switch (choice) {
    case MultiplayerDialog::hotseat: start_new_game(PlayMode::hotseat); break;
    case MultiplayerDialog::email: start_new_game(PlayMode::email); break;
    case MultiplayerDialog::host: host_network_game(); break;
    case MultiplayerDialog::join: join_network_game(); break;
    case MultiplayerDialog::continue_game: continue_multiplayer_game(); break;
    case MultiplayerDialog::back: break;
    }
}

} // namespace qvk
