// The real program on an X server (Xvfb) at the three play sizes: it shows its splash screens and the main
// menu with its six buttons where they belong, a click on the last button runs the credits, and Escape
// there ends the program with status 0. The pictures the server showed are kept in build/screens/.
//
// The test starts itself again under xvfb-run; that child starts qvkgame in a program folder of its own,
// drives it with synthetic X input and reads the screen back from the server. Without xvfb-run, or when
// no X server can be started, the test fails.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "platform/bmp_io.h"
#include "platform/png_io.h"
#include "program_folder.h"
#include "x_session.h"

// Last: the X headers define short macros.
#include "fixtures/build_folders.h"
#include "fixtures/x_display.h"
#include <X11/keysym.h>

namespace qvk {
namespace start_screens_on_x_test {

using testing::differences;
using testing::wait_for;
using testing::X;

void run_child(int width, int height)
{
    X x;
    ASSERT_TRUE(x.load()) << "no X display or XTest";
    testing::ProgramFolder folder;
    const std::string w = std::to_string(width), h = std::to_string(height);
    folder.set_line("qvk.ini", "#WINDOW_WIDTH=", "#WINDOW_WIDTH= " + w);
    folder.set_line("qvk.ini", "#WINDOW_HEIGHT=", "#WINDOW_HEIGHT= " + h);
    folder.set_line("qvk.ini", "#ORIGINAL_SCREEN_WIDTH=", "#ORIGINAL_SCREEN_WIDTH= " + w);
    folder.set_line("qvk.ini", "#ORIGINAL_SCREEN_HEIGHT=", "#ORIGINAL_SCREEN_HEIGHT= " + h);
    folder.set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
    const std::filesystem::path screens = std::filesystem::path(qvk::fixtures::build_folder()) / "screens";
    std::filesystem::create_directories(screens);
    auto keep = [&](const Bitmap& shot, const std::string& name) {
        save_png(shot, screens / (name + "_" + w + "x" + h + ".png"));
    };
    const Bitmap main_screen = *load_bmp(folder.path() / "Interface/main_screen.bmp");
    const Bitmap buttons = *load_bmp(folder.path() / "Interface/menu_buttons.bmp");
    const Bitmap splash_1 = *load_bmp(folder.path() / "Interface/splash_1.bmp");
    const Bitmap credits = *load_bmp(folder.path() / "Interface/credits.bmp");

    const pid_t game = testing::start_game_on_x(folder.path());
    ASSERT_GT(game, 0);
    const int sx = width / 2 - splash_1.width() / 2, sy = height / 2 - splash_1.height() / 2;
    // The splash picture's lower part, clear of the debug list near the top left.
    Bitmap shot = wait_for(x, width, height, [&](const Bitmap& s) {
        return differences(s, splash_1, sx, sy + 100, 0, 100, splash_1.width(), splash_1.height() - 100) == 0;
    });
    keep(shot, "splash_1");
    EXPECT_EQ(differences(shot, splash_1, sx, sy + 100, 0, 100, splash_1.width(), splash_1.height() - 100), 0);

    x.key(XK_space);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    x.click(width / 2, height / 2);
    const int ox = width / 2 - main_screen.width() / 2, oy = height / 2 - main_screen.height() / 2;
    const int tops[6] = {210, 300, 390, 486, 570, 660};
    auto button_differences = [&](const Bitmap& s, int button, int image) {
        return differences(s, buttons, ox + 47, oy + tops[button - 1], 219 * (image - 1), 0, 219, 40);
    };
    // The pointer rests on the centre, which lies on no button: every button is at rest.
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return button_differences(s, 1, 1) == 0; });
    keep(shot, "main_menu");
    for (int button = 1; button <= 6; ++button)
        EXPECT_EQ(button_differences(shot, button, 1), 0) << "button " << button;
    // The picture around the buttons: the strip right of the button column, above the help line.
    EXPECT_EQ(differences(shot, main_screen, ox + 300, oy + 100, 300, 100, 600, 600), 0);

    // The last button, hovered then clicked: the credits.
    const int cx = ox + 150, cy = oy + tops[5] + 20;
    x.move(cx, cy);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return button_differences(s, 6, 2) == 0; });
    EXPECT_EQ(button_differences(shot, 6, 2), 0) << "the hovered button";
    x.click(cx, cy);
    const int kx = width / 2 - credits.width() / 2, ky = height / 2 - credits.height() / 2;
    // The background beside the 550-pixel credits box.
    shot = wait_for(x, width, height,
                    [&](const Bitmap& s) { return differences(s, credits, kx, ky, 0, 0, 200, credits.height()) == 0; });
    keep(shot, "credits");
    EXPECT_EQ(differences(shot, credits, kx, ky, 0, 0, 200, credits.height()), 0);

    x.key(XK_Escape);
    int status = -1;
    for (int tries = 0; tries < 100 && waitpid(game, &status, WNOHANG) == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!WIFEXITED(status)) {
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        FAIL() << "the program did not end on Escape";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
    x.close(x.display);
}

TEST(StartScreensOnX, TheMainMenuAndTheCreditsAtEachPlaySize)
{
    if (const char* size = std::getenv("QVK_XVFB_SIZE")) {
        int width = 0, height = 0;
        std::sscanf(size, "%dx%d", &width, &height);
        run_child(width, height);
        return;
    }
    for (const char* size : {"1024x768", "1280x1024", "1600x1200"}) {
        SCOPED_TRACE(size);
        int width = 0, height = 0;
        std::sscanf(size, "%dx%d", &width, &height);
        fixtures::expect_passes_on_xvfb({.switch_name = "QVK_XVFB_SIZE",
                                         .filter = "StartScreensOnX.*",
                                         .switch_value = size,
                                         .width = width,
                                         .height = height,
                                         .x11_video = false,
                                         .log_name = std::string("start_screens_on_x_") + size});
    }
}

} // namespace start_screens_on_x_test
} // namespace qvk
