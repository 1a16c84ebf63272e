// The clock of a timed network turn: the turn's time counts down from the moment the turn began.
#pragma once

#include <optional>

#include "support/stored_containers.h"

namespace qvk {

// What is left of `play_time` (its minutes and seconds) when the turn began at the time of day
// `master_clock` and it is now `play_clock`: the time elapsed is counted whole, so a tick that comes late
// still gives the right time, and a turn that runs past midnight goes on counting. Never below 0. Without
// one of the two clocks the turn's time itself.
Time turn_time_left(const Time& play_time, const std::optional<Time>& master_clock,
                    const std::optional<Time>& play_clock);

// The seconds of a time of day.
int seconds_of(const Time& time);

// The local time of day now, by the game's clock.
Time time_of_day_now();

} // namespace qvk
