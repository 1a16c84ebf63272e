/*
 * Pins down how a random draw becomes a number or a yes or no, and that a game's draws follow from
 * the time of day at which it was made. The conversions are tested with draws given by hand, then
 * the seed and the raw sequence, and after that the game's own calls, which join them. Each
 * random_integer() or random_boolean() takes the next draw, so two games stay comparable only
 * while they make the same calls in the same order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "fixtures/rules_game.h"
#include "platform/clock.h"
#include "rules/engine/random_sequence.h"

namespace qvk {
namespace random_numbers_test {

// The largest float under a positive value, for testing right at a rounding edge.
constexpr float just_below(float value) { return std::nextafter(value, 0.0f); }

TEST(RandomNumbers, IntegerFromDrawRoundsHalfAwayFromZero)
{
    struct Case {
        int32_t low, high;
        float r;
        int32_t expected;
    };
    // The draw is scaled to low + r * (high - low) and then rounded: -5 + 0.25 * 10 = -2.5 gives
    // -3. With low above high the span is negative, so 5 + 0.5 * -4 gives 3.
    const Case cases[] = {
        {0, 0, 0.0f, 0},
        {0, 0, 0.7f, 0}, // a one-value range
        {1, 2, 0.0f, 1},
        {1, 2, 0.4999f, 1},          // below the half: the low end
        {1, 2, just_below(0.5f), 2}, // 1 + r rounds to 1.5 in single precision, and 1.5 rounds up
        {1, 2, 0.5f, 2},
        {1, 2, just_below(1.0f), 2}, // from the half on: the high end
        {1, 100, 0.0f, 1},
        {1, 100, just_below(1.0f), 100},
        {1, 100, 0.5f, 51},  // 50.5 rounds up
        {-5, 5, 0.25f, -3},  // -2.5 rounds away from zero
        {-3, -1, 0.75f, -2}, // -1.5 likewise
        {-5, 5, 0.5f, 0},
        {5, 1, 0.0f, 5},
        {5, 1, just_below(1.0f), 1},
        {5, 1, 0.5f, 3}, // low above high still works
    };
    for (const Case& c : cases)
        EXPECT_EQ(integer_from_draw(c.low, c.high, c.r), c.expected) << c.low << ".." << c.high << " r=" << c.r;
}

TEST(RandomNumbers, BooleanFromDrawComparesTheScaledDraw)
{
    struct Case {
        int32_t percentage;
        float r;
        bool expected;
    };
    // True when r * 100 is at most the percentage: 0.35 gives 35, which is over 30. 2^-24 is the
    // smallest draw above 0 that the sequence can give.
    const Case cases[] = {
        {0, 0.0f, true},
        {0, 0x1.0p-24f, false}, // 0 percent: only an exact 0 draw
        {100, 0.0f, true},
        {100, just_below(1.0f), true}, // 100 percent: always
        {150, just_below(1.0f), true},
        {-1, 0.0f, false}, // below 0: never
        {50, 0.5f, true},
        {50, std::nextafter(0.5f, 1.0f), false},
        {30, 0.25f, true},
        {30, 0.35f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boolean_from_draw(c.percentage, c.r), c.expected) << c.percentage << "% r=" << c.r;
}

TEST(RandomNumbers, SeedIsTheTimeOfDayAndNeverZero)
{
    EXPECT_EQ(seed_from_time_of_day(0, 0, 0), 1u);
    EXPECT_EQ(seed_from_time_of_day(0, 0, 1), 1u);
    EXPECT_EQ(seed_from_time_of_day(13, 45, 30), 13u * 3600 + 45 * 60 + 30);
    EXPECT_EQ(seed_from_time_of_day(23, 59, 59), 86399u);
}

TEST(RandomNumbers, SequenceIsTheStandardMersenneTwister)
{
    // The standard fixes the 10000th output of mt19937 with its default seed 5489 at 4123659995. Setting the
    // seed takes the first step, so the 9999th draw shows that output's top 24 bits.
    RandomSequence sequence;
    sequence.set_seed(5489);
    float r = 0.0f;
    for (int i = 0; i < 9999; ++i) r = sequence.next_real();
    // A float holds 24 bits exactly, so dividing by 2^24 loses nothing and the values can be
    // compared for equality.
    EXPECT_EQ(r, static_cast<float>(4123659995u >> 8) / 16777216.0f);
}

TEST(RandomNumbers, DrawsLieInTheHalfOpenUnitRange)
{
    RandomSequence sequence;
    sequence.set_seed(12345);
    for (int i = 0; i < 100000; ++i) {
        const float r = sequence.next_real();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

// The rules object seeds itself from the clock when it is made.
std::unique_ptr<Game> game_started_at(int hour, int minute, int second)
{
    clock::LocalTime time;
    time.hour = hour;
    time.minute = minute;
    time.second = second;
    // The test clock has to be in place while the game is made, since that is when the seed is
    // taken. It ends with this function, and the game keeps its sequence.
    clock::ScopedTestClock test_clock(1000, time);
    return Game::load_sprite_data_files(fixtures::small_campaign(), std::make_shared<Options>(),
                                        "/nonexistent-qvk-folder/");
}

TEST(RandomNumbers, GamesStartedAtTheSameTimeDrawTheSameNumbers)
{
    auto first = game_started_at(10, 20, 30);
    auto second = game_started_at(10, 20, 30);
    auto later = game_started_at(10, 20, 31);
    int differences_from_later = 0;
    for (int i = 0; i < 50; ++i) {
        const int32_t a = first->random_integer(1, 1000);
        EXPECT_EQ(a, second->random_integer(1, 1000));
        EXPECT_EQ(first->random_boolean(40), second->random_boolean(40));
        if (a != later->random_integer(1, 1000)) ++differences_from_later;
        // Drawn and thrown away to keep this game's sequence in step with the other two.
        later->random_boolean(40);
    }
    EXPECT_GT(differences_from_later, 40);
}

TEST(RandomNumbers, RulesObjectDrawsFromItsSeededSequence)
{
    auto game = game_started_at(8, 0, 0);
    RandomSequence expected;
    expected.set_seed(seed_from_time_of_day(8, 0, 0));
    for (int i = 0; i < 20; ++i) {
        // The order matters: integer first, then boolean, one draw each, or the expected sequence
        // would slip out of step.
        EXPECT_EQ(game->random_integer(-10, 10), integer_from_draw(-10, 10, expected.next_real()));
        EXPECT_EQ(game->random_boolean(i * 5), boolean_from_draw(i * 5, expected.next_real()));
    }
}

TEST(RandomNumbers, MidnightStartsLikeOneSecondPast)
{
    auto midnight = game_started_at(0, 0, 0);
    auto one_second = game_started_at(0, 0, 1);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(midnight->random_integer(0, 99), one_second->random_integer(0, 99));
}

TEST(RandomNumbers, EndValuesComeHalfAsOftenAsTheOthers)
{
    auto game = game_started_at(12, 0, 0);
    std::map<int32_t, int> counts;
    // The range 1 to 100 spans 99 units. An inner value catches a full unit of it, 99000 / 99 =
    // 1000 draws, but an end value only the half unit on its inner side, about 500.
    for (int i = 0; i < 99000; ++i) ++counts[game->random_integer(1, 100)];
    ASSERT_EQ(counts.size(), 100u);
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, 100);
    for (int32_t end : {1, 100}) {
        EXPECT_GT(counts[end], 350) << end; // about 500 of 99000
        EXPECT_LT(counts[end], 650) << end;
    }
    EXPECT_GT(counts[50], 850); // about 1000
    EXPECT_LT(counts[50], 1150);
}

} // namespace random_numbers_test
} // namespace qvk
