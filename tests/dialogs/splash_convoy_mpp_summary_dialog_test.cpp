// The convoy income summary: which majors get a block, how many strips the panel has, and the lines of
// a block as they are drawn.
#include "dialogs/splash/splash_convoy_mpp_summary_dialog.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "splash_fixture.h"
#include "support/constants.h"

namespace qvk::testing {
namespace splash_convoy_mpp_summary_dialog_test {

using C = CountryIdConstants;

class ConvoySummaryTest : public SplashTest {
protected:
    void SetUp() override
    {
        SplashTest::SetUp();
        window.game->campaign->axis_turn = true; // Germany and Italy have just collected
        window.game->campaign->season = 2;
        splash.when_shown = [](auto&) { test_input::key_press(VirtualKey::space, ' '); };
        for (int id = 1; id <= 6; ++id) {
            old_mpp.item(id) = country(id).mpp;
            new_mpp.item(id) = country(id).mpp;
        }
    }
    Country& country(int id) { return *window.game->campaign->country_array.item(id); }
    void receive(int major, int mpp, int lost, int decrease, int source)
    {
        convoys.item(major).extend(mpp);
        lost_mpp[size_t(major)].push_back(lost);
        decreases.item(major).extend(decrease);
        sources.item(major).extend(source);
    }
    void show()
    {
        splash.shown = false;
        splash.activate_dialog(15000, old_mpp, new_mpp, convoys, lost_mpp, decreases, sources);
        ASSERT_TRUE(splash.shown);
    }
    std::string text(const char* key) { return window.localized_text(key); }

    ScriptedSplash<SplashConvoyMppSummaryDialog> splash{window};
    Array<int32_t> old_mpp{1, 6}, new_mpp{1, 6};
    Array<LinkedList<int32_t>> convoys{1, 6}, decreases{1, 6}, sources{1, 6};
    std::array<std::vector<int32_t>, 7> lost_mpp;
};

TEST_F(ConvoySummaryTest, TwoMajorsWithoutConvoysGetOneLineEach)
{
    country(C::germany).mpp += 40; // this turn's income
    show();
    EXPECT_EQ(splash.major_country_list, (std::vector<int32_t>{C::germany, C::italy}));
    EXPECT_EQ(splash.line_count, 3);
    ASSERT_EQ(splash.drawn_lines().size(), 2u);
    EXPECT_EQ(splash.drawn_lines()[0].left, text("#GERMANY=") + " " + text("#COLLECTS=") + " 40");
    EXPECT_EQ(splash.drawn_lines()[0].right, text("#MPP="));
    EXPECT_EQ(splash.drawn_lines()[1].left, text("#ITALY=") + " " + text("#COLLECTS=") + " 0");
    keep_picture(splash.seen, "splash_convoy_mpp_summary_dialog");
}

TEST_F(ConvoySummaryTest, ARaidedConvoyInCrimsonWithWhatItCarried)
{
    receive(C::germany, 100, 20, 50, C::romania);
    new_mpp.item(C::germany) += 30;
    country(C::germany).mpp += 30 + 80;
    show();
    // Germany: header, one convoy and the total (1 + 1 + 1 strips), Italy one line, one spacer strip.
    EXPECT_EQ(splash.line_count, 1 + 2 + 1 + 1);
    ASSERT_GE(splash.drawn_lines().size(), 3u);
    EXPECT_EQ(splash.drawn_lines()[0].left, text("#GERMANY=") + " " + text("#COLLECTS=") + " 30");
    const auto& convoy = splash.drawn_lines()[1];
    EXPECT_EQ(convoy.left, "+80");
    EXPECT_EQ(convoy.right, "(100) " + text("#ROMANIA=") + " @ 50% (" + text("#SUMMER=") + ")");
    EXPECT_TRUE(convoy.crimson);
    EXPECT_EQ(splash.drawn_lines()[2].left, "110"); // the total change
    keep_picture(splash.seen, "splash_convoy_mpp_summary_dialog_raided");
}

TEST_F(ConvoySummaryTest, ASenderShowsWhatItSentAndAFallenMajorItsMinors)
{
    receive(C::uk, 25, 0, 100, C::italy); // Italy sends to the UK (not shown: the other side)
    country(C::italy).mpp -= 25;
    country(C::italy).set_surrendered(true);
    country(C::romania).parent_id = C::italy;
    country(C::romania).alignment = 1;
    country(C::romania).activation = Country::at_war;
    show();
    EXPECT_EQ(splash.major_country_list, (std::vector<int32_t>{C::germany, C::italy}));
    // Germany one strip; Italy one and two for the convoy it sent to a major without convoys; the spacer.
    EXPECT_EQ(splash.line_count, 1 + (1 + 2) + 1);
    const auto& lines = splash.drawn_lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].left, text("#ITALY=") + " " + text("#AND_MINORS=") + " " + text("#COLLECT=") + " 0");
    EXPECT_EQ(lines[2].left, "-25");
    EXPECT_EQ(lines[2].right, text("#UK="));
    EXPECT_EQ(lines[3].left, "-25"); // the total

    // Without the sent convoy, the fallen major's line names only its minors.
    convoys.item(C::uk).wipe_out();
    sources.item(C::uk).wipe_out();
    decreases.item(C::uk).wipe_out();
    lost_mpp[C::uk].clear();
    country(C::italy).mpp += 25;
    show();
    ASSERT_EQ(splash.drawn_lines().size(), 2u);
    EXPECT_EQ(splash.drawn_lines()[1].left, text("#MINORS=") + " " + text("#COLLECT=") + " 0");
}

TEST_F(ConvoySummaryTest, APanelTallerThanTheScreenIsCutWithAMark)
{
    for (int k = 0; k < 40; ++k) receive(C::germany, 10, 0, 100, C::romania);
    show();
    EXPECT_LE(splash.dialog_height, height);
    ASSERT_FALSE(splash.drawn_lines().empty());
    EXPECT_EQ(splash.drawn_lines().back().left, SummaryPanelSplash::cut_mark);
}

} // namespace splash_convoy_mpp_summary_dialog_test
} // namespace qvk::testing
