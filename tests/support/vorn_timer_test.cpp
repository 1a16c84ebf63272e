#include "support/vorn_timer.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "support/vorn_delay.h"

namespace qvk {
namespace vorn_timer_test {

TEST(VornTimer, ElapsesOnceAPeriodAndMeasuresFromTheSecondReading)
{
    clock::ScopedTestClock test_clock(1000);
    VornTimer timer;
    timer.set_delay(500);
    timer.start_timer();
    EXPECT_TRUE(timer.started);
    EXPECT_FALSE(timer.has_elapsed());
    clock::advance(499);
    EXPECT_FALSE(timer.has_elapsed());
    EXPECT_EQ(timer.start_time, 1000); // a false answer changes nothing
    clock::advance(1);
    EXPECT_TRUE(timer.has_elapsed());
    EXPECT_FALSE(timer.has_elapsed());
    // A late poll moves the next period on: it starts at the second reading, not at 1500.
    clock::advance(800);
    clock::set_test_clock_step(3); // every reading now moves the clock on
    EXPECT_TRUE(timer.has_elapsed());
    EXPECT_EQ(timer.start_time, 1000 + 500 + 800 + 6);
    clock::set_test_clock_step(0);
    clock::advance(499);
    EXPECT_FALSE(timer.has_elapsed());
    clock::advance(1);
    EXPECT_TRUE(timer.has_elapsed());
}

TEST(VornTimer, StoppingOnlyClearsTheFlag)
{
    clock::ScopedTestClock test_clock(0);
    VornTimer timer;
    EXPECT_TRUE(timer.is_stopped());
    timer.set_delay(500);
    timer.start_timer();
    EXPECT_FALSE(timer.is_stopped());
    timer.stop_timer();
    EXPECT_TRUE(timer.is_stopped());
    clock::advance(500);
    EXPECT_TRUE(timer.has_elapsed()); // has_elapsed does not look at the flag
}

TEST(VornTimer, NeverStartedMeasuresFromZeroAndPeriodsSpanTheWrap)
{
    clock::ScopedTestClock test_clock(400);
    VornTimer fresh;
    fresh.set_delay(500);
    EXPECT_FALSE(fresh.has_elapsed());
    clock::advance(100);
    EXPECT_TRUE(fresh.has_elapsed());

    clock::set_test_clock(0xFFFFFF00u);
    VornTimer across;
    across.set_delay(500);
    across.start_timer();
    clock::advance(499); // the count wraps past 0 meanwhile
    EXPECT_FALSE(across.has_elapsed());
    clock::advance(1);
    EXPECT_TRUE(across.has_elapsed());
}

TEST(WaitMilliseconds, ZeroOrNegativeReturnsAtOnce)
{
    clock::ScopedTestClock test_clock(100);
    wait_milliseconds(0);
    wait_milliseconds(-5);
    EXPECT_EQ(clock::tick_count(), 100u);
}

TEST(WaitMilliseconds, BusyWaitsTheTimeAndTakesNoMessage)
{
    clock::ScopedTestClock test_clock(100);
    reset_message_state_for_tests();
    struct Counting : TopLevelWindow {
        int moves = 0;
        void on_mouse_move(int, int, int) override { ++moves; }
    } window;
    window.create("wait", 0, 0, 64, 64);
    window.show();
    test_input::mouse_move(1, 1);
    wait_milliseconds(250);
    EXPECT_GE(clock::tick_count(), 350u);
    EXPECT_EQ(window.moves, 0); // input stays queued during the wait
    process_pending_message();
    EXPECT_EQ(window.moves, 1);
    window.destroy();
    reset_message_state_for_tests();
}

} // namespace vorn_timer_test
} // namespace qvk
