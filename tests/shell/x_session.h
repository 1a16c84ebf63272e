// The real program on an X server (Xvfb): its settings for a play size and its start; the X calls and the
// picture checks are the shared ones of fixtures/x_display.h.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/player_window.h"
#include "platform/bmp_io.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/png_io.h"
#include "program_folder.h"

// Last: the X headers define short macros.
#include "fixtures/build_folders.h"
#include "fixtures/x_display.h"

namespace qvk::testing {

// The game's settings for a play size on the X screen, without sound.
inline void set_play_size(ProgramFolder& folder, int width, int height)
{
    const std::string w = std::to_string(width), h = std::to_string(height);
    folder.set_line("qvk.ini", "#WINDOW_WIDTH=", "#WINDOW_WIDTH= " + w);
    folder.set_line("qvk.ini", "#WINDOW_HEIGHT=", "#WINDOW_HEIGHT= " + h);
    folder.set_line("qvk.ini", "#ORIGINAL_SCREEN_WIDTH=", "#ORIGINAL_SCREEN_WIDTH= " + w);
    folder.set_line("qvk.ini", "#ORIGINAL_SCREEN_HEIGHT=", "#ORIGINAL_SCREEN_HEIGHT= " + h);
    folder.set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
}

// How fast the program started on the X display plays: on the test clock its own waits pass at once and
// its timers run ten times as fast as the real time while it waits for input (a splash of 15 s shows for
// 1.5 s); at the player's pace everything takes the time it takes a player.
enum class Pace { test_clock, player };

// Starts qvkgame in the program folder on the X display; answers its process id.
inline pid_t start_game_on_x(const std::filesystem::path& folder, Pace pace = Pace::test_clock)
{
    const pid_t game = fork();
    if (game == 0) {
        std::filesystem::current_path(folder);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        if (pace == Pace::test_clock) setenv("QVK_TEST_CLOCK", "10", 1);
        // In the sanitizer build the game is checked for leaks as the tests are, with the same allowance
        // for the system libraries under the platform layer.
        setenv("LSAN_OPTIONS",
               (std::string("suppressions=") + qvk::fixtures::source_folder() + "/tests/lsan.supp:print_suppressions=0")
                   .c_str(),
               1);
        const std::string program = std::string(qvk::fixtures::build_folder()) + "/bin/qvkgame";
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return game;
}

// The test's own process, where a twin of the window runs without a display and answers every message box.
inline void run_twin_without_display()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    reset_message_state_for_tests();
    set_message_box_responder([](const MessageBoxRequest&) { return 1; });
}

// No tool tips, the whole map seen and no weather: the same turn in the program and in its twin.
inline void set_same_turn_for_twins(ProgramFolder& folder)
{
    folder.set_line("qvk.ini", "#TOOL_TIPS=", "#TOOL_TIPS= 0");
    folder.set_line("qvk.ini", "#FOG_OF_WAR=", "#FOG_OF_WAR= 0");
    folder.set_line("qvk.ini", "#WEATHER=", "#WEATHER= 0");
}

using KeepPicture = std::function<void(const Bitmap&, const std::string&)>;

// Keeps a screen test's pictures in build/screens/ as <prefix>_<name>.png.
inline KeepPicture screen_keeper(const std::string& prefix)
{
    const std::filesystem::path screens = std::filesystem::path(qvk::fixtures::build_folder()) / "screens";
    std::filesystem::create_directories(screens);
    return [screens, prefix](const Bitmap& shot, const std::string& name) {
        save_png(shot, screens / (prefix + "_" + name + ".png"));
    };
}

// The program started on the X display is ended with the test.
struct EndGameOnX {
    pid_t pid;
    ~EndGameOnX()
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
};

// Whether the screen shows the main menu's picture (right of its buttons) with its corner at `corner`.
inline bool main_menu_on_screen(const Bitmap& s, const Bitmap& main_screen, const Point& corner)
{
    return differences(s, main_screen, corner.x + 300, corner.y + 100, 300, 100, 600, 300) == 0;
}

// Past the splash screens to the main menu, as the start screens' test sees them; answers the corner of the
// main menu's picture.
inline Point open_main_menu_on_x(X& x, const ProgramFolder& folder, int width, int height)
{
    const Bitmap splash_1 = *load_bmp(folder.path() / "Interface/splash_1.bmp");
    const Bitmap main_screen = *load_bmp(folder.path() / "Interface/main_screen.bmp");
    const int sx = width / 2 - splash_1.width() / 2, sy = height / 2 - splash_1.height() / 2;
    wait_for(x, width, height, [&](const Bitmap& s) {
        return differences(s, splash_1, sx, sy + 100, 0, 100, splash_1.width(), splash_1.height() - 100) == 0;
    });
    x.key(XK_space);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    x.click(width / 2, height / 2);
    const Point corner{width / 2 - main_screen.width() / 2, height / 2 - main_screen.height() / 2};
    wait_for(x, width, height, [&](const Bitmap& s) { return main_menu_on_screen(s, main_screen, corner); });
    return corner;
}

// From the splash screens to a new game of the sample campaign on the Axis side (or the Allies'): the main
// menu's first button, the campaign selection's first button, the side's button and Enter on the options as
// they stand. `keep` gets the campaign selection, the choice of side and the options as the screen showed
// them.
inline void open_new_game_on_x(X& x, const ProgramFolder& folder, int width, int height,
                               const std::function<void(const Bitmap&, const std::string&)>& keep, bool axis = true)
{
    const Bitmap campaigns = *load_bmp(folder.path() / "Interface/select_campaign_dialog.bmp");
    const Bitmap sides = *load_bmp(folder.path() / "Interface/choose_side_dialog.bmp");
    const Point menu = open_main_menu_on_x(x, folder, width, height);
    const int ox = menu.x, oy = menu.y;

    // New game: the campaign selection with the sample campaign first, started with its first button.
    x.click(ox + 150, oy + 230);
    const int cx = width / 2 - campaigns.width() / 2, cy = height / 2 - campaigns.height() / 2;
    Bitmap shot = wait_for(x, width, height, [&](const Bitmap& s) {
        return differences(s, campaigns, cx, cy + campaigns.height() - 40, 0, campaigns.height() - 40, 200, 30) == 0;
    });
    keep(shot, "campaign_selection");
    ASSERT_EQ(differences(shot, campaigns, cx, cy + campaigns.height() - 40, 0, campaigns.height() - 40, 200, 30), 0)
        << "no campaign selection";
    x.click(width / 2 - 233, height / 2 + campaigns.height() / 2 - 68);

    // The side: the Axis button or the Allies'.
    const int kx = width / 2 - sides.width() / 2, ky = height / 2 - sides.height() / 2;
    // The dialog's frame: the campaign selection and the options are larger, their insides lie there.
    auto side_picture_differences = [&](const Bitmap& s) {
        return differences(s, sides, kx, ky, 0, 0, sides.width(), 6);
    };
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return side_picture_differences(s) == 0; });
    keep(shot, "choose_side");
    ASSERT_EQ(side_picture_differences(shot), 0) << "no choice of side";
    x.click(kx + (axis ? 140 : 363), ky + 170);

    // The options as they stand: Enter, once they show (the choice of side is gone).
    shot = wait_for(x, width, height,
                    [&](const Bitmap& s) { return side_picture_differences(s) > sides.width() * 6 / 2; });
    keep(shot, "options");
    ASSERT_GT(side_picture_differences(shot), sides.width() * 6 / 2) << "the choice of side stayed";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    x.key(XK_Return);
}

// The program opens a new Axis game on the server while its twin in this process (made and shown here,
// without a display) opens the same game; `shot` is the server's picture once the program's map is the
// twin's. A fatal failure ends the step (the caller checks HasFatalFailure).
inline void open_new_axis_game_with_twin(X& x, const ProgramFolder& folder, fixtures::PlayerWindow& twin, int width,
                                         int height, const KeepPicture& keep, Bitmap& shot)
{
    twin.make();
    ASSERT_TRUE(twin.runable);
    twin.show();
    open_new_game_on_x(x, folder, width, height, keep);
    if (::testing::Test::HasFatalFailure()) return;
    twin.show_splash_1 = false;
    twin.show_main_screen = true;
    twin.on_menu_command(8);
    ASSERT_TRUE(twin.game && twin.show_game);
    const Bitmap& twin_screen = *twin.screen();
    const Rect map = twin.map_rect;
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, twin_screen, map) == 0; });
}

// Where the player is looking: the scroll positions whose box the mini map of the screen shows (one, unless
// the box of a neighbouring position covers the same pixels); the twin knows where the mini map lies.
inline std::vector<Point> views_shown(const Bitmap& s, const fixtures::PlayerWindow& twin)
{
    auto white = [&](int x, int y) { return s.pixel(x, y) == rgb(255, 255, 255); };
    std::vector<Point> views;
    const int32_t columns = twin.max_visible_horizontal_tiles(), rows = twin.max_visible_vertical_tiles();
    for (int32_t oy = 0; oy + rows <= twin.map_height; ++oy)
        for (int32_t ox = 0; ox + columns <= twin.map_width; ++ox) {
            const Rect b = twin.scroll_box_rect(ox, oy);
            bool box = white(b.right, b.bottom);
            for (int x = b.left; box && x < b.right; ++x) box = white(x, b.top) && white(x, b.bottom);
            for (int y = b.top; box && y < b.bottom; ++y) box = white(b.left, y) && white(b.right, y);
            if (box) views.push_back({ox, oy});
        }
    return views;
}

} // namespace qvk::testing
