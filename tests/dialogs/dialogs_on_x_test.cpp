// The messages and questions on a real X server (Xvfb): a splash message, a question answered both ways, a
// decision and a turn summary, each read back from the server once it shows what the game presented, and
// kept in build/screens/.
//
// The test starts its own program again under xvfb-run with the X11 video driver; that child opens the
// dialogs' window on the server. Without xvfb-run, or when no X server can be started, the test is skipped.
#include <gtest/gtest.h>

#include <dlfcn.h>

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
namespace {

// What the server shows at the top left, through libX11 found at run time; empty when it cannot be read.
Bitmap server_screen(int w, int h)
{
    Bitmap shot(0, 0);
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    if (!x11)
        return shot;
    auto open = reinterpret_cast<Display* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
    auto close = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XCloseDisplay"));
    auto root = reinterpret_cast<::Window (*)(Display*)>(dlsym(x11, "XDefaultRootWindow"));
    auto get = reinterpret_cast<XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int)>(
        dlsym(x11, "XGetImage"));
    Display* display = open ? open(nullptr) : nullptr;
    if (!display)
        return shot;
    if (XImage* image = get(display, root(display), 0, 0, w, h, AllPlanes, ZPixmap)) {
        shot = Bitmap(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                shot.set_pixel(x, y, rgb(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)));
            }
        XDestroyImage(image);
    }
    close(display);
    return shot;
}

class DialogsOnX : public SplashTest {
protected:
    // Presents the screen until the server shows it, keeps the server's picture and answers how many
    // pixels still differ from what the game drew.
    int shown_on_server(const std::string& name)
    {
        Bitmap shot(0, 0);
        int differences = -1;
        for (int tries = 0; tries < 50 && differences != 0; ++tries) {
            present_screen(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            shot = server_screen(width, height);
            if (shot.width() == 0)
                continue;
            const Bitmap drawn = window.capture();
            differences = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    differences += shot.pixel(x, y) != drawn.pixel(x, y);
        }
        if (shot.width() != 0)
            keep_picture(shot, name + "_on_x");
        return differences;
    }
    static void click(const Rect& r)
    {
        test_input::mouse_move((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        test_input::left_click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
};

TEST_F(DialogsOnX, AMessageAQuestionADecisionAndATurnSummary)
{
    if (!std::getenv("QVK_DIALOGS_ON_X"))
        GTEST_SKIP() << "run by DialogsOnXServer";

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

TEST(DialogsOnXServer, RunsTheDialogsOnXvfb)
{
    expect_tests_pass_on_xvfb("QVK_DIALOGS_ON_X", "DialogsOnX.*", "dialogs_on_x");
}

} // namespace
} // namespace qvk::testing
