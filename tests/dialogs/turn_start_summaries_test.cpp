// The summaries shown when a turn is put on the screen: which splashes show, in which order, and which
// lists are emptied.
#include "dialogs/splash/splash_summary_dialog.h"
#include "dialogs/splash/splash_victory_summary_dialog.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "splash_fixture.h"

namespace qvk::testing {
namespace turn_start_summaries_test {

// Writes down each summary as its splash closes, and answers the victory splash with a key.
class SummaryWindow : public ReportingMainWindow {
public:
    using ReportingMainWindow::ReportingMainWindow;
    std::vector<std::string> shown;
    bool victory_coming = false;
    bool victory_seen = false;

    // Called once after each summary splash, and after the victory splash.
    void draw_client_buffer_to_screen() override
    {
        if (!splash_summary_dialog_popup || victory_seen) return;
        if (victory_coming) {
            shown.push_back("victory " + splash_victory_summary_dialog().message);
            victory_seen = true;
        } else {
            shown.push_back("summary " + std::to_string(splash_summary_dialog().header_flag));
        }
    }
    void draw_unit_box_to_screen() override
    {
        // Just before the victory splash: the key that will close it.
        victory_coming = true;
        test_input::key_press(VirtualKey::space, ' ');
    }
};

class TurnStartSummaries : public SplashTestWith<SummaryWindow> {};

TEST_F(TurnStartSummaries, ShowWhatThePlayerWantsAndEmptyTheLists)
{
    const struct {
        const char* what;
        bool ai_turn, last_turn_summary;
        bool losses, activity, research, victory;
        std::vector<std::string> shown;
    } cases[] = {
        {"all", false, true, true, true, true, true, {"summary 1", "summary 2", "summary 3", "victory We won"}},
        {"no summaries wanted", false, false, true, true, true, true, {"victory We won"}},
        {"the computer's turn", true, true, true, true, true, true, {}},
        {"research only", false, true, false, false, true, false, {"summary 3"}},
        {"nothing", false, true, false, false, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window.shown.clear();
        window.victory_coming = window.victory_seen = false;
        window.ai_turn = c.ai_turn;
        window.last_turn_summary = c.last_turn_summary;
        auto fill = [](LinkedList<std::string>& list, bool filled, const char* line) {
            list.wipe_out();
            if (filled) list.extend(line);
        };
        fill(window.losses_summary_list, c.losses, "Losses5");
        fill(window.activity_summary_list, c.activity, "Activity12");
        fill(window.research_summary_list, c.research, "Research3");
        fill(window.victory_summary_list, c.victory, "We won");
        window.handle_splash_summaries();
        EXPECT_EQ(window.shown, c.shown);
        EXPECT_TRUE(window.losses_summary_list.is_empty());
        EXPECT_TRUE(window.activity_summary_list.is_empty());
        EXPECT_TRUE(window.research_summary_list.is_empty());
        // The computer's turn leaves the victory for the next person's turn.
        EXPECT_EQ(window.victory_summary_list.is_empty(), !(c.ai_turn && c.victory));
        EXPECT_FALSE(window.splash_summary_dialog_popup);
    }
}

} // namespace turn_start_summaries_test
} // namespace qvk::testing
