// qvkgame: the game's entry point. It runs in the program folder (the data folder), as the game expects.
#include <cstdio>
#include <exception>

#include "model/stored_classes.h"
#include "platform/file_system.h"
#include "platform/message_loop.h"
#include "window/main_window.h"

int main()
{
    qvk::register_stored_classes();
    qvk::file_system::report_oversized_writes();
    try {
        qvk::MainWindow window;
        window.make();
        // A failed start-up check has shown its box; the window is never shown.
        if (!window.runable) return window.start_up_exit_code;
        window.show();
        return qvk::run_message_loop();
    } catch (const std::exception& failure) {
        // Before the window can report anything: a program folder the game cannot name.
        std::fprintf(stderr, "qvkgame: %s\n", failure.what());
        return 1;
    }
}
