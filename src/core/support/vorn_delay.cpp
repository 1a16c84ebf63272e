#include "support/vorn_delay.h"

#include "platform/clock.h"
#include "platform/message_loop.h"
#include "support/vorn_timer.h"

namespace qvk {

void wait_milliseconds(int milliseconds)
{
    present_screen(false);
    VornTimer timer;
    timer.set_delay(milliseconds);
    timer.start_timer();
    // A test clock that stands still would hold the wait for ever: it lets the wait's time pass at once.
    if (clock::is_test_clock() && milliseconds > 0) clock::advance(static_cast<uint32_t>(milliseconds));
    while (!timer.has_elapsed()) {}
}

void process_pending_message() { take_pending_message(); }

} // namespace qvk
