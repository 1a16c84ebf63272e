// The war map, the whole campaign map shrunk for the map dialogs, painted block by block: the same picture at
// every play size and with every display switch of the sample data's settings, kept in build/screens/.
#include <gtest/gtest.h>

#include "game_screen_window.h"

namespace qvk {
namespace war_map_test {

// The war map's picture of a window of the play size, set up as the sample data's settings have it.
Bitmap war_map(int32_t width, int32_t height, bool national_colors)
{
    GameDrawWindow window{fixtures::sample_data_folder()};
    fixtures::set_up_game_screen_as_played(window, width, height);
    window.center_map_on_map_position(MapPosition(50, 29), false);
    window.national_colors = national_colors;
    const int32_t offset_x = window.map_offset_x, offset_y = window.map_offset_y;
    const Rect game_rect = window.game_rect;
    window.reset_war_map_surface();
    // The view is the player's again.
    EXPECT_EQ(window.map_offset_x, offset_x);
    EXPECT_EQ(window.map_offset_y, offset_y);
    EXPECT_EQ(window.game_rect, game_rect);
    const Bitmap& buffer = *window.war_map_buffer_surface->bitmap();
    Bitmap picture(1002, 584);
    for (int32_t y = 0; y < 584; ++y)
        for (int32_t x = 0; x < 1002; ++x) picture.set_pixel(x, y, buffer.pixel(x, y));
    return picture;
}

TEST(WarMap, IsTheSamePictureAtEveryPlaySize)
{
    for (const bool national_colors : {true, false}) {
        const Bitmap small = war_map(1024, 768, national_colors), large = war_map(1600, 1200, national_colors);
        testing_screens::keep_picture(small, national_colors ? "war_map" : "war_map_without_national_colors");
        EXPECT_TRUE(small.pixels() == large.pixels()) << "national colours " << national_colors;
        // Painted: not one colour.
        bool painted = false;
        for (const ColorRef p : small.pixels()) painted = painted || p != small.pixels().front();
        EXPECT_TRUE(painted);
    }
}

} // namespace war_map_test
} // namespace qvk
