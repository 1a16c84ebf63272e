// The move-and-attack step every computer pass shares, played on the rules object alone: the pass context
// holds the lists of the test, the view writes down what the step shows and stands in for the replay that
// applies its records. No window takes part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/passes/pass_context.h"
#include "ai/passes/pass_step.h"
#include "ai/passes/reorganization.h"
#include "events/plan_event.h"
#include "fixtures/recording_pass_view.h"
#include "fixtures/rules_game.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/research.h"
#include "model/resource.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace pass_step_on_the_core_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// Builds the line the view writes down for a played record: "play ", the number of the kind, then
// the two tiles. "1,1" and "3,1" end it in " 1,1 -> 3,1". An empty end leaves the text open after
// the arrow, which makes a prefix for tests that don't fix the end tile.
std::string move_played(int32_t kind, const char* from, const char* to)
{
    return "play " + std::to_string(kind) + " " + from + " -> " + to;
}

// Twelve columns by eight rows of the UK's land; the Allies move, the computer plays them; a UK corps at
// (1, 1). The stand-in replay puts a moved unit where `stops` says (the record's end tile when unset).
class PassStepOnTheCore : public ::testing::Test, protected fixtures::PassLists {
protected:
    PassStepOnTheCore()
    {
        campaign = testing::uniform_campaign(12, 8);
        campaign->axis_turn = false;
        while (campaign->movement_cost_list.count() < 21) campaign->movement_cost_list.extend(50);
        while (campaign->combat_list.count() < 40) campaign->combat_list.extend(1.0f);
        game = fixtures::game_of(campaign);
        game->options->ai = true;
        corps = testing::place_unit(*campaign, 1, 1, C::uk, U::corps);
        corps->name = "1st Corps";
        uk().research->increment_array.put(0, 15);
        uk().research->level_array.put(0, 15);
        choices.key = "#PROTECTIVE_MOVEMENT=";
        choices.tag = "(4): ";
        view.texts = {{"#PROTECTIVE_MOVEMENT=", "Protective movement"},
                      {"#COMBAT=", "Combat "},
                      {"#CORPS=", "Corps"},
                      {"#THINKING=", "Thinking"},
                      {"#REORGANIZATION=", "Reorganization"}};
        // The view gets the address of the fixture's list, not a copy, so a test can look at that
        // same list after the step and see that no record was left in it.
        view.records = &records;
        // The lambda reads refuses and stops when a record is played, so a test may set them after
        // construction. A refusal returns before the map is touched. Otherwise the start tile is
        // emptied before the unit is put down; in the other order a stop on the start tile would
        // wipe the unit off the map. Plan entries, action points and strikes are not touched here.
        view.play = [this](const ReplayStruct& record) {
            if (refuses) return false;
            const MapPosition& from = *record.start_position;
            const MapPosition to = stops ? *stops : *record.end_position;
            const std::shared_ptr<Unit> unit = campaign->unit_map.item(from.x, from.y);
            campaign->unit_map.put(nullptr, from.x, from.y);
            campaign->unit_map.put(unit, to.x, to.y);
            return true;
        };
    }
    Country& uk() { return *campaign->country_array.item(C::uk); }
    Unit* at(int x, int y) { return campaign->unit_map.item(x, y).get(); }
    // The step starts at (1, 1), where the constructor put the corps, and uses the fixture's
    // choices and progress, so a test has to set those before the call.
    std::optional<MapPosition> step_to(const MapPosition& goal)
    {
        return pass_step(*game, context, view, MapPosition(1, 1), goal, choices, progress);
    }

    std::shared_ptr<Campaign> campaign;
    std::unique_ptr<Game> game;
    std::shared_ptr<Unit> corps;
    fixtures::RecordingPassView view;
    PassStepChoices choices;
    PassProgress progress;
    bool refuses = false;
    std::optional<MapPosition> stops;
};

TEST_F(PassStepOnTheCore, AUnitsMoveIsToldRecordedAndPlayedAndItsPlanGoesWithIt)
{
    testing::place_resource(*campaign, 3, 1, ResourceIdConstants::city)->name = "Dover";
    auto plan = std::make_shared<PlanEvent>();
    campaign->plan_map.put(plan, 1, 1);
    choices.ends_unit_turn = true;

    const std::optional<MapPosition> end = step_to(MapPosition(3, 1));

    ASSERT_TRUE(end);
    EXPECT_EQ(*end, MapPosition(3, 1));
    EXPECT_EQ(at(3, 1), corps.get());
    // Comparing the whole list fixes the order as well as the text: the line is told before the
    // record is played, and nothing else is shown.
    EXPECT_EQ(view.shown, (std::vector<std::string>{"working line Protective movement(4): 1st Corps -> Dover",
                                                    move_played(ReplayAction::move, "1,1", "3,1")}));
    EXPECT_TRUE(records.is_empty());   // played and dropped
    EXPECT_FALSE(movement.is_empty()); // the corps's range, which the step moved it over
    EXPECT_TRUE(operate.is_empty());   // the pass allows no operational moves
    EXPECT_EQ(campaign->plan_map.item(3, 1), plan);
    EXPECT_EQ(campaign->plan_map.item(1, 1), nullptr);
    EXPECT_EQ(corps->action_points, 0);
    EXPECT_FALSE(context.last_pass_move.contact);
}

TEST_F(PassStepOnTheCore, AMoveTheReplayRefusesLeavesTheUnitAndItsPlanWhereTheyAre)
{
    auto plan = std::make_shared<PlanEvent>();
    campaign->plan_map.put(plan, 1, 1);
    refuses = true;

    EXPECT_FALSE(step_to(MapPosition(3, 2)));

    EXPECT_EQ(at(1, 1), corps.get());
    EXPECT_EQ(campaign->plan_map.item(1, 1), plan);
    // The refused attempt is still the last thing written down, which proves that the step got as
    // far as playing the record and did not give up earlier for want of a path.
    EXPECT_EQ(view.shown.back(), move_played(ReplayAction::move, "1,1", "3,2"));
    EXPECT_TRUE(records.is_empty());
}

TEST_F(PassStepOnTheCore, AUnitTheReplayStopsShortEndsWhereItStands)
{
    auto plan = std::make_shared<PlanEvent>();
    campaign->plan_map.put(plan, 1, 1);
    // The goal stays (3, 1), but the unit is put at (2, 1). The result and the plan entry must
    // follow the unit's real tile, or the plan would end up on an empty one.
    stops = MapPosition(2, 1);

    const std::optional<MapPosition> end = step_to(MapPosition(3, 1));

    ASSERT_TRUE(end);
    EXPECT_EQ(*end, MapPosition(2, 1));
    EXPECT_EQ(campaign->plan_map.item(2, 1), plan);
    EXPECT_EQ(campaign->plan_map.item(3, 1), nullptr);
}

TEST_F(PassStepOnTheCore, AnAttackIsToldReckonedByTheViewPlayedAndItsLineCleared)
{
    for (int id : {C::uk, C::germany}) campaign->country_array.item(id)->activation = Country::at_war;
    testing::place_unit(*campaign, 2, 1, C::germany, U::corps);
    corps->strikes = 1;

    attack_with_artillery_support(*game, context, view, MapPosition(1, 1), "9", fixtures::position(2, 1));

    // The tag "9" appears as "(9): ", and the line names the unit by its kind although it has the
    // name 1st Corps. The last entry has no text after "working line ", which is the clearing.
    EXPECT_EQ(view.shown,
              (std::vector<std::string>{"working line Combat (9): Corps -> ", "combat 1,1 -> 2,1", "working line "}));
    EXPECT_EQ(corps->strikes, 0);
}

TEST_F(PassStepOnTheCore, AWeakUnitIsReorganisedTowardsAFriendlyTownThroughTheStep)
{
    testing::place_resource(*campaign, 1, 6, ResourceIdConstants::city)->name = "York";
    corps->strength = 5;
    game->calculate_land_connection_map(false);
    game->sorted_offensive_land_unit_list.extend(MapPosition(1, 1));

    handle_land_unit_reorganization(*game, context, view);

    // Asserted, not just expected, because the lines below index up to 3 and would read past the
    // end of a shorter list.
    ASSERT_EQ(view.shown.size(), 4u);
    EXPECT_EQ(view.shown[0], "working line Thinking...");
    EXPECT_EQ(view.shown[1], "working line Reorganization(1): 1st Corps -> York");
    // The tile reached is left open: rfind with position 0 returns 0 exactly when the text starts
    // with the prefix.
    EXPECT_EQ(view.shown[2].rfind(move_played(ReplayAction::move, "1,1", ""), 0), 0u) << view.shown[2];
    EXPECT_EQ(view.shown[3], "mpp");
    EXPECT_EQ(at(1, 1), nullptr); // the stand-in replay moved it on
    EXPECT_EQ(corps->action_points, 0);
}

} // namespace pass_step_on_the_core_test
} // namespace qvk
