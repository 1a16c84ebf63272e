#include "support/vorn_timer.h"

#include "platform/clock.h"

namespace qvk {

void VornTimer::start_timer()
{
    started = true;
    start_time = static_cast<int32_t>(clock::tick_count());
}

bool VornTimer::has_elapsed()
{
    // Unsigned difference: right across the wrap of the 32-bit tick count.
    uint32_t elapsed = clock::tick_count() - static_cast<uint32_t>(start_time);
    if (delay > 0 && elapsed < static_cast<uint32_t>(delay)) return false;
    start_time = static_cast<int32_t>(clock::tick_count());
    return true;
}

} // namespace qvk
