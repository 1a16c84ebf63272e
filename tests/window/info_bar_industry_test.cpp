// The info bar over a tile of a major power: the country's line ("Germany (Axis:100%)") stands whole left of the
// industry icon and its figure, and nothing of it is drawn over them.
#include <gtest/gtest.h>

#include "game_screen_window.h"
#include "model/campaign.h"
#include "model/tile.h"
#include "support/options.h"
#include "window/game_window.h"

namespace qvk {
namespace info_bar_industry_test {

using testing_screens::has_colour;

TEST(InfoBarIndustry, TheCountrysLineStandsLeftOfTheIndustryIcon)
{
    const std::string folder = fixtures::sample_data_folder();
    GameWindow window{folder};
    testing_screens::set_up_game_screen(window, 1024, 768);
    window.load_localized_texts(folder + "localization.txt");
    window.game->options->fog_of_war = false;
    const Campaign& c = *window.game->campaign;
    // A German tile with nothing on it: the bar names the country and shows its industry.
    std::optional<MapPosition> bare;
    for (int32_t x = 0; x < window.map_width && !bare; ++x)
        for (int32_t y = 0; y < window.map_height && !bare; ++y)
            if (c.tile_map.item(x, y)->country_id == 5 && c.tile_map.item(x, y)->control_id == 5 &&
                !c.unit_map.item(x, y) && !c.resource_map.item(x, y))
                bare = MapPosition(x, y);
    ASSERT_TRUE(bare);
    ASSERT_TRUE(window.industry_bitmap);
    window.draw_reset_buffer_dc();
    window.draw_client_buffer_to_screen();
    window.draw_info_bar_text_to_screen(bare->x, bare->y);
    const DeviceContext& screen = *window.client_dc;
    testing_screens::keep_picture(*screen.bitmap(), "info_bar_industry");

    const ScreenLayout layout = window.screen_layout();
    const Rect right = layout.info_bar_right_text_rectangle();
    const Rect figure = layout.info_bar_industry_text_rectangle();
    const int32_t icon_left = figure.left - 2 - window.industry_bitmap->width();
    const Rect icon{icon_left, right.top + 3, figure.left - 2, right.top + 3 + window.industry_bitmap->height()};
    // The country's letters, white with a black shade, left of the icon; none of them on the icon or after it.
    EXPECT_TRUE(has_colour(screen, Rect{right.left - 40, right.top, icon.left, right.bottom}, white_color));
    EXPECT_FALSE(has_colour(screen, icon, white_color)) << "text over the industry icon";
    EXPECT_FALSE(has_colour(screen, icon, black_color)) << "a text's shade over the industry icon";
    // The figure's letters in their own place.
    EXPECT_TRUE(has_colour(screen, figure, white_color));
}

} // namespace info_bar_industry_test
} // namespace qvk
