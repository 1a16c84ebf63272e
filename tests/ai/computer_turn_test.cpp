// The computer's turn plays its assessments, plan steps and passes in one fixed order, nine blocks of them,
// telling the player on the working line what it is at; the campaign's switches leave out what they turn off.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ai/ai_window.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "support/country_ids.h"

namespace qvk {
namespace computer_turn_test {

// Texts as their keys, so that the working lines show which key was drawn.
class ComputerTurnOrder : public ::testing::Test {
protected:
    // With every switch on and the date on the start date, a turn leaves out the protection of
    // weak fronts and runs the other switched steps. A test that wants that pass moves the date on
    // first.
    ComputerTurnOrder()
    {
        campaign = testing::uniform_campaign(6, 4);
        // While this flag is set the turn records no step at all, so every test of the order needs
        // it off.
        campaign->t = false;
        campaign->start_date = campaign->date;
        campaign->purchases = campaign->diplomacy = campaign->research = true;
        // A drawn line is recorded as "text " followed by the string, so a key that stands for
        // itself gives "text #PURCHASING=." and the helpers below can tell the lines apart by
        // their prefix.
        for (const char* key :
             {"#DEFENSIVE_ASSESSMENT=", "#OFFENSIVE_PLANNING=", "#REORGANIZATION=", "#PURCHASING=", "#SCRIPT_PLAN="})
            window.texts[key] = key;
        testing::computer_plays(window, campaign);
    }

    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test. The plan text also begins with "text #" and has to be taken out, or a plan review
    // would open a block of its own. The empty "text " that ends the turn does not match.
    bool assessment_step(const std::string& step) const
    {
        return step.rfind("calculate_", 0) == 0 || (step.rfind("text #", 0) == 0 && !plan_text(step));
    }
    static bool plan_text(const std::string& step) { return step.rfind("text #SCRIPT_PLAN=", 0) == 0; }
    // The step increment_plans has neither prefix and so counts as a pass, which is why it stands
    // in the last expected block.
    static bool plan_step(const std::string& step) { return plan_text(step) || step.rfind("handle_plan_", 0) == 0; }

    // The passes of each block: what runs between one assessment and the next, plans left out, and the
    // working lines the passes draw themselves too.
    std::vector<std::vector<std::string>> blocks() const
    {
        // For reset_combat_map, calculate_tactical_land_maps, "text #REORGANIZATION=.",
        // handle_plan_removals, animate_fortification the result is one block that holds
        // animate_fortification alone.
        std::vector<std::vector<std::string>> out;
        bool in_assessment = false;
        for (const std::string& step : window.turn_steps) {
            if (assessment_step(step)) {
                // A run of assessment steps opens one block at its first step; the flag keeps the
                // rest of the run from adding empty ones.
                if (!in_assessment) out.emplace_back();
                in_assessment = true;
                continue;
            }
            // A plan step ends the run just as a pass does, so an assessment that follows plans
            // directly still opens a new block, and the block before it may stay empty.
            in_assessment = false;
            // Steps ahead of the first assessment have no block to go into. The check for an empty
            // list drops them, reset_combat_map among them, and keeps back() from being called on
            // nothing.
            if (!plan_step(step) && !out.empty() && step.rfind("text ", 0) != 0) out.back().push_back(step);
        }
        return out;
    }
    // The plan steps of each block, as one line each.
    std::vector<std::string> plan_sequences() const
    {
        std::vector<std::string> out;
        bool in_plans = false;
        for (const std::string& step : window.turn_steps) {
            // Whatever is not a plan step closes the sequence, so a review split by a pass or an
            // assessment would come out as two entries and fail the comparison.
            if (!plan_step(step)) {
                in_plans = false;
                continue;
            }
            if (!in_plans) out.emplace_back();
            in_plans = true;
            // The separator goes before each step except the first of a sequence, so two steps
            // read "a / b".
            out.back() += (out.back().empty() ? "" : " / ") + step;
        }
        return out;
    }
    std::vector<std::string> assessment_texts() const
    {
        std::vector<std::string> out;
        // Cutting five characters removes "text " and leaves the key with its dots, such as
        // "#PURCHASING=..".
        for (const std::string& step : window.turn_steps)
            if (step.rfind("text #", 0) == 0 && !plan_text(step)) out.push_back(step.substr(5));
        return out;
    }
    size_t count(const std::string& step) const
    {
        // The whole step has to be equal, so a count of animate_sea_transport does not take in
        // animate_sea_transport_move. The cast makes the signed result of std::count unsigned, to
        // match the 0u and 1u it is compared with.
        return size_t(std::count(window.turn_steps.begin(), window.turn_steps.end(), step));
    }

    // The window is set up with this same campaign, and the tests go on changing its date and
    // switches afterwards; the next turn has to follow those changes.
    std::shared_ptr<Campaign> campaign;
    testing::AiWindow window;
};

// The five strikes run as one group in this order; the combat block plays the group twice at its
// start and once more between the two land combats.
const std::vector<std::string> air_and_artillery = {"animate_bomber_unit_combat", "animate_tactical_bomber_unit_combat",
                                                    "animate_air_fleet_unit_combat", "animate_rocket_unit_combat",
                                                    "animate_artillery_unit_combat"};

// Flattens groups of passes into one list in the order given, so that a repeated group can be
// written by its name in the expected block.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST_F(ComputerTurnOrder, NineBlocksRunTheirPassesInTheirOrder)
{
    // Any date after the start would do. On the start date itself the fourth block would be there
    // but empty, since the protection of weak fronts is its single pass.
    campaign->date = campaign->start_date.plus_days(7);
    window.animate_and_handle_artificial_intelligence();

    const std::vector<std::string> naval = {"animate_destroyer_unit_combat", "animate_naval_combat"};
    // The comparison is exact in order and number: a pass listed twice has to run twice, and a
    // lost, doubled or swapped one fails.
    const std::vector<std::vector<std::string>> expected = {
        {"animate_amphibious_transport", "animate_sea_transport", "animate_protective_movement_of_naval_units",
         "animate_protective_movement_of_special_units", "animate_protective_movement_of_special_units",
         "animate_protection_of_cities_and_fortifications", "animate_protection_of_cities_and_fortifications"},
        {"animate_protection_of_capitals", "animate_opportunity_movement",
         "animate_restrengthening_of_units_in_capitals",
         "animate_restrengthening_of_units_in_cities_and_fortifications"},
        {"animate_protective_movement_of_land_units", "animate_fortification",
         "animate_replacement_of_garrisoned_positions", "animate_protection_of_land_garrison_positions"},
        {"animate_protection_of_weak_fronts"},
        joined({air_and_artillery,
                air_and_artillery,
                {"animate_opportunity_movement", "animate_paratroop_unit_combat", "animate_paratroop_unit_combat",
                 "animate_destroyer_unit_combat", "animate_destroyer_unit_combat", "animate_naval_combat",
                 "animate_naval_combat", "animate_fleet_staging"},
                naval,
                {"animate_fleet_staging", "animate_fleet_movement"},
                naval,
                {"animate_fleet_movement"},
                {"animate_amphibious_transport_move_and_unload", "animate_sea_transport_move_and_unload"},
                naval,
                {"animate_land_unit_combat"},
                air_and_artillery,
                {"animate_land_unit_combat"}}),
        {"animate_restrengthening_of_land_units", "animate_protective_movement_of_land_units",
         "animate_restrengthening_of_naval_units"},
        {"animate_amphibious_transport", "animate_sea_transport", "handle_land_unit_reorganization",
         "handle_air_unit_reorganization", "animate_sea_transport_move_and_unload", "handle_naval_unit_reorganization",
         "animate_amphibious_transport_move_and_unload", "animate_amphibious_transport_move",
         "animate_sea_transport_move_and_unload", "animate_sea_transport_move"},
        joined({{"animate_fleet_staging"},
                naval,
                {"animate_fleet_staging", "animate_fleet_movement"},
                naval,
                {"animate_fleet_movement"}}),
        {"handle_ai_purchases", "animate_purchases", "handle_ai_diplomacy", "handle_ai_diplomacy_assignment",
         "handle_ai_research", "handle_ai_research_assignment", "animate_restrengthening_of_land_units_special",
         "animate_upgrades_of_land_units", "animate_upgrades_of_naval_units", "animate_upgrades_of_land_units_special",
         "animate_upgrades_of_naval_units_special", "animate_upgrades_of_resources", "increment_plans"},
    };
    EXPECT_EQ(blocks(), expected);
    // The combat map is cleared once, before everything else; the unit box is cleared at the end.
    EXPECT_EQ(window.turn_steps.front(), "reset_combat_map");
    EXPECT_EQ(count("reset_combat_map"), 1u);
    // The last step is a text with nothing after the prefix, so the box is left blank rather than
    // showing the last working line.
    EXPECT_EQ(window.turn_steps.back(), "text ");
}

TEST_F(ComputerTurnOrder, EachAssessmentRebuildsEveryMapAndListUnderItsWorkingText)
{
    window.animate_and_handle_artificial_intelligence();

    // One key for each block, in turn order: the offensive planning is the fifth and comes right
    // before the block of combats.
    const std::vector<std::string> keys = {"#DEFENSIVE_ASSESSMENT=", "#DEFENSIVE_ASSESSMENT=", "#DEFENSIVE_ASSESSMENT=",
                                           "#DEFENSIVE_ASSESSMENT=", "#OFFENSIVE_PLANNING=",   "#DEFENSIVE_ASSESSMENT=",
                                           "#REORGANIZATION=",       "#REORGANIZATION=",       "#PURCHASING="};
    std::vector<std::string> expected;
    // Each assessment runs the dots from one to three twice, which makes six lines for a key and
    // 54 for the nine.
    for (const std::string& key : keys)
        for (const char* dots : {".", "..", "...", ".", "..", "..."}) expected.push_back(key + dots);
    EXPECT_EQ(assessment_texts(), expected);
    // Each calculation once per assessment, and the tactical maps after the power maps, the threatened lists last.
    for (const char* routine :
         {"calculate_offensive_power_map", "calculate_sorted_amphibious_transport_list", "calculate_tactical_land_maps",
          "calculate_tactical_naval_maps", "calculate_sorted_threatened_port_by_naval_list"})
        EXPECT_EQ(count(routine), 9u) << routine;
    // This finds the first occurrence, so the two comparisons below speak of the first assessment
    // of the turn.
    const auto at = [&](const char* s) { return std::find(window.turn_steps.begin(), window.turn_steps.end(), s); };
    EXPECT_LT(at("calculate_defensive_power_map"), at("calculate_tactical_land_maps"));
    EXPECT_LT(at("calculate_tactical_naval_maps"), at("calculate_sorted_threatened_city_by_land_list"));
}

TEST_F(ComputerTurnOrder, PlansAreReviewedFiveTimesAndOnlyThePurchasesGoWithoutDeclaringWar)
{
    window.animate_and_handle_artificial_intelligence();

    // The dots start again at one for the fourth text, the one drawn before the declarations of
    // war.
    const std::string full =
        "text #SCRIPT_PLAN=. / handle_plan_removals / text #SCRIPT_PLAN=.. / handle_plan_primary_assignment / "
        "text #SCRIPT_PLAN=... / handle_plan_secondary_assignment / text #SCRIPT_PLAN=. / "
        "handle_plan_declarations_of_war";
    const std::string short_form =
        "text #SCRIPT_PLAN=. / handle_plan_removals / text #SCRIPT_PLAN=.. / handle_plan_primary_assignment / "
        "text #SCRIPT_PLAN=... / handle_plan_secondary_assignment";
    // Five entries against nine blocks: not every block has a plan review, and the short one is
    // the last.
    EXPECT_EQ(plan_sequences(), (std::vector<std::string>{full, full, full, full, short_form}));
}

TEST_F(ComputerTurnOrder, TheCampaignsSwitchesLeaveOutWhatTheyTurnOff)
{
    struct Case {
        // The field first_date keeps the campaign on its start date; missing names the steps that
        // must then not run.
        bool purchases, diplomacy, research, first_date;
        std::set<std::string> missing;
    };
    const Case cases[] = {
        {true, true, true, true, {"animate_protection_of_weak_fronts"}},
        {false, true, true, false, {"handle_ai_purchases"}},
        {true, false, true, false, {"handle_ai_diplomacy", "handle_ai_diplomacy_assignment"}},
        {true, true, false, false, {"handle_ai_research", "handle_ai_research_assignment"}},
    };
    // Each case checks all six, so a switch that also stopped a step belonging to another would
    // fail.
    const std::set<std::string> switched = {
        "animate_protection_of_weak_fronts", "handle_ai_purchases", "handle_ai_diplomacy",
        "handle_ai_diplomacy_assignment",    "handle_ai_research",  "handle_ai_research_assignment"};
    for (const Case& c : cases) {
        // The window keeps its steps from turn to turn; without this the second case would count
        // two turns together.
        window.turn_steps.clear();
        campaign->purchases = c.purchases;
        campaign->diplomacy = c.diplomacy;
        campaign->research = c.research;
        campaign->date = c.first_date ? campaign->start_date : campaign->start_date.plus_days(1);
        window.animate_and_handle_artificial_intelligence();
        // A set holds a name at most once, so its count serves as a yes or no: 0 runs expected if
        // listed, otherwise exactly 1.
        for (const std::string& step : switched) EXPECT_EQ(count(step), c.missing.count(step) ? 0u : 1u) << step;
        // This pass runs even in the case with purchases switched off, where handle_ai_purchases
        // is left out.
        EXPECT_EQ(count("animate_purchases"), 1u);
    }
}

TEST_F(ComputerTurnOrder, ThePlansOfTheSideToMoveGrowOneTurnOlder)
{
    // Both plans start at the same age of two turns and with the same goal, so the side is the one
    // thing that sets them apart.
    auto plan_of = [&](int country_id) {
        auto plan = std::make_shared<PlanEvent>();
        plan->country_id = country_id;
        plan->turns_passed = 2;
        plan->goal_position_list.extend(std::make_shared<MapPosition>(3, 2));
        campaign->plan_event_list.extend(plan);
        return plan;
    };
    // The side is read from the campaign instead of being assumed, so the test holds whichever
    // side the fixture lets move.
    const auto ours = plan_of(campaign->axis_turn ? CountryIdConstants::germany : CountryIdConstants::uk);
    const auto theirs = plan_of(campaign->axis_turn ? CountryIdConstants::uk : CountryIdConstants::germany);
    window.animate_and_handle_artificial_intelligence();
    EXPECT_EQ(ours->turns_passed, 3);
    EXPECT_EQ(theirs->turns_passed, 2);
}

TEST_F(ComputerTurnOrder, ACampaignMarkedTDoesNothingAtAll)
{
    campaign->t = true;
    // The record is emptied after the set-up, so that a call found below can come from the turn
    // alone.
    window.calls.clear();
    window.animate_and_handle_artificial_intelligence();
    // Even the clearing of the combat map, the first step of a normal turn, is left out.
    EXPECT_TRUE(window.turn_steps.empty());
    EXPECT_TRUE(window.calls.empty());
}

} // namespace computer_turn_test
} // namespace qvk
