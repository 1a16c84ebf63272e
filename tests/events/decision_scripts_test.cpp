// Decisions: put to the person who plays the deciding country's side, or answered by the computer by its
// chance of yes; the answer is stored under the decision's id and the events linked to it get their pass.
#include "events/decision_event.h"
#include "events/loop_event.h"
#include "events/script_fixture.h"
#include "events/strength_event.h"
#include "events/strength_event_struct.h"
#include "events/supply_event.h"
#include "events/supply_event_struct.h"
#include "events/war_entry_event.h"
#include "model/loop_circuit.h"
#include "model/resource.h"
#include "rules/turn/attrition_scripts.h"
#include "rules/turn/decision_scripts.h"
#include "rules/turn/loop_scripts.h"
#include "rules/turn/war_entry_scripts.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace qvk {
namespace decision_scripts_test {

class DecisionScripts : public testing::ScriptTest {
protected:
    // The 1 September 1939 that the helpers and tests write into their events lies before this
    // day, so those dates hold nothing back. The log test expects this day in its date lines.
    DecisionScripts() { campaign->set_date(Date(1940, 1, 1)); }

    // A decision of the country, asked when a turn ends, that always comes up.
    std::shared_ptr<DecisionEvent> decision(int country_id, int id, const std::string& ai_popup = "")
    {
        // Type 0 is the one-chance kind, which leaves the list once it has been asked or its roll
        // has failed. The last argument is the question that the dialog shows.
        auto e = event<DecisionEvent>("Decision", 0, "Shall we?");
        e->date = Date(1939, 9, 1);
        e->country_id = country_id;
        e->decision = id;
        e->ai_response_popup = ai_popup;
        e->list.extend(always());
        campaign->decision_event_list.extend(e);
        return e;
    }
    // A range condition that always holds: no side, no unit asked for.
    static std::shared_ptr<Activation2ConditionEventStruct> always()
    {
        auto c = std::make_shared<Activation2ConditionEventStruct>();
        c->map_position = fixtures::position(0, 0);
        return c;
    }
    // Italy's war entry, waiting for the answer `flag` (1 yes, 0 no) of the decision.
    std::shared_ptr<WarEntryEvent> italy_joins_on(int id, int flag)
    {
        auto e = event<WarEntryEvent>("Italy joins");
        e->country_id = C::italy;
        e->alignment = A::axis;
        // This is what makes the event wait: it fires only when the stored answer of that decision
        // equals the flag.
        e->set_link(link(id, flag));
        campaign->war_entry_event_list.extend(e);
        return e;
    }
    int answer(int id) const { return campaign->decision_variables_array.item(id); }
    // Looks for the whole recorded call, image part included, so the texts in the tests have to
    // follow the recorder's wording exactly; a call that differs in one character counts as not
    // made.
    bool called(const std::string& call) const
    {
        return std::find(view.calls.begin(), view.calls.end(), call) != view.calls.end();
    }
};

// Runs the same set-up for a yes and a no. Two events hang on decision 7, one for each answer, and
// the answer must fire just one of them within the same call; the other stays in the list until
// the filter takes it out.
TEST_F(DecisionScripts, APersonAnswersBothWaysAndTheLinkedEventsOfThatAnswerFireAtOnce)
{
    struct Case {
        int dialog_result;
        int stored;
        bool yes_event_fires, no_event_fires;
        // Lines that the answer itself adds; the linked event that fires adds one more. So a yes
        // gives 2 lines and a no gives 1.
        size_t summary_lines;
    };
    for (const Case& c :
         {Case{6, DecisionEventConstants::yes, true, false, 1}, Case{7, DecisionEventConstants::no, false, true, 0}}) {
        // Both rounds use the same campaign: left alone, the second would find an answer already
        // stored under 7 and Italy already at war.
        campaign->decision_event_list.wipe_out();
        campaign->war_entry_event_list.wipe_out();
        campaign->decision_variables_array.put(0, 7);
        view.activity_summary_list.wipe_out();
        view.calls.clear();
        country(C::italy).activation = 60;
        campaign->set_axis_turn(false);
        view.decision_answer = c.dialog_result;
        decision(C::uk, 7, "We stand firm")->image = "cabinet.bmp,C:\\x.bmp";
        auto on_yes = italy_joins_on(7, 1);
        auto on_no = italy_joins_on(7, 0);
        on_no->popup = "Italy joins after the no";
        on_yes->popup = "Italy joins after the yes";
        handle_end_of_turn_decision_scripts(*view.game, view, false);
        EXPECT_EQ(answer(7), c.stored);
        EXPECT_TRUE(called("decision Shall we? [cabinet.bmp]"));
        // A person's yes leaves the summary line without the splash.
        EXPECT_FALSE(called("splash 5000 We stand firm flag 1 [cabinet.bmp]"));
        EXPECT_EQ(view.activity_summary_list.items().size(), c.summary_lines + 1);
        if (c.summary_lines) {
            EXPECT_EQ(view.activity_summary_list.first(), "We stand firm1");
        }
        EXPECT_EQ(view.activity_summary_list.last(),
                  c.yes_event_fires ? "Italy joins after the yes6" : "Italy joins after the no6");
        EXPECT_EQ(country(C::italy).activation, Country::at_war);
        EXPECT_TRUE(campaign->decision_event_list.is_empty());
        // The event that waited for the other answer is still there for the filter to take.
        ASSERT_EQ(campaign->war_entry_event_list.count(), 1);
        view.game->remove_inapplicable_activated_decision_events();
        EXPECT_TRUE(campaign->war_entry_event_list.is_empty());
    }
}

// A yes from the computer shows its popup as a splash and as a summary line; a no shows neither.
// Both answers go to the log, in the order of the decisions in the list.
TEST_F(DecisionScripts, TheComputerAnswersByItsChanceAndLogsItsAnswers)
{
    options().ai = true;
    options().axis_ai = true;
    view.debug_logs = true;
    campaign->set_axis_turn(true);
    // Chances of 100 and -1 take the luck out: the first is a certain yes, the second a certain
    // no.
    decision(C::germany, 3, "Germany presses on")->ai_response = 100;
    decision(C::italy, 4, "Italy agrees")->ai_response = -1;
    handle_end_of_turn_decision_scripts(*view.game, view, false);
    EXPECT_EQ(answer(3), DecisionEventConstants::yes);
    EXPECT_EQ(answer(4), DecisionEventConstants::no);
    EXPECT_TRUE(called("splash 5000 Germany presses on flag 5"));
    EXPECT_FALSE(called("splash 5000 Italy agrees flag 6"));
    ASSERT_EQ(view.activity_summary_list.count(), 1);
    EXPECT_EQ(view.activity_summary_list.first(), "Germany presses on5");
    EXPECT_EQ(folder.read("DEBUGLOGS\\decision.log"),
              "DECISIONS \n=========\n\n01/01/1940\n|3| Germany:  True\n|4| Italy:  False\n");
    // A call in which the computer answers nothing writes nothing; the next answer starts a new date line.
    handle_end_of_turn_decision_scripts(*view.game, view, false);
    decision(C::germany, 5)->ai_response = 100;
    handle_end_of_turn_decision_scripts(*view.game, view, false);
    // The day is the same, yet the later answer opens a block of its own below the old one, after
    // a blank line. The heading at the top is not repeated.
    EXPECT_EQ(folder.read("DEBUGLOGS\\decision.log"),
              "DECISIONS \n=========\n\n01/01/1940\n|3| Germany:  True\n|4| Italy:  False\n\n01/01/1940\n"
              "|5| Germany:  True\n");
}

// The computer answers if debug_ai is on, or if ai is on and axis_ai says that it plays the
// deciding country's side. The stored answer is yes in each row, so the dialog call alone tells
// who gave it.
TEST_F(DecisionScripts, WhoAnswers)
{
    struct Case {
        bool ai, axis_ai, debug_ai;
        bool person;
    };
    const Case cases[] = {
        {false, false, false, true}, // people on both sides
        {true, false, false, true},  // the computer plays the Allies: the Axis decision is the person's
        {true, true, false, false},  // the computer plays the Axis
        {false, false, true, false}, // debug_ai: the computer answers everything
        {true, false, true, false},
    };
    for (const Case& c : cases) {
        campaign->decision_event_list.wipe_out();
        view.calls.clear();
        options().ai = c.ai;
        options().axis_ai = c.axis_ai;
        view.debug_ai = c.debug_ai;
        campaign->set_axis_turn(true);
        decision(C::germany, 2)->ai_response = 100;
        handle_end_of_turn_decision_scripts(*view.game, view, false);
        EXPECT_EQ(called("decision Shall we?"), c.person) << c.ai << c.axis_ai << c.debug_ai;
        EXPECT_EQ(answer(2), DecisionEventConstants::yes);
    }
}

// A decision that fails a test of its turn, country, moment or conditions is left in the list
// unasked, even though it is of the one-chance kind. Only the roll uses the chance up: trigger 0
// makes it fail, and the decision goes.
TEST_F(DecisionScripts, KindTestsDecideWhetherTheDecisionComesUp)
{
    struct Case {
        const char* what;
        std::function<void(Options&, Campaign&, DecisionEvent&)> set_up;
        bool asked, stays;
    };
    const Case cases[] = {
        {"comes up", [](Options&, Campaign&, DecisionEvent&) {}, true, false},
        {"a repeating decision stays", [](Options&, Campaign&, DecisionEvent& e) { e.type = 2; }, true, true},
        {"the other side's turn", [](Options&, Campaign& c, DecisionEvent&) { c.set_axis_turn(true); }, false, true},
        {"a neutral country", [](Options&, Campaign&, DecisionEvent& e) { e.country_id = C::sweden; }, false, true},
        {"asked when a turn opens", [](Options&, Campaign&, DecisionEvent& e) { e.display_first = true; }, false, true},
        {"meant for a computer's Allies without a computer", [](Options&, Campaign&, DecisionEvent& e) { e.ai = 2; },
         false, true},
        {"meant for the computer's Allies on their turn",
         [](Options& o, Campaign&, DecisionEvent& e) {
             // The value 2 needs the ai option as well; without it the same decision stays
             // unasked, as the row before shows.
             o.ai = true;
             e.ai = 2;
         },
         true, false},
        {"no range condition: never comes up, never goes",
         [](Options&, Campaign&, DecisionEvent& e) { e.list.wipe_out(); }, false, true},
        {"a country condition fails: stays",
         [](Options&, Campaign&, DecisionEvent& e) { e.variable_condition_list.extend(condition(C::uk, A::axis, 0)); },
         false, true},
        {"at war asked of a country at war",
         [](Options&, Campaign&, DecisionEvent& e) {
             e.variable_condition_list.extend(condition(C::uk, A::allied, 100));
         },
         true, false},
        {"not yet at war asked of a country at war",
         [](Options&, Campaign&, DecisionEvent& e) {
             // 50 is no minimum here, since a UK at 100 would meet it. The row before uses 100 to
             // ask for a country at war; 50 asks for one that is not there yet.
             e.variable_condition_list.extend(condition(C::uk, A::allied, 50));
         },
         false, true},
        {"the roll fails: a one-chance decision goes", [](Options&, Campaign&, DecisionEvent& e) { e.trigger = 0; },
         false, false},
    };
    for (const Case& c : cases) {
        campaign->decision_event_list.wipe_out();
        view.calls.clear();
        options().ai = false;
        options().axis_ai = true;
        campaign->set_axis_turn(false);
        auto e = decision(C::uk, 9);
        e->ai_response = 100;
        c.set_up(options(), *campaign, *e);
        handle_end_of_turn_decision_scripts(*view.game, view, false);
        const bool asked = answer(9) != DecisionEventConstants::undecided;
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_EQ(campaign->decision_event_list.count(), c.stays ? 1 : 0) << c.what;
        // Clears the answer, which would otherwise make the next row look asked.
        campaign->decision_variables_array.put(0, 9);
    }
}

// With true the answer is stored but Italy stays at 60. Nothing is lost by that: the event keeps
// its place and its link, and finds the stored answer at a later pass.
TEST_F(DecisionScripts, TheSurrendersCallStoresTheAnswerButLeavesTheLinkedPass)
{
    campaign->set_axis_turn(false);
    decision(C::uk, 7);
    italy_joins_on(7, 1);
    handle_end_of_turn_decision_scripts(*view.game, view, true);
    EXPECT_EQ(answer(7), DecisionEventConstants::yes);
    EXPECT_EQ(country(C::italy).activation, 60);
    // The stored answer lets the event fire at the next ordinary pass.
    handle_war_entry_scripts(*view.game, view, 0);
    EXPECT_EQ(country(C::italy).activation, Country::at_war);
}

// display_first splits the decisions in two: those that have it come up when a turn opens, the
// others when it ends. The handler called here leaves the other half in the list, unanswered.
TEST_F(DecisionScripts, DecisionsWhenATurnOpensAreTheOtherHalf)
{
    campaign->set_axis_turn(false);
    decision(C::uk, 1)->display_first = true;
    decision(C::uk, 2);
    handle_beginning_of_turn_decision_scripts(*view.game, view);
    EXPECT_EQ(answer(1), DecisionEventConstants::yes);
    EXPECT_EQ(answer(2), DecisionEventConstants::undecided);
    ASSERT_EQ(campaign->decision_event_list.count(), 1);
    EXPECT_EQ(campaign->decision_event_list.first()->decision, 2);
}

TEST_F(DecisionScripts, AYesBringsAtOnceTheSupplyStrengthAndLoopEventsLinkedToIt)
{
    using U = UnitIdConstants;
    campaign->set_axis_turn(false);
    decision(C::uk, 7);
    // Italy holds a British city; a German corps stands by Italy's capital; a British corps waits at the
    // start of a loop.
    testing::tile(*campaign, 2, 0).control_id = C::italy;
    // The numbers to follow: the city goes from 10 to 6 by a loss of 4, and the German corps ends
    // at 8 after a loss of 2.
    auto city = testing::place_resource(*campaign, 2, 0, ResourceIdConstants::city, TypeIdConstants::land, 10);
    auto german = testing::place_unit(*campaign, 4, 1, C::germany, U::corps);
    testing::place_unit(*campaign, 1, 1, C::uk, U::corps);
    auto blockade = event<SupplyEvent>("Blockade");
    blockade->date = Date(1939, 9, 1);
    blockade->country_id = C::uk;
    auto held = std::make_shared<SupplyEventStruct>();
    held->map_position = fixtures::position(2, 0);
    // Equal bounds leave nothing to chance, here and in the strength event below.
    held->min = held->max = 4;
    blockade->list.extend(held);
    auto heat = event<StrengthEvent>("Desert heat");
    heat->date = Date(1939, 9, 1);
    heat->country_id = C::uk;
    auto around = std::make_shared<StrengthEventStruct>();
    around->map_position = fixtures::position(4, 1);
    around->min_strength_loss = around->max_strength_loss = 2;
    around->alignment = A::axis;
    heat->list.extend(around);
    auto cape = event<LoopEvent>("Round the Cape");
    cape->list.extend(fixtures::position(1, 1));
    cape->country_id = C::uk;
    // The three events have different types, so the list is spelled out as pointers to their
    // common base GameEvent; a braced list of mixed pointers would not deduce a type.
    for (GameEvent* e : std::initializer_list<GameEvent*>{blockade.get(), heat.get(), cape.get()})
        e->set_link(link(7, 1));
    campaign->supply_event_list.extend(blockade);
    campaign->strength_event_list.extend(heat);
    campaign->loop_event_list.extend(cape);
    // Before the answer, the end of turn's pass leaves them waiting.
    handle_supply_scripts(*view.game, view, 0);
    handle_strength_scripts(*view.game, view, 0);
    handle_loop_scripts(*view.game, view, 0);
    // Decision 7 is still unanswered, so the passes above must do nothing. Checking the 10 here
    // also makes sure that the 6 expected below comes from the answer and not from an earlier
    // pass.
    ASSERT_EQ(city->resource_strength(), 10);

    handle_end_of_turn_decision_scripts(*view.game, view, false);
    EXPECT_EQ(city->resource_strength(), 6);
    EXPECT_EQ(german->strength, 8);
    // The corps has been taken into the loop: loop_list now has an entry, and its tile on the map
    // is empty.
    EXPECT_EQ(campaign->loop_list.count(), 1);
    EXPECT_EQ(campaign->unit_map.item(1, 1), nullptr);
}

} // namespace decision_scripts_test
} // namespace qvk
