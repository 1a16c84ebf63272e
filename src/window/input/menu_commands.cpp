// The one command handler: every main menu button, game menu button, key and pop-up item arrives here
// as a command id.
#include "support/failure.h"
#include "window/main_window.h"

namespace qvk {

void MainWindow::on_menu_command(int command_id)
{
    guarded_window(*this, "on_menu_command", [&] {
        switch (command_id) {
        case 13:  // the credits, which end the program
            start_credits();
            break;
        default:
            break;
        }
    });
}

} // namespace qvk
