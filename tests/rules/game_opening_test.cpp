// A stored game opened again in the core, as the window's opening and a headless game share it: the rules
// object over the stored campaign and options, the play record taken from the stored game, and the work maps
// the file does not hold made anew for the side to move.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/saved_game.h"
#include "rules/engine/play_record.h"
#include "rules/game.h"
#include "rules/supply/unit_supply_calculations.h"
#include "rules/turn/game_opening.h"
#include "support/options.h"
#include "support/stored_graph.h"

namespace qvk::testing {
namespace game_opening_test {

// A stored game of the small campaign with a kept campaign of each kind, a line in each summary, reload
// counts and a recorded action.
std::shared_ptr<SavedGame> stored_game()
{
    auto campaign = fixtures::small_campaign();
    auto options = std::make_shared<Options>();
    options->hotseat = true;
    auto text = [](const char* line) {
        LinkedList<std::string> list;
        list.extend(line);
        return list;
    };
    LinkedList<std::shared_ptr<ReplayStruct>> records;
    auto record = std::make_shared<ReplayStruct>();
    record->make(std::make_shared<MapPosition>(1, 1), nullptr, 0, 0, ReplayAction::unit_leaves, 0, {}, nullptr, false,
                 false);
    records.extend(record);
    return make_saved_game(campaign, deep_copy(campaign), deep_copy(campaign), options, Date(2026, 12, 31), "v1.00",
                           text("a corps lost"), text("Warsaw captured"), text("rockets"), text("the Axis wins"), 3,
                           true, records, {}, {});
}

TEST(GameOpening, TheStoredGameIsPlayedOnWithItsRecordTakenOver)
{
    const std::shared_ptr<SavedGame> saved = stored_game();
    const std::shared_ptr<Campaign> campaign = saved->campaign, last = saved->last_campaign,
                                    original = saved->original_campaign;
    const std::shared_ptr<Options> options = saved->options;
    PlayRecord play;
    play.replay_list.extend(std::make_shared<ReplayStruct>());

    const std::unique_ptr<Game> game =
        game_of_saved_game(*saved, saved->campaign, play, "/nonexistent-qvk-folder/", false);

    EXPECT_EQ(game->campaign, campaign) << "the stored campaign is played on, not copied";
    EXPECT_EQ(game->options, options);
    EXPECT_EQ(play.last_campaign, last) << "the kept campaigns are taken over";
    EXPECT_EQ(play.original_campaign, original);
    EXPECT_FALSE(saved->last_campaign);
    EXPECT_FALSE(saved->original_campaign);
    ASSERT_EQ(play.losses_summary_list.count(), 1);
    EXPECT_EQ(play.losses_summary_list.first(), "a corps lost");
    ASSERT_EQ(play.activity_summary_list.count(), 1);
    EXPECT_EQ(play.activity_summary_list.first(), "Warsaw captured");
    ASSERT_EQ(play.research_summary_list.count(), 1);
    ASSERT_EQ(play.victory_summary_list.count(), 1);
    EXPECT_EQ(play.victory_summary_list.first(), "the Axis wins");
    EXPECT_EQ(play.reloads_count, 3);
    EXPECT_TRUE(play.reset_reloads_count);
    EXPECT_TRUE(play.replay_list.is_empty()) << "the record of the game before is not the stored game's";
}

TEST(GameOpening, AKeptCampaignPlayedOnIsKeptAsItWasRead)
{
    // A turn played back runs on the game as the turn began: that campaign is played on, and the record
    // keeps a copy of it as read, which the game's changes do not reach.
    const std::shared_ptr<SavedGame> saved = stored_game();
    const std::shared_ptr<Campaign> last = saved->last_campaign;
    PlayRecord play;

    const std::unique_ptr<Game> game = game_of_saved_game(*saved, last, play, "/nonexistent-qvk-folder/", false);

    EXPECT_EQ(game->campaign, last);
    ASSERT_TRUE(play.last_campaign);
    EXPECT_NE(play.last_campaign, last);
    EXPECT_TRUE(same_graph(*play.last_campaign, *last));
    const bool axis_turn = last->axis_turn;
    game->campaign->set_axis_turn(!axis_turn);
    EXPECT_EQ(play.last_campaign->axis_turn, axis_turn);
}

TEST(GameOpening, TheWorkMapsTheFileDoesNotHoldAreMadeForTheSideToMove)
{
    std::vector<std::vector<int32_t>> supply_by_side;
    for (const bool axis_turn : {true, false}) {
        SCOPED_TRACE(axis_turn ? "the Axis moves" : "the Allies move");
        const std::shared_ptr<SavedGame> saved = stored_game();
        saved->campaign->set_axis_turn(axis_turn);
        auto expected = fixtures::game_of(deep_copy(saved->campaign));
        expected->calculate_naval_connection_map(true);
        UnitSupplyCalculations(*expected).calculate_map_supply(axis_turn);
        PlayRecord play;
        const std::unique_ptr<Game> game =
            game_of_saved_game(*saved, saved->campaign, play, "/nonexistent-qvk-folder/", false);

        rebuild_opened_game(*game);

        EXPECT_EQ(game->naval_connection_map.cells(), expected->naval_connection_map.cells());
        EXPECT_TRUE(std::ranges::any_of(game->naval_connection_map.cells(), [](int32_t area) { return area > 0; }))
            << "the sea areas are numbered";
        EXPECT_EQ(game->supply_map.cells(), expected->supply_map.cells());
        supply_by_side.push_back(game->supply_map.cells());
    }
    EXPECT_NE(supply_by_side[0], supply_by_side[1]) << "each side's supply comes from its own towns";
}

} // namespace game_opening_test
} // namespace qvk::testing
