/*
 * Checks tick counts and calendar time, first from the real clock and then from a test clock that
 * a scoped object puts in its place until it is destroyed.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace qvk::clock {
namespace clock_test {

TEST(Clock, RealTickCountMovesForwardAndLocalTimeIsPlausible)
{
    use_real_clock();
    uint32_t first = tick_count();
    uint32_t second = tick_count();
    // Unsigned subtraction keeps the difference small even if the count wraps between the two
    // readings.
    EXPECT_LE(static_cast<uint32_t>(second - first), 1000u);
    LocalTime now = local_time();
    EXPECT_GE(now.year, 2020);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12);
    EXPECT_TRUE(now.millisecond >= 0 && now.millisecond <= 999);
}

TEST(Clock, TestClockStandsStillUntilAdvanced)
{
    ScopedTestClock scoped(5000, LocalTime{2026, 12, 31, 23, 59, 59, 900});
    EXPECT_TRUE(is_test_clock());
    EXPECT_EQ(tick_count(), 5000u);
    EXPECT_EQ(tick_count(), 5000u);
    // 23:59:59.900 plus 250 ms passes midnight by 150 ms.
    advance(250);
    EXPECT_EQ(tick_count(), 5250u);
    // The calendar moves with the ticks, across the year's end.
    LocalTime t = local_time();
    EXPECT_EQ(t.year, 2027);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.second, 0);
    EXPECT_EQ(t.millisecond, 150);
    EXPECT_EQ(t.day_of_week, 5); // a Friday
    EXPECT_EQ(seconds_of_day(), 0);
}

TEST(Clock, StepMovesTheClockAtEveryReadingAndWrapsAt32Bits)
{
    ScopedTestClock scoped(0xFFFFFFF0u);
    set_test_clock_step(10);
    // The step is added before the value is given: 0xFFFFFFF0 + 10 = 0xFFFFFFFA, and 10 more wraps
    // to 4.
    EXPECT_EQ(tick_count(), 0xFFFFFFFAu);
    EXPECT_EQ(tick_count(), 0x00000004u);
    EXPECT_EQ(static_cast<uint32_t>(0x00000004u - 0xFFFFFFF0u), 20u);
}

TEST(Clock, RealClockComesBackAfterTheScope)
{
    {
        // The braces end the test clock before the check.
        ScopedTestClock scoped(7);
    }
    EXPECT_FALSE(is_test_clock());
}

} // namespace clock_test
} // namespace qvk::clock
