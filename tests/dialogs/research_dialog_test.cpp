// The research dialog over the game screen of the sample campaign on the Axis turn: a chit bought after the
// question and the research table opened, the refusals over the funding limit and past the MPP ceiling, no
// purchase at an area's highest level, and another major selected by its flag.
#include "dialogs/research/research_dialog.h"

#include <gtest/gtest.h>

#include "game_screen_dialog_fixture.h"
#include "model/research.h"
#include "platform/keys.h"
#include "support/political_alignments.h"

namespace qvk::testing {
namespace research_dialog_test {

class ResearchDialogTest : public GameScreenDialogTest<> {
protected:
    // Runs the dialog, plays `input` once it shows and `check` once that input has been handled, then
    // closes it with Enter.
    void run(const std::function<void(ResearchDialog&)>& input, const std::function<void(ResearchDialog&)>& check)
    {
        dialog.when_shown = [&](auto& d) {
            input(d);
            d.then([&] {
                check(d);
                test_input::key_press(VirtualKey::enter, CharacterCode::enter);
            });
        };
        EXPECT_EQ(dialog.run_dialog(window), 1);
        EXPECT_TRUE(dialog.shown);
        EXPECT_TRUE(window.logged.empty()) << window.logged.front();
    }
    static void enter() { test_input::key_press(VirtualKey::enter, CharacterCode::enter); }
    Scripted<ResearchDialog> dialog;
};

TEST_F(ResearchDialogTest, AChitIsBoughtAfterTheQuestionAndTheTableShowsTheMajorsLevels)
{
    int32_t chits = -1, price = 0;
    Country* major = nullptr;
    run(
        [&](ResearchDialog& d) {
            major = d.selected_major();
            ASSERT_TRUE(major);
            EXPECT_EQ(major->alignment, PoliticalAlignmentConstants::axis);
            major->set_mpp(3000);
            major->research->max_mpp = 5000;
            chits = major->research->chit_array.item(0);
            price = major->research->cost_array.item(0);
            click(upper_part(d.research_arrows_rectangle(0)));
            enter(); // yes
            click(d.button_rectangles()[1]);
            enter(); // the table closed
        },
        [&](ResearchDialog& d) {
            EXPECT_EQ(major->research->chit_array.item(0), chits + 1);
            EXPECT_EQ(major->mpp, 3000 - price);
            EXPECT_FALSE(d.research_table_dialog().major_country_list.empty());
            keep(*window.screen(), "research_dialog");
        });
}

TEST_F(ResearchDialogTest, PurchasesOverTheLimitsAndAtTheHighestLevelBuyNothing)
{
    struct Case {
        const char* what;
        bool at_highest_level;
        bool funding_full;
        bool box;
    };
    // The boxes are made at the first paint; the warning's message shows whether it was opened.
    for (const Case& c :
         {Case{"at the highest level", true, false, false}, Case{"over the funding limit", false, true, true}}) {
        SCOPED_TRACE(c.what);
        int32_t chits = -1, mpp = -1;
        Country* major = nullptr;
        dialog.shown = false;
        run(
            [&](ResearchDialog& d) {
                major = d.selected_major();
                Research& r = *major->research;
                major->set_mpp(3000);
                r.chit_array.put(0, 2);
                r.max_chits_array.put(5, 2);
                r.max_level_array.put(5, 2);
                r.level_array.put(c.at_highest_level ? 5 : 0, 2);
                r.max_mpp = c.funding_full ? r.research_funding_mpp() : 5000;
                chits = r.chit_array.item(2);
                mpp = major->mpp;
                click(upper_part(d.research_arrows_rectangle(2)));
                if (c.box) enter(); // the warning closed
            },
            [&](ResearchDialog& d) {
                EXPECT_EQ(major->research->chit_array.item(2), chits);
                EXPECT_EQ(major->mpp, mpp);
                EXPECT_EQ(d.information_message_dialog().message_3,
                          c.box ? window.localized_text("#GAME_RESEARCH_WARNING_2=") : "");
            });
    }
}

TEST_F(ResearchDialogTest, AReturnPastTheMppCeilingIsRefused)
{
    Country* major = nullptr;
    run(
        [&](ResearchDialog& d) {
            major = d.selected_major();
            major->research->chit_array.put(2, 4);
            major->research->cost_array.put(40, 4);
            major->set_mpp(9990);
            const Rect pair = d.research_arrows_rectangle(4);
            click(Rect{pair.left, pair.bottom - 10, pair.right, pair.bottom});
            enter(); // the warning closed
        },
        [&](ResearchDialog& d) {
            EXPECT_EQ(d.information_message_dialog().message_3, window.localized_text("#GAME_RESEARCH_WARNING_3="));
            EXPECT_EQ(major->research->chit_array.item(4), 2);
            EXPECT_EQ(major->mpp, 9990);
        });
}

TEST_F(ResearchDialogTest, AnotherMajorsFlagSelectsItsResearch)
{
    run(
        [&](ResearchDialog& d) {
            ASSERT_GE(d.strip.major_country_list.size(), 2u) << "the Axis has two majors in the sample campaign";
            click(d.strip.flag_rectangle(2));
        },
        [&](ResearchDialog& d) { EXPECT_EQ(d.strip.last_major_selected, d.strip.major_country_list[1]); });
}

} // namespace research_dialog_test
} // namespace qvk::testing
