// The messages and questions on a real X server (Xvfb): a splash message, a question answered both ways, a
// decision and a turn summary, each read back from the server once it shows what the game presented, and
// kept in build/screens/.
//
// The test starts its own program again under xvfb-run with the X11 video driver; that child opens the
// dialogs' window on the server. Without xvfb-run, or when no X server can be started, the test fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "dialogs/messages/decision_message_main_dialog.h"
#include "dialogs/messages/message_box_dialog.h"
#include "dialogs/splash/splash_message_dialog.h"
#include "dialogs/splash/splash_turn_summary_dialog.h"
#include "platform/keys.h"
#include "splash_fixture.h"

// Last: the X headers define short macros.
#include "fixtures/x_display.h"

namespace qvk::testing {
namespace dialogs_on_x_test {

class DialogsOnXChild : public SplashTest {
protected:
    // Presents the screen until the server shows it, keeps the server's picture and answers how many
    // pixels still differ from what the game drew.
    int shown_on_server(const std::string& name)
    {
        const ServerPicture seen = picture_on_server(
            width, height, [&] { present_screen(true); }, [&] { return window.capture(); });
        if (seen.shot.width() != 0) keep_picture(seen.shot, name + "_on_x");
        return seen.differences;
    }
    static void click(const Rect& r)
    {
        test_input::mouse_move((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        test_input::left_click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
};

TEST_F(DialogsOnXChild, AMessageAQuestionADecisionAndATurnSummary)
{
    if (!std::getenv("QVK_DIALOGS_ON_X")) GTEST_SKIP() << "run by DialogsOnXServer";

    ScriptedSplash<SplashMessageDialog> message{window};
    message.when_shown = [&](auto&) {
        EXPECT_EQ(shown_on_server("splash_message_dialog"), 0);
        test_input::key_press(VirtualKey::space, ' ');
    };
    message.activate_dialog(0, "Germany declares war on Poland", 5, "tanks.bmp", "");
    EXPECT_TRUE(message.shown);

    Scripted<QuestionMessageMainDialog> question;
    question.when_shown = [&](auto& box) {
        EXPECT_EQ(shown_on_server("question_message_main_dialog"), 0);
        click(box.button_rectangles()[0]);
    };
    EXPECT_EQ(question.activate_dialog(window, white_color, "End the turn?", "", "", "Your units still have moves."),
              MessageBoxDialog::yes_result);
    question.shown = false;
    question.when_shown = [&](auto& box) { click(box.button_rectangles()[1]); };
    EXPECT_EQ(question.activate_dialog(window, white_color, "End the turn?", "", "", "Your units still have moves."),
              MessageBoxDialog::no_result);

    Scripted<DecisionMessageMainDialog> decision;
    decision.when_shown = [&](auto& d) {
        EXPECT_EQ(shown_on_server("decision_message_main_dialog"), 0);
        click(d.no_button_rectangle());
    };
    EXPECT_EQ(decision.activate_dialog(window, "Spain is asked to join the Axis. %NDoes Spain agree?", "", ""),
              DecisionMessageMainDialog::no_result);

    ScriptedSplash<SplashTurnSummaryDialog> turns{window};
    turns.when_shown = [&](auto&) {
        EXPECT_EQ(shown_on_server("splash_turn_summary_dialog"), 0);
        test_input::left_button_down(20, 20);
    };
    turns.activate_dialog(5000, "Turns remaining", "12 turns");
    EXPECT_TRUE(turns.shown);
}

// A box of two or three lines ends below its buttons as a box of one line does: the rows of the screen under
// the button, from a little past its lower edge, still show what was there before the box, whichever of the
// three pictures the lines chose.
TEST_F(DialogsOnXChild, AMessageBoxEndsUnderItsButtonsWhateverItsLines)
{
    if (!std::getenv("QVK_DIALOGS_ON_X")) GTEST_SKIP() << "run by DialogsOnXServer";
    struct Lines {
        const char* name;
        std::string first, second, third;
        int picture;
    };
    const std::string saved_turn = "Multiplayer/Email/Europe 1939 - Allied Turn - 1939-09-01 - 57c93085.sav";
    const Lines cases[] = {
        {"one_line", "", "", "The game was saved.", 1},
        {"two_lines", "Your turn is saved in the Email folder.", "Send the saved game to the other player.", "", 2},
        {"saved_turn", "Your turn is saved in the Email folder.", "Send the saved game to the other player.",
         saved_turn, 3},
    };
    for (const Lines& lines : cases) {
        Scripted<InformationMessageMainDialog> box;
        box.when_shown = [&](auto& shown) {
            EXPECT_EQ(shown.picture_number(), lines.picture) << lines.name;
            const ServerPicture seen = picture_on_server(
                width, height, [&] { present_screen(true); }, [&] { return window.capture(); });
            ASSERT_EQ(seen.differences, 0) << lines.name;
            keep_picture(seen.shot, std::string("message_box_") + lines.name + "_on_x");
            const Rect button = shown.button_rectangles()[0];
            int box_rows = 0;
            for (int32_t y = button.bottom + 25; y < std::min(height, button.bottom + 200); ++y)
                if (seen.shot.pixel((button.left + button.right) / 2, y) != backdrop) ++box_rows;
            EXPECT_EQ(box_rows, 0) << lines.name << ": the box reaches that far under its button";
            click(button);
        };
        EXPECT_EQ(box.activate_dialog(window, white_color, "Turn Saved", lines.first, lines.second, lines.third),
                  MessageBoxDialog::ok_result)
            << lines.name;
        EXPECT_TRUE(box.shown) << lines.name;
    }
}

TEST(DialogsOnXServer, RunsTheDialogsOnXvfb)
{
    fixtures::expect_passes_on_xvfb(
        {.switch_name = "QVK_DIALOGS_ON_X", .filter = "DialogsOnXChild.*", .log_name = "dialogs_on_x"});
}

} // namespace dialogs_on_x_test
} // namespace qvk::testing
