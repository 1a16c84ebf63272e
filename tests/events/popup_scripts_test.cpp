// Popups: the campaign's messages, shown when their date and conditions have come, when a turn opens or
// when a turn ends; they change nothing but the turn's summary.
#include "events/popup_event.h"
#include "events/script_fixture.h"
#include "rules/turn/popup_scripts.h"
#include <functional>
#include <gtest/gtest.h>

namespace qvk {
namespace popup_scripts_test {

class PopupScripts : public testing::ScriptTest {
protected:
    // Lies after the popups' date of September 1939, so they are due; the row dated 1941 is not.
    PopupScripts() { campaign->set_date(Date(1940, 1, 1)); }

    // display_first chooses the handler that shows the popup: true for the opening of a turn,
    // false for its end.
    std::shared_ptr<PopupEvent> popup(const std::string& text, bool display_first = false, int type = 0)
    {
        auto e = event<PopupEvent>("Popup", type, text);
        e->date = Date(1939, 9, 1);
        e->display_first = display_first;
        e->country_id = C::uk;
        // The popup needs at least one range condition, since with an empty list it is never
        // shown. This one sets just a position and keeps its other defaults.
        auto always = std::make_shared<Activation2ConditionEventStruct>();
        always->map_position = fixtures::position(0, 0);
        e->list.extend(always);
        campaign->popup_event_list.extend(e);
        return e;
    }
};

TEST_F(PopupScripts, TwoPopupsAreShownInOrderEachWithItsSummaryLine)
{
    // The sound field is a list of names. "/dev/zero" is no plain media name and is dropped, so
    // the splash below names bells.wav alone.
    popup("Poland falls")->sound = "bells.wav, /dev/zero";
    popup("Winter comes");
    popup("Spring comes", true); // for the opening of a turn
    handle_end_of_turn_popup_scripts(*view.game, view);
    // Each popup is a splash followed by a redraw, finished before the next one starts.
    const std::vector<std::string> expected{"splash 5000 Poland falls flag 1 [bells.wav]", "screen",
                                            "splash 5000 Winter comes flag 1", "screen"};
    EXPECT_EQ(view.calls, expected);
    ASSERT_EQ(view.activity_summary_list.count(), 2);
    // The country's number follows the text without a space; it is the same 1 that the splash
    // shows after "flag".
    EXPECT_EQ(view.activity_summary_list.first(), "Poland falls1");
    EXPECT_EQ(view.activity_summary_list.last(), "Winter comes1");
    // The popup left is the one for the opening of a turn, which the end-of-turn handler passed
    // over.
    ASSERT_EQ(campaign->popup_event_list.count(), 1);
    view.calls.clear();
    handle_beginning_of_turn_popup_scripts(*view.game, view);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"splash 5000 Spring comes flag 1", "screen"}));
    EXPECT_TRUE(campaign->popup_event_list.is_empty());
}

TEST_F(PopupScripts, WhichPopupsComeUp)
{
    struct Case {
        const char* what;
        // Every row supplies a function, even an empty one, so the loop calls it without a check.
        std::function<void(Campaign&, PopupEvent&)> set_up;
        bool shown, stays;
    };
    const Case cases[] = {
        {"shown", [](Campaign&, PopupEvent&) {}, true, false},
        {"repeating: shown and kept", [](Campaign&, PopupEvent& e) { e.type = 2; }, true, true},
        {"no range condition: never shown, never removed", [](Campaign&, PopupEvent& e) { e.list.wipe_out(); }, false,
         true},
        {"meant against the computer's Allies, on an Axis turn",
         [](Campaign& c, PopupEvent& e) {
             // A value of 2 needs an Axis turn and 1 an Allied turn. The rounds start in an Allied
             // turn, so this row has to switch it.
             e.ai = 2;
             c.set_axis_turn(true);
         },
         true, false},
        {"meant against the computer's Allies, on an Allied turn", [](Campaign&, PopupEvent& e) { e.ai = 2; }, false,
         true},
        {"meant against the computer's Axis, on an Allied turn", [](Campaign&, PopupEvent& e) { e.ai = 1; }, true,
         false},
        {"an ai value of 3 never", [](Campaign&, PopupEvent& e) { e.ai = 3; }, false, true},
        {"its date not come", [](Campaign&, PopupEvent& e) { e.date = Date(1941, 1, 1); }, false, true},
        {"the roll fails", [](Campaign&, PopupEvent& e) { e.trigger = 0; }, false, false},
        {"the roll fails, until it fires",
         [](Campaign&, PopupEvent& e) {
             // A failed roll retires a type 0 popup, while type 1 stays to try again.
             e.trigger = 0;
             e.type = 1;
         },
         false, true},
        {"no text: nothing shown but retired by its type", [](Campaign&, PopupEvent& e) { e.popup = ""; }, false,
         false},
    };
    // Calls, summary, events and side to move are all reset, or one row's splash would count as
    // shown in the next.
    for (const Case& c : cases) {
        campaign->popup_event_list.wipe_out();
        campaign->set_axis_turn(false);
        view.calls.clear();
        view.activity_summary_list.wipe_out();
        auto e = popup("News");
        c.set_up(*campaign, *e);
        handle_end_of_turn_popup_scripts(*view.game, view);
        // Any call on the view counts as shown, so a popup that is not shown must not even cause a
        // redraw.
        EXPECT_EQ(!view.calls.empty(), c.shown) << c.what;
        EXPECT_EQ(view.activity_summary_list.count(), c.shown ? 1 : 0) << c.what;
        // Checked apart from the display, because the two can differ: a popup without text shows
        // nothing and is still removed.
        EXPECT_EQ(campaign->popup_event_list.count(), c.stays ? 1 : 0) << c.what;
    }
}

} // namespace popup_scripts_test
} // namespace qvk
