// The notice shown while the next side's turn is worked out: the localised text in white across the middle of
// the game area, over the map as it stands, the frame around it as it was.
#include <gtest/gtest.h>

#include "game_screen_window.h"
#include "window/game_window.h"

namespace qvk {
namespace calculating_notice_test {

using testing_screens::has_colour;

TEST(CalculatingNotice, TheTextStandsAcrossTheMiddleOfTheMapStillInSight)
{
    const std::string folder = fixtures::sample_data_folder();
    GameWindow window{folder};
    testing_screens::set_up_game_screen(window, 1024, 768);
    window.load_localized_texts(folder + "localization.txt");
    ASSERT_FALSE(window.localized_text("#CALCULATING_SUPPLY=").empty());
    window.draw_map_layers_on_map_surface();
    window.draw_reset_buffer_dc();
    window.draw_client_buffer_to_screen();
    DeviceContext& screen = *window.client_dc;
    const Bitmap before = *screen.bitmap();

    window.draw_calculating_supply_notice_to_screen();
    testing_screens::keep_picture(*screen.bitmap(), "calculating_supply_notice");

    const Rect& g = window.game_rect;
    const int32_t middle = (g.top + g.bottom) / 2;
    // The text's line: white letters with a black shade, about the middle of the area both ways.
    const Rect line{g.left + g.width() / 4, middle - 12, g.right - g.width() / 4, middle + 12};
    EXPECT_TRUE(has_colour(screen, line, white_color));
    const Rect left_of_text{g.left, middle - 12, g.left + g.width() / 3, middle + 12};
    const Rect right_of_text{g.right - g.width() / 3, middle - 12, g.right, middle + 12};
    EXPECT_FALSE(has_colour(screen, left_of_text, white_color)) << "the text is not centred";
    EXPECT_FALSE(has_colour(screen, right_of_text, white_color)) << "the text is not centred";
    // Above and below the line the map shows as it was: nothing black is laid over it.
    int32_t map_pixels = 0, unchanged = 0;
    for (const Rect& band : {Rect{g.left, g.top, g.right, middle - 14}, Rect{g.left, middle + 14, g.right, g.bottom}})
        for (int32_t y = band.top; y < band.bottom; y += 7)
            for (int32_t x = band.left; x < band.right; x += 7) {
                ++map_pixels;
                if (screen.bitmap()->pixel(x, y) == before.pixel(x, y)) ++unchanged;
            }
    EXPECT_EQ(unchanged, map_pixels);
    int32_t black = 0;
    for (int32_t y = g.top; y < g.bottom; y += 7)
        for (int32_t x = g.left; x < g.right; x += 7)
            if (screen.get_pixel(x, y) == black_color) ++black;
    EXPECT_LT(black, map_pixels / 10) << "the map went dark under the notice";
    // The frame outside the area untouched.
    int32_t changed_outside = 0;
    for (int32_t y = 0; y < 768; y += 3)
        for (int32_t x = 0; x < 1024; x += 3)
            if (!g.contains(x, y) && screen.bitmap()->pixel(x, y) != before.pixel(x, y)) ++changed_outside;
    EXPECT_EQ(changed_outside, 0);
}

} // namespace calculating_notice_test
} // namespace qvk
