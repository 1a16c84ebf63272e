// The summary splashes: the panel sized to its lines, the flags read from the lines (or given beside them),
// what does not fit cut with a mark, an empty list that shows nothing; the turn and victory splashes over
// the blacked-out map; and the turn-start summaries that show and empty the window's lists.
#include "dialogs/splash/splash_raider_summary_dialog.h"
#include "dialogs/splash/splash_summary_dialog.h"
#include "dialogs/splash/splash_turn_summary_dialog.h"
#include "dialogs/splash/splash_victory_summary_dialog.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "splash_fixture.h"

namespace qvk::testing {
namespace splash_summary_dialogs_test {

// Runs the summary splashes through activate_dialog inside a ScriptedSplash, then checks what the
// call left behind: the lines taken, the panel's measures and the picture kept in seen. Where a
// when_shown hook is set, it acts while the splash is up: it notes coordinates needed afterwards
// and sends the input that closes the splash. The helper here builds the lines, "Line a2" for k =
// 1, so that the digits at the end can be read as a flag or kept as text. Its letters repeat after
// 26 lines and its numbers stay within 1 to 40.
LinkedList<std::string> lines_of(int n, const std::string& stem = "Line ")
{
    LinkedList<std::string> lines;
    for (int k = 1; k <= n; ++k) lines.extend(stem + char('a' + (k - 1) % 26) + std::to_string(k % 40 + 1));
    return lines;
}

void close_at_once(SplashDialog&) { test_input::key_press(VirtualKey::space, ' '); }

class SummarySplashTest : public SplashTest {};

// Text lines take every other strip, so n lines need 2n - 1 strips. With 13 lines that is 25
// strips and a height of 90 + 70 + 24 * 25 = 760, which fits in 768; 14 lines would need 27 strips
// and 808 pixels. The mark takes one of the 13 places, so a cut panel shows 12 of the given lines.
TEST_F(SummarySplashTest, ThePanelHasTwoStripsALineAndTheLastOne)
{
    ScriptedSplash<SplashSummaryDialog> splash{window};
    splash.when_shown = close_at_once;
    const struct {
        int lines, strips, shown;
        bool cut;
    } cases[] = {
        // On this 768-pixel screen 13 lines fit with the panel's edges (at most 14 fit on a taller one).
        {1, 1, 1, false}, {2, 3, 2, false}, {13, 25, 13, false}, {14, 25, 13, true}, {40, 25, 13, true},
    };
    for (const auto& c : cases) {
        // One splash object serves all the cases, so a flag left from the case before would let
        // the check for shown pass.
        splash.shown = false;
        const LinkedList<std::string> lines = lines_of(c.lines);
        splash.activate_dialog(15000, lines, 2);
        ASSERT_TRUE(splash.shown) << c.lines;
        EXPECT_EQ(splash.line_count, c.strips) << c.lines;
        EXPECT_EQ(splash.dialog_height, 90 + 70 + 24 * c.strips);
        ASSERT_EQ(static_cast<int>(splash.shown_lines().size()), c.shown);
        EXPECT_EQ(splash.shown_lines().back().text == SummaryPanelSplash::cut_mark, c.cut) << c.lines;
        // The first line went in as "Line a2": its number is taken off the text and read as the
        // flag.
        EXPECT_EQ(splash.shown_lines().front().text, "Line a");
    }
    keep_picture(splash.seen, "splash_summary_dialog_cut");
}

// The mark counts towards the most lines allowed: 15 lines cut to 14 give 13 lines and the mark,
// and cut to 1 give the mark alone. A list that just fits, 15 of 15, is left whole.
TEST(SummaryCut, KeepsTheFirstLinesAndAMark)
{
    std::vector<SummaryLine> lines;
    for (int k = 1; k <= 15; ++k) lines.push_back(SummaryLine{"Line " + std::to_string(k), k});
    const struct {
        int most, kept;
        bool mark;
    } cases[] = {{14, 14, true}, {15, 15, false}, {20, 15, false}, {1, 1, true}};
    for (const auto& c : cases) {
        const std::vector<SummaryLine> cut = cut_to(lines, c.most);
        ASSERT_EQ(static_cast<int>(cut.size()), c.kept) << c.most;
        EXPECT_EQ(cut.back().text == SummaryPanelSplash::cut_mark, c.mark) << c.most;
        // The mark carries no flag. Without a mark the id is compared with itself, so the line
        // tests nothing in those cases.
        EXPECT_EQ(cut.back().country_id, c.mark ? no_flag_id : cut.back().country_id);
        if (c.kept > 1) {
            EXPECT_EQ(cut.front().text, "Line 1");
        }
    }
}

// The number at the end of a line names the flag, and the space before it goes too: "Rockets reach
// level 3 5" gives flag 5 and keeps the 3 that belongs to the text.
TEST_F(SummarySplashTest, EachLineBetweenTheFlagsOfItsCountry)
{
    ScriptedSplash<SplashSummaryDialog> splash{window};
    int left = 0, tops[3] = {};
    splash.when_shown = [&](auto& s) {
        left = s.panel_left() + 25;
        // Line k stands on strip 2k, here strips 0, 2 and 4, with an empty strip between two
        // lines.
        for (int k = 0; k < 3; ++k) tops[k] = s.strip_top(2 * k);
        close_at_once(s);
    };
    LinkedList<std::string> lines;
    for (const char* line : {"Germany occupies Denmark12", "Rockets reach level 3 5", "Neutral news0"})
        lines.extend(line);
    splash.activate_dialog(15000, lines, 1);
    EXPECT_EQ(left, width / 2 - 300 + 25);
    // The panel is 600 pixels wide around the middle of the screen. A 35-pixel flag that starts 60
    // from the right edge ends 25 from it, the same margin as on the left.
    const int right = width / 2 + 300 - 60;
    const int ids[] = {12, 5, 7};
    for (int k = 0; k < 3; ++k) {
        const int y = tops[k];
        const bool flags = ids[k] != 7;
        // A flag is one plain block of its colour, so all 35 * 22 = 770 pixels must match; for the
        // third line, which ends in 0, none may.
        EXPECT_EQ(count_of(splash.seen, Rect{left, y, left + 35, y + 22}, flag_color(ids[k])), flags ? 35 * 22 : 0);
        EXPECT_EQ(count_of(splash.seen, Rect{right, y, right + 35, y + 22}, flag_color(ids[k])), flags ? 35 * 22 : 0);
    }
    EXPECT_EQ(splash.shown_lines()[1].text, "Rockets reach level 3");
    keep_picture(splash.seen, "splash_summary_dialog");
}

TEST_F(SummarySplashTest, AnEmptyListShowsNothing)
{
    ScriptedSplash<SplashSummaryDialog> summary{window};
    ScriptedSplash<SplashRaiderSummaryDialog> raider{window};
    ScriptedSplash<SplashVictorySummaryDialog> victory{window};
    const LinkedList<std::string> none;
    summary.activate_dialog(15000, none, 1);
    raider.activate_dialog(5000, none, LinkedList<int32_t>{});
    victory.activate_dialog(0, none);
    EXPECT_FALSE(summary.shown || raider.shown || victory.shown);
}

TEST_F(SummarySplashTest, TheRaidersLinesAreCutWhereTheScreenEnds)
{
    ScriptedSplash<SplashRaiderSummaryDialog> splash{window};
    int y = 0, left = 0;
    // The hook runs again for each case, so after the loop y and left belong to the last panel,
    // the one whose picture is checked below.
    splash.when_shown = [&](auto& s) {
        y = s.strip_top(0);
        left = s.panel_left() + 25;
        close_at_once(s);
    };
    const struct {
        int lines, shown;
    } cases[] = {{1, 1}, {13, 13}, {14, 13}, {20, 13}, {31, 13}};
    for (const auto& c : cases) {
        splash.shown = false;
        const LinkedList<std::string> lines = lines_of(c.lines, "U-boats sink a convoy from Canada ");
        LinkedList<int32_t> ids;
        // The first line has a flag of its own, so a mix-up in the order of the ids would show at
        // the front line.
        for (int k = 1; k <= c.lines; ++k) ids.extend(k == 1 ? 14 : 7);
        splash.activate_dialog(5000, lines, ids);
        ASSERT_EQ(static_cast<int>(splash.shown_lines().size()), c.shown) << c.lines;
        EXPECT_LE(splash.dialog_height, height) << c.lines;
        EXPECT_EQ(splash.shown_lines().back().text == SummaryPanelSplash::cut_mark, c.lines > c.shown);
        // Shown whole: the digits at the end stay, and the flags come from the list beside the lines.
        EXPECT_EQ(splash.shown_lines().front().text, lines.first());
        EXPECT_EQ(splash.shown_lines().front().country_id, 14);
    }
    EXPECT_EQ(count_of(splash.seen, Rect{left, y, left + 35, y + 22}, flag_color(14)), 35 * 22);
    keep_picture(splash.seen, "splash_raider_summary_dialog");
}

// The two rectangles are the map area shortened by 50 pixels at opposite ends, so the middles of
// the two texts lie 50 pixels apart.
TEST_F(SummarySplashTest, TheTurnsLeftInTwoLinesOverTheBlackMap)
{
    ScriptedSplash<SplashTurnSummaryDialog> splash{window};
    splash.when_shown = close_at_once;
    splash.activate_dialog(5000, "Turns remaining", "12 turns");
    const Rect g = window.game_rect;
    EXPECT_EQ(splash.rect_1, (Rect{g.left, g.top, g.right, g.bottom - 50}));
    EXPECT_EQ(splash.rect_2, (Rect{g.left, g.top + 50, g.right, g.bottom}));
    // The map area black but for the white letters; the panels around it as they were.
    const Rect upper{g.left, (g.top + g.bottom - 50) / 2 - 20, g.right, (g.top + g.bottom - 50) / 2 + 20};
    const Rect lower{g.left, (g.top + 50 + g.bottom) / 2 - 20, g.right, (g.top + 50 + g.bottom) / 2 + 20};
    EXPECT_GT(count_of(splash.seen, upper, white_color), 50);
    EXPECT_GT(count_of(splash.seen, lower, white_color), 50);
    EXPECT_EQ(splash.seen.pixel(g.left + 2, g.top + 2), black_color);
    EXPECT_EQ(splash.seen.pixel(g.left - 2, g.top - 2), backdrop);
    keep_picture(splash.seen, "splash_turn_summary_dialog");

    // Without input it goes on tick 91.
    splash.shown = false;
    // The hook would press a key; it is taken away so that time alone ends the splash, and the
    // ticks are counted from 0 again.
    splash.when_shown = nullptr;
    splash.ticks = 0;
    splash.activate_dialog(5000, "Turns remaining", "11 turns");
    EXPECT_EQ(splash.ticks, 91);
}

// The second line must not reach the message. The splash has no timer, so the hook's mouse click
// is what ends the wait.
TEST_F(SummarySplashTest, TheVictoryShowsTheFirstLineAndWaits)
{
    ScriptedSplash<SplashVictorySummaryDialog> splash{window};
    splash.when_shown = [](auto& s) {
        EXPECT_FALSE(s.has_timer(SplashDialog::splash_timer));
        test_input::left_button_down(10, 10);
    };
    LinkedList<std::string> lines;
    lines.extend("The Axis wins the war");
    lines.extend("A second line");
    splash.activate_dialog(0, lines);
    EXPECT_EQ(splash.message, "The Axis wins the war");
    EXPECT_GT(count_of(splash.seen, window.game_rect, white_color), 100);
    keep_picture(splash.seen, "splash_victory_summary_dialog");
}

} // namespace splash_summary_dialogs_test
} // namespace qvk::testing
