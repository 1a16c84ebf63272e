// The computer's protective passes played on the rules object alone: the pass context holds the lists of the
// test, the view writes down what the pass shows and stands in for the replay of its moves. No window takes
// part (the map's fixture carries one, which is never given the game).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/passes/protective_movement.h"
#include "ai/protective_fixture.h"
#include "fixtures/recording_pass_view.h"
#include "fixtures/rules_game.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "support/options.h"

namespace qvk::testing {
namespace protective_passes_on_the_core_test {

// An empty British city, Leeds, at (6, 5) that a German corps at (6, 2) could reach, and a British corps at
// (6, 7) that could walk in. The stand-in replay moves a unit from the record's start to its end.
struct ThreatenedCity : ProtectiveMap, fixtures::PassLists {
    std::unique_ptr<Game> game;
    fixtures::RecordingPassView view;
    std::shared_ptr<Unit> corps;

    ThreatenedCity()
    {
        town(6, 5, R::city)->name = "Leeds";
        unit(6, 2, U::corps, C::germany);
        corps = unit(6, 7, U::corps);
        corps->name = "1st Corps";
        game = fixtures::game_of(campaign);
        game->options->ai = true;
        game->options->axis_ai = campaign->axis_turn;
        view.texts = window.texts;
        view.records = &records;
        view.play = [this](const ReplayStruct& record) {
            const MapPosition& from = *record.start_position;
            const MapPosition& to = *record.end_position;
            const std::shared_ptr<Unit> moved = campaign->unit_map.item(from.x, from.y);
            campaign->unit_map.put(nullptr, from.x, from.y);
            campaign->unit_map.put(moved, to.x, to.y);
            return true;
        };
    }
    bool shown(const std::string& line) const
    {
        return std::find(view.shown.begin(), view.shown.end(), line) != view.shown.end();
    }
};

TEST(ProtectivePassesOnTheCore, ACorpsThatCanWalkIntoAThreatenedCityIsToldAndItsMovePlayed)
{
    ThreatenedCity map;

    animate_protection_of_cities_and_fortifications(*map.game, map.context, map.view);

    EXPECT_EQ(map.view.shown.front(), "working line Thinking...");
    EXPECT_TRUE(map.shown("working line Cities(1): 1st Corps -> Leeds"));
    EXPECT_TRUE(map.shown("play " + std::to_string(ReplayAction::move) + " 6,7 -> 6,5"));
    EXPECT_EQ(map.at(6, 5), map.corps);
    EXPECT_EQ(map.at(6, 7), nullptr);
    EXPECT_TRUE(map.records.is_empty());
}

TEST(ProtectivePassesOnTheCore, WhetherAGarrisonCouldBeHandedOverIsAskedOnTheCoreAndMovesNothing)
{
    ThreatenedCity map;
    auto guard = map.unit(6, 5, U::artillery);

    EXPECT_TRUE(bumpable_special_unit_position(*map.game, map.context, map.view, MapPosition(6, 5), false));
    map.campaign->unit_map.put(nullptr, 6, 7);
    EXPECT_FALSE(bumpable_special_unit_position(*map.game, map.context, map.view, MapPosition(6, 5), false));

    EXPECT_EQ(map.at(6, 5), guard);
    EXPECT_EQ(map.view.shown, (std::vector<std::string>(2, "working line Thinking...")));
}

} // namespace protective_passes_on_the_core_test
} // namespace qvk::testing
