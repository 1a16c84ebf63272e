// The message loop of the one game thread, the queries of the input state and the seam through which tests
// feed input.
//
// Messages are taken in this order: input events and posted commands (first in, first out), then the quit
// request, then paint for invalidated windows (bottom window first), and last one tick of the timer that is
// most overdue. Timers are measured on the game clock (clock.h): under a test clock an idle loop moves the
// clock on to the next due timer instead of sleeping, so timed code runs without real waiting.
#pragma once

#include <functional>

#include "platform/window.h"

namespace qvk {

// Runs until the quit request is taken; returns its exit code.
int run_message_loop();

// Takes at most one waiting message of any window and dispatches it; never waits. True when it took one.
// The quit request is not consumed here: it stays pending for the loop that owns it.
bool take_pending_message();

// How many loops are taking a message right now: 1 inside a handler that the program's own loop called, more
// inside a dialog's or a wait's loop that a handler runs (0 outside every loop).
int message_dispatch_depth();

// Takes and dispatches messages until none waits (timers that are not yet due do not count).
void run_until_idle();

// Runs a nested loop (dialogs, popup menus) until `done` answers true or quit is requested.
void run_nested_loop(const std::function<bool()>& done);

void post_quit_message(int exit_code = 0);
bool quit_requested();
int quit_exit_code();
void clear_quit_request(); // for tests that run several loops in one process

// Queues a menu command for a window, taken in order with the input.
void post_menu_command(Window& window, int command_id);

// Shows the screen (also done whenever the loop goes idle and at each busy wait). Unless forced, at most
// once in 10 ms, so that a loop of short waits does not spend its time presenting.
void present_screen(bool force = true);

// --- The input state, as of the last input message taken from the queue ---
// High bit (negative) while the key is down, low bit toggled at each press.
int16_t key_state(int virtual_key);
bool is_key_down(int virtual_key);
Point cursor_position(); // in screen coordinates
void set_cursor_position(Point screen_point);

// --- System cursors (the values of their standard ids) ---
struct SystemCursor {
    static constexpr int arrow = 32512;
    static constexpr int wait = 32514;
    static constexpr int no = 32648;
    static constexpr int hand = 32649;
};
void set_cursor(int system_cursor_id);
int current_cursor();

// --- Input from tests, in main-window client coordinates, queued like real input ---
namespace test_input {
void mouse_move(int x, int y);
void left_button_down(int x, int y);
void left_button_up(int x, int y);
void left_button_double_click(int x, int y);
void right_button_down(int x, int y); // the press and its release (no handler takes the release)
void left_click(int x, int y);        // down and up
void key_down(int virtual_key);
void key_up(int virtual_key);
void character(int character_code);
// A key press as the keyboard gives it: key down, its character (when it has one) and key up.
void key_press(int virtual_key, int character_code = 0);
void focus_lost();
void focus_gained();
} // namespace test_input

// Drops every queued message, timer, key state and quit request: a fresh start for each test.
void reset_message_state_for_tests();

// A program on a test clock whose input comes from outside it, in real time (the real program on an X server,
// a program of a network game): while its loop waits for that input, the game's time runs at most
// `time_factor` times as fast as the real time, so a timed turn or a splash is not over before the input
// could come; the game's own waits still pass at once. 0 (as at the start): a waiting loop moves the test
// clock straight to the next due tick, and a loop with nothing to wait for fails.
void pace_test_clock_by_real_time(uint32_t time_factor);

} // namespace qvk
