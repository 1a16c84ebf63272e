// The end of the war through the real program on an X server (Xvfb) with synthetic X input: a game of the
// sample campaign on its last day, its history over, taken up with the main menu's continue; the countdown of
// the turns left over the black map, the turn ended with Ctrl+E, the victory summary over the black map until
// a key, the box that says the war is over and how to get back, the decided game whose turn can no longer be
// ended, Ctrl+Q back to the main menu, and Continue, which takes up no finished game. The pictures are kept
// in build/screens/.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "fixtures/player_window.h"
#include "fixtures/sample_campaign.h"
#include "model/campaign.h"
#include "platform/bmp_io.h"
#include "platform/message_box.h"
#include "program_folder.h"
#include "x_session.h"

// Paced for the release build: instrumented, the program falls behind the waits of the test, so the
// sanitizer build has no such test at all (rather than one that shows as skipped).
#ifndef __SANITIZE_ADDRESS__

namespace qvk {
namespace game_end_on_x_test {

using testing::differences;
using testing::wait_for;
using testing::X;

constexpr int width = 1024, height = 768;

int count_colour(const Bitmap& s, const Rect& box, ColorRef colour, bool equal = true)
{
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if ((s.pixel(x, y) == colour) == equal) ++count;
    return count;
}

void run_child()
{
    X x;
    ASSERT_TRUE(x.load()) << "no X display or XTest";
    testing::ProgramFolder folder;
    testing::set_play_size(folder, width, height);
    testing::set_same_turn_for_twins(folder);
    const testing::KeepPicture keep = testing::screen_keeper("game_end");

    // The game to take up: a new Axis game of the sample campaign, moved on to the campaign's last day and
    // kept as the autosave, by a twin of the window in this process.
    testing::run_twin_without_display();
    Rect game_area;
    {
        fixtures::PlayerWindow twin(folder.game_path());
        ASSERT_TRUE(fixtures::open_on_main_menu(twin));
        twin.on_menu_command(8);
        ASSERT_TRUE(twin.game && twin.show_game);
        Campaign& c = *twin.game->campaign;
        c.set_date(c.end_date);
        fixtures::hand_paris_to_the_axis(c);
        // The history of the war is over by then: only the victory events are left to fire.
        auto wipe = [](auto&... lists) { (lists.wipe_out(), ...); };
        wipe(c.popup_event_list, c.decision_event_list, c.war_entry_event_list, c.activation_1_event_list,
             c.activation_2_event_list, c.activation_3_event_list, c.surrender_1_event_list, c.surrender_2_event_list,
             c.annexation_event_list, c.territory_event_list, c.unit_event_list, c.free_unit_event_list,
             c.partisan_event_list, c.loop_event_list, c.resource_event_list, c.supply_event_list,
             c.strength_event_list, c.convoy_event_list);
        twin.store_autosave();
        game_area = twin.game_rect;
        twin.destroy();
    }
    set_message_box_responder({});
    ASSERT_GT(game_area.width(), 400);
    const Rect middle_band{game_area.left, (game_area.top + game_area.bottom) / 2 - 60, game_area.right,
                           (game_area.top + game_area.bottom) / 2 + 60};
    const Rect above_band{game_area.left, game_area.top, game_area.right, middle_band.top};
    // Over the black map: nothing lit above the text's band, white letters in it.
    auto over_black_map = [&](const Bitmap& s) {
        return count_colour(s, above_band, rgb(0, 0, 0), false) == 0 && count_colour(s, middle_band, white_color) > 300;
    };
    auto map_shown = [&](const Bitmap& s) {
        return count_colour(s, game_area, rgb(0, 0, 0), false) > game_area.width() * game_area.height() / 2;
    };

    const Bitmap main_screen = *load_bmp(folder.path() / "Interface/main_screen.bmp");
    const Bitmap question = *load_bmp(folder.path() / "Interface/B/yes_no_message_dialog_1.bmp");
    const pid_t game = testing::start_game_on_x(folder.path());
    ASSERT_GT(game, 0);
    const testing::EndGameOnX end_game{game};

    const Point menu = testing::open_main_menu_on_x(x, folder, width, height);
    auto main_menu_shown = [&](const Bitmap& s) { return testing::main_menu_on_screen(s, main_screen, menu); };
    Bitmap shot = wait_for(x, width, height, main_menu_shown);
    ASSERT_TRUE(main_menu_shown(shot)) << "no main menu";

    // Continue: the game on its last day. The countdown comes first, the panels around the black map.
    x.click(menu.x + 150, menu.y + 486 + 20);
    shot = wait_for(x, width, height, over_black_map, std::chrono::seconds(60));
    keep(shot, "countdown");
    ASSERT_TRUE(over_black_map(shot)) << "no countdown of the turns left";
    EXPECT_GT(count_colour(shot, Rect{0, 0, width, game_area.top}, rgb(0, 0, 0), false), 1000)
        << "the panels around the map";
    shot = wait_for(x, width, height, map_shown, std::chrono::seconds(30));
    keep(shot, "last_turn");
    ASSERT_TRUE(map_shown(shot)) << "the map of the last turn";

    // The turn ends: Ctrl+E and Enter for yes.
    const int qx = width / 2 - question.width() / 2, qy = height / 2 - question.height() / 2;
    auto asked = [&](const Bitmap& s) {
        return differences(s, question, qx + 2, qy + 10, 2, 10, 8, question.height() - 20) == 0;
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    x.control_key(XK_e);
    shot = wait_for(x, width, height, asked);
    ASSERT_TRUE(asked(shot)) << "no end-of-turn question";
    x.key(XK_Return);

    // The outcome over the black map, until a key.
    shot = wait_for(
        x, width, height, [&](const Bitmap& s) { return !asked(s) && over_black_map(s); }, std::chrono::seconds(120));
    ASSERT_TRUE(over_black_map(shot)) << "no victory summary";
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    shot = x.screen(width, height);
    keep(shot, "victory");
    ASSERT_TRUE(over_black_map(shot)) << "the victory summary went by itself";
    EXPECT_GT(count_colour(shot, Rect{0, 0, width, game_area.top}, rgb(0, 0, 0), false), 1000)
        << "the panels around the map";
    x.key(XK_space);

    // Over the decided game's map, the box that says the war is over and how to get back; Enter closes it.
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return map_shown(s) && asked(s); });
    keep(shot, "war_over");
    ASSERT_TRUE(asked(shot)) << "no word that the war is over";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    x.key(XK_Return);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return map_shown(s) && !asked(s); });
    keep(shot, "decided");
    ASSERT_TRUE(map_shown(shot)) << "the map after the victory summary";
    ASSERT_FALSE(asked(shot)) << "the box that the war is over stayed";

    // The turn of a decided war cannot be ended any more.
    x.control_key(XK_e);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    shot = x.screen(width, height);
    EXPECT_FALSE(asked(shot)) << "the decided game asked to end its turn";

    // Ctrl+Q, yes: the main menu.
    x.control_key(XK_q);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    x.key(XK_Return);
    shot = wait_for(x, width, height, main_menu_shown);
    keep(shot, "main_menu");
    EXPECT_TRUE(main_menu_shown(shot)) << "no way back to the main menu";

    // Continue takes up no finished game: it says so in a box over the main menu.
    x.click(menu.x + 150, menu.y + 486 + 20);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return !main_menu_shown(s); });
    keep(shot, "continue_after_the_war");
    EXPECT_FALSE(main_menu_shown(shot)) << "Continue said nothing";
    x.key(XK_Return);
    shot = wait_for(x, width, height, main_menu_shown);
    EXPECT_TRUE(main_menu_shown(shot)) << "Continue left the main menu";
    int status = 0;
    EXPECT_EQ(waitpid(game, &status, WNOHANG), 0) << "the program ended";
    x.close(x.display);
}

TEST(GameEndOnX, TheLastTurnEndsWithTheVictorySummaryAndTheWayBackToTheMainMenu)
{
    if (std::getenv("QVK_XVFB_GAME_END")) {
        run_child();
        return;
    }
    fixtures::expect_passes_on_xvfb({.switch_name = "QVK_XVFB_GAME_END",
                                     .filter = "GameEndOnX.*",
                                     .x11_video = false,
                                     .log_name = "game_end_on_x"});
}

} // namespace game_end_on_x_test
} // namespace qvk

#endif // __SANITIZE_ADDRESS__
