// The set-up in the real program on an X server (Xvfb): a new game through the campaign selection, the
// choice of side and the options (a switch turned there), and the play size asked at start-up when the
// desktop has changed size. Each dialog's picture, as the server showed it, is kept in build/screens/.
//
// Each test starts itself again under xvfb-run; that child starts qvkgame in a program folder of its own and
// drives it with synthetic X input, waiting on what the screen shows. Without xvfb-run, or when no X server
// can be started, the tests fail.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "fixtures/build_folders.h"
#include "platform/bmp_io.h"
#include "platform/png_io.h"
#include "platform/rect.h"
#include "program_folder.h"
#include "x_session.h"

namespace qvk {
namespace set_up_on_x_test {

using testing::differences;
using testing::wait_for;
using testing::X;

constexpr int width = 1024, height = 768;

void keep(const Bitmap& shot, const std::string& name)
{
    const std::filesystem::path screens = std::filesystem::path(qvk::fixtures::build_folder()) / "screens";
    std::filesystem::create_directories(screens);
    save_png(shot, screens / ("set_up_" + name + ".png"));
}

// A strip near the lower left corner of a picture centred on the screen, clear of what a dialog draws on it.
int centred_picture_differences(const Bitmap& screen, const Bitmap& picture)
{
    const int x = width / 2 - picture.width() / 2, y = height / 2 - picture.height() / 2;
    return differences(screen, picture, x + 4, y + picture.height() - 20, 4, picture.height() - 20, 120, 12);
}

// The game's process, ended when the test is done with it.
struct GameProcess {
    pid_t pid;
    explicit GameProcess(const std::filesystem::path& folder) : pid(testing::start_game_on_x(folder)) {}
    ~GameProcess()
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    bool running() const
    {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) == 0;
    }
};

// Waits for the first splash screen and passes it and the second one, up to the main menu.
void to_main_menu(X& x, const testing::ProgramFolder& folder)
{
    const Bitmap splash_1 = *load_bmp(folder.path() / "Interface/splash_1.bmp");
    const Bitmap main_screen = *load_bmp(folder.path() / "Interface/main_screen.bmp");
    const int sx = width / 2 - splash_1.width() / 2, sy = height / 2 - splash_1.height() / 2;
    Bitmap shot = wait_for(x, width, height, [&](const Bitmap& s) {
        return differences(s, splash_1, sx, sy + 100, 0, 100, splash_1.width(), splash_1.height() - 100) == 0;
    });
    ASSERT_EQ(differences(shot, splash_1, sx, sy + 100, 0, 100, splash_1.width(), splash_1.height() - 100), 0)
        << "no splash screen";
    x.key(XK_space);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    x.click(width / 2, height / 2);
    const int ox = width / 2 - main_screen.width() / 2, oy = height / 2 - main_screen.height() / 2;
    shot = wait_for(x, width, height, [&](const Bitmap& s) {
        return differences(s, main_screen, ox + 300, oy + 100, 300, 100, 600, 300) == 0;
    });
    ASSERT_EQ(differences(shot, main_screen, ox + 300, oy + 100, 300, 100, 600, 300), 0) << "no main menu";
}

void set_up_a_new_game()
{
    X x;
    ASSERT_TRUE(x.load()) << "no X display or XTest";
    testing::ProgramFolder folder;
    testing::set_play_size(folder, width, height);
    folder.set_line("qvk.ini", "#GRID=", "#GRID= 0");
    const Bitmap main_screen = *load_bmp(folder.path() / "Interface/main_screen.bmp");
    const Bitmap campaigns = *load_bmp(folder.path() / "Interface/select_campaign_dialog.bmp");
    const Bitmap sides = *load_bmp(folder.path() / "Interface/choose_side_dialog.bmp");
    const Bitmap options = *load_bmp(folder.path() / "Interface/options_dialog_1.bmp");
    GameProcess game(folder.path());
    ASSERT_GT(game.pid, 0);
    to_main_menu(x, folder);
    if (::testing::Test::HasFatalFailure()) return;
    const int ox = width / 2 - main_screen.width() / 2, oy = height / 2 - main_screen.height() / 2;

    // New game: the campaign selection, the sample campaign selected; its start button.
    x.click(ox + 150, oy + 230);
    Bitmap shot =
        wait_for(x, width, height, [&](const Bitmap& s) { return centred_picture_differences(s, campaigns) == 0; });
    keep(shot, "campaign_selection");
    ASSERT_EQ(centred_picture_differences(shot, campaigns), 0) << "no campaign selection";
    x.click(width / 2 - 233, height / 2 + campaigns.height() / 2 - 68);

    // The side: the Axis.
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return centred_picture_differences(s, sides) == 0; });
    keep(shot, "choose_side");
    ASSERT_EQ(centred_picture_differences(shot, sides), 0) << "no choice of side";
    const int kx = width / 2 - sides.width() / 2, ky = height / 2 - sides.height() / 2;
    x.click(kx + 140, ky + 170);

    // The options of a new game: the grid switch turned on, then OK.
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return centred_picture_differences(s, options) == 0; });
    keep(shot, "options");
    ASSERT_EQ(centred_picture_differences(shot, options), 0) << "no options";
    const int px = width / 2 - options.width() / 2, py = height / 2 - options.height() / 2;
    const Bitmap before_switch = shot;
    x.click(px + 240 + 10, py + 103 + 5);
    const Rect grid_switch{px + 240, py + 103, px + 240 + 40, py + 103 + 20};
    shot = wait_for(x, width, height, [&](const Bitmap& s) {
        return differences(s, before_switch, grid_switch.left, grid_switch.top, grid_switch.left, grid_switch.top,
                           grid_switch.width(), grid_switch.height()) != 0;
    });
    keep(shot, "options_grid_on");
    EXPECT_NE(differences(shot, before_switch, grid_switch.left, grid_switch.top, grid_switch.left, grid_switch.top,
                          grid_switch.width(), grid_switch.height()),
              0)
        << "the grid switch did not turn";
    x.click(width / 2 - 124, height / 2 + options.height() / 2 - 68);

    // The game starts: neither the options nor the main menu stay on the screen.
    shot = wait_for(x, width, height, [&](const Bitmap& s) {
        return centred_picture_differences(s, options) != 0 &&
               differences(s, main_screen, ox + 300, oy + 100, 300, 100, 600, 300) > 600 * 300 / 2;
    });
    keep(shot, "game");
    EXPECT_NE(centred_picture_differences(shot, options), 0) << "the options stayed";
    EXPECT_GT(differences(shot, main_screen, ox + 300, oy + 100, 300, 100, 600, 300), 600 * 300 / 2)
        << "no game screen";
    // The switch turned in the options is in the settings file.
    EXPECT_NE(folder.read("qvk.ini").find("#GRID= 1\n"), std::string::npos);
    EXPECT_TRUE(game.running()) << "the program ended";
    x.close(x.display);
}

void ask_for_the_play_size()
{
    X x;
    ASSERT_TRUE(x.load()) << "no X display or XTest";
    testing::ProgramFolder folder;
    testing::set_play_size(folder, width, height);
    // The last start was on a desktop of another size.
    folder.set_line("qvk.ini", "#ORIGINAL_SCREEN_WIDTH=", "#ORIGINAL_SCREEN_WIDTH= 800");
    folder.set_line("qvk.ini", "#ORIGINAL_SCREEN_HEIGHT=", "#ORIGINAL_SCREEN_HEIGHT= 600");
    GameProcess game(folder.path());
    ASSERT_GT(game.pid, 0);

    // The dialog's panel (400 x 440, in its own colour) in the middle of the window. Without a window
    // manager the X server maps the window where it was first made, so the panel is looked for on the screen.
    Bitmap panel_colour(1, 1);
    panel_colour.set_pixel(0, 0, rgb(52, 58, 66));
    auto panel_corner = [&](const Bitmap& s) -> std::optional<Point> {
        for (int y = 0; y + 440 <= height; ++y)
            for (int x = 0; x + 400 <= width; ++x)
                // The panel's left and top edges are its frame; a strip inside them is the panel's colour.
                if (s.pixel(x + 1, y + 1) == panel_colour.pixel(0, 0) &&
                    s.pixel(x + 5, y + 380) == panel_colour.pixel(0, 0) &&
                    s.pixel(x + 5, y + 430) == panel_colour.pixel(0, 0) &&
                    s.pixel(x + 0, y + 1) != panel_colour.pixel(0, 0) &&
                    s.pixel(x + 1, y + 0) != panel_colour.pixel(0, 0))
                    return Point{x, y};
        return std::nullopt;
    };
    Bitmap shot = wait_for(x, width, height, [&](const Bitmap& s) { return panel_corner(s).has_value(); });
    keep(shot, "video_mode");
    const std::optional<Point> corner = panel_corner(shot);
    ASSERT_TRUE(corner) << "no video mode dialog";
    const int left = corner->x, top = corner->y;
    // Nothing of the start-up has gone further: the settings still name the old desktop.
    EXPECT_NE(folder.read("qvk.ini").find("#ORIGINAL_SCREEN_WIDTH= 800\n"), std::string::npos);

    // OK, at the foot of the panel: the start goes on to the splash screens and the main menu, and the
    // settings name this desktop.
    x.click(left + 200, top + 440 - 40);
    to_main_menu(x, folder);
    if (::testing::Test::HasFatalFailure()) return;
    keep(x.screen(width, height), "after_video_mode");
    const std::string settings = folder.read("qvk.ini");
    EXPECT_NE(settings.find("#ORIGINAL_SCREEN_WIDTH= 1024\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("#ORIGINAL_SCREEN_HEIGHT= 768\n"), std::string::npos) << settings;
    EXPECT_TRUE(game.running()) << "the program ended";
    x.close(x.display);
}

// Runs the test's body in a child of this program under xvfb-run.
void under_xvfb(const char* test_name)
{
    fixtures::expect_passes_on_xvfb({.switch_name = "QVK_XVFB_SET_UP",
                                     .filter = std::string("SetUpOnX.") + test_name,
                                     .x11_video = false,
                                     .log_name = std::string("set_up_on_x_") + test_name});
}

bool in_child() { return std::getenv("QVK_XVFB_SET_UP") != nullptr; }

TEST(SetUpOnX, ANewGameIsSetUpThroughTheCampaignTheSideAndTheOptions)
{
    if (in_child()) return set_up_a_new_game();
    under_xvfb("ANewGameIsSetUpThroughTheCampaignTheSideAndTheOptions");
}

TEST(SetUpOnX, ANewDesktopSizeAsksForThePlaySizeBeforeTheSplashScreens)
{
    if (in_child()) return ask_for_the_play_size();
    under_xvfb("ANewDesktopSizeAsksForThePlaySizeBeforeTheSplashScreens");
}

} // namespace set_up_on_x_test
} // namespace qvk
