// A new game of the sample campaign between two people, set up and played on the core alone with nobody
// watching: the rules object as every way of playing makes it, the first turn's state, then each side ending
// its turn as it opens and the next opening as a person's does.
#include <gtest/gtest.h>

#include <memory>

#include "fixtures/sample_campaign.h"
#include "model/campaign.h"
#include "model/campaign_check.h"
#include "model/country.h"
#include "model/economy.h"
#include "model/unit.h"
#include "platform/clock.h"
#include "rules/game.h"
#include "rules/turn/end_of_turn.h"
#include "rules/turn/game_start.h"
#include "rules/turn/turn_start.h"
#include "rules/unwatched_view.h"
#include "support/country_ids.h"
#include "support/localization_text.h"
#include "support/options.h"
#include "support/political_alignments.h"

namespace qvk::testing {
namespace unwatched_new_game_test {

TEST(UnwatchedNewGame, TheSampleCampaignIsSetUpAndPlayedBetweenTwoPeopleOnTheCoreAlone)
{
    auto campaign = fixtures::sample_campaign();
    ASSERT_TRUE(campaign) << "the build has not written the sample data";
    clock::ScopedTestClock test_clock;
    auto options = std::make_shared<Options>();
    options->hotseat = true;
    const size_t master_plans = campaign->master_offensive_event_list.count() +
                                campaign->master_garrison_event_list.count() + campaign->master_plan_event_list.count();
    std::unique_ptr<Game> game = new_game_of_campaign(campaign, options, fixtures::sample_data_folder(), false);
    EXPECT_TRUE(campaign->master_offensive_event_list.is_empty()) << "the master plans are gathered in one list";
    EXPECT_GE(size_t(campaign->master_plan_event_list.count()), master_plans);
    ApplicationText texts;
    UnwatchedView view(*game, texts);
    int person_turns = 0;
    view.hand_over = [&](TurnHandOver next) {
        ASSERT_EQ(next, TurnHandOver::person_turn);
        ++person_turns;
        start_person_turn(*game, view);
    };

    prepare_first_turn(*game, view);

    for (int32_t x = 0; x < campaign->unit_map.width(); ++x)
        for (int32_t y = 0; y < campaign->unit_map.height(); ++y)
            if (const auto& unit = campaign->unit_map.item(x, y)) {
                const Country& country = *campaign->country_array.item(unit->country_id);
                ASSERT_NE(country.alignment, PoliticalAlignmentConstants::neutral) << "at " << x << "," << y;
                ASSERT_TRUE(is_major_country_id(unit->country_id) || country.is_at_war())
                    << "a minor country out of the war keeps its units off the map until it joins, at " << x << ","
                    << y;
            }
    for (int side_turn = 1; side_turn <= 12; ++side_turn) {
        const bool side = campaign->axis_turn;
        handle_end_turn(*game, view);
        ASSERT_NE(campaign->axis_turn, side) << "side-turn " << side_turn;
        ASSERT_EQ(person_turns, side_turn);
        ASSERT_NO_THROW(check_campaign(*campaign)) << "side-turn " << side_turn;
    }
    EXPECT_GT(campaign->date, campaign->start_date);
}

} // namespace unwatched_new_game_test
} // namespace qvk::testing
