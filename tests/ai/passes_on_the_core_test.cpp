// The computer's passes played on the rules object alone, with a view that writes down what they show: no
// window takes part.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ai/firing_plan_template.h"
#include "ai/passes/assessment_displays.h"
#include "ai/passes/computer_chits.h"
#include "ai/passes/events_in_force.h"
#include "ai/passes/plan_passes.h"
#include "events/activation_2_condition_event_struct.h"
#include "events/purchase_event.h"
#include "fixtures/recording_pass_view.h"
#include "model/campaign.h"
#include "model/country.h"
#include "rules/drawn_map.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "temporary_folder.h"

namespace qvk {
namespace passes_on_the_core_test {

using C = CountryIdConstants;
using P = PlanIdConstants;

// A 10 x 4 land map: Germany holds columns 0 to 4, the UK the rest, both at war; the Axis moves, the computer
// plays; a town of the UK at (6, 1).
class PassesOnTheCore : public ::testing::Test {
protected:
    // The drawn rows only say that each cell is land; the loop then hands columns 0 to 4 to
    // Germany by setting both country_id and control_id, and the other columns keep what the
    // drawing gave them.
    PassesOnTheCore()
    {
        campaign = testing::drawn_campaign(std::vector<std::string>(4, "LLLLLLLLLL"));
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 4; ++y)
                testing::tile(*campaign, x, y).country_id = testing::tile(*campaign, x, y).control_id = C::germany;
        // The war declaration test counts on this: a plan aimed at the UK must need no new
        // declaration.
        for (int id : {C::germany, C::uk}) campaign->country_array.item(id)->activation = Country::at_war;
        campaign->set_axis_turn(true);
        // The planning log prints this day as 05/10/1940, and the purchase event below copies it,
        // so changing it changes the expected texts.
        campaign->set_date(Date(1940, 5, 10));
        testing::place_resource(*campaign, 6, 1, ResourceIdConstants::city, TypeIdConstants::land);
        game = fixtures::game_of(campaign, folder.game_path());
        game->options->ai = true;
        // The country name is deliberately not the English one: finding "Deutschland" in a log or
        // an assessment shows that the pass asked the view for its wording.
        view.texts = {{"#GERMANY=", "Deutschland"}};
    }

    // A German offensive in play on the goal, with time left and a unit counted.
    std::shared_ptr<PlanEvent> offensive(int x, int y)
    {
        // The plan goes straight into the list, with its size set by hand and no cell entered on
        // plan_map. A test that needs the map to point at the plan has to put it there itself.
        auto made = std::make_shared<PlanEvent>();
        made->country_id = C::germany;
        made->id = P::offensive;
        made->goal_position_list.extend(fixtures::position(x, y));
        made->friendly_position_list.extend(fixtures::position(0, 0));
        made->length = made->build_length = 10;
        made->size = 1;
        campaign->plan_event_list.extend(made);
        return made;
    }
    std::string planning_log() const
    {
        // When the file does not exist the stream yields nothing, the marker is not found and the
        // answer is "(no header)", so a failed comparison tells an absent log from a wrong one.
        std::ifstream in(folder.native() / "DEBUGLOGS" / "planning.log");
        std::stringstream text;
        text << in.rdbuf();
        const std::string marker = "REMOVED PLANS \n=============\n";
        const size_t at = text.str().find(marker);
        return at == std::string::npos ? "(no header)" : text.str().substr(at + marker.size());
    }

    // Members are destroyed in reverse order, so the folder declared first outlives the game that
    // was given a path inside it.
    testing::TemporaryFolder folder;
    std::shared_ptr<Campaign> campaign;
    std::unique_ptr<Game> game;
    fixtures::RecordingPassView view;
};

TEST_F(PassesOnTheCore, AFiredTemplateIsToldToTheViewAndBecomesAPlan)
{
    testing::firing_plan_template(*campaign, P::garrison, {{2, 1}}, "Hold the Rhine");
    handle_plan_primary_assignment(*game, view);
    ASSERT_EQ(campaign->plan_event_list.count(), 1);
    EXPECT_EQ(campaign->plan_event_list.first()->id, P::garrison);
    EXPECT_EQ(view.shown, std::vector<std::string>{"script event Hold the Rhine flag " + std::to_string(C::germany)});

    // The template is still known to the campaign, so a second run shows that the copy in play
    // holds it back. The view's lines are never cleared, hence one line in total.
    handle_plan_primary_assignment(*game, view); // its copy is in play: nothing more fires or shows
    EXPECT_EQ(campaign->plan_event_list.count(), 1);
    EXPECT_EQ(view.shown.size(), 1u);
}

TEST_F(PassesOnTheCore, ARemovalIsLoggedInTheViewsWordsOnlyWhenTheViewAsks)
{
    // The silent round has to come first: once the logging round has written the file, the check
    // that none exists would fail.
    for (const bool logging : {false, true}) {
        view.logging = logging;
        // The goal (7, 2) has no town on it, the one placed being at (6, 1). Each round lists a
        // fresh plan because the pass takes the previous one out.
        auto no_goal = offensive(7, 2);
        handle_plan_removals(*game, view);
        EXPECT_FALSE(campaign->plan_event_list.has(no_goal)) << logging;
        EXPECT_EQ(std::filesystem::exists(folder.native() / "DEBUGLOGS" / "planning.log"), logging);
    }
    // Two plans were removed but one line is expected, as the first removal happened with logging
    // off.
    EXPECT_EQ(planning_log(), "\n05/10/1940\n|O|a Deutschland:  Offensive -> 7,2\n");
    EXPECT_TRUE(view.shown.empty());
}

TEST_F(PassesOnTheCore, AUnitWithoutAPlanIsGivenOne)
{
    auto corps = fixtures::unit(*campaign->country_array.item(C::germany), UnitIdConstants::corps, "Corps");
    corps->control_id = C::germany;
    game->add_unit(corps, MapPosition(3, 1));
    handle_plan_secondary_assignment(*game);
    // The plan must stand in both places: on the unit's cell in plan_map and in the list of plans
    // in play.
    ASSERT_NE(campaign->plan_map.item(3, 1), nullptr);
    EXPECT_TRUE(campaign->plan_event_list.has(campaign->plan_map.item(3, 1)));
}

TEST_F(PassesOnTheCore, AnEventPutInForceIsToldToTheViewAndTheChitsShowOnlyTheWorkingLine)
{
    auto purchase = std::make_shared<PurchaseEvent>();
    purchase->country_id = C::germany;
    purchase->popup = "Panzers";
    purchase->flag = true;
    purchase->trigger = 100;
    purchase->type = EventTypeConstants::repeating;
    purchase->date = campaign->date;
    auto anywhere = std::make_shared<Activation2ConditionEventStruct>();
    // The condition names (2, 1), a cell in Germany's columns.
    anywhere->map_position = fixtures::position(2, 1);
    purchase->activate_list.extend(anywhere);
    campaign->master_purchase_event_list.extend(purchase);
    game->options->set_difficulty(0);
    view.texts["#THINKING="] = "Denken";

    handle_ai_purchases(*game, view);
    handle_ai_diplomacy_assignment(*game, view);
    handle_ai_research_assignment(*game, view);
    ASSERT_EQ(campaign->purchase_event_list.count(), 1);
    const std::vector<std::string> shown = {"script event Panzers flag " + std::to_string(C::germany),
                                            "working line Denken...", "working line Denken..."};
    // The whole vector is compared, so the three passes may add nothing else and the announcement
    // has to come before both working lines. The dots are not part of the view's text "Denken".
    EXPECT_EQ(view.shown, shown);
}

TEST_F(PassesOnTheCore, AMatureOffensiveOnANeutralsGoalHasTheViewDeclareWar)
{
    // Norway gets the offensive's goal (7, 2) and is not set at war, while the fleet's goal (8, 2)
    // stays with the UK, already at war. Two plans therefore mature, but one declaration is
    // expected.
    testing::tile(*campaign, 7, 2).country_id = testing::tile(*campaign, 7, 2).control_id = C::norway;
    auto offensive_plan = offensive(7, 2);
    offensive_plan->id = P::build_up_offensive;
    // A build-up is mature once turns_passed reaches build_length; the 10 turns given by
    // offensive() are cut to 2 so that 2 passed turns are enough.
    offensive_plan->build_length = offensive_plan->turns_passed = 2;
    auto fleet_plan = offensive(8, 2);
    fleet_plan->id = P::build_up_fleet;
    fleet_plan->build_length = fleet_plan->turns_passed = 2;

    handle_plan_declarations_of_war(*game, view);
    EXPECT_EQ(offensive_plan->id, P::offensive);
    EXPECT_EQ(fleet_plan->id, P::fleet);
    EXPECT_EQ(view.shown,
              std::vector<std::string>{"war " + std::to_string(C::germany) + " on " + std::to_string(C::norway)});
}

TEST_F(PassesOnTheCore, TheAssessmentTextsNameAGoalWithoutATownInTheViewsWords)
{
    auto plan = offensive(2, 2);
    plan->size = 3;
    // The map takes the value first, then x and y. This entry lets unit_plan_info find the plan
    // from (1, 2), while (3, 2) has none and reads "(None)".
    campaign->plan_map.put(plan, 1, 2);

    // Calling rfind with position 0 can match at the very start only, so this tests a prefix and
    // leaves the rest of the text open. S=3 is the size set above.
    EXPECT_EQ(artificial_intelligence_info(*game, view)
                  .rfind(" -- Deutschland --\n"
                         "Deutschland (2,2) [Offensive]  S=3  SR=0  CR=0  R=0  "
                         "L=10  TP=0\n\n -- Threatened Cities (By Land)-- \n",
                         0),
              0u);
    EXPECT_EQ(unit_plan_info(*game, view, MapPosition(1, 2)).rfind("Plan -> Deutschland: 2,2 (Offensive)\n\n", 0), 0u);
    EXPECT_EQ(unit_plan_info(*game, view, MapPosition(3, 2)).rfind("Plan -> (None)\n\n", 0), 0u);
}

} // namespace passes_on_the_core_test
} // namespace qvk
