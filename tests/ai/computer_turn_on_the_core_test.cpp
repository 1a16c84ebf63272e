// The computer's turn on the rules object alone: the core plays its own passes on the pass context of the
// test and asks the window's passes, each in its step, of a stand-in that writes down that it was asked. No
// window takes part.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/passes/computer_turn.h"
#include "ai/passes/pass_context.h"
#include "fixtures/recording_pass_view.h"
#include "fixtures/rules_game.h"
#include "model/campaign.h"
#include "rules/drawn_map.h"

namespace qvk {
namespace computer_turn_on_the_core_test {

// Writes "window pass" into the view's lines when the turn asks for one of the window's passes.
class AskedWindowPasses : public WindowPasses {
public:
    explicit AskedWindowPasses(fixtures::RecordingPassView& view) : view_(view) {}
    void play_window_pass(WindowPass) override { view_.shown.emplace_back("window pass"); }

private:
    fixtures::RecordingPassView& view_;
};

class ComputerTurnOnTheCore : public ::testing::Test, protected fixtures::PassLists {
protected:
    ComputerTurnOnTheCore()
    {
        campaign = testing::uniform_campaign(6, 4);
        campaign->t = false;
        campaign->start_date = campaign->date;
        campaign->date = campaign->start_date.plus_days(7); // weak fronts are looked after too
        campaign->purchases = campaign->diplomacy = campaign->research = true;
        game = fixtures::game_of(campaign);
        game->options->ai = true;
        game->options->axis_ai = campaign->axis_turn;
        view.records = &records;
    }
    void play() { animate_and_handle_artificial_intelligence(*game, context, view, window_passes); }
    // The steps announced, in their order.
    std::vector<std::string> steps() const
    {
        std::vector<std::string> out;
        for (const std::string& line : view.shown)
            if (line.rfind("step ", 0) == 0) out.push_back(line.substr(5));
        return out;
    }

    std::shared_ptr<Campaign> campaign;
    std::unique_ptr<Game> game;
    fixtures::RecordingPassView view;
    AskedWindowPasses window_passes{view};
};

TEST_F(ComputerTurnOnTheCore, TheCorePlaysItsOwnPassesAndAsksTheWindowForItsOwnInTheirSteps)
{
    play();

    ASSERT_GE(view.shown.size(), 2u);
    EXPECT_EQ(view.shown[0], "turn begun");
    EXPECT_EQ(view.shown[1], "step reset_combat_map");
    EXPECT_EQ(view.shown.back(), "working line ") << "the unit box is cleared at the end";
    const std::vector<std::string> announced = steps();
    EXPECT_EQ(announced.back(), "increment_plans");
    // The passes of the core run in the core; the window is asked for its own right after each is announced.
    const std::vector<std::string> core_passes = {"animate_opportunity_movement",
                                                  "handle_land_unit_reorganization",
                                                  "handle_air_unit_reorganization",
                                                  "handle_naval_unit_reorganization",
                                                  "animate_purchases",
                                                  "handle_ai_diplomacy_assignment",
                                                  "animate_upgrades_of_resources",
                                                  "handle_plan_declarations_of_war",
                                                  "animate_land_unit_combat",
                                                  "animate_naval_combat",
                                                  "animate_amphibious_transport",
                                                  "animate_sea_transport",
                                                  "animate_amphibious_transport_move_and_unload",
                                                  "animate_sea_transport_move_and_unload",
                                                  "animate_amphibious_transport_move",
                                                  "animate_sea_transport_move",
                                                  "animate_protection_of_capitals",
                                                  "animate_protection_of_weak_fronts",
                                                  "animate_fleet_staging",
                                                  "animate_fleet_movement",
                                                  "animate_restrengthening_of_units_in_capitals",
                                                  "animate_restrengthening_of_units_in_cities_and_fortifications",
                                                  "animate_restrengthening_of_land_units",
                                                  "animate_restrengthening_of_naval_units",
                                                  "animate_restrengthening_of_land_units_special",
                                                  "animate_fortification",
                                                  "animate_protective_movement_of_land_units"};
    size_t asked = 0, window_steps = 0;
    for (size_t i = 0; i < view.shown.size(); ++i) {
        const std::string& line = view.shown[i];
        if (line == "window pass") {
            ++asked;
            ASSERT_GT(i, 0u);
            EXPECT_EQ(view.shown[i - 1].rfind("step animate_", 0), 0u) << "asked for outside its step, at " << i;
            continue;
        }
        if (line.rfind("step ", 0) != 0) continue;
        const std::string routine = line.substr(5);
        const bool of_the_core = std::ranges::find(core_passes, routine) != core_passes.end();
        const bool window_asked = i + 1 < view.shown.size() && view.shown[i + 1] == "window pass";
        if (of_the_core) {
            EXPECT_FALSE(window_asked) << routine << " is the core's own";
        }
        if (window_asked) ++window_steps;
    }
    EXPECT_EQ(asked, window_steps);
    EXPECT_EQ(asked, 2u) << "every pass the window still plays, in each of its places";
    for (const std::string& routine : core_passes)
        EXPECT_NE(std::ranges::find(announced, routine), announced.end()) << routine << " was not played";
}

TEST_F(ComputerTurnOnTheCore, ACampaignMarkedTShowsNothingAndAsksForNothing)
{
    campaign->t = true;

    play();

    EXPECT_TRUE(view.shown.empty());
}

} // namespace computer_turn_on_the_core_test
} // namespace qvk
