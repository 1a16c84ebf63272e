// Mature build-up plans of the side to move become their operations; a new offensive declares war on the
// neutral owner of its goal, with the news on the screen, and only once for each country.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/ai_window.h"
#include "ai/passes/plan_passes.h"
#include "events/plan_event.h"
#include "model/country.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"

namespace qvk {
namespace plan_declarations_test {

using C = CountryIdConstants;
using testing::tile;

// A wide map of the UK's with Norway's land in its middle column; the Allies move.
class PlanDeclarations : public ::testing::Test {
protected:
    PlanDeclarations()
    {
        campaign = testing::uniform_campaign(40, 30);
        campaign->axis_turn = false;
        // Norway both owns and controls this column, so a goal with x = 20 lies on neutral ground
        // unless a test gives the tile to another country.
        for (int y = 0; y < 30; ++y) tile(*campaign, 20, y).country_id = tile(*campaign, 20, y).control_id = C::norway;
        window.texts = {{"#DECLARES_WAR_ON=", "declares war on"}, {"#UK=", "United Kingdom"}, {"#NORWAY=", "Norway"}};
        testing::computer_plays(window, campaign);
        window.game_rect = window.map_rect = {7, 21, 967, 661}; // the playing area at 1024 x 768
    }
    std::shared_ptr<PlanEvent> plan(int kind, int country_id, MapPosition goal, int build_length, int turns_passed)
    {
        auto p = std::make_shared<PlanEvent>();
        p->id = kind;
        p->country_id = country_id;
        p->goal_position_list.extend(std::make_shared<MapPosition>(goal));
        p->build_length = build_length;
        p->turns_passed = turns_passed;
        // These values differ from what a matured plan should carry, so a reset that was left out
        // shows up. The defence of 7.5 is the figure an offensive takes over as its start ratio.
        p->steal = 3;
        p->start_ratio = 2.0f;
        p->cancel_ratio = 0.5f;
        p->tactical_defence = 7.5f;
        // The campaign and the caller share one object, so a test sees what the pass does to the
        // plan through the returned pointer.
        campaign->plan_event_list.extend(p);
        return p;
    }
    Country& country(int id) { return *campaign->country_array.item(id); }
    int declarations() const
    {
        // The window notes what it is asked to show as text. Counting the entries with this phrase
        // counts the declarations since the calls were last cleared, and the phrase must match the
        // text set in the constructor.
        return int(std::count_if(window.calls.begin(), window.calls.end(), [](const std::string& call) {
            return call.find("declares war on") != std::string::npos;
        }));
    }

    std::shared_ptr<Campaign> campaign;
    testing::AiWindow window;
};

TEST_F(PlanDeclarations, ABuildUpOffensiveMaturesIntoAnOffensiveAndDeclaresWarOnTheGoalsOwner)
{
    // Two turns of a build-up of three have passed, so the first pass must leave the plan as it
    // is. It does not advance the turn count either, so the test sets 3 itself.
    auto waiting = plan(2, C::uk, MapPosition(20, 5), 3, 2);
    handle_plan_declarations_of_war(*window.game, window);
    EXPECT_EQ(waiting->id, 2);
    EXPECT_EQ(waiting->turns_passed, 2);
    EXPECT_EQ(declarations(), 0);

    waiting->turns_passed = 3;
    handle_plan_declarations_of_war(*window.game, window);
    // Three turns passed out of three is enough: the plan matures when the count reaches the build
    // length, not one turn later.
    EXPECT_EQ(waiting->id, 8);
    EXPECT_EQ(waiting->turns_passed, 0);
    EXPECT_EQ(waiting->steal, 0);
    EXPECT_FLOAT_EQ(waiting->start_ratio, 7.5f);
    EXPECT_FLOAT_EQ(waiting->cancel_ratio, 0.0f);
    const std::string news =
        "splash 3000 " + window.texts["#UK="] + " declares war on Norway flag " + std::to_string(C::uk);
    EXPECT_NE(std::find(window.calls.begin(), window.calls.end(), news), window.calls.end()) << window.calls.size();
    EXPECT_EQ(country(C::norway).activation, Country::at_war);
}

TEST_F(PlanDeclarations, BuildUpsBecomeTheirOperationsWithoutWar)
{
    struct Case {
        int kind, operation;
    };
    // Kinds 3 to 7 each move up by 7. The other rows have also reached their build length of 1,
    // yet stay as they are because they are no build-ups.
    const Case cases[] = {{3, 10}, {4, 11}, {5, 12}, {6, 13}, {7, 14}, {0, 0}, {1, 1}, {9, 9}, {11, 11}, {14, 14}};
    std::vector<std::shared_ptr<PlanEvent>> plans;
    for (const Case& c : cases) plans.push_back(plan(c.kind, C::uk, MapPosition(20, 5), 1, 1));
    handle_plan_declarations_of_war(*window.game, window);
    for (size_t i = 0; i < plans.size(); ++i) {
        EXPECT_EQ(plans[i]->id, cases[i].operation) << cases[i].kind;
        const bool changed = cases[i].kind != cases[i].operation;
        EXPECT_EQ(plans[i]->turns_passed, changed ? 0 : 1) << cases[i].kind;
        // Unlike a matured offensive, which starts from its tactical defence of 7.5, these
        // operations start from 0. Untouched plans keep the 2.0 given by the helper.
        EXPECT_FLOAT_EQ(plans[i]->start_ratio, changed ? 0.0f : 2.0f) << cases[i].kind;
    }
    EXPECT_EQ(declarations(), 0);
    // All the goals lie in Norway, so maturing there does not by itself bring war: only the
    // offensive declares it in this pass.
    EXPECT_NE(country(C::norway).activation, Country::at_war);
}

TEST_F(PlanDeclarations, AWarIsDeclaredOnceAndOnlyForTheSideToMoveAndOnlyOnANeutral)
{
    // This plan is long overdue, with 5 turns against a build length of 1, so only its side can
    // hold it back.
    auto axis_plan = plan(2, C::germany, MapPosition(20, 6), 1, 5);
    auto against_germany = plan(2, C::uk, MapPosition(30, 6), 1, 5);
    tile(*campaign, 30, 6).country_id = C::germany;
    auto first = plan(2, C::uk, MapPosition(20, 7), 1, 1);
    auto second = plan(2, C::uk, MapPosition(20, 8), 1, 1);

    handle_plan_declarations_of_war(*window.game, window);

    EXPECT_EQ(axis_plan->id, 2);
    EXPECT_EQ(axis_plan->turns_passed, 5);
    EXPECT_EQ(against_germany->id, 8); // matures, no message: Germany is at war already
    EXPECT_EQ(first->id, 8);
    EXPECT_EQ(second->id, 8);
    // Both Norwegian goals mature in the same pass. The first puts Norway at war, so the second
    // finds no neutral left to declare on.
    EXPECT_EQ(declarations(), 1);
}

// A plan whose goal lies on the ground of its own country, or of a country leaning to its side, matures
// without a war: nobody declares war on itself or on a friend.
TEST_F(PlanDeclarations, NoWarIsDeclaredOnThePlannerOrItsOwnSide)
{
    const struct {
        int planner, owner;
        Alignment owner_alignment;
        bool declared;
    } cases[] = {{C::usa, C::usa, PoliticalAlignmentConstants::allied, false},
                 {C::uk, C::norway, PoliticalAlignmentConstants::allied, false},
                 {C::usa, C::sweden, PoliticalAlignmentConstants::neutral, true}};
    std::vector<std::shared_ptr<PlanEvent>> plans;
    int y = 5;
    for (const auto& c : cases) {
        // An activation of 40 keeps each owner out of the war beforehand, so being at war after
        // the pass can only come from a declaration.
        country(c.owner).activation = 40;
        country(c.owner).alignment = c.owner_alignment;
        tile(*campaign, 20, y).country_id = c.owner;
        // The row moves on only after the goal is made, so the tile changed above and the goal are
        // the same place, and the three cases use rows 5, 6 and 7.
        plans.push_back(plan(2, c.planner, MapPosition(20, y++), 1, 1));
    }
    handle_plan_declarations_of_war(*window.game, window);
    for (size_t i = 0; i < plans.size(); ++i) {
        EXPECT_EQ(plans[i]->id, 8) << i;
        EXPECT_EQ(country(cases[i].owner).activation == Country::at_war, cases[i].declared) << i;
    }
    EXPECT_EQ(declarations(), 1);
}

TEST_F(PlanDeclarations, TheMapIsCentredOnAGoalNearTheEdgeOfTheViewOnly)
{
    const int width = window.max_visible_horizontal_tiles(), height = window.max_visible_vertical_tiles();
    // A smaller view would bring its middle close to an edge, and the first case would no longer
    // test a goal well inside.
    ASSERT_GE(width, 6);
    ASSERT_GE(height, 6);
    const MapPosition middle(window.map_offset_x + width / 2, window.map_offset_y + height / 2);
    const MapPosition second_column(window.map_offset_x + 1, window.map_offset_y + height / 2);
    // Both goals are worked out from the view as it stands now. The middle one comes first because
    // it should not move the map, so the second column is still near the edge when its turn comes.
    const std::pair<MapPosition, bool> cases[] = {{middle, false}, {second_column, true}};
    for (const auto& [goal, expected] : cases) {
        window.calls.clear();
        // The round before left Norway at war, and without a new declaration there would be no
        // reason to centre the map.
        country(C::norway).activation = 10;
        tile(*campaign, goal.x, goal.y).country_id = C::norway;
        // With no turns to build and none passed, the plan matures in the very next pass.
        plan(2, C::uk, goal, 0, 0);
        handle_plan_declarations_of_war(*window.game, window);
        const std::string centring = "center " + testing::AiWindow::cell(goal) + " redraw";
        const bool centred = std::find(window.calls.begin(), window.calls.end(), centring) != window.calls.end();
        EXPECT_EQ(centred, expected) << goal.x << "," << goal.y;
        // The finished plan is taken out, so the next round deals with its own goal alone.
        campaign->plan_event_list.wipe_out();
    }
}

} // namespace plan_declarations_test
} // namespace qvk
