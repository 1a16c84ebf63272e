// The tests every scripted event goes through, what becomes of an event after its try, the walk over a
// list, and the filters of the script lists.
#include "events/convoy_event.h"
#include "events/decision_event.h"
#include "events/event_conditions.h"
#include "events/popup_event.h"
#include "events/script_event_lists.h"
#include "events/victory_event.h"
#include "events/war_entry_event.h"
#include "fixtures/rules_game.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qvk {
namespace event_conditions_test {

using C = CountryIdConstants;
using A = PoliticalAlignmentConstants;

// Each test starts with its own game whose script variable arrays are already made, so an event
// can look up its global variable and its decision at once. The tests write straight into the
// campaign, the options or an event and then call the rule functions on them.
class EventConditions : public ::testing::Test {
protected:
    EventConditions() : game(fixtures::game_of()), campaign(*game->campaign) { game->make_script_variable_arrays(); }
    // Gives a reference to the country the campaign itself holds, so a field set through it is
    // what the condition functions read.
    Country& country(int id) { return *campaign.country_array.item(id); }

    // Must stay declared before campaign. Members are initialised in order of declaration, and the
    // reference below is bound by going through this pointer.
    std::unique_ptr<Game> game;
    Campaign& campaign;
};

// Describes the state asked of a country. The surrender asked for goes into flag, which is matched
// against the country's own surrendered field.
std::shared_ptr<VariableConditionEventStruct> condition(int country_id, Alignment alignment, int activation,
                                                        bool surrendered)
{
    auto c = std::make_shared<VariableConditionEventStruct>();
    c->country_id = country_id;
    c->alignment = alignment;
    c->activation = activation;
    c->flag = surrendered;
    return c;
}

TEST_F(EventConditions, CountryConditionsInBothForms)
{
    struct Case {
        Alignment alignment;
        int activation;
        bool surrendered;
        Alignment wanted_alignment;
        int wanted_activation;
        bool wanted_surrendered;
        // The answers expected from the two condition forms. They part in one row only, the
        // second.
        bool plain, war_status;
    };
    // Both forms ask for the same side, the same surrender state and at least the asked
    // activation. The war status form also wants a country at 100 to have been asked for at 100.
    // So France at 100 asked for 50 passes plain, as 100 is not below 50, but fails war status,
    // while France at 99 asked for 50 passes both.
    const Case cases[] = {
        {A::allied, 100, false, A::allied, 100, false, true, true}, // at war, at war asked
        {A::allied, 100, false, A::allied, 50, false, true, false}, // at war, not yet at war asked
        {A::allied, 50, false, A::allied, 50, false, true, true},   // the least activation reached
        {A::allied, 99, false, A::allied, 50, false, true, true},
        {A::allied, 49, false, A::allied, 50, false, false, false},  // below the least activation
        {A::allied, 60, false, A::allied, 100, false, false, false}, // not at war
        {A::axis, 100, false, A::allied, 100, false, false, false},  // the other side
        {A::allied, 100, true, A::allied, 100, false, false, false}, // surrendered, standing asked
        {A::allied, 100, true, A::allied, 100, true, true, true},    // surrendered asked
        {A::neutral, 0, false, A::neutral, 0, false, true, true},
    };
    // The same France serves every row, so all three of its fields are set anew each time. A field
    // left out would carry over from the row before.
    for (const Case& c : cases) {
        Country& france = country(C::france);
        france.alignment = c.alignment;
        france.activation = c.activation;
        france.surrendered = c.surrendered;
        const auto wanted = condition(C::france, c.wanted_alignment, c.wanted_activation, c.wanted_surrendered);
        const std::string what = "alignment " + std::to_string(alignment_index(c.alignment)) + " activation " +
                                 std::to_string(c.activation) + " asked " + std::to_string(c.wanted_activation);
        EXPECT_EQ(country_condition_holds(campaign, *wanted, ConditionForm::plain), c.plain) << what;
        EXPECT_EQ(country_condition_holds(campaign, *wanted, ConditionForm::war_status), c.war_status) << what;
    }
}

TEST_F(EventConditions, AllCountryConditionsMustHoldAndAnEmptyListPasses)
{
    country(C::france).alignment = A::allied;
    country(C::france).activation = 100;
    // Grown step by step: empty it passes, with one condition that holds it passes, and one
    // failing condition added behind that turns the whole list down.
    LinkedList<std::shared_ptr<VariableConditionEventStruct>> conditions;
    EXPECT_TRUE(country_conditions_hold(campaign, conditions, ConditionForm::plain));
    conditions.extend(condition(C::france, A::allied, 100, false));
    EXPECT_TRUE(country_conditions_hold(campaign, conditions, ConditionForm::plain));
    // France is allied, so asking for the axis side fails. The activation of 0 asked for is met
    // and cannot be the cause.
    conditions.extend(condition(C::france, A::axis, 0, false));
    EXPECT_FALSE(country_conditions_hold(campaign, conditions, ConditionForm::plain));

    // The event's own list holds the conditions as any objects; another class there is a failure.
    LinkedList<std::shared_ptr<Stored>> list{condition(C::france, A::allied, 100, false)};
    EXPECT_TRUE(country_conditions_hold(campaign, list, ConditionForm::plain));
    // The condition in front holds, so the check has to go on to this object. The wrong class must
    // then come out as a Failure and not as a plain false.
    list.extend(std::make_shared<MapPosition>(1, 1));
    EXPECT_THROW(country_conditions_hold(campaign, list, ConditionForm::plain), Failure);
}

TEST_F(EventConditions, LevelCountsOnlyWithAComputerPlayer)
{
    struct Case {
        bool ai;
        int difficulty, level;
        bool holds;
    };
    // With a computer player the rows fit a level of at most difficulty plus 2: difficulty 2
    // admits level 4 and refuses 5, and difficulty -2 admits 0 and refuses 1. The first row has
    // level 9 at difficulty -2 and still passes, because without a computer player the level is
    // not looked at.
    const Case cases[] = {
        {false, -2, 9, true}, {true, -2, 0, true}, {true, -2, 1, false},
        {true, 2, 4, true},   {true, 2, 5, false}, {true, 0, 2, true},
    };
    for (const Case& c : cases) {
        Options options;
        options.ai = c.ai;
        options.difficulty = c.difficulty;
        GameEvent event;
        event.level = c.level;
        EXPECT_EQ(event_level_holds(options, event), c.holds) << c.ai << " " << c.difficulty << " " << c.level;
    }
}

TEST_F(EventConditions, GlobalVariableBoundsAreInclusive)
{
    // The value comes first and the index second: variable 3 becomes 40. The events below name
    // variable 3 too; any other number would read a value drawn at random.
    campaign.global_variables_array.put(40, 3);
    struct Case {
        int min, max;
        bool holds;
    };
    // The range 40 to 40 touches both bounds at once, while 41 to 100 and 1 to 39 each miss the
    // value by one.
    for (const Case& c : {Case{40, 40, true}, Case{1, 100, true}, Case{41, 100, false}, Case{1, 39, false}}) {
        GameEvent event;
        event.global_variable = std::make_shared<GlobalVariableStruct>();
        event.global_variable->make_global_variable(3, c.min, c.max);
        EXPECT_EQ(event_global_variable_holds(campaign, event), c.holds) << c.min << " to " << c.max;
    }
}

TEST_F(EventConditions, DecisionLinkInOrdinaryAndLinkedPasses)
{
    // Decision 5 is answered yes and 6 no. Decision 7 is left alone and so keeps the undecided
    // value that making the arrays gave it.
    campaign.decision_variables_array.put(DecisionEventConstants::yes, 5);
    campaign.decision_variables_array.put(DecisionEventConstants::no, 6);
    struct Case {
        // A decision of 0 means the event is not linked. Flag 1 waits for yes and 0 for no. Pass 0
        // is the ordinary pass, and another number is the pass that follows that decision.
        int decision, flag, pass;
        bool holds;
    };
    // The pass is a further test on top of the answer. Link 5/1 has its yes and holds in pass 0
    // and in pass 5, but not in pass 6. Link 6/1 is in its own pass 6 and still fails, since the
    // answer there was no.
    const Case cases[] = {
        {0, 0, 0, true},                   // unlinked, ordinary pass
        {0, 0, 5, false},                  // unlinked events never fire in a linked pass
        {5, 1, 0, true},                   // yes asked, yes given
        {5, 0, 0, false},                  // no asked, yes given
        {6, 0, 0, true},                   // no asked, no given
        {7, 0, 0, false},                  // undecided never matches
        {7, 1, 0, false}, {5, 1, 5, true}, // the linked pass of its decision
        {5, 1, 6, false},                  // the linked pass of another decision
        {6, 1, 6, false},                  // its decision, the other answer
    };
    for (const Case& c : cases) {
        GameEvent event;
        event.link = std::make_shared<LinkStruct>();
        event.link->make_link(c.decision, c.flag);
        EXPECT_EQ(event_link_holds(campaign, event, c.pass), c.holds)
            << "link " << c.decision << "/" << c.flag << " pass " << c.pass;
    }
}

TEST_F(EventConditions, TriggerRollNeverFiresAtZeroAndAlwaysAtAHundred)
{
    GameEvent event;
    int fired_at_half = 0;
    // The two ends must hold on every roll, and a slip at either of them might show only now and
    // then, hence the many repeats.
    for (int i = 0; i < 200; ++i) {
        event.trigger = 0;
        EXPECT_FALSE(event_trigger_roll(*game, event));
        event.trigger = 100;
        EXPECT_TRUE(event_trigger_roll(*game, event));
        event.trigger = 50;
        fired_at_half += event_trigger_roll(*game, event);
    }
    // Of 200 even rolls about 100 fire, with a standard deviation near 7. Bounds 40 away from the
    // middle leave practically no room for a chance failure, yet still catch a roll that ignores
    // the trigger.
    EXPECT_GT(fired_at_half, 60);
    EXPECT_LT(fired_at_half, 140);
}

TEST(EventRetirement, TypeAndFormDecideWhoLeaves)
{
    using O = EventOutcome;
    using R = Retirement;
    struct Case {
        int type;
        O outcome;
        R form;
        bool retired;
    };
    // After firing, types 0 and 1 leave and types 2 and 5 stay. After a failed roll type 0 leaves
    // under both forms and type 1 stays. A miss before the roll takes out type 0 only under
    // on_any_miss, and a skipped event stays under either form.
    const Case cases[] = {
        {0, O::fired, R::on_failed_roll, true},       {1, O::fired, R::on_failed_roll, true},
        {2, O::fired, R::on_failed_roll, false},      {5, O::fired, R::on_any_miss, false},
        {0, O::roll_failed, R::on_failed_roll, true}, {1, O::roll_failed, R::on_failed_roll, false},
        {0, O::roll_failed, R::on_any_miss, true},    {0, O::missed, R::on_failed_roll, false},
        {0, O::missed, R::on_any_miss, true},         {1, O::missed, R::on_any_miss, false},
        {0, O::skipped, R::on_any_miss, false},       {0, O::skipped, R::on_failed_roll, false},
    };
    for (const Case& c : cases) {
        GameEvent event;
        event.type = c.type;
        EXPECT_EQ(event_retired(event, c.outcome, c.form), c.retired)
            << "type " << c.type << " outcome " << int(c.outcome) << " form " << int(c.form);
    }
}

TEST(EventWalk, VisitsEachOnceAndRemovesConsecutiveRetirees)
{
    LinkedList<std::shared_ptr<PopupEvent>> list;
    // Events e1, e2 and e4 fire and leave, while e3 fires but stays because of its type 2. The two
    // zeros in front matter: e1 and e2 go one after the other, which would show a walk that steps
    // over the neighbour of an event it has just removed.
    const int types[] = {0, 0, 2, 1, 0};
    for (int i = 0; i < 5; ++i) {
        auto event = std::make_shared<PopupEvent>();
        event->name = "e" + std::to_string(i + 1);
        event->type = types[i];
        list.extend(event);
    }
    std::vector<std::string> visited;
    walk_event_list(list, Retirement::on_failed_roll, [&](PopupEvent& event) {
        visited.push_back(event.name);
        // e5 has type 0 and would leave after firing. A miss keeps it, because this walk retires
        // on failed rolls only.
        return event.name == "e5" ? EventOutcome::missed : EventOutcome::fired;
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"e1", "e2", "e3", "e4", "e5"}));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.i_th(1)->name, "e3");
    EXPECT_EQ(list.i_th(2)->name, "e5");

    // A try that empties the list ends the walk.
    visited.clear();
    walk_event_list(list, Retirement::on_failed_roll, [&](PopupEvent& event) {
        visited.push_back(event.name);
        // The name is noted first, since wiping the list may release the last owner of the event.
        // The walk still has e5 ahead of it here and must not go on to it.
        list.wipe_out();
        return EventOutcome::fired;
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"e3"}));
    EXPECT_TRUE(list.is_empty());
}

// Sets the fields the list filters go by, ai and link, and a name to recognise the event by. The
// rest stays as the class's constructor leaves it.
template <class E>
std::shared_ptr<E> linked_event(const std::string& name, int ai, int decision, int flag)
{
    auto event = std::make_shared<E>();
    event->name = name;
    event->ai = ai;
    event->link = std::make_shared<LinkStruct>();
    event->link->make_link(decision, flag);
    return event;
}

// One event of each play set-up in three of the lists.
void fill_lists(Campaign& campaign)
{
    for (int ai : {0, 1, 2, 3}) {
        campaign.popup_event_list.extend(linked_event<PopupEvent>("popup", ai, 0, 0));
        campaign.victory_event_list.extend(linked_event<VictoryEvent>("victory", ai, 0, 0));
        campaign.convoy_event_list.extend(linked_event<ConvoyEvent>("convoy", ai, 0, 0));
    }
}

// Flattens all script lists into one row of values. The lists hold different event classes, so the
// visitor takes auto, and the expected rows rely on the order in which for_each_script_event_list
// goes through them.
std::vector<int> ai_values_left(Campaign& campaign)
{
    std::vector<int> values;
    for_each_script_event_list(campaign, [&](auto& list) {
        for (const auto& event : list) values.push_back(event->ai);
    });
    return values;
}

TEST_F(EventConditions, NewGameKeepsOnlyTheEventsOfItsPlaySetUp)
{
    struct Case {
        bool ai, axis_ai;
        std::vector<int> left; // per list, in list order: convoys, victories, popups
    };
    // Value 0 stays in every set-up, 3 whenever there is a computer player, 1 only when that
    // player has the axis and 2 only when it does not. Each group is repeated three times, once
    // per filled list.
    const Case cases[] = {
        {false, false, {0, 0, 0}},
        {true, true, {0, 1, 3, 0, 1, 3, 0, 1, 3}},
        {true, false, {0, 2, 3, 0, 2, 3, 0, 2, 3}},
    };
    // The filter removes events for good, so the lists are emptied and filled again before each
    // set-up.
    for (const Case& c : cases) {
        campaign.popup_event_list.wipe_out();
        campaign.victory_event_list.wipe_out();
        campaign.convoy_event_list.wipe_out();
        fill_lists(campaign);
        game->options->ai = c.ai;
        game->options->axis_ai = c.axis_ai;
        game->remove_inapplicable_ai_flagged_events();
        EXPECT_EQ(ai_values_left(campaign), c.left) << c.ai << " " << c.axis_ai;
    }
}

TEST_F(EventConditions, AnAnsweredDecisionTakesOutTheEventsWaitingForTheOtherAnswer)
{
    campaign.war_entry_event_list.extend(linked_event<WarEntryEvent>("war on no", 0, 5, 0));
    campaign.war_entry_event_list.extend(linked_event<WarEntryEvent>("war on yes", 0, 5, 1));
    campaign.decision_event_list.extend(linked_event<DecisionEvent>("decision on no", 0, 5, 0));
    campaign.decision_event_list.extend(linked_event<DecisionEvent>("decision on another", 0, 6, 0));
    campaign.popup_event_list.extend(linked_event<PopupEvent>("popup unlinked", 0, 0, 0));
    auto names = [&] {
        std::vector<std::string> left;
        for_each_script_event_list(campaign, [&](auto& list) {
            for (const auto& event : list) left.push_back(event->name);
        });
        return left;
    };
    // This is the order of the walk over the lists, not the order of adding: the popup went in
    // last but comes before the decisions.
    const std::vector<std::string> all{"war on no", "war on yes", "popup unlinked", "decision on no",
                                       "decision on another"};
    game->remove_inapplicable_activated_decision_events();
    EXPECT_EQ(names(), all); // nothing answered yet

    // A yes to decision 5 takes out the two events linked to it with flag 0. The one with flag 1
    // stays, as do the one linked to decision 6, which is still open, and the popup with link 0.
    campaign.decision_variables_array.put(DecisionEventConstants::yes, 5);
    game->remove_inapplicable_activated_decision_events();
    const std::vector<std::string> after_yes{"war on yes", "popup unlinked", "decision on another"};
    EXPECT_EQ(names(), after_yes);
    game->remove_inapplicable_activated_decision_events();
    EXPECT_EQ(names(), after_yes); // an answer removes its events once
}

TEST(ScriptVariables, EachNewGameDrawsItsOwnGlobalVariablesAndStartsUndecided)
{
    auto first = fixtures::game_of(fixtures::small_campaign(), "/nonexistent-qvk-folder/", {10, 0, 0});
    // The two games are set up alike except for the last argument.
    auto second = fixtures::game_of(fixtures::small_campaign(), "/nonexistent-qvk-folder/", {11, 30, 5});
    first->make_script_variable_arrays();
    second->make_script_variable_arrays();
    const Array<int>& drawn = first->campaign->global_variables_array;
    ASSERT_EQ(drawn.lower(), 1);
    ASSERT_EQ(drawn.upper(), 10);
    for (int value : drawn) {
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 100);
    }
    // Ten values from 1 to 100 each are most unlikely to agree by chance, so equal arrays would
    // mean that both games drew the same series.
    EXPECT_NE(drawn.items(), second->campaign->global_variables_array.items());
    const Array<int>& decisions = first->campaign->decision_variables_array;
    ASSERT_EQ(decisions.lower(), 1);
    ASSERT_EQ(decisions.upper(), 100);
    // Undecided matches neither yes nor no, so a linked event cannot fire in a new game before its
    // decision is answered.
    for (int value : decisions) EXPECT_EQ(value, DecisionEventConstants::undecided);
}

} // namespace event_conditions_test
} // namespace qvk
