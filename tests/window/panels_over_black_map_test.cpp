// The screen behind the countdown of the turns left: the frame's panels drawn afresh around a black map
// area.
#include <gtest/gtest.h>

#include "game_screen_window.h"
#include "window/game_window.h"

namespace qvk {
namespace panels_over_black_map_test {

TEST(PanelsOverBlackMap, TheMapAreaGoesBlackAndThePanelsStayAroundIt)
{
    const std::string folder = fixtures::sample_data_folder();
    GameWindow window{folder};
    testing_screens::set_up_game_screen(window, 1024, 768);
    // The frame with something in the map's place.
    window.draw_reset_buffer_dc();
    const Rect& g = window.game_rect;
    window.client_buffer_dc->fill_rect(g, rgb(40, 90, 160));
    window.draw_client_buffer_to_screen();
    DeviceContext& screen = *window.client_dc;
    const Bitmap before = *screen.bitmap();
    ASSERT_EQ(before.pixel(g.left + 10, g.top + 10), rgb(40, 90, 160));

    window.draw_panels_over_black_map_to_screen();
    testing_screens::keep_picture(*screen.bitmap(), "panels_over_black_map");

    for (int32_t y = g.top; y < g.bottom; y += 3)
        for (int32_t x = g.left; x < g.right; x += 3) ASSERT_EQ(screen.get_pixel(x, y), black_color) << x << "," << y;
    // Around it the background and the panels: nothing there is left black.
    int32_t outside = 0, lit = 0;
    for (int32_t y = 0; y < 768; y += 2)
        for (int32_t x = 0; x < 1024; x += 2) {
            if (g.contains(x, y)) continue;
            ++outside;
            lit += screen.get_pixel(x, y) != black_color;
        }
    EXPECT_GT(lit, outside * 95 / 100) << "the frame around the map";
    // The window holds the buffer's picture.
    EXPECT_EQ(window.client_buffer_dc->get_pixel(g.left + 10, g.top + 10), black_color);
}

} // namespace panels_over_black_map_test
} // namespace qvk
