// Hosting and joining a network game. This computer has no connection to offer yet: each entry tells the
// player so with the network error text, and the main menu stays as it was.
#include "window/main_window.h"

namespace qvk {

void MainWindow::host_network_game()
{
    show_information_message(localized_text("#NETWORK_ERROR_4="), "", "", localized_text("#NETWORK_ERROR_1="));
}

void MainWindow::join_network_game()
{
    show_information_message(localized_text("#NETWORK_ERROR_4="), "", "", localized_text("#NETWORK_ERROR_2="));
}

} // namespace qvk
