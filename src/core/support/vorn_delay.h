// Waiting and message pumping for the window classes and the sound object.
#pragma once

namespace qvk {

// Holds the program for the given milliseconds: a busy wait that takes no message, so input stays queued
// and no handler runs meanwhile. The screen is shown first, so what was drawn before the wait is seen.
// 0 or less returns at the first poll.
void wait_milliseconds(int milliseconds);

// Lets the window handle one waiting message of any kind between steps of a long computation; returns at
// once when nothing waits. A quit request stays pending for the main message loop.
void process_pending_message();

} // namespace qvk
