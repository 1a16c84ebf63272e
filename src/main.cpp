// qvkgame: the game's entry point. It runs in the program folder (the data folder), as the game expects.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "model/stored_classes.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/message_loop.h"
#include "window/main_window.h"

// QVK_TEST_CLOCK=<n> (a whole number from 1) puts the game on the test clock, for the tests that run the
// program on an X server: every wait of the game itself (the computer's shown moves, the pauses of the
// animations) passes at once, and while the window waits for the player its timers run n times as fast as
// the real time (a splash of 15 s shows 15 / n s); the display's input is taken as it comes.
namespace {
void use_test_clock_when_asked()
{
    const char* factor = std::getenv("QVK_TEST_CLOCK");
    if (!factor) return;
    const long n = std::strtol(factor, nullptr, 10);
    if (n < 1) return;
    qvk::clock::set_test_clock(qvk::clock::tick_count(), qvk::clock::local_time());
    qvk::pace_test_clock_by_real_time(static_cast<uint32_t>(n));
}
} // namespace

int main()
{
    use_test_clock_when_asked();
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
