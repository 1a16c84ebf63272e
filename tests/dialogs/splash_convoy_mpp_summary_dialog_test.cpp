// The convoy income summary: which majors get a block, how many strips the panel has, and the lines of
// a block as they are drawn.
#include "dialogs/splash/splash_convoy_mpp_summary_dialog.h"
#include "rules/turn/mpp_collection.h"
#include "support/months_and_seasons.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/png_io.h"
#include "shell/program_window.h"
#include "splash_fixture.h"
#include "support/country_ids.h"
#include "support/drawn_texts.h"

#include <algorithm>

namespace qvk::testing {
namespace splash_convoy_mpp_summary_dialog_test {

using C = CountryIdConstants;

class ConvoySummaryTest : public SplashTest {
protected:
    void SetUp() override
    {
        SplashTest::SetUp();
        window.game->campaign->axis_turn = true; // Germany and Italy have just collected
        window.game->campaign->season = Season::summer;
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
    country(C::romania).alignment = Alignment::axis;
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

// Where a drawn text's letters stand: its rectangle's alignment and the font's width of the text.
Rect letters_of(const DrawnText& drawn)
{
    const int32_t w = drawn.font ? drawn.font->text_extent(drawn.text).width : 0;
    const Rect& r = drawn.rectangle;
    if (drawn.format & DT_RIGHT) return Rect{r.right - w, r.top, r.right, r.bottom};
    if (drawn.format & DT_CENTER) return Rect{(r.left + r.right - w) / 2, r.top, (r.left + r.right + w) / 2, r.bottom};
    return Rect{r.left, r.top, r.left + w, r.bottom};
}

bool overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The Allies' collection as a game between people shows it: the UK leads minors and receives convoys from
// one of them and from the USA, one raided; the USA sends; France and the Soviet Union collect. No two
// texts, and no text and flag, share a pixel, and every text lies inside the panel between its flags.
TEST_F(ConvoySummaryTest, TheAlliedBlocksLinesStandApartFromEachOtherAndTheFlags)
{
    window.game->campaign->axis_turn = false;
    for (int id : {C::uk, C::france, C::usa, C::ussr}) country(id).alignment = Alignment::allied;
    country(C::canada).alignment = Alignment::allied;
    country(C::canada).parent_id = C::uk;
    country(C::canada).activation = Country::at_war;
    new_mpp.item(C::uk) += 1250;
    country(C::uk).mpp += 1250 + 60 + 35;
    receive(C::uk, 60, 0, 100, C::canada);
    receive(C::uk, 50, 15, 100, C::usa);
    country(C::usa).mpp += 120 - 50;
    country(C::france).mpp += 875;
    country(C::ussr).mpp += 1000;
    Rect panel;
    splash.when_shown = [&](auto& s) {
        panel = Rect{s.panel_left(), s.panel_top(), s.panel_left() + s.dialog_bitmap->width(),
                     s.panel_top() + s.dialog_height};
        test_input::key_press(VirtualKey::space, ' ');
    };
    show();
    std::vector<DrawnText> drawn = splash.texts;
    std::erase_if(drawn, [](const DrawnText& t) { return t.text.empty(); });
    keep_picture(splash.seen, "splash_convoy_mpp_summary_dialog_allies");
    EXPECT_EQ(splash.major_country_list, (std::vector<int32_t>{C::uk, C::france, C::usa, C::ussr}));
    ASSERT_GE(drawn.size(), 10u);

    // The flags of each block, at the panel's two ends of its first strip.
    std::vector<Rect> flags;
    ASSERT_GT(panel.width(), 0);
    for (int32_t x = panel.left; x < panel.right; ++x)
        for (int32_t y = panel.top; y < panel.bottom; ++y) {
            const ColorRef seen = splash.seen.pixel(x, y);
            for (int id : splash.major_country_list)
                if (seen == flag_color(id)) {
                    const Rect at{x, y, x + 35, y + 22};
                    if (std::none_of(flags.begin(), flags.end(), [&](const Rect& f) { return overlap(f, at); }))
                        flags.push_back(at);
                }
        }
    EXPECT_EQ(flags.size(), 2 * splash.major_country_list.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Rect a = letters_of(drawn[i]);
        EXPECT_TRUE(a.left >= panel.left && a.right <= panel.right) << "\"" << drawn[i].text << "\" leaves the panel";
        for (const Rect& flag : flags) EXPECT_FALSE(overlap(a, flag)) << "\"" << drawn[i].text << "\" lies on a flag";
        for (size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_FALSE(overlap(a, letters_of(drawn[j])))
                << "\"" << drawn[i].text << "\" and \"" << drawn[j].text << "\" overlap";
    }
}

TEST_F(ConvoySummaryTest, APanelTallerThanTheScreenIsCutWithAMark)
{
    for (int k = 0; k < 40; ++k) receive(C::germany, 10, 0, 100, C::romania);
    show();
    EXPECT_LE(splash.dialog_height, height);
    ASSERT_FALSE(splash.drawn_lines().empty());
    EXPECT_EQ(splash.drawn_lines().back().left, SummaryPanelSplash::cut_mark);
}

// ---- the sample campaign's income splash as the two people of a game at one computer see it, each side at
// the end of its first turn: the real window over the sample data (its flags, its panel pictures), the
// side's real collection and convoys ----

// What the window showed of its income splash: the panel's place, its texts and the screen.
struct IncomeWindow : fixtures::PlayerWindow {
    using fixtures::PlayerWindow::PlayerWindow;
    Rect panel;
    int32_t strips = 0, strip_height = 0, top_height = 0;
    std::vector<DrawnText> texts;
    Bitmap seen{0, 0};
    void show_splash_convoy_mpp_summary(int32_t delay, const Array<int32_t>& old_mpp, const Array<int32_t>& new_mpp,
                                        const Array<LinkedList<int32_t>>& convoys,
                                        const std::array<std::vector<int32_t>, 7>& lost,
                                        const Array<LinkedList<int32_t>>& decreases,
                                        const Array<LinkedList<int32_t>>& sources) override
    {
        ScriptedSplash<SplashConvoyMppSummaryDialog> splash(*this);
        splash.when_shown = [&](auto& s) {
            panel = Rect{s.panel_left(), s.panel_top(), s.panel_left() + s.dialog_bitmap->width(),
                         s.panel_top() + s.dialog_height};
            strips = s.line_count;
            strip_height = s.dialog_middle_bitmap ? s.dialog_middle_bitmap->height() : 0;
            top_height = s.dialog_bitmap->height();
            test_input::key_press(VirtualKey::space, ' ');
        };
        splash.activate_dialog(delay, old_mpp, new_mpp, convoys, lost, decreases, sources);
        seen = splash.seen;
        texts = splash.texts;
        std::erase_if(texts, [](const DrawnText& t) { return t.text.empty(); });
    }
};

struct IncomeSplash : ProgramWindowTest<IncomeWindow> {
    // The side collects as at the end of its turn; its splash is checked and kept.
    void collect_and_check(bool axis, const std::string& name)
    {
        window.game->campaign->axis_turn = axis;
        window.texts.clear();
        window.strips = 0;
        handle_mpp_collection(*window.game, window);
        ASSERT_GT(window.strips, 0) << name << ": no income splash";
        const std::filesystem::path screens = std::filesystem::path(qvk::fixtures::build_folder()) / "screens";
        std::filesystem::create_directories(screens);
        save_png(window.seen, screens / ("income_splash_" + name + ".png"));
        const std::vector<DrawnText>& texts = window.texts;
        ASSERT_GE(texts.size(), 2u) << name;
        const Rect inside{window.panel.left, window.panel.top, window.panel.right,
                          window.panel.bottom - window.strip_height};
        for (size_t i = 0; i < texts.size(); ++i) {
            const Rect a = letters_of(texts[i]);
            EXPECT_TRUE(a.left >= inside.left && a.right <= inside.right && a.top >= inside.top &&
                        a.bottom <= inside.bottom)
                << name << ": \"" << texts[i].text << "\" runs past the panel's strips";
            EXPECT_TRUE(drawn_text_fits(texts[i])) << name << ": \"" << texts[i].text << "\" is cut";
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(overlap(a, letters_of(texts[j])))
                    << name << ": \"" << texts[i].text << "\" and \"" << texts[j].text << "\" overlap";
        }
        // Its top, strips and bottom read as one panel: down its side, inside the frame and clear of the flags,
        // no edge crosses it from below the top to the bottom's lower frame.
        const int32_t x = window.panel.left + 12;
        const ColorRef face = window.seen.pixel(x, window.panel.top + window.top_height);
        int32_t edges = 0;
        for (int32_t y = window.panel.top + window.top_height; y < window.panel.bottom - 8; ++y)
            edges += window.seen.pixel(x, y) != face;
        EXPECT_EQ(edges, 0) << name << ": the panel's strips show edges across it";
        // The flags stand at the two ends, clear of every text.
        const Rect left_flags{window.panel.left + 25, window.panel.top, window.panel.left + 60, window.panel.bottom};
        const Rect right_flags{window.panel.right - 60, window.panel.top, window.panel.right - 25, window.panel.bottom};
        for (const DrawnText& t : texts)
            for (const Rect& flags : {left_flags, right_flags})
                EXPECT_FALSE(overlap(letters_of(t), flags)) << name << ": \"" << t.text << "\" lies on a flag";
    }
};

TEST_F(IncomeSplash, EachSidesFirstCollectionOfTheSampleCampaign)
{
    ASSERT_TRUE(fixtures::start_game_from_main_menu(window));
    ASSERT_GT(window.game->active_convoy_event_list.count(), 0) << "the sample campaign has convoys";
    collect_and_check(true, "axis");
    collect_and_check(false, "allies");
}

} // namespace splash_convoy_mpp_summary_dialog_test
} // namespace qvk::testing
