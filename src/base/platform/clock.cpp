/*
 * Answers a wrapping millisecond tick count and the local calendar time, from the system's clocks
 * or from a settable test clock. The test clock is one set of atomics shared by the whole process,
 * and its active flag picks the source at each reading. Ticks and calendar move by the same
 * amounts, whether through advance or through a step taken at each tick reading.
 */
#include "platform/clock.h"

#include <atomic>
#include <ctime>

namespace qvk::clock {
namespace {

struct TestClock {
    std::atomic<bool> active{false};
    std::atomic<uint32_t> ticks{0};
    std::atomic<uint32_t> step{0};
    std::atomic<int64_t> epoch_ms{0}; // the test local time, as milliseconds of a UTC-like calendar
};

TestClock& test_clock()
{
    static TestClock c;
    return c;
}

LocalTime from_tm(const std::tm& t, int millisecond)
{
    LocalTime r;
    r.year = t.tm_year + 1900;
    r.month = t.tm_mon + 1;
    r.day = t.tm_mday;
    r.hour = t.tm_hour;
    r.minute = t.tm_min;
    r.second = t.tm_sec;
    r.millisecond = millisecond;
    r.day_of_week = t.tm_wday;
    return r;
}

// The test clock keeps its calendar in UTC arithmetic so that advancing it never meets daylight saving.
int64_t to_epoch_ms(const LocalTime& time)
{
    std::tm t{};
    t.tm_year = time.year - 1900;
    t.tm_mon = time.month - 1;
    t.tm_mday = time.day;
    t.tm_hour = time.hour;
    t.tm_min = time.minute;
    t.tm_sec = time.second;
    // The weekday given is not used; from_epoch_ms works it out anew from the date. 1970-01-02
    // 00:00:01.250 gives 86401250, which splits back into 86401 seconds and 250 ms.
    return static_cast<int64_t>(timegm(&t)) * 1000 + time.millisecond;
}

LocalTime from_epoch_ms(int64_t ms)
{
    std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm t{};
    gmtime_r(&seconds, &t);
    return from_tm(t, static_cast<int>(ms % 1000));
}

} // namespace

uint32_t tick_count()
{
    TestClock& c = test_clock();
    if (c.active.load()) {
        uint32_t step = c.step.load();
        if (step == 0) return c.ticks.load();
        c.epoch_ms.fetch_add(step);
        // fetch_add answers the old value, so the step is added again: from 1000 with a step of
        // 16, readings give 1016, then 1032.
        return c.ticks.fetch_add(step) + step;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    // Keeps the low 32 bits, so the count wraps to 0 after about 49.7 days; unsigned differences
    // stay right across one wrap.
    return static_cast<uint32_t>(ms);
}

LocalTime local_time()
{
    TestClock& c = test_clock();
    // Reading the calendar takes no step; only tick_count does.
    if (c.active.load()) return from_epoch_ms(c.epoch_ms.load());
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm t{};
    localtime_r(&now.tv_sec, &t);
    return from_tm(t, static_cast<int>(now.tv_nsec / 1000000));
}

int seconds_of_day()
{
    LocalTime t = local_time();
    return t.hour * 3600 + t.minute * 60 + t.second;
}

void set_test_clock(uint32_t ticks, const LocalTime& time)
{
    TestClock& c = test_clock();
    c.ticks.store(ticks);
    c.step.store(0);
    c.epoch_ms.store(to_epoch_ms(time));
    // Stored last, so that a thread that sees the clock turn active also sees its ticks and time.
    c.active.store(true);
}

void advance(uint32_t milliseconds)
{
    TestClock& c = test_clock();
    c.ticks.fetch_add(milliseconds);
    c.epoch_ms.fetch_add(milliseconds);
}

void set_test_clock_step(uint32_t milliseconds_per_reading) { test_clock().step.store(milliseconds_per_reading); }

void use_real_clock()
{
    TestClock& c = test_clock();
    c.active.store(false);
    c.step.store(0);
}

bool is_test_clock() { return test_clock().active.load(); }

} // namespace qvk::clock
