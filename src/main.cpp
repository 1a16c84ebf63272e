// qvkgame: the game's entry point. It runs in the program folder (the data folder), as the game expects.
#include "platform/message_loop.h"
#include "window/main_window.h"

int main()
{
    qvk::MainWindow window;
    window.make();
    // A failed start-up check has shown its box; the window is never shown.
    if (!window.runable)
        return window.start_up_exit_code;
    window.show();
    return qvk::run_message_loop();
}
