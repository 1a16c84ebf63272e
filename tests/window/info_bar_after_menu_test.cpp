// The info bar once a unit's pop-up menu has closed, the pointer still on the unit's tile: it describes that
// tile again, as it did before the right click, whether the menu was left with Escape or with Cancel; and
// when the pointer went onto another tile while the menu was open, the bar follows it back onto the unit's.
// And the pop-up menu of a tile that holds no unit of the side, once the computer's moves have left no unit
// selected (as a turn after the computer's opens): Cancel closes it and the game goes on.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "fixtures/player_window.h"
#include "game_screen_window.h"
#include "model/campaign.h"
#include "model/resource.h"
#include "platform/keys.h"
#include "platform/message_loop.h"
#include "rules/game.h"
#include "shell/program_window.h"
#include "window/input/menu_command_ids.h"

namespace qvk {
namespace info_bar_after_menu_test {

using fixtures::PlayerWindow;

struct GameOnScreen : testing::ProgramWindowTest<PlayerWindow> {
    // A new game, started with the main menu's first button.
    bool start_game()
    {
        const Rect button = window.main_menu_button_rectangle(1);
        window.on_left_button_down(0, button.left + 10, button.top + 10);
        window.on_left_button_up(0, button.left + 10, button.top + 10);
        return window.game && window.show_game;
    }
    // The first tile of the map that `holds`, brought into view.
    std::optional<MapPosition> first_tile_in_view(const std::function<bool(const Campaign&, int32_t, int32_t)>& holds)
    {
        std::optional<MapPosition> found;
        for (int32_t x = 0; x < window.map_width && !found; ++x)
            for (int32_t y = 0; y < window.map_height && !found; ++y)
                if (holds(*window.game->campaign, x, y)) found = MapPosition{x, y};
        if (found) window.center_map_on_map_position(*found, true);
        return found;
    }
};

struct InfoBarAfterMenu : GameOnScreen {
    // The info bar's picture on the screen.
    Rect info_bar() const
    {
        const Point at = window.info_bar_place();
        return Rect{at.x, at.y, at.x + window.info_bar_bitmap->width(), at.y + window.info_bar_bitmap->height()};
    }
    Bitmap info_bar_picture() const
    {
        const Rect r = info_bar();
        Bitmap picture(r.width(), r.height());
        const Bitmap& screen = *window.screen();
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x) picture.set_pixel(x, y, screen.pixel(r.left + x, r.top + y));
        return picture;
    }
    // The info bar with nothing written on it.
    Bitmap blank_info_bar()
    {
        window.draw_info_bar_to_screen();
        return info_bar_picture();
    }
    static int differences(const Bitmap& a, const Bitmap& b)
    {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) ++n;
        return n;
    }
};

TEST_F(InfoBarAfterMenu, TheInfoBarDescribesTheTileUnderThePointerOnceTheMenuHasClosed)
{
    ASSERT_TRUE(start_game()) << "no game was started";
    const std::optional<MapPosition> unit = first_tile_in_view([&](const Campaign& campaign, int32_t x, int32_t y) {
        const Unit* u = campaign.unit_map.item(x, y).get();
        return u && window.game->friendly_unit(*u) && u->type_id == TypeId::land;
    });
    ASSERT_TRUE(unit) << "no land unit of the side to move";
    const std::optional<Point> point = window.mouse_map_position(*unit);
    ASSERT_TRUE(point);

    // A point of the map off the menu, which opens right of and below the click, on another tile.
    const Point away{point->x - 60, point->y - 40};
    ASSERT_NE(window.map_mouse_position(away.x, away.y), std::optional<MapPosition>(*unit));
    struct Case {
        const char* how;
        bool cancel; // Cancel, the menu's last item, chosen with the keys; else Escape
        bool away;   // the pointer on `away` as the menu closes
    };
    for (const Case c : {Case{"Escape", false, false}, Case{"Cancel", true, false}, Case{"Cancel_away", true, true}}) {
        SCOPED_TRACE(c.how);
        const Bitmap blank = blank_info_bar();
        window.last_map_position = MapPosition{-1, -1};
        test_input::mouse_move(point->x, point->y);
        run_until_idle();
        const Bitmap described = info_bar_picture();
        ASSERT_GT(differences(described, blank), 0) << "the info bar says nothing of the tile";

        if (c.away) test_input::mouse_move(away.x, away.y);
        if (c.cancel) {
            window.build_unit_popup_menu(*unit);
            for (const PopupMenu::Item& item : window.unit_menus().unit_popup_menu.items())
                if (!item.separator) test_input::key_press(VirtualKey::down);
            test_input::key_press(VirtualKey::enter);
        } else {
            test_input::key_press(VirtualKey::escape);
        }
        window.on_right_button_down(0, point->x, point->y);
        run_until_idle();
        if (c.away) {
            test_input::mouse_move(point->x, point->y);
            run_until_idle();
        }
        const Bitmap after = info_bar_picture();
        testing_screens::keep_picture(*window.screen(), std::string("info_bar_after_menu_") + c.how);
        EXPECT_EQ(differences(after, described), 0) << "the info bar after the menu closed";
        // The pointer has not left the tile: a move on it changes nothing.
        test_input::mouse_move(point->x + 1, point->y);
        run_until_idle();
        EXPECT_EQ(differences(info_bar_picture(), described), 0);
        if (!c.cancel) {
            // A menu left with Escape keeps its selection; the next right click clears it.
            window.on_right_button_down(0, point->x, point->y);
            run_until_idle();
        }
    }
}

using TileMenuAfterComputerMoves = GameOnScreen;

TEST_F(TileMenuAfterComputerMoves, CancelClosesTheMenuOfAResourceWithoutAUnit)
{
    ASSERT_TRUE(start_game()) << "no game was started";
    const std::optional<MapPosition> town = first_tile_in_view([&](const Campaign& campaign, int32_t x, int32_t y) {
        const Resource* r = campaign.resource_map.item(x, y).get();
        return r && window.game->friendly_resource(*r, {x, y}) && !campaign.unit_map.item(x, y);
    });
    ASSERT_TRUE(town) << "no resource of the side to move without a unit";
    const std::optional<Point> point = window.mouse_map_position(*town);
    ASSERT_TRUE(point);
    // The computer's moves end with no unit selected.
    window.replay_select(std::nullopt);

    window.build_unit_popup_menu(*town);
    for (const PopupMenu::Item& item : window.unit_menus().unit_popup_menu.items()) {
        if (item.separator) continue;
        test_input::key_press(VirtualKey::down);
        if (item.command_id == MenuCommandIds::cancel) break;
    }
    test_input::key_press(VirtualKey::enter);
    test_input::mouse_move(point->x, point->y);
    window.on_right_button_down(0, point->x, point->y);
    run_until_idle();
    EXPECT_TRUE(window.game && window.show_game) << "the game did not go on";
}

} // namespace info_bar_after_menu_test
} // namespace qvk
