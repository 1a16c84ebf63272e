// The computer plays the Allies of the sample campaign "Europe 1939" against a person who ends the Axis
// turns: every computer turn goes through all its steps and hands the turn back, the campaign stays sound,
// and every move the computer recorded was played.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/ai_window.h"
#include "fixtures/sample_campaign.h"
#include "model/campaign_check.h"
#include "platform/clock.h"

namespace qvk {
namespace computer_plays_sample_test {

TEST(ComputerPlaysTheSampleCampaign, SixTurnsOfTheAlliesAgainstAPerson)
{
    auto campaign = fixtures::sample_campaign();
    ASSERT_TRUE(campaign) << "the build has not written the sample data";
    clock::ScopedTestClock test_clock;
    testing::AiWindow window;
    window.set_game(fixtures::game_of(campaign, fixtures::sample_data_folder()));
    window.game->make_script_variable_arrays();
    Options& options = *window.game->options;
    options.set_ai(true);
    options.set_axis_ai(false);
    ASSERT_TRUE(campaign->axis_turn) << "the sample campaign opens with the Axis";

    for (int turn = 1; turn <= 6; ++turn) {
        window.turn_steps.clear();
        window.handle_end_turn(); // the person's Axis turn ends, the computer's Allies play theirs
        ASSERT_TRUE(campaign->axis_turn) << "turn " << turn << ": the turn did not come back to the person";
        ASSERT_FALSE(window.ai_turn) << "turn " << turn;
        EXPECT_EQ(std::count(window.turn_steps.begin(), window.turn_steps.end(), "increment_plans"), 1)
            << "turn " << turn << ": the computer's turn did not run to its end";
        EXPECT_EQ(window.turn_steps.back(), "text ") << "turn " << turn << ": the unit box was not cleared";
        EXPECT_TRUE(window.replay_refusals.is_empty()) << "turn " << turn << ": " << window.replay_refusals.first();
        EXPECT_TRUE(window.replay_list.is_empty()) << "turn " << turn;
        ASSERT_NO_THROW(check_campaign(*campaign)) << "turn " << turn;
    }
    // A failure in a computer turn reports itself and ends the turn with an exception, which fails the test;
    // the shared error log is not read here, since other test programs write to it at the same time.
}

} // namespace computer_plays_sample_test
} // namespace qvk
