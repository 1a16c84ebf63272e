// The script list: the nineteen kinds, the events of a kind page by page with the arrows and the page
// arrows, and a check mark that switches an event on or off only where changes are allowed.
#include "dialogs/setup/script_dialog.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "events/convoy_event.h"
#include "fixtures/build_folders.h"
#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "platform/png_io.h"
#include "rules/game.h"
#include "support/options.h"

namespace qvk::testing {
namespace script_dialog_test {

// Opens the script list over a small campaign that is given forty convoy events. Each test hands
// its clicks to run, which ends with an escape, and a check that depends on a click goes through
// dialog.then so that it sees the state the click leaves behind.
class ScriptTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        window.game = fixtures::game_of(fixtures::small_campaign());
        // Forty events fill two pages of nineteen and leave two for a third. The odd ones start
        // checked, so Convoy 3 is on and Convoy 2 is off.
        for (int i = 1; i <= 40; ++i) {
            auto event = std::make_shared<ConvoyEvent>();
            event->set_name("Convoy " + std::to_string(i));
            event->set_flag(i % 2 == 1);
            window.game->campaign->convoy_event_list.extend(event);
        }
    }
    int32_t run(const std::function<void()>& input)
    {
        return play(dialog, input, true, [&] { return dialog.activate_dialog(window); });
    }
    // Counts from 1, and i has to lie within 1 to 40 because the result is dereferenced at once.
    GameEvent& convoy(int i) { return *window.game->campaign->convoy_event_list.i_th(i); }

    Scripted<ScriptDialog> dialog;
};

TEST_F(ScriptTest, TheKindsAndTheirEventLists)
{
    run([&] {
        EXPECT_EQ(dialog.script_list.size(), 19u);
        EXPECT_EQ(dialog.script_list.front(), "Convoy");
        EXPECT_EQ(dialog.event_list.size(), 40u);
        // Kinds are numbered 1 to 19, so 0 and 20 are the nearest numbers outside the range;
        // neither may empty or replace the list of the first kind.
        dialog.set_event_list(0);
        dialog.set_event_list(20);
        EXPECT_EQ(dialog.event_list.size(), 40u); // left as it was
        click(dialog.script_highlight_row_rectangle(2));
        dialog.then([&] {
            EXPECT_EQ(dialog.last_script_item_selected, 2);
            EXPECT_TRUE(dialog.event_list.empty());
        });
    });
}

TEST_F(ScriptTest, PagesHoldNineteenEventsAndTheTextShowsOnlyWithSeveral)
{
    // The page count is rounded up: 20 events need a second page for the last one, and 40 are 19 +
    // 19 + 2.
    const std::vector<std::tuple<size_t, int32_t, std::string>> cases = {
        {0, 0, ""}, {19, 1, ""}, {20, 2, "Page 1 of 2"}, {40, 3, "Page 1 of 3"}};
    run([&] {
        for (const auto& [count, pages, text] : cases) {
            SCOPED_TRACE(count);
            // Paging depends only on the number of entries, so one event repeated is enough.
            dialog.event_list.assign(count, &convoy(1));
            EXPECT_EQ(dialog.page_count(), pages);
            EXPECT_EQ(dialog.page_info_text(), text);
        }
        // Brings the real convoys back before the dialog handles its closing escape.
        dialog.set_event_list(1);
    });
}

TEST_F(ScriptTest, TheArrowsAndPagesMoveTheHighlightAcrossPages)
{
    std::vector<std::tuple<int32_t, int32_t, std::string>> seen;
    auto note = [&] {
        seen.emplace_back(dialog.last_event_item_selected, dialog.event_list_offset, dialog.page_info_text());
    };
    Bitmap picture(0, 0);
    run([&] {
        click(dialog.event_highlight_row_rectangle(19));
        dialog.then(note);
        click(dialog.event_down_arrow_rectangle());
        dialog.then(note);
        click(dialog.event_up_arrow_rectangle());
        dialog.then(note);
        // One rectangle covers both page arrows, so the click is aimed at its lower half.
        const Rect pair = dialog.page_arrows_rectangle();
        click(Rect{pair.left, pair.top + pair.height() / 2, pair.right, pair.bottom}); // the page-down part
        dialog.then(note);
        click(dialog.script_up_arrow_rectangle()); // on the first kind: nothing
        dialog.then([&] {
            note();
            picture = *dialog.screen();
        });
    });
    // Selections count through the whole list while the offset counts the events before the page:
    // one step down from event 19 gives event 20 at offset 19.
    const std::vector<std::tuple<int32_t, int32_t, std::string>> expected = {{19, 0, "Page 1 of 3"},
                                                                             {20, 19, "Page 2 of 3"},
                                                                             {19, 0, "Page 1 of 3"},
                                                                             {20, 19, "Page 2 of 3"},
                                                                             {20, 19, "Page 2 of 3"}};
    EXPECT_EQ(seen, expected);
    std::filesystem::create_directories(std::filesystem::path(qvk::fixtures::build_folder()) / "screens");
    save_png(picture, std::filesystem::path(qvk::fixtures::build_folder()) / "screens" / "script_dialog.png");
}

TEST_F(ScriptTest, ACheckMarkSwitchesAnEventOnlyWhereChangesAreAllowed)
{
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        window.game->options->allow_changes = allowed;
        // Read anew in each round, since the second round switches the event from on to off.
        const bool before = convoy(3).flag;
        run([&] { click(dialog.event_check_rectangle(3)); });
        EXPECT_EQ(convoy(3).flag, allowed ? !before : before);
        // The click selects the row in both rounds, even where the flag has to stay.
        EXPECT_EQ(dialog.last_event_item_selected, 3);
    }
}

} // namespace script_dialog_test
} // namespace qvk::testing
