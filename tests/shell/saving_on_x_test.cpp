// The real program on an X server (Xvfb) at 1024 x 768: a new game of the sample campaign saved under a
// name with the More page's Save button, saved again with Ctrl+S, the same name asked about before it is
// replaced, and the saved game loaded back from the main menu's Load Game. The names are typed on the X
// keyboard; the pictures are kept in build/screens/.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "model/campaign.h"
#include "model/turn_file.h"
#include "rules/engine/saved_game_entries.h"
#include "x_session.h"

namespace qvk {
namespace saving_on_x_test {

using testing::box_differences;
using testing::start_game_on_x;
using testing::wait_for;
using testing::X;

constexpr int width = 1024, height = 768;

// Waits (on the real clock: the program runs on its own) until the file is there and no longer grows.
bool file_written(const std::filesystem::path& file)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::uintmax_t size = 0;
    while (std::chrono::steady_clock::now() < end) {
        std::error_code error;
        const std::uintmax_t now = std::filesystem::file_size(file, error);
        if (!error && now > 0 && now == size) return true;
        size = error ? 0 : now;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

void type(X& x, const std::string& letters)
{
    for (char c : letters) {
        x.key(c == ' ' ? XK_space : static_cast<KeySym>(XK_a + (c - 'a')));
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
}

void run_child()
{
    X x;
    ASSERT_TRUE(x.load()) << "no X display or XTest";
    testing::ProgramFolder folder;
    testing::set_play_size(folder, width, height);
    testing::set_same_turn_for_twins(folder);
    // The games are saved into this test's own folder, not the build's data.
    const std::filesystem::path saves = folder.path() / "Save";
    std::filesystem::remove(saves);
    std::filesystem::create_directories(saves);
    const testing::KeepPicture keep = testing::screen_keeper("save");
    const pid_t game = start_game_on_x(folder.path());
    ASSERT_GT(game, 0);
    const testing::EndGameOnX end_game{game};

    testing::run_twin_without_display();
    fixtures::PlayerWindow twin(folder.game_path());
    Bitmap shot(0, 0);
    testing::open_new_axis_game_with_twin(x, folder, twin, width, height, keep, shot);
    if (::testing::Test::HasFatalFailure()) return;
    const Rect map = twin.map_rect;
    const Bitmap game_screen = shot;
    keep(game_screen, "game_screen");
    const std::vector<Rect> buttons = twin.game_menu_buttons_rect_array();
    auto centre_of = [&](int n) {
        return Point{(buttons[n].left + buttons[n].right) / 2, (buttons[n].top + buttons[n].bottom) / 2};
    };

    // Saves under `name` once the question for a name shows: the name typed, Enter.
    auto save_as = [&](const std::string& name, const std::string& picture) {
        const Bitmap asked =
            wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, game_screen, map) > 2000; });
        keep(asked, picture);
        ASSERT_GT(box_differences(asked, game_screen, map), 2000) << "no question for the name";
        type(x, name);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        x.key(XK_Return);
    };

    // The info bar says the game is kept and under which name, and still says it once the screen has settled
    // after the dialog went: the twin writes the same line on its own info bar.
    auto expect_said_saved = [&](const std::string& name, const std::string& picture) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const Bitmap seen = x.screen(width, height);
        keep(seen, picture);
        twin.draw_message_text_to_screen(twin.localized_text("#GAME_SAVED_TEXT=") + " " + name);
        const Rect line = twin.screen_layout().info_bar_middle_text_rectangle();
        EXPECT_EQ(box_differences(seen, *twin.screen(), line), 0)
            << "the info bar does not say " << name << " is saved";
    };

    // The More page, then its Save button.
    const Point more = centre_of(8);
    x.click(more.x, more.y);
    const Rect menu = twin.game_menu_buttons_rectangle();
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, game_screen, menu) > 500; });
    keep(shot, "more_page");
    ASSERT_GT(box_differences(shot, game_screen, menu), 500) << "the More page did not show";
    const Bitmap more_page = shot;
    const Point save = centre_of(14);
    x.click(save.x, save.y);
    save_as("button game", "name_asked_by_button");
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(file_written(saves / "button game.sav")) << "the Save button saved nothing";
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, more_page, map) == 0; });
    keep(shot, "saved_by_button");
    expect_said_saved("button game", "said_saved_by_button");

    // Ctrl+S saves too.
    x.control_key(XK_s);
    save_as("keys game", "name_asked_by_keys");
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(file_written(saves / "keys game.sav")) << "Ctrl+S saved nothing";
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, more_page, map) == 0; });
    expect_said_saved("keys game", "said_saved_by_keys");

    // The same name again: the program asks before it replaces the game, and Enter answers yes.
    const auto first_time = std::filesystem::last_write_time(saves / "keys game.sav");
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    x.control_key(XK_s);
    save_as("keys game", "name_asked_again");
    if (::testing::Test::HasFatalFailure()) return;
    const Bitmap name_typed = x.screen(width, height);
    const Bitmap replace = wait_for(x, width, height, [&](const Bitmap& s) {
        return box_differences(s, name_typed, map) > 500 && box_differences(s, more_page, map) > 2000;
    });
    keep(replace, "replace_question");
    ASSERT_GT(box_differences(replace, more_page, map), 2000) << "no question before the game is replaced";
    EXPECT_EQ(std::filesystem::last_write_time(saves / "keys game.sav"), first_time) << "replaced before asked";
    x.key(XK_Return);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::filesystem::last_write_time(saves / "keys game.sav") == first_time &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_NE(std::filesystem::last_write_time(saves / "keys game.sav"), first_time) << "the yes did not replace it";
    ASSERT_TRUE(file_written(saves / "keys game.sav"));

    // Both read back as the game the twin plays: the sample campaign on its first day, the Axis to move.
    for (const char* name : {"button game.sav", "keys game.sav"}) {
        const TurnReading read = read_turn_file(folder.game_path() + "Save\\" + name);
        ASSERT_TRUE(read.turn) << name << ": " << read.refusal;
        EXPECT_EQ(read.turn->campaign->name, twin.game->campaign->name) << name;
        EXPECT_EQ(read.turn->campaign->date, twin.game->campaign->date) << name;
        EXPECT_TRUE(read.turn->campaign->axis_turn) << name;
    }

    // The main menu's Load Game lists them; the button game is loaded from it with the keys.
    const std::vector<SavedGameEntry> listed =
        list_saved_games(folder.game_path(), save_folders(twin.text_of_key(), false));
    int32_t row = -1;
    for (size_t i = 0; i < listed.size(); ++i)
        if (listed[i].name == "button game") row = static_cast<int32_t>(i);
    ASSERT_GE(row, 0) << "Load Game does not list the saved game";
    const Point quit = centre_of(15);
    x.click(quit.x, quit.y);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, more_page, map) > 2000; });
    keep(shot, "quit_question");
    x.key(XK_Return);
    const Bitmap main_screen_picture = *load_bmp(folder.path() / "Interface/main_screen.bmp");
    const int ox = width / 2 - main_screen_picture.width() / 2, oy = height / 2 - main_screen_picture.height() / 2;
    shot = wait_for(x, width, height, [&](const Bitmap& s) {
        return testing::differences(s, main_screen_picture, ox + 300, oy + 100, 300, 100, 600, 300) == 0;
    });
    ASSERT_EQ(testing::differences(shot, main_screen_picture, ox + 300, oy + 100, 300, 100, 600, 300), 0)
        << "no main menu after the quit";
    x.click(ox + 150, oy + 320);
    const Bitmap list = wait_for(x, width, height, [&](const Bitmap& s) {
        return testing::differences(s, main_screen_picture, ox + 300, oy + 100, 300, 100, 600, 300) > 1000;
    });
    ASSERT_GT(testing::differences(list, main_screen_picture, ox + 300, oy + 100, 300, 100, 600, 300), 1000)
        << "Load Game showed no list";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The list opens on its first game; Down moves to the next.
    for (int32_t i = 0; i < row; ++i) {
        x.key(XK_Down);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    keep(x.screen(width, height), "load_game");
    x.key(XK_Return);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, game_screen, map) == 0; });
    keep(shot, "loaded");
    EXPECT_EQ(box_differences(shot, game_screen, map), 0) << "the loaded game's map";
    int status = 0;
    EXPECT_EQ(waitpid(game, &status, WNOHANG), 0) << "the program ended";
    twin.destroy();
    set_message_box_responder({});
    x.close(x.display);
}

TEST(SavingOnX, AGameIsSavedWithTheButtonAndTheKeysAndLoadedBack)
{
    if (std::getenv("QVK_XVFB_SAVE")) {
        run_child();
        return;
    }
    fixtures::expect_passes_on_xvfb(
        {.switch_name = "QVK_XVFB_SAVE", .filter = "SavingOnX.*", .x11_video = false, .log_name = "saving_on_x"});
}

} // namespace saving_on_x_test
} // namespace qvk
