// The game's polled millisecond timer: asked whether its period has passed, never firing by itself.
// The unit flashing of the game screen and of the map dialog runs on it with a 500 ms period.
#pragma once

#include <cstdint>

namespace qvk {

class VornTimer {
public:
    bool started = false;   // set by start_timer, cleared by stop_timer; has_elapsed does not look at it
    int32_t delay = 0;      // the period in milliseconds
    int32_t start_time = 0; // the tick count at the start of the current period

    void set_delay(int32_t milliseconds) { delay = milliseconds; }
    void start_timer();
    // True once at least `delay` ms have passed since `start_time`; the next period then starts at a second
    // reading of the tick count, so a late poll moves every later period on and periods never catch up.
    bool has_elapsed();
    bool is_stopped() const { return !started; }
    void stop_timer() { started = false; }
};

} // namespace qvk
