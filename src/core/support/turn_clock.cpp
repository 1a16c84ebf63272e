/*
 * Converts times of day to seconds and subtracts the time elapsed between two clock readings from
 * a turn's play time.
 */
#include "support/turn_clock.h"

#include <algorithm>

#include "platform/clock.h"

namespace qvk {

int seconds_of(const Time& time) { return time.hour() * 3600 + time.minute() * 60 + time.second(); }

Time time_of_day_now()
{
    const clock::LocalTime now = clock::local_time();
    return Time(now.hour, now.minute, now.second);
}

Time turn_time_left(const Time& play_time, const std::optional<Time>& master_clock,
                    const std::optional<Time>& play_clock)
{
    if (!master_clock || !play_clock) return play_time;
    constexpr int day = 24 * 3600;
    // Adding a day and taking the remainder again turns a negative difference positive: from
    // 23:59:50 to 00:00:10 is -86380, which becomes 20 seconds.
    const int elapsed = ((seconds_of(*play_clock) - seconds_of(*master_clock)) % day + day) % day;
    const int left = std::max(0, play_time.minute() * 60 + play_time.second() - elapsed);
    return Time(0, left / 60, left % 60);
}

} // namespace qvk
