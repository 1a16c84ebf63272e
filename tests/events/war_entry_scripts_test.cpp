// War entry: a country not yet at war enters it on the side it leans to, once its date, its kind's tests
// and its conditions hold and its roll succeeds; the type of the event says whether it stays.
#include "events/script_fixture.h"
#include "events/war_entry_event.h"
#include "rules/turn/war_entry_scripts.h"
#include <functional>
#include <gtest/gtest.h>

namespace qvk {
namespace war_entry_scripts_test {

// Each test lists Italy's entry through italy_joins(), runs handle_war_entry_scripts and reads the
// outcome from Italy's activation and alignment, the event list, the activity summary and the
// calls the view recorded. The last argument of the handler chooses the pass: 0 is the ordinary
// one, another number the pass of the decision with that number. An event linked to a decision
// needs both the right pass and the right answer.
class WarEntryScripts : public testing::ScriptTest {
protected:
    std::shared_ptr<WarEntryEvent> italy_joins(int type = 0, const std::string& popup = "Italy declares war")
    {
        auto e = event<WarEntryEvent>("Italy joins", type, popup);
        // The tests set the campaign to this same day, so the date counts as come on the day
        // itself; the row that moves it to 11 June misses by one day.
        e->date = Date(1940, 6, 10);
        e->country_id = C::italy;
        e->alignment = A::axis;
        campaign->war_entry_event_list.extend(e);
        return e;
    }
};

TEST_F(WarEntryScripts, TheCountryJoinsItsSideOnTheScreenAndTheSummaryKeepsTheNews)
{
    campaign->set_date(Date(1940, 6, 10));
    // The second name climbs out of its folder. A good name beside it shows that the names are
    // judged one by one and the rest of the list is kept.
    italy_joins()->image = "rome.bmp,../secret.bmp";
    handle_war_entry_scripts(*view.game, view, 0);
    EXPECT_EQ(country(C::italy).activation, Country::at_war);
    EXPECT_EQ(country(C::italy).alignment, A::axis);
    EXPECT_TRUE(campaign->war_entry_event_list.is_empty());
    // Other calls may come between the splash and the closing redraw, so only the first two and
    // the last are pinned down. The assertion stops the test before the indexing below could run
    // past the end.
    ASSERT_GE(view.calls.size(), 3u);
    EXPECT_EQ(view.calls[0], "center 4,1 redraw");
    // The refused picture name is left out of the splash.
    EXPECT_EQ(view.calls[1], "splash 5000 Italy declares war flag 6 [rome.bmp]");
    EXPECT_EQ(view.calls.back(), "screen");
    ASSERT_EQ(view.activity_summary_list.count(), 1);
    // The popup text is followed directly by the 6 that the splash shows as its flag, with no
    // separator.
    EXPECT_EQ(view.activity_summary_list.first(), "Italy declares war6");
}

TEST_F(WarEntryScripts, WithoutAPopupTheCountryStillJoinsAfterTheMapIsCentred)
{
    campaign->set_date(Date(1940, 6, 10));
    italy_joins(0, "");
    handle_war_entry_scripts(*view.game, view, 0);
    EXPECT_EQ(country(C::italy).activation, Country::at_war);
    ASSERT_FALSE(view.calls.empty());
    EXPECT_EQ(view.calls[0], "center 4,1 redraw");
    // Looks through all the calls, since a splash at any place would be wrong without a text.
    for (const std::string& call : view.calls) EXPECT_EQ(call.find("splash"), std::string::npos) << call;
    // The country has joined, yet there is no line: an event without a popup leaves no news.
    EXPECT_TRUE(view.activity_summary_list.is_empty());
}

TEST_F(WarEntryScripts, TestsDecideWhetherTheEventFiresAndWhetherItStays)
{
    struct Case {
        const char* what;
        std::function<void(Campaign&, WarEntryEvent&)> set_up;
        // The two are independent: a repeating event joins and stays, while a one-chance event
        // that fails its roll does neither.
        bool joins, stays;
    };
    // The event fires as it stands, and each row changes one thing about it, about Italy or about
    // the global variable's bounds.
    const Case cases[] = {
        {"all tests hold", [](Campaign&, WarEntryEvent&) {}, true, false},
        {"a repeating event stays", [](Campaign&, WarEntryEvent& e) { e.type = 2; }, true, true},
        {"switched off", [](Campaign&, WarEntryEvent& e) { e.flag = false; }, false, true},
        {"its date not come", [](Campaign&, WarEntryEvent& e) { e.date = Date(1940, 6, 11); }, false, true},
        {"already at war",
         [](Campaign& c, WarEntryEvent&) { c.country_array.item(C::italy)->activation = Country::at_war; }, false,
         true},
        {"leaning the other way", [](Campaign&, WarEntryEvent& e) { e.alignment = A::allied; }, false, true},
        {"annexed", [](Campaign& c, WarEntryEvent&) { c.country_array.item(C::italy)->annexed = true; }, false, true},
        {"no capital", [](Campaign& c, WarEntryEvent&) { c.country_array.item(C::italy)->capitals_list.wipe_out(); },
         false, true},
        {"a condition holds", [](Campaign&, WarEntryEvent& e) { e.list.extend(condition(C::germany, A::axis, 100)); },
         true, false},
        {"a condition fails: a one-chance event stays under form A",
         [](Campaign&, WarEntryEvent& e) { e.list.extend(condition(C::germany, A::allied, 0)); }, false, true},
        {"the roll fails: a one-chance event goes", [](Campaign&, WarEntryEvent& e) { e.trigger = 0; }, false, false},
        {"the roll fails: an event until it fires stays",
         [](Campaign&, WarEntryEvent& e) {
             // The same failed roll removes the event in the row above; type 1 is what keeps it
             // here.
             e.trigger = 0;
             e.type = 1;
         },
         false, true},
        {"the global variable out of bounds",
         [](Campaign& c, WarEntryEvent& e) {
             // The lower bound is put one above the present value: a variable at 5 gets the bounds
             // 6 to 100 and falls just short.
             e.global_variable->min = c.global_variables_array.item(1) + 1;
             e.global_variable->max = 100;
         },
         false, true},
        {"waiting for an undecided decision", [](Campaign&, WarEntryEvent& e) { e.link = link(4, 1); }, false, true},
        {"a level above the difficulty with a computer player", [](Campaign&, WarEntryEvent& e) { e.level = 3; }, false,
         true},
    };
    for (const Case& c : cases) {
        campaign->war_entry_event_list.wipe_out();
        // Earlier rows may have brought Italy into the war, annexed it or taken its capital. All
        // of that is put back here, the capital only when it is missing, so that it is not listed
        // twice.
        country(C::italy).activation = 60;
        country(C::italy).annexed = false;
        country(C::italy).alignment = A::axis;
        if (country(C::italy).capitals_list.is_empty())
            country(C::italy).capitals_list.extend(fixtures::position(4, 1));
        campaign->set_date(Date(1940, 6, 10));
        // Both options are needed by the row with level 3, which is held back only against a
        // computer player and a lower difficulty.
        options().ai = true;
        options().difficulty = 0;
        auto e = italy_joins();
        c.set_up(*campaign, *e);
        view.activity_summary_list.wipe_out();
        handle_war_entry_scripts(*view.game, view, 0);
        // A fired event leaves its summary line.
        EXPECT_EQ(view.activity_summary_list.count(), c.joins ? 1 : 0) << c.what;
        // Nothing is checked when the event does not fire, because in the row "already at war"
        // Italy is at war all the same. The summary count above is what shows that the event kept
        // still.
        if (c.joins) {
            EXPECT_EQ(country(C::italy).activation, Country::at_war) << c.what;
        }
        EXPECT_EQ(campaign->war_entry_event_list.count(), c.stays ? 1 : 0) << c.what;
    }
}

TEST_F(WarEntryScripts, ALinkedPassFiresOnlyTheEventsOfItsDecisionAnsweredAsTheyAsk)
{
    campaign->set_date(Date(1940, 6, 10));
    auto on_yes = italy_joins();
    // Asks for answer 1 to decision 8.
    on_yes->set_link(link(8, 1));
    handle_war_entry_scripts(*view.game, view, 0); // undecided: waits
    EXPECT_EQ(country(C::italy).activation, 60);
    // The value comes first and the decision's number second.
    campaign->decision_variables_array.put(DecisionEventConstants::yes, 8);
    // The answer is already the right one, so only the number of the pass holds the event back.
    handle_war_entry_scripts(*view.game, view, 9); // another decision's pass
    EXPECT_EQ(country(C::italy).activation, 60);
    handle_war_entry_scripts(*view.game, view, 8);
    EXPECT_EQ(country(C::italy).activation, Country::at_war);
    EXPECT_TRUE(campaign->war_entry_event_list.is_empty());
}

TEST_F(WarEntryScripts, AnUnlinkedEventNeverFiresInALinkedPass)
{
    campaign->set_date(Date(1940, 6, 10));
    italy_joins();
    // Decision 8 is answered yes, so the event's missing link is the only thing left to stop it.
    campaign->decision_variables_array.put(DecisionEventConstants::yes, 8);
    handle_war_entry_scripts(*view.game, view, 8);
    EXPECT_EQ(country(C::italy).activation, 60);
    EXPECT_EQ(campaign->war_entry_event_list.count(), 1);
}

} // namespace war_entry_scripts_test
} // namespace qvk
