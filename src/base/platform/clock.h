// The game's one clock: a millisecond tick count and the local date and time.
//
// Everything that waits, paces or stamps asks this clock, never the system directly, so tests can replace
// the real clock with a test clock that they set and advance. A test clock stands still unless advanced,
// or moves on by a fixed step at every tick reading so that busy waits come to an end without real waiting.
#pragma once

#include <cstdint>

namespace qvk::clock {

// A moment of the local calendar, as the game shows and stores it.
struct LocalTime {
    int year = 2000;
    int month = 1; // 1-12
    int day = 1;   // 1-31
    int hour = 0;  // 0-23
    int minute = 0;
    int second = 0;
    int millisecond = 0; // 0-999
    int day_of_week = 6; // 0 = Sunday; computed by the clock, ignored when setting a test clock
};

// Milliseconds since an arbitrary start; 32 bits, so it wraps after about 49.7 days like the system's count.
// Differences computed as uint32_t (later - earlier) stay right across the wrap.
uint32_t tick_count();

// The current local date and time.
LocalTime local_time();

// Seconds of the local time of day, hour * 3600 + minute * 60 + second.
int seconds_of_day();

// --- Test seam -------------------------------------------------------------------------------------------

// Replaces the real clock with a test clock that starts at the given tick count and local time.
void set_test_clock(uint32_t ticks, const LocalTime& time = LocalTime{});

// Moves the test clock (tick count and local time together) on by the given milliseconds.
void advance(uint32_t milliseconds);

// Each later reading of tick_count() on the test clock first moves it on by this step (0: stands still).
void set_test_clock_step(uint32_t milliseconds_per_reading);

// Back to the real clock.
void use_real_clock();

bool is_test_clock();

// Sets a test clock for the lifetime of a scope (a test), and restores the real clock afterwards.
class ScopedTestClock {
public:
    explicit ScopedTestClock(uint32_t ticks = 1000, const LocalTime& time = LocalTime{})
    {
        set_test_clock(ticks, time);
    }
    ~ScopedTestClock() { use_real_clock(); }
    ScopedTestClock(const ScopedTestClock&) = delete;
    ScopedTestClock& operator=(const ScopedTestClock&) = delete;
};

} // namespace qvk::clock
