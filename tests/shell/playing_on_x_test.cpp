// The real program on an X server (Xvfb) at 1024 x 768, played with synthetic X input: the main menu's
// first button, the sample campaign in the campaign selection, the Axis side, the options as they stand,
// the game screen; a land unit
// selected and moved, an attack, a unit's pop-up menu with a command chosen, a unit moved into an enemy town,
// and the end of the turn, its income report closed by a key.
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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fixtures/player_window.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/resource.h"
#include "platform/bmp_io.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/png_io.h"
#include "program_folder.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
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

    // A move into an enemy town: another Axis land unit that can reach an empty town or city of an enemy at war.
    // Brought into view by the mini map, selected and moved by both; then the game
    // menu column and the unit box on the screen are the twin's, the column holds a button while the unit
    // stays selected, and the box shows the entrenchment the unit left behind. A right click drops it.
    std::optional<std::pair<MapPosition, MapPosition>> town_move;
    const Campaign& c = *twin.game->campaign;
    for (int32_t px = 0; px < twin.map_width && !town_move; ++px)
        for (int32_t py = 0; py < twin.map_height && !town_move; ++py) {
            const Unit* u = twin.unit_at({px, py});
            if (!u || !twin.game->friendly_unit(*u) || u->type_id != TypeId::land || u->id < 1 || u->id > 6 ||
                u->action_points < 1 || MapPosition{px, py} == plan->destination)
                continue;
            const EdgeList range = twin.game->calculate_unit_movement_range_list(*u, {px, py}, PositionList{});
            for (const auto& edge : range) {
                const MapPosition d = *edge->node2;
                const Resource* r = c.resource_map.item(d.x, d.y).get();
                const int32_t holder_id = twin.game->tile_at(d).control_id;
                const Country* holder =
                    c.country_array.valid_index(holder_id) ? c.country_array.item(holder_id).get() : nullptr;
                if (!r || (r->id != ResourceIdConstants::city && r->id != ResourceIdConstants::village) ||
                    twin.game->has_unit(d) || !holder || holder->alignment == Alignment::axis || !holder->is_at_war())
                    continue;
                town_move = std::make_pair(MapPosition{px, py}, d);
                break;
            }
        }
    ASSERT_TRUE(town_move) << "no Axis land unit can reach an enemy town";
    const auto [town_unit, town] = *town_move;
    std::optional<Point> town_mini;
    for (int py = mini.top + 1; py < mini.bottom && !town_mini; ++py)
        for (int px = mini.left + 1; px < mini.right && !town_mini; ++px)
            if (scaled_map_mouse_position(mini, twin.map_width, twin.map_height, px, py) == town)
                town_mini = Point{px, py};
    ASSERT_TRUE(town_mini) << "the town has no point on the mini map";
    x.click(town_mini->x, town_mini->y);
    twin.on_left_button_down(0, town_mini->x, town_mini->y);
    twin.on_left_button_up(0, town_mini->x, town_mini->y);
    ASSERT_TRUE(twin.mouse_map_position(town_unit) && twin.mouse_map_position(town)) << "the town move is not on view";
    const Point town_unit_point = *twin.mouse_map_position(town_unit), town_point = *twin.mouse_map_position(town);
    press(town_unit_point);
    ASSERT_TRUE(twin.selected_unit_is_moveable) << "the unit for the town is not selected";
    press(town_point);
    ASSERT_TRUE(twin.unit_moved && twin.unit_at(town)) << "the unit did not go into the town";
    const Rect column = twin.game_menu_buttons_rectangle();
    const Point box_at = twin.unit_box_place();
    const Rect unit_box =
        Rect::from_size(box_at.x, box_at.y, twin.unit_box_bitmap->width(), twin.unit_box_bitmap->height())
            .intersect(Rect{0, 0, width, height}); // its foot lies below the screen
    shot = wait_for(x, width, height, [&](const Bitmap& s) {
        return box_differences(s, twin_screen, map) == 0 && box_differences(s, twin_screen, column) == 0 &&
               box_differences(s, twin_screen, unit_box) == 0;
    });
    keep(shot, "moved_into_town");
    keep(twin_screen, "moved_into_town_twin");
    EXPECT_EQ(box_differences(shot, twin_screen, map), 0) << "the map after the move into the town";
    EXPECT_EQ(box_differences(shot, twin_screen, column), 0) << "the game menu after the move into the town";
    EXPECT_EQ(box_differences(shot, twin_screen, unit_box), 0) << "the unit box after the move into the town";
    if (twin.unit_position_selected) {
        const auto slots = twin.game_menu_column().buttons;
        EXPECT_TRUE(std::any_of(slots.begin(), slots.end(), [](int32_t b) { return b != 0; }))
            << "the game menu is blank while the unit waits";
    }
    const std::string dug_in = twin.localized_text("#FULL_ENTRENCHMENT=") + " 0";
    const auto lines = twin.unit_lines(*twin.unit_at(town), town, false);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text.rfind(dug_in, 0) == 0; }))
        << "the unit box keeps the entrenchment the unit left behind";
    x.click(town_point.x, town_point.y, 3);
    twin.on_right_button_down(0, town_point.x, town_point.y);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, twin_screen, column) == 0; });
    EXPECT_EQ(box_differences(shot, twin_screen, column), 0) << "the game menu once the unit is dropped";
    const Bitmap before_menu_end = shot;

    // The end of the turn: Ctrl+E, and Enter answers the question yes. The computer's Allies end their
    // turn at once and the Axis play again on the same map.
    const Bitmap before_question = x.screen(width, height);
    x.control_key(XK_e);
    const Bitmap question =
        wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, before_question, map) > 1000; });
    keep(question, "end_turn_question");
    ASSERT_GT(box_differences(question, before_question, map), 1000) << "no question at the end of the turn";
    x.key(XK_Return);
    // The income report comes over the middle of the map for fifteen seconds at the player's pace; a key
    // closes it at once.
    const Rect middle{width / 2 - 250, height / 2 - 60, width / 2 + 250, height / 2 + 60};
    const int covered = middle.width() * middle.height() / 4;
    const Bitmap report = wait_for(x, width, height, [&](const Bitmap& s) {
        return box_differences(s, question, middle) > covered && box_differences(s, before_question, middle) > covered;
    });
    keep(report, "income_report");
    ASSERT_GT(box_differences(report, before_question, middle), covered) << "no income report";
    const auto pressed = std::chrono::steady_clock::now();
    x.key(XK_space);
    wait_for(
        x, width, height, [&](const Bitmap& s) { return box_differences(s, report, middle) > covered; },
        std::chrono::seconds(5));
    EXPECT_LT(std::chrono::steady_clock::now() - pressed, std::chrono::seconds(2)) << "the key left the report up";
    shot = wait_for(x, width, height, [&](const Bitmap& s) {
        return box_differences(s, before_menu_end, map) < map.width() * map.height() / 4;
    });
    keep(shot, "next_turn");
    EXPECT_LT(box_differences(shot, before_menu_end, map), map.width() * map.height() / 4)
        << "the map of the next turn";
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
