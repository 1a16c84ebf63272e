// The computer's turn on the rules object alone: the core plays every pass on the pass context of the test,
// each in its step. No window takes part.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ai/passes/computer_turn.h"
#include "ai/passes/pass_context.h"
#include "fixtures/recording_pass_view.h"
#include "fixtures/rules_game.h"
#include "model/campaign.h"
#include "rules/drawn_map.h"

namespace qvk {
namespace computer_turn_on_the_core_test {

// The test gives the core a rules object, a pass context and a view that writes down each thing it
// is told to show. The tests read the turn from that record alone, so the order and wording of the
// lines are what they depend on.
class ComputerTurnOnTheCore : public ::testing::Test, protected fixtures::PassLists {
protected:
    ComputerTurnOnTheCore()
    {
        campaign = testing::uniform_campaign(6, 4);
        campaign->t = false;
        // The start is taken from the present date before that date is moved on; the other way
        // round the campaign would be zero days old and not seven.
        campaign->start_date = campaign->date;
        campaign->date = campaign->start_date.plus_days(7); // weak fronts are looked after too
        campaign->purchases = campaign->diplomacy = campaign->research = true;
        game = fixtures::game_of(campaign);
        game->options->ai = true;
        // The computer is given whichever side is to move, so the turn played is its own.
        game->options->axis_ai = campaign->axis_turn;
        // The view only points to the fixture's records and does not own them.
        view.records = &records;
    }
    void play() { animate_and_handle_artificial_intelligence(*game, context, view); }
    // The steps announced, in their order.
    std::vector<std::string> steps() const
    {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the very start of a line. The
        // prefix is five characters long, so "step reset_combat_map" gives "reset_combat_map".
        for (const std::string& line : view.shown)
            if (line.rfind("step ", 0) == 0) out.push_back(line.substr(5));
        return out;
    }

    std::shared_ptr<Campaign> campaign;
    std::unique_ptr<Game> game;
    fixtures::RecordingPassView view;
};

TEST_F(ComputerTurnOnTheCore, TheCorePlaysEveryPassItselfEachInItsPlaces)
{
    play();

    // An assertion and not an expectation, because the next lines read the first two entries and
    // must not run when they are missing.
    ASSERT_GE(view.shown.size(), 2u);
    EXPECT_EQ(view.shown[0], "turn begun");
    EXPECT_EQ(view.shown[1], "step reset_combat_map");
    // The last line shown comes after the last step: a working line with no text behind it.
    EXPECT_EQ(view.shown.back(), "working line ") << "the unit box is cleared at the end";
    const std::vector<std::string> announced = steps();
    EXPECT_EQ(announced.back(), "increment_plans");
    const std::vector<std::string> passes = {"animate_opportunity_movement",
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
                                             "animate_fleet_movement"};
    // Only presence is checked here, not order or number, so a pass may be announced more than
    // once.
    for (const std::string& routine : passes)
        EXPECT_NE(std::ranges::find(announced, routine), announced.end()) << routine << " was not played";
    // The passes the window once played for the turn, each as often as the turn has places for it.
    const std::vector<std::pair<std::string, long>> places = {
        {"animate_restrengthening_of_units_in_capitals", 1},
        {"animate_restrengthening_of_units_in_cities_and_fortifications", 1},
        {"animate_restrengthening_of_land_units", 1},
        {"animate_restrengthening_of_naval_units", 1},
        {"animate_restrengthening_of_land_units_special", 1},
        {"animate_fortification", 1},
        {"animate_protective_movement_of_land_units", 2},
        {"animate_paratroop_unit_combat", 2}};
    // These counts are exact, so a place added to or taken from the turn must be matched in the
    // table. The two passes with a count of 2 must each be played twice.
    for (const auto& [routine, count] : places) EXPECT_EQ(std::ranges::count(announced, routine), count) << routine;
}

TEST_F(ComputerTurnOnTheCore, ACampaignMarkedTShowsNothingAndPlaysNothing)
{
    // The mark is set after the game was built, so the test relies on the game using this same
    // campaign object. Not even the line for the beginning of the turn may appear.
    campaign->t = true;

    play();

    EXPECT_TRUE(view.shown.empty());
}

} // namespace computer_turn_on_the_core_test
} // namespace qvk
