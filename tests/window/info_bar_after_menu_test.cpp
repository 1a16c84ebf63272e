// The info bar once a unit's pop-up menu has closed, the pointer still on the unit's tile: it describes that
// tile again, as it did before the right click, whether the menu was left with Escape or with Cancel.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fixtures/player_window.h"
#include "game_screen_window.h"
#include "model/campaign.h"
#include "platform/keys.h"
#include "platform/message_loop.h"
#include "rules/game.h"
#include "shell/program_window.h"

namespace qvk {
namespace info_bar_after_menu_test {

using fixtures::PlayerWindow;

struct InfoBarAfterMenu : testing::ProgramWindowTest<PlayerWindow> {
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
    const Rect button = window.main_menu_button_rectangle(1);
    window.on_left_button_down(0, button.left + 10, button.top + 10);
    window.on_left_button_up(0, button.left + 10, button.top + 10);
    ASSERT_TRUE(window.game && window.show_game) << "no game was started";
    const Campaign& campaign = *window.game->campaign;
    std::optional<MapPosition> unit;
    for (int32_t x = 0; x < window.map_width && !unit; ++x)
        for (int32_t y = 0; y < window.map_height && !unit; ++y)
            if (const Unit* u = campaign.unit_map.item(x, y).get();
                u && window.game->friendly_unit(*u) && u->type_id == TypeId::land)
                unit = MapPosition{x, y};
    ASSERT_TRUE(unit) << "no land unit of the side to move";
    window.center_map_on_map_position(*unit, true);
    const std::optional<Point> point = window.mouse_map_position(*unit);
    ASSERT_TRUE(point);

    struct Case {
        const char* how;
        bool cancel; // Cancel, the menu's last item, chosen with the keys; else Escape
    };
    for (const Case c : {Case{"Escape", false}, Case{"Cancel", true}}) {
        SCOPED_TRACE(c.how);
        const Bitmap blank = blank_info_bar();
        window.last_map_position = MapPosition{-1, -1};
        test_input::mouse_move(point->x, point->y);
        run_until_idle();
        const Bitmap described = info_bar_picture();
        ASSERT_GT(differences(described, blank), 0) << "the info bar says nothing of the tile";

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

} // namespace info_bar_after_menu_test
} // namespace qvk
