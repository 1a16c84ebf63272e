// The computer's restrengthening played on the rules object alone: the pass context holds the test's lists,
// the view writes down what the pass shows and stands in for the replay of its records. No window takes part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/passes/restrengthening.h"
#include "fixtures/recording_pass_view.h"
#include "fixtures/rules_game.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/research.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace restrengthening_on_the_core_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// A 9 x 7 map of British land, the Allies to move and played by the computer, without fog; a British corps
// (cost 101) named 1st Corps at (2, 3) in the side's list of land units. A point of normal reinforcement costs
// 10 percent of the unit's cost. The stand-in replay adds the record's points to the unit on its tile.
class RestrengtheningOnTheCore : public ::testing::Test, protected fixtures::PassLists {
protected:
    RestrengtheningOnTheCore()
    {
        campaign = testing::uniform_campaign(9, 7);
        campaign->axis_turn = false;
        campaign->reinforcement = true;
        campaign->elite_reinforcement = true;
        for (auto& country : campaign->country_array) {
            country->capitals_list.wipe_out();
            for (auto& level : country->research->level_array) level = 0;
        }
        uk().mpp = 1000;
        corps = testing::place_unit(*campaign, 2, 3, C::uk, U::corps);
        corps->name = "1st Corps";
        game = fixtures::game_of(campaign);
        game->options->ai = true;
        game->options->axis_ai = false;
        game->options->fog_of_war = false;
        game->sorted_defensive_land_unit_list.extend(MapPosition(2, 3));
        view.texts = {{"#THINKING=", "Thinking"}, {"#RESTRENGTHENING=", "Restrengthening"}};
        view.records = &records;
        view.play = [this](const ReplayStruct& record) {
            const MapPosition& at = *record.start_position;
            const std::shared_ptr<Unit> unit = campaign->unit_map.item(at.x, at.y);
            unit->set_strength(unit->strength + record.value_1);
            return true;
        };
    }
    Country& uk() { return *campaign->country_array.item(C::uk); }
    static std::string played_at(int x, int y)
    {
        return "play " + std::to_string(ReplayAction::reinforcement) + " " + std::to_string(x) + "," +
               std::to_string(y) + " -> -";
    }

    std::shared_ptr<Campaign> campaign;
    std::unique_ptr<Game> game;
    fixtures::RecordingPassView view;
    std::shared_ptr<Unit> corps;
};

TEST_F(RestrengtheningOnTheCore, AWeakenedUnitIsToldItsRecordPlayedAndItsCountryPaysThenShowsItsMpp)
{
    corps->strength = 6;
    corps->experience = 2.0f;

    animate_restrengthening_of_land_units_special(*game, context, view);

    const std::vector<std::string> shown = {"working line Thinking...", "working line Restrengthening(4): 1st Corps",
                                            played_at(2, 3), "mpp"};
    EXPECT_EQ(view.shown, shown);
    EXPECT_EQ(corps->strength, 10);
    EXPECT_EQ(corps->action_points, 0);
    EXPECT_EQ(corps->strikes, 0);
    // Four points at 10 percent of 101 each, rounded down; a share of the experience.
    EXPECT_EQ(uk().mpp, 1000 - 40);
    EXPECT_FLOAT_EQ(corps->experience, 2.0f - 2.0f * 4 / 10);
    EXPECT_TRUE(records.is_empty()) << "the played record leaves the turn's list";
}

TEST_F(RestrengtheningOnTheCore, TheUnitAProtectivePassAsksForIsReinforcedWhereItStandsWithoutAThinkingLine)
{
    corps->strength = 7;

    animate_restrengthening_of_unit(*game, context, view, MapPosition(2, 3));

    const std::vector<std::string> shown = {"working line Restrengthening(S): 1st Corps", played_at(2, 3), "mpp"};
    EXPECT_EQ(view.shown, shown);
    EXPECT_EQ(corps->strength, 10);
    EXPECT_EQ(uk().mpp, 1000 - 30);

    // Never an elite point for it.
    view.shown.clear();
    campaign->reinforcement = false;
    corps->experience = 3.0f;
    corps->action_points = 3;
    animate_restrengthening_of_unit(*game, context, view, MapPosition(2, 3));
    EXPECT_TRUE(view.shown.empty());
    EXPECT_EQ(corps->strength, 10);
}

} // namespace restrengthening_on_the_core_test
} // namespace qvk
