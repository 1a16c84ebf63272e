// The computer's protective passes played on the rules object alone: the pass context holds the lists of the
// test, the view writes down what the pass shows and stands in for the replay of its moves. No window takes
// part.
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

// A protective map whose rules object the core's passes get, with the computer playing the Allies. The view
// has the protective texts; its stand-in replay moves a unit from the record's start to its end, or adds a
// reinforcement's points to the unit on its tile.
struct CoreMap : ProtectiveCoreMap {
    void start_on_the_core()
    {
        ProtectiveCoreMap::start_on_the_core();
        view.play = [this](const ReplayStruct& record) {
            const MapPosition& from = *record.start_position;
            const std::shared_ptr<Unit> played = campaign->unit_map.item(from.x, from.y);
            if (record.type == ReplayAction::reinforcement) {
                played->set_strength(played->strength + record.value_1);
                return true;
            }
            campaign->unit_map.put(nullptr, from.x, from.y);
            campaign->unit_map.put(played, record.end_position->x, record.end_position->y);
            return true;
        };
    }
    bool shown(const std::string& line) const
    {
        return std::find(view.shown.begin(), view.shown.end(), line) != view.shown.end();
    }
};

// An empty British city, Leeds, at (6, 5) that a German corps at (6, 2) could reach, and a British corps at
// (6, 7) that could walk in.
struct ThreatenedCity : CoreMap {
    std::shared_ptr<Unit> corps;

    ThreatenedCity()
    {
        town(6, 5, R::city)->name = "Leeds";
        unit(6, 2, U::corps, C::germany);
        corps = unit(6, 7, U::corps);
        corps->name = "1st Corps";
        start_on_the_core();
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

// York, a British city at (6, 2), is the safe town of a weak British corps, 1st Corps, at (6, 7) that the
// assessment finds threatened by land three times over its defence.
struct WeakCorps : CoreMap {
    std::shared_ptr<Unit> corps;

    WeakCorps()
    {
        town(6, 2)->name = "York";
        corps = unit(6, 7, U::corps);
        corps->name = "1st Corps";
        corps->strength = 3;
        start_on_the_core();
        game->tactical_land_threat_map.put(3.0f, 6, 7);
        game->tactical_land_defence_map.put(1.0f, 6, 7);
        view.texts.emplace("#RESTRENGTHENING=", "Restrengthening");
    }
    int row_of_corps() const
    {
        for (int x = 0; x < game->map_width; ++x)
            for (int y = 0; y < game->map_height; ++y)
                if (campaign->unit_map.item(x, y) == corps) return y;
        return -1;
    }
};

TEST(ProtectivePassesOnTheCore, AWeakThreatenedCorpsIsToldItsMoveTowardsTheNearestTownPlayedAndTheMppShown)
{
    WeakCorps map;

    animate_protective_movement_of_land_units(*map.game, map.context, map.view);

    EXPECT_EQ(map.view.shown.front(), "working line Thinking...");
    EXPECT_TRUE(map.shown("working line Protective(4): 1st Corps -> York"));
    const auto played = std::find_if(map.view.shown.begin(), map.view.shown.end(),
                                     [](const std::string& line) { return line.rfind("play ", 0) == 0; });
    ASSERT_NE(played, map.view.shown.end());
    EXPECT_EQ(played->rfind("play " + std::to_string(ReplayAction::move) + " 6,7 -> ", 0), 0u) << *played;
    EXPECT_EQ(map.view.shown.back(), "mpp");
    EXPECT_LT(map.row_of_corps(), 7) << "it went north towards York";
    EXPECT_TRUE(map.records.is_empty());
}

TEST(ProtectivePassesOnTheCore, AWeakCorpsOfADefensivePlanIsReinforcedWhereItStandsThroughTheCoresRestrengthening)
{
    WeakCorps map;
    map.corps->strength = 5;
    map.corps->supply = 10;
    map.country(C::uk).mpp = 1000;
    map.campaign->reinforcement = true;
    map.serve(6, 7, map.plan(P::defensive, C::uk, {{6, 7}}));
    ASSERT_GT(map.game->calculate_max_reinforcement_points(MapPosition(6, 7)), 0);

    animate_protective_movement_of_land_units(*map.game, map.context, map.view);

    EXPECT_TRUE(map.shown("working line Restrengthening(S): 1st Corps"));
    EXPECT_TRUE(map.shown("play " + std::to_string(ReplayAction::reinforcement) + " 6,7 -> -"));
    EXPECT_EQ(map.view.shown.back(), "mpp");
    EXPECT_GT(map.corps->strength, 5);
    EXPECT_LT(map.country(C::uk).mpp, 1000);
    EXPECT_EQ(map.row_of_corps(), 7) << "it stays";
}

} // namespace protective_passes_on_the_core_test
} // namespace qvk::testing
