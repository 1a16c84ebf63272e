// The screen behind the countdown of the turns left: the frame's panels drawn afresh around a black map
// area, the game menu column without its buttons.
#include <gtest/gtest.h>

#include "game_screen_window.h"
#include "window/game_window.h"

namespace qvk {
namespace {

TEST(PanelsOverBlackMap, TheMapAreaGoesBlackAndThePanelsStayAroundIt)
{
    const std::string folder = fixtures::sample_data_folder();
    GameWindow window{folder};
    testing_screens::set_up_game_screen(window, 1024, 768);
    window.draw_reset_buffer_dc();
    window.draw_client_buffer_to_screen();
    DeviceContext& screen = *window.client_dc;
    const Bitmap before = *screen.bitmap();
    const Rect& g = window.game_rect;
    int32_t lit_map = 0;
    for (int32_t y = g.top; y < g.bottom; y += 5)
        for (int32_t x = g.left; x < g.right; x += 5) lit_map += before.pixel(x, y) != black_color;
    ASSERT_GT(lit_map, g.width() * g.height() / 25 / 2) << "the map is drawn before";

    window.draw_panels_over_black_map_to_screen();
    testing_screens::keep_picture(*screen.bitmap(), "panels_over_black_map");

    for (int32_t y = g.top; y < g.bottom; y += 3)
        for (int32_t x = g.left; x < g.right; x += 3) ASSERT_EQ(screen.get_pixel(x, y), black_color) << x << "," << y;
    // Around it the panels as the frame had them: only the game menu's buttons are gone.
    const Rect buttons = window.game_menu_buttons_rectangle();
    int32_t outside = 0, same = 0, buttons_changed = 0;
    for (int32_t y = 0; y < 768; y += 2)
        for (int32_t x = 0; x < 1024; x += 2) {
            if (g.contains(x, y)) continue;
            const bool unchanged = screen.bitmap()->pixel(x, y) == before.pixel(x, y);
            if (buttons.contains(x, y)) {
                buttons_changed += !unchanged;
                continue;
            }
            ++outside;
            same += unchanged;
        }
    EXPECT_EQ(same, outside) << "a panel around the map changed";
    EXPECT_GT(buttons_changed, 0) << "the game menu's buttons stayed";
    // The window holds the buffer's picture.
    EXPECT_EQ(window.client_buffer_dc->get_pixel(g.left + 10, g.top + 10), black_color);
}

} // namespace
} // namespace qvk
