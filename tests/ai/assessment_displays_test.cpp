// The debug displays of the computer's thinking: the plans by country with their counts and the threatened
// towns and ports, and the plan and the assessment's values at the selected unit's tile.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fixtures/rules_game.h"
#include "model/campaign.h"
#include "platform/message_box.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "temporary_folder.h"
#include "window/main_window.h"

namespace qvk {
namespace assessment_displays_test {

using C = CountryIdConstants;
using P = PlanIdConstants;

// Tests the message boxes that a main window raises about the computer's plans and its assessment,
// catching each box in a list instead of showing it. The fixture gives the window a small game
// with the computer switched on; a test then writes plans, threat lists and map values straight
// into the campaign and game, calls a display method and compares the caught title and text. No
// assessment is run, so the expected numbers follow from what the test itself set. The derived
// window answers text lookups with three fixed country names and an empty string for other keys.
struct NamingWindow : MainWindow {
    using MainWindow::MainWindow;
    std::string window_text(std::string_view key) const override
    {
        // The transparent comparator lets find take the string_view key without building a
        // std::string first.
        static const std::map<std::string, std::string, std::less<>> names = {
            {"#GERMANY=", "Germany"}, {"#UK=", "United Kingdom"}, {"#FRANCE=", "France"}};
        auto found = names.find(key);
        return found == names.end() ? std::string() : found->second;
    }
};

class AssessmentDisplays : public ::testing::Test {
protected:
    AssessmentDisplays() : campaign(testing::uniform_campaign(6, 3))
    {
        // Column 5 goes to France so that a goal there, with no resource on it, is named after a
        // different country than the rest of the map.
        for (int y = 0; y < 3; ++y) testing::tile(*campaign, 5, y).country_id = C::france;
        window.set_game(fixtures::game_of(campaign, folder.game_path()));
        window.game->options->ai = true;
        // The responder captures this fixture, so it may only run while boxes is alive.
        set_message_box_responder([this](const MessageBoxRequest& box) {
            boxes.push_back(box);
            return 1;
        });
    }
    // The responder outlives the fixture unless cleared, and a later box would then be pushed into
    // a destroyed vector.
    ~AssessmentDisplays() override { set_message_box_responder(nullptr); }

    // Appends the plan to the campaign and returns the same object, so fields a test sets
    // afterwards still reach the display. Plans stay in the order of the calls.
    std::shared_ptr<PlanEvent> plan(int country_id, int id, int x, int y)
    {
        auto made = std::make_shared<PlanEvent>();
        made->country_id = country_id;
        made->id = id;
        made->goal_position_list.extend(fixtures::position(x, y));
        campaign->plan_event_list.extend(made);
        return made;
    }

    // Declared before window, whose initializer reads its path; destruction runs in reverse, so
    // the window goes first.
    testing::TemporaryFolder folder;
    std::shared_ptr<Campaign> campaign;
    NamingWindow window{folder.game_path()};
    std::vector<MessageBoxRequest> boxes;
};

TEST_F(AssessmentDisplays, PlansAreListedByCountryWithTheirCountsThenTheThreatenedPlaces)
{
    testing::place_resource(*campaign, 1, 1, ResourceIdConstants::city)->name = "Hamburg";
    testing::place_resource(*campaign, 2, 2, ResourceIdConstants::port)->name = ""; // no name of its own
    testing::place_resource(*campaign, 4, 0, ResourceIdConstants::port)->name = "Kiel";
    // For offensive kinds R is defence over threat: 2 / 3 = 0.666667. The plans are created with
    // the countries interleaved, so the expected text also proves the grouping.
    auto offensive = plan(C::germany, P::offensive, 1, 1);
    offensive->size = 4;
    offensive->start_ratio = 1.5f;
    offensive->cancel_ratio = 0.75f;
    offensive->tactical_defence = 2.0f;
    offensive->tactical_threat = 3.0f;
    offensive->length = 5;
    offensive->turns_passed = 2;
    auto fleet_build_up = plan(C::uk, P::build_up_fleet, 2, 2);
    // A fleet build-up shows build_length as L, so the 99 below must not appear.
    fleet_build_up->build_length = 7;
    fleet_build_up->length = 99;
    auto garrison = plan(C::germany, P::garrison, 5, 0); // a goal without a resource: its owner names it
    garrison->tactical_defence = 9.0f;
    // With no threat to divide by, R is the defence itself, 12.
    auto attack_without_threat = plan(C::germany, P::build_up_offensive, 1, 1);
    attack_without_threat->tactical_defence = 12.0f;
    // Defensive kinds turn the ratio round, threat over defence: 1 / 3 = 0.333333. The garrison
    // above, with defence 9 and no threat, therefore gives 0.
    auto defence = plan(C::uk, P::defensive, 2, 2);
    defence->tactical_threat = 1.0f;
    defence->tactical_defence = 3.0f;
    window.game->sorted_threatened_city_by_land_list.extend(MapPosition(1, 1));
    // Kiel is added before (2,2) and must be printed first: the display keeps the list's order.
    window.game->sorted_threatened_port_by_naval_list.extend(MapPosition(4, 0));
    window.game->sorted_threatened_port_by_naval_list.extend(MapPosition(2, 2));

    window.display_artificial_intelligence_info();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Artificial Intelligence Information");
    // clang-format off
    EXPECT_EQ(boxes[0].text,
              " -- Germany --\n"
              "Hamburg (1,1) [Offensive]  S=4  SR=1.5  CR=0.75  R=0.666667  L=5  TP=2\n"
              "France (5,0) [Garrison]  S=0  SR=0  CR=0  R=0  L=0  TP=0\n"
              "Hamburg (1,1) [Build Up Offensive]  S=0  SR=0  CR=0  R=12  L=0  TP=0\n"
              " -- United Kingdom --\n"
              "United Kingdom (2,2) [Build Up Fleet]  S=0  SR=0  CR=0  R=0  L=7  TP=0\n"
              "United Kingdom (2,2) [Defensive]  S=0  SR=0  CR=0  R=0.333333  L=0  TP=0\n"
              "\n -- Threatened Cities (By Land)-- \n"
              "Hamburg (1,1)\n"
              " -- Threatened Cities (By Air) -- \n"
              " -- Threatened Cities (By Naval) -- \n"
              " -- Threatened Ports (By Land) -- \n"
              " -- Threatened Ports (By Air) -- \n"
              " -- Threatened Ports (By Naval)-- \n"
              "Kiel (4,0)\n"
              " (2,2)\n");
    // clang-format on
    EXPECT_EQ(boxes[0].style & MessageBoxStyle::icon_information, MessageBoxStyle::icon_information);
}

TEST_F(AssessmentDisplays, WithoutPlansOnlyTheThreatenedPlacesAreShown)
{
    window.display_artificial_intelligence_info();
    ASSERT_EQ(boxes.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this proves that no
    // country heading comes first.
    EXPECT_EQ(boxes[0].text.rfind("\n -- Threatened Cities (By Land)-- \n", 0), 0u);
}

TEST_F(AssessmentDisplays, TheSelectedTileShowsItsPlanAndTheAssessmentThere)
{
    Game& game = *window.game;
    // The extremes pin the number format of six significant digits: 1e-7 prints as 1e-07 and
    // 1234567 as 1.23457e+06, while 2.0 prints as 2.
    const float values[] = {1.5f, 2.0f, 0.25f, 1e-7f, 3.0f, 4.0f, 1234567.0f, 0.0f};
    // Paired with values by index, in the order the box lists them; a change to either array must
    // be matched in the other and in values_text.
    Map<float>* maps[] = {&game.offensive_power_map,       &game.defensive_power_map,
                          &game.tactical_land_threat_map,  &game.tactical_air_threat_map,
                          &game.tactical_naval_threat_map, &game.tactical_land_defence_map,
                          &game.tactical_air_defence_map,  &game.tactical_naval_defence_map};
    for (int i = 0; i < 8; ++i) maps[i]->put(values[i], 3, 2);
    window.last_unit_position_selected = MapPosition(3, 2);

    const std::string values_text = "\n\n-- Offensive Power Info -- \n1.5\n"
                                    "-- Defensive Power Info -- \n2\n\n"
                                    "-- Tactical Land Threat -- \n0.25\n"
                                    "-- Tactical Air Threat -- \n1e-07\n"
                                    "-- Tactical Naval Threat -- \n3\n\n"
                                    "-- Tactical Land Defence -- \n4\n"
                                    "-- Tactical Air Defence -- \n1.23457e+06\n"
                                    "-- Tactical Naval Defence -- \n0";
    window.display_unit_plan_info();
    // The first box was raised before this tile had a plan, hence its (None). The goal (5,1) has
    // no resource, so France names it.
    campaign->plan_map.put(plan(C::germany, P::fortify, 5, 1), 3, 2);
    window.display_unit_plan_info();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "Unit Plan Information");
    EXPECT_EQ(boxes[0].text, "Plan -> (None)" + values_text);
    EXPECT_EQ(boxes[1].text, "Plan -> France: 5,1 (Fortify)" + values_text);
}

TEST_F(AssessmentDisplays, NothingIsShownWithoutAComputerPlayer)
{
    window.game->options->ai = false;
    // A plan exists, so the empty result comes from the switched-off option and not from having
    // nothing to list.
    plan(C::germany, P::offensive, 1, 1);
    window.display_artificial_intelligence_info();
    window.display_unit_plan_info();
    EXPECT_TRUE(boxes.empty());
}

} // namespace assessment_displays_test
} // namespace qvk
