// Two people at one screen, through the real program on an X server (Xvfb) with synthetic X input: the
// multiplayer menu's first button, the sample campaign, the options as they stand, a password for each side;
// then two turns ended with Ctrl+E, each handed over on a black screen until the next side has typed its
// password, and a wrong password refused first. The pictures are kept in build/screens/.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "fixtures/build_folders.h"
#include "platform/bmp_io.h"
#include "platform/png_io.h"
#include "program_folder.h"
#include "support/draw_text_routines.h"
#include "x_session.h"

// Paced for the release build: instrumented, the program falls behind the waits of the test, so the
// sanitizer build has no such test at all (rather than one that shows as skipped).
#ifndef __SANITIZE_ADDRESS__

namespace qvk {
namespace hotseat_on_x_test {

using testing::differences;
using testing::wait_for;
using testing::X;

constexpr int width = 1024, height = 768;

// Pixels of the box that are not black.
int lit(const Bitmap& s, const Rect& box)
{
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (s.pixel(x, y) != rgb(0, 0, 0)) ++count;
    return count;
}

int colored(const Bitmap& s, const Rect& box, ColorRef color)
{
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (s.pixel(x, y) == color) ++count;
    return count;
}

// Polls longer than the shared wait: a hand-over follows a whole end of turn.
Bitmap wait_long(X& x, const std::function<bool(const Bitmap&)>& holds)
{
    Bitmap shot(width, height);
    for (int round = 0; round < 5; ++round) {
        shot = wait_for(x, width, height, holds);
        if (holds(shot)) break;
    }
    return shot;
}

// Lower-case letters: their key symbols are their codes.
void type(X& x, const std::string& text)
{
    for (char c : text) x.key(static_cast<KeySym>(c));
}

// A centred picture's corner, and whether its left strip (beside every text and button, which are centred)
// is on screen.
Point corner(const Bitmap& picture)
{
    return Point{width / 2 - picture.width() / 2, height / 2 - picture.height() / 2};
}

std::function<bool(const Bitmap&)> shows(const Bitmap& picture)
{
    return [&picture](const Bitmap& s) {
        const Point o = corner(picture);
        return differences(s, picture, o.x + 2, o.y + 10, 2, 10, 8, picture.height() - 20) == 0;
    };
}

// Whether the box differs from the picture taken before.
std::function<bool(const Bitmap&)> changed(const Bitmap& before, const Rect& r)
{
    return [&before, r](const Bitmap& s) {
        return differences(s, before, r.left, r.top, r.left, r.top, r.width(), r.height()) > 0;
    };
}

// The program's folder for a game at one screen: the play size, no tool tips, no weather.
void prepare(testing::ProgramFolder& folder)
{
    testing::set_play_size(folder, width, height);
    folder.set_line("qvk.ini", "#TOOL_TIPS=", "#TOOL_TIPS= 0");
    folder.set_line("qvk.ini", "#WEATHER=", "#WEATHER= 0");
}

// Keeps a picture in build/screens/ under the name.
void keep_screen(const Bitmap& shot, const std::string& name)
{
    const std::filesystem::path screens = std::filesystem::path(qvk::fixtures::build_folder()) / "screens";
    std::filesystem::create_directories(screens);
    save_png(shot, screens / (name + ".png"));
}

// The program that runs the game, ended with the test.
struct RunningGame {
    pid_t pid;
    ~RunningGame()
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
};

// From the splash screens through the multiplayer menu's first button and the sample campaign to the options
// of a new game at one screen, which are left with Return.
void start_to_options(X& x, const std::filesystem::path& folder, const std::string& name)
{
    const Bitmap splash_1 = *load_bmp(folder / "Interface/splash_1.bmp");
    const Bitmap main_screen = *load_bmp(folder / "Interface/main_screen.bmp");
    const Bitmap menu = *load_bmp(folder / "Interface/multiplayer_dialog.bmp");
    const Bitmap campaigns = *load_bmp(folder / "Interface/select_campaign_dialog.bmp");
    const Bitmap options = *load_bmp(folder / "Interface/options_dialog_1.bmp");
    const int sx = width / 2 - splash_1.width() / 2, sy = height / 2 - splash_1.height() / 2;
    wait_for(x, width, height, [&](const Bitmap& s) {
        return differences(s, splash_1, sx, sy + 100, 0, 100, splash_1.width(), splash_1.height() - 100) == 0;
    });
    x.key(XK_space);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    x.click(width / 2, height / 2);
    const Point m = corner(main_screen);
    wait_for(x, width, height, [&](const Bitmap& s) {
        return differences(s, main_screen, m.x + 300, m.y + 100, 300, 100, 600, 300) == 0;
    });

    // The multiplayer menu: its first button, a game at this computer.
    x.click(m.x + 150, m.y + 410);
    Bitmap shot = wait_for(x, width, height, shows(menu));
    keep_screen(shot, name + "multiplayer_menu");
    ASSERT_TRUE(shows(menu)(shot)) << "no multiplayer menu";
    x.click(width / 2, corner(menu).y + 110);

    // The sample campaign, and the options as they stand.
    const Point c = corner(campaigns);
    shot = wait_for(x, width, height, [&](const Bitmap& s) {
        return differences(s, campaigns, c.x, c.y + campaigns.height() - 40, 0, campaigns.height() - 40, 200, 30) == 0;
    });
    ASSERT_EQ(differences(shot, campaigns, c.x, c.y + campaigns.height() - 40, 0, campaigns.height() - 40, 200, 30), 0)
        << "no campaign selection";
    x.click(width / 2 - 233, height / 2 + campaigns.height() / 2 - 68);
    shot = wait_for(x, width, height, shows(options));
    ASSERT_TRUE(shows(options)(shot)) << "no options";
    x.key(XK_Return);
}

void run_child()
{
    X x;
    ASSERT_TRUE(x.load()) << "no X display or XTest";
    testing::ProgramFolder folder;
    prepare(folder);
    auto keep = [&](const Bitmap& shot, const std::string& name) { keep_screen(shot, "hotseat_" + name); };
    const Bitmap entry = *load_bmp(folder.path() / "Interface/yes_no_message_dialog_2.bmp");
    const Bitmap axis_entry = *load_bmp(folder.path() / "Interface/B/yes_no_message_dialog_2.bmp");
    const Bitmap allied_entry = *load_bmp(folder.path() / "Interface/A/yes_no_message_dialog_2.bmp");
    const Bitmap axis_question = *load_bmp(folder.path() / "Interface/B/yes_no_message_dialog_1.bmp");
    const Bitmap allied_question = *load_bmp(folder.path() / "Interface/A/yes_no_message_dialog_1.bmp");
    const Bitmap axis_income = *load_bmp(folder.path() / "Interface/B/splash_summary_dialog_top.bmp");
    const Bitmap allied_income = *load_bmp(folder.path() / "Interface/A/splash_summary_dialog_top.bmp");

    const pid_t game = testing::start_game_on_x(folder.path());
    ASSERT_GT(game, 0);
    const RunningGame end_game{game};

    // The entry field of the password dialog, and the line of its warning.
    const Point e = corner(entry);
    const Rect field{width / 2 - 180, e.y + 100, width / 2 + 180, e.y + 126};
    const Rect warning{e.x, e.y + 138, e.x + entry.width(), e.y + 160};
    const Rect title{e.x, e.y + 20, e.x + entry.width(), e.y + 42};
    // The screen beside the password dialog, where the map would be.
    const Rect beside{0, 60, e.x - 10, height - 60};

    start_to_options(x, folder.path(), "hotseat_");
    if (::testing::Test::HasFatalFailure()) return;
    Bitmap shot(width, height);

    // Each side chooses its password and types it again: the Axis first, then the Allies.
    const Rect prompt{e.x, e.y + 62, e.x + entry.width(), e.y + 84};
    // Types the word into the asked field and gives it, then waits for the same side's second question.
    auto type_twice = [&](const std::string& word, const Bitmap& asked, const std::string& name) {
        type(x, word);
        wait_for(x, width, height, changed(asked, field));
        x.key(XK_Return);
        Bitmap again =
            wait_for(x, width, height, [&](const Bitmap& s) { return shows(entry)(s) && changed(asked, prompt)(s); });
        keep(again, name + "_again");
        EXPECT_TRUE(changed(asked, prompt)(again)) << "the password is not asked again";
        EXPECT_FALSE(changed(asked, title)(again)) << "the second question is for another side";
        type(x, word);
        wait_for(x, width, height, changed(again, field));
        x.key(XK_Return);
    };
    shot = wait_for(x, width, height, shows(entry));
    keep(shot, "axis_password");
    ASSERT_TRUE(shows(entry)(shot)) << "no password for the Axis";
    const Bitmap axis_asked = shot;
    type_twice("ax", axis_asked, "axis_password");
    shot =
        wait_for(x, width, height, [&](const Bitmap& s) { return shows(entry)(s) && changed(axis_asked, title)(s); });
    keep(shot, "allied_password");
    ASSERT_TRUE(shows(entry)(shot)) << "no password for the Allies";
    const Bitmap allied_asked = shot;
    type_twice("al", allied_asked, "allied_password");

    // The Axis turn on the map; then its end.
    const Rect map_area{20, 80, 700, 600};
    shot = wait_long(x, [&](const Bitmap& s) { return !shows(entry)(s) && lit(s, map_area) > 50000; });
    keep(shot, "axis_turn");
    ASSERT_GT(lit(shot, map_area), 50000) << "no map for the Axis";
    auto end_turn = [&](const Bitmap& question) {
        x.control_key(XK_e);
        Bitmap asked = wait_for(x, width, height, shows(question));
        EXPECT_TRUE(shows(question)(asked)) << "no end-of-turn question";
        x.key(XK_Return);
    };
    // The income splash of the side that has ended its turn: its panel's top, centred across, at whatever
    // height the panel's lines put it.
    auto shows_income = [&](const Bitmap& top) {
        return [&top](const Bitmap& s) {
            const int left = width / 2 - top.width() / 2;
            for (int y = 0; y + top.height() <= height; ++y)
                if (differences(s, top, left + 2, y + 10, 2, 10, 8, top.height() - 20) == 0) return true;
            return false;
        };
    };
    end_turn(axis_question);
    shot = wait_long(x, shows_income(axis_income));
    keep(shot, "axis_income");
    EXPECT_TRUE(shows_income(axis_income)(shot)) << "no income splash for the Axis";

    // The hand-over to the Allies: black beside the dialog; a wrong password is refused, the right one opens
    // the map.
    shot = wait_long(x, shows(allied_entry));
    keep(shot, "hand_over_to_allies");
    ASSERT_TRUE(shows(allied_entry)(shot)) << "no hand-over to the Allies";
    EXPECT_EQ(lit(shot, beside), 0) << "the map shows during the hand-over";
    type(x, "ax");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    x.key(XK_Return);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return colored(s, warning, light_red_font_color) > 20; });
    keep(shot, "refused");
    EXPECT_GT(colored(shot, warning, light_red_font_color), 20) << "the wrong password was not refused";
    EXPECT_EQ(lit(shot, beside), 0) << "the map shows after a wrong password";
    type(x, "al");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    x.key(XK_Return);
    shot = wait_long(x, [&](const Bitmap& s) { return !shows(allied_entry)(s) && lit(s, map_area) > 50000; });
    keep(shot, "allied_turn");
    ASSERT_GT(lit(shot, map_area), 50000) << "no map for the Allies";

    // The second turn ends; the Axis gives its password at once.
    end_turn(allied_question);
    shot = wait_long(x, shows_income(allied_income));
    keep(shot, "allied_income");
    EXPECT_TRUE(shows_income(allied_income)(shot)) << "no income splash for the Allies";
    shot = wait_long(x, shows(axis_entry));
    keep(shot, "hand_over_to_axis");
    ASSERT_TRUE(shows(axis_entry)(shot)) << "no hand-over to the Axis";
    EXPECT_EQ(lit(shot, beside), 0);
    type(x, "ax");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    x.key(XK_Return);
    shot = wait_long(x, [&](const Bitmap& s) { return !shows(axis_entry)(s) && lit(s, map_area) > 50000; });
    keep(shot, "axis_second_turn");
    EXPECT_GT(lit(shot, map_area), 50000) << "no map for the Axis's second turn";

    int status = 0;
    EXPECT_EQ(waitpid(game, &status, WNOHANG), 0) << "the program ended during the game";
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Multiplayer/Hotseat/Autosave.sav"));
    x.close(x.display);
}

// Going back from the Axis's password returns to the options; the Allies choose none, and their hand-over box
// stands on the black screen, with nothing of their map, until their player presses OK.
void run_without_password_child()
{
    X x;
    ASSERT_TRUE(x.load()) << "no X display or XTest";
    testing::ProgramFolder folder;
    prepare(folder);
    auto keep = [&](const Bitmap& shot, const std::string& name) { keep_screen(shot, "hotseat_no_password_" + name); };
    const Bitmap options = *load_bmp(folder.path() / "Interface/options_dialog_1.bmp");
    const Bitmap entry = *load_bmp(folder.path() / "Interface/yes_no_message_dialog_2.bmp");
    const Bitmap axis_question = *load_bmp(folder.path() / "Interface/B/yes_no_message_dialog_1.bmp");
    const Bitmap allied_box = *load_bmp(folder.path() / "Interface/A/okay_message_dialog_1.bmp");

    const pid_t game = testing::start_game_on_x(folder.path());
    ASSERT_GT(game, 0);
    const RunningGame end_game{game};
    const Point e = corner(entry);
    const Rect field{width / 2 - 180, e.y + 100, width / 2 + 180, e.y + 126};
    const Rect prompt{e.x, e.y + 62, e.x + entry.width(), e.y + 84};
    const Rect title{e.x, e.y + 20, e.x + entry.width(), e.y + 42};
    start_to_options(x, folder.path(), "hotseat_no_password_");
    if (::testing::Test::HasFatalFailure()) return;

    // Back from the Axis's choice: the options again, and from them the Axis's choice again.
    Bitmap shot = wait_for(x, width, height, shows(entry));
    ASSERT_TRUE(shows(entry)(shot)) << "no password for the Axis";
    const Bitmap axis_asked = shot;
    x.key(XK_Escape);
    shot = wait_for(x, width, height, shows(options));
    keep(shot, "back_at_options");
    ASSERT_TRUE(shows(options)(shot)) << "going back from the password did not return to the options";
    x.key(XK_Return);
    shot = wait_for(x, width, height, shows(entry));
    keep(shot, "axis_password_again");
    ASSERT_TRUE(shows(entry)(shot)) << "no password for the Axis after the options";
    EXPECT_FALSE(changed(axis_asked, title)(shot)) << "the question is not the Axis's";
    type(x, "ax");
    wait_for(x, width, height, changed(axis_asked, field));
    x.key(XK_Return);
    const Bitmap again =
        wait_for(x, width, height, [&](const Bitmap& s) { return shows(entry)(s) && changed(axis_asked, prompt)(s); });
    type(x, "ax");
    wait_for(x, width, height, changed(again, field));
    x.key(XK_Return);
    // The Allies choose none: OK on the empty line.
    shot =
        wait_for(x, width, height, [&](const Bitmap& s) { return shows(entry)(s) && changed(axis_asked, title)(s); });
    ASSERT_TRUE(shows(entry)(shot)) << "no password for the Allies";
    x.key(XK_Return);

    // The Axis turn, ended.
    const Rect map_area{20, 80, 700, 600};
    shot = wait_long(x, [&](const Bitmap& s) { return !shows(entry)(s) && lit(s, map_area) > 50000; });
    ASSERT_GT(lit(shot, map_area), 50000) << "no map for the Axis";
    x.control_key(XK_e);
    shot = wait_for(x, width, height, shows(axis_question));
    ASSERT_TRUE(shows(axis_question)(shot)) << "no end-of-turn question";
    x.key(XK_Return);

    // The Allies' hand-over box, on black: nothing of their map beside it.
    shot = wait_long(x, shows(allied_box));
    keep(shot, "hand_over_box");
    ASSERT_TRUE(shows(allied_box)(shot)) << "no hand-over box for the Allies";
    const Point b = corner(allied_box);
    const Rect beside{0, 60, b.x - 10, height - 60};
    EXPECT_EQ(lit(shot, beside), 0) << "the Allies' map shows around their hand-over box";
    x.key(XK_Return);
    shot = wait_long(x, [&](const Bitmap& s) { return !shows(allied_box)(s) && lit(s, map_area) > 50000; });
    keep(shot, "allied_turn");
    EXPECT_GT(lit(shot, map_area), 50000) << "no map for the Allies after OK";
    x.close(x.display);
}

TEST(HotseatOnX, TwoTurnsAreHandedOverWithPasswordsAndAWrongOneIsRefused)
{
    if (std::getenv("QVK_XVFB_PLAY")) {
        run_child();
        return;
    }
    fixtures::expect_passes_on_xvfb(
        {.switch_name = "QVK_XVFB_PLAY", .filter = "HotseatOnX.*", .x11_video = false, .log_name = "hotseat_on_x"});
}

TEST(HotseatWithoutPasswordOnX, BackReturnsToTheOptionsAndTheHandOverBoxStandsOnBlack)
{
    if (std::getenv("QVK_XVFB_PLAY")) {
        run_without_password_child();
        return;
    }
    fixtures::expect_passes_on_xvfb({.switch_name = "QVK_XVFB_PLAY",
                                     .filter = "HotseatWithoutPasswordOnX.*",
                                     .x11_video = false,
                                     .log_name = "hotseat_without_password_on_x"});
}

} // namespace hotseat_on_x_test
} // namespace qvk

#endif // __SANITIZE_ADDRESS__
