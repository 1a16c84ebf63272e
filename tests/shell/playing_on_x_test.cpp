// The real program on an X server (Xvfb) at 1024 x 768, played with synthetic X input: the main menu's
// first button, the sample campaign in the campaign selection, the Axis side, the options as they stand,
// the game screen; a land unit
// selected and moved, an attack, a unit's pop-up menu with a command chosen, and the end of the turn.
//
// A twin of the window in the test's own process (the same program folder, no display) is given the same
// presses through its handlers: it finds the unit, the tile and the enemy, and its screen is the picture
// the rules' model gives after each step. The program's map on the X screen must be that picture after
// the start and after the move; the combat's draws differ between the two processes, so after the attack
// the program's screen must only show both tiles changed. The pictures are kept in build/screens/.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fixtures/player_window.h"
#include "platform/bmp_io.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/png_io.h"
#include "program_folder.h"
#include "x_session.h"

namespace qvk {
namespace playing_on_x_test {

using testing::box_differences;
using testing::start_game_on_x;
using testing::wait_for;
using testing::X;

constexpr int width = 1024, height = 768;

Rect tile_box(const Point& centre) { return {centre.x - 24, centre.y - 12, centre.x + 24, centre.y + 12}; }

void run_child()
{
    X x;
    ASSERT_TRUE(x.load()) << "no X display or XTest";
    testing::ProgramFolder folder;
    testing::set_play_size(folder, width, height);
    testing::set_same_turn_for_twins(folder);
    const testing::KeepPicture keep = testing::screen_keeper("play");
    const pid_t game = start_game_on_x(folder.path(), testing::Pace::player);
    ASSERT_GT(game, 0);
    const testing::EndGameOnX end_game{game};

    // The twin, without a display; the game screen: the program's map is the twin's.
    testing::run_twin_without_display();
    fixtures::PlayerWindow twin(folder.game_path());
    Bitmap shot(0, 0);
    testing::open_new_axis_game_with_twin(x, folder, twin, width, height, keep, shot);
    if (::testing::Test::HasFatalFailure()) return;
    const Bitmap& twin_screen = *twin.screen();
    const Rect map = twin.map_rect;
    keep(shot, "game_screen");
    keep(twin_screen, "game_screen_twin");
    EXPECT_EQ(box_differences(shot, twin_screen, map), 0) << "the map of the new game";

    const std::optional<fixtures::PlayerWindow::Plan> plan = twin.find_plan(false);
    ASSERT_TRUE(plan) << "no Axis land unit can reach an enemy this turn";
    // The mini map centres both maps on the unit.
    const Rect mini = twin.mini_map_rect();
    std::optional<Point> mini_point;
    for (int py = mini.top + 1; py < mini.bottom && !mini_point; ++py)
        for (int px = mini.left + 1; px < mini.right && !mini_point; ++px)
            if (scaled_map_mouse_position(mini, twin.map_width, twin.map_height, px, py) == plan->unit)
                mini_point = Point{px, py};
    ASSERT_TRUE(mini_point) << "the unit's tile has no point on the mini map";
    x.click(mini_point->x, mini_point->y);
    twin.on_left_button_down(0, mini_point->x, mini_point->y);
    twin.on_left_button_up(0, mini_point->x, mini_point->y);
    for (const MapPosition& p : {plan->unit, plan->destination, plan->enemy})
        ASSERT_TRUE(twin.mouse_map_position(p)) << "a tile of the turn is not on view";
    const Point unit_point = *twin.mouse_map_position(plan->unit);
    const Point destination_point = *twin.mouse_map_position(plan->destination);
    const Point enemy_point = *twin.mouse_map_position(plan->enemy);
    auto press = [&](const Point& p) {
        x.click(p.x, p.y);
        twin.on_mouse_move(0, p.x, p.y);
        twin.on_left_button_down(0, p.x, p.y);
        twin.on_left_button_up(0, p.x, p.y);
    };

    // Select, then move: the unit leaves its tile and stands on the one it was sent to.
    press(unit_point);
    ASSERT_TRUE(twin.unit_position_selected);
    press(destination_point);
    ASSERT_TRUE(twin.unit_at(plan->destination));
    ASSERT_TRUE(twin.unit_moved);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, twin_screen, map) == 0; });
    keep(shot, "moved");
    EXPECT_EQ(box_differences(shot, twin_screen, map), 0) << "the map after the move";

    // Attack: the mouse over the enemy shows the target cursor there; the press attacks, and the map is
    // drawn anew without the cursor.
    const Bitmap before_attack = shot;
    x.move(enemy_point.x, enemy_point.y);
    twin.on_mouse_move(0, enemy_point.x, enemy_point.y);
    ASSERT_TRUE(twin.target_cursor_set);
    const Bitmap aimed = wait_for(x, width, height, [&](const Bitmap& s) {
        return box_differences(s, before_attack, tile_box(enemy_point)) != 0;
    });
    keep(aimed, "aimed");
    EXPECT_NE(box_differences(aimed, before_attack, tile_box(enemy_point)), 0) << "no target cursor";
    press(enemy_point);
    EXPECT_FALSE(twin.target_cursor_set);
    // The explosion passes over the enemy's tile; the attack is over when the map has stood still for a
    // while. (The twin's combat draws its own dice, so its strengths may differ from the program's.)
    wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, aimed, tile_box(enemy_point)) != 0; });
    Bitmap previous = x.screen(width, height);
    auto last_change = std::chrono::steady_clock::now();
    shot = wait_for(x, width, height, [&](const Bitmap& s) {
        const auto now = std::chrono::steady_clock::now();
        if (box_differences(s, previous, map) != 0) {
            previous = s;
            last_change = now;
        }
        return now - last_change > std::chrono::milliseconds(800);
    });
    keep(shot, "attacked");
    EXPECT_NE(box_differences(shot, aimed, tile_box(enemy_point)), 0) << "the enemy's tile after the attack";
    EXPECT_EQ(box_differences(shot, twin_screen, tile_box(unit_point)), 0) << "the tile the unit left";

    // A unit's pop-up menu: a right click on another unit of the Axis; the menu shows; Cancel, its last
    // item, chosen with the keys, closes it.
    std::optional<MapPosition> other;
    for (int32_t px = 0; px < twin.map_width && !other; ++px)
        for (int32_t py = 0; py < twin.map_height && !other; ++py) {
            const Unit* u = twin.unit_at({px, py});
            const std::optional<Point> at = twin.mouse_map_position({px, py});
            if (u && twin.game->friendly_unit(*u) && u->type_id == TypeId::land &&
                !(MapPosition{px, py} == plan->destination) && at && at->x > map.left + 40 &&
                at->x < map.left + map.width() / 2 && at->y > map.top + 40 && at->y < map.top + map.height() / 2)
                other = MapPosition{px, py};
        }
    ASSERT_TRUE(other) << "no other Axis unit on view";
    const Point other_point = *twin.mouse_map_position(*other);
    const Bitmap before_menu = x.screen(width, height);
    x.click(other_point.x, other_point.y, 3);
    const Rect menu_box{other_point.x + 4, other_point.y + 4, other_point.x + 60, other_point.y + 40};
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, before_menu, menu_box) > 100; });
    keep(shot, "unit_menu");
    EXPECT_GT(box_differences(shot, before_menu, menu_box), 100) << "no menu at the click";
    twin.build_unit_popup_menu(*other);
    int downs = 0;
    for (const PopupMenu::Item& item : twin.unit_menus().unit_popup_menu.items())
        if (!item.separator) ++downs;
    for (int i = 0; i < downs; ++i) {
        x.key(XK_Down);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    x.key(XK_Return);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, before_menu, menu_box) == 0; });
    keep(shot, "menu_closed");
    EXPECT_EQ(box_differences(shot, before_menu, menu_box), 0) << "the menu did not close";

    // The end of the turn: Ctrl+E, and Enter answers the question yes. The computer's Allies end their
    // turn at once and the Axis play again on the same map.
    const Bitmap before_question = x.screen(width, height);
    x.control_key(XK_e);
    const Bitmap question =
        wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, before_question, map) > 1000; });
    keep(question, "end_turn_question");
    ASSERT_GT(box_differences(question, before_question, map), 1000) << "no question at the end of the turn";
    x.key(XK_Return);
    wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, question, map) > 1000; });
    shot = wait_for(x, width, height, [&](const Bitmap& s) {
        return box_differences(s, before_menu, map) < map.width() * map.height() / 4;
    });
    keep(shot, "next_turn");
    EXPECT_LT(box_differences(shot, before_menu, map), map.width() * map.height() / 4) << "the map of the next turn";
    int status = 0;
    EXPECT_EQ(waitpid(game, &status, WNOHANG), 0) << "the program ended during the turn";
    twin.destroy();
    set_message_box_responder({});
    x.close(x.display);
}

TEST(PlayingOnX, ANewGameIsPlayedWithTheMouseAndTheKeys)
{
    if (std::getenv("QVK_XVFB_PLAY")) {
        run_child();
        return;
    }
    fixtures::expect_passes_on_xvfb(
        {.switch_name = "QVK_XVFB_PLAY", .filter = "PlayingOnX.*", .x11_video = false, .log_name = "playing_on_x"});
}

} // namespace playing_on_x_test
} // namespace qvk
