// The war map, the whole campaign map shrunk for the map dialogs, painted block by block: the same picture at
// every play size and with every display switch of the sample data's settings, kept in build/screens/; drawn
// again after a change, the same picture as a war map drawn afresh.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game_screen_window.h"
#include "model/resource.h"
#include "model/tile.h"
#include "support/months_and_seasons.h"
#include "window/map_geometry.h"

namespace qvk {
namespace war_map_test {

// The war map's picture in the window's buffer.
Bitmap war_map_picture(const GameDrawWindow& window)
{
    const Bitmap& buffer = *window.war_map_buffer_surface->bitmap();
    Bitmap picture(1002, 584);
    for (int32_t y = 0; y < 584; ++y)
        for (int32_t x = 0; x < 1002; ++x) picture.set_pixel(x, y, buffer.pixel(x, y));
    return picture;
}

void set_up(GameDrawWindow& window, int32_t width, int32_t height)
{
    fixtures::set_up_game_screen_as_played(window, width, height);
    window.center_map_on_map_position(MapPosition(50, 29), false);
}

// The war map's picture of a window of the play size, set up as the sample data's settings have it.
Bitmap war_map(int32_t width, int32_t height, bool national_colors)
{
    GameDrawWindow window{fixtures::sample_data_folder()};
    set_up(window, width, height);
    window.national_colors = national_colors;
    const int32_t offset_x = window.map_offset_x, offset_y = window.map_offset_y;
    const Rect game_rect = window.game_rect;
    window.reset_war_map_surface();
    // The view is the player's again.
    EXPECT_EQ(window.map_offset_x, offset_x);
    EXPECT_EQ(window.map_offset_y, offset_y);
    EXPECT_EQ(window.game_rect, game_rect);
    return war_map_picture(window);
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

// The pixels of the map surface that the map area shows.
Bitmap shown_map(const GameDrawWindow& window)
{
    const Rect shown = shown_map_area(window.map_rect);
    const Bitmap& map = *window.map_surface->bitmap();
    Bitmap picture(shown.width(), shown.height());
    for (int32_t y = 0; y < shown.height(); ++y)
        for (int32_t x = 0; x < shown.width(); ++x) picture.set_pixel(x, y, map.pixel(shown.left + x, shown.top + y));
    return picture;
}

TEST(WarMap, LeavesTheMapWholeWhenPaintedAgain)
{
    // Each block of the war map paints on the map surface only where its shrink reads: the map painted after
    // it is the map of a window that never drew the war map, every sprite of the view in place.
    GameDrawWindow drawn{fixtures::sample_data_folder()}, never{fixtures::sample_data_folder()};
    set_up(drawn, 1600, 1200);
    set_up(never, 1600, 1200);
    drawn.reset_war_map_surface();
    drawn.draw_map_layers_on_map_surface();
    never.draw_map_layers_on_map_surface();
    EXPECT_TRUE(shown_map(drawn).pixels() == shown_map(never).pixels());
}

// The first land tile with an owner from (x, y) eastward.
MapPosition owned_tile_from(const Campaign& c, int32_t x, int32_t y)
{
    for (; x < c.tile_map.width(); ++x)
        if (const Tile* t = c.tile_map.item(x, y).get(); t && t->country_id != 0 && t->control_id != 0) return {x, y};
    throw std::runtime_error("no owned tile in the row");
}

struct Change {
    std::string name;
    std::function<void(GameDrawWindow&)> make;
    friend void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }
};

class WarMapAfterAChange : public ::testing::TestWithParam<Change> {};

// The war map drawn, the change made and the war map drawn again is the war map of a window that made the
// change before drawing it; and the change shows.
TEST_P(WarMapAfterAChange, IsTheWarMapDrawnAfresh)
{
    GameDrawWindow kept{fixtures::sample_data_folder()}, fresh{fixtures::sample_data_folder()};
    set_up(kept, 1024, 768);
    set_up(fresh, 1024, 768);
    kept.reset_war_map_surface();
    const Bitmap before = war_map_picture(kept);
    kept.reset_war_map_surface();
    EXPECT_TRUE(war_map_picture(kept).pixels() == before.pixels()) << "drawn again with nothing changed";
    GetParam().make(kept);
    kept.reset_war_map_surface();
    GetParam().make(fresh);
    fresh.reset_war_map_surface();
    const Bitmap after = war_map_picture(kept);
    EXPECT_TRUE(after.pixels() == war_map_picture(fresh).pixels());
    EXPECT_FALSE(after.pixels() == before.pixels()) << "the change does not show";
}

const std::vector<Change> changes = {
    {"a_tile_changes_hands",
     [](GameDrawWindow& w) {
         Campaign& c = *w.game->campaign;
         const MapPosition p = owned_tile_from(c, 40, 20);
         const Tile& t = *c.tile_map.item(p.x, p.y);
         c.write_tile_holders(p.x, p.y, t.country_id, t.control_id == 1 ? 2 : 1);
     }},
    {"a_tile_changes_owner",
     [](GameDrawWindow& w) {
         Campaign& c = *w.game->campaign;
         const MapPosition p = owned_tile_from(c, 60, 30);
         const Tile& t = *c.tile_map.item(p.x, p.y);
         c.write_tile_holders(p.x, p.y, t.country_id == 1 ? 2 : 1, t.control_id);
     }},
    {"the_season_turns",
     [](GameDrawWindow& w) {
         w.game->campaign->season = w.game->campaign->season == Season::winter ? Season::spring : Season::winter;
     }},
    {"national_colours_flipped", [](GameDrawWindow& w) { w.national_colors = !w.national_colors; }},
    {"borders_flipped", [](GameDrawWindow& w) { w.borders = !w.borders; }},
    {"a_resource_is_taken_away",
     [](GameDrawWindow& w) {
         Campaign& c = *w.game->campaign;
         for (int32_t y = 10; y < c.resource_map.height(); ++y)
             for (int32_t x = 10; x < c.resource_map.width(); ++x)
                 if (c.resource_map.item(x, y)) {
                     c.resource_map.put(nullptr, x, y);
                     return;
                 }
     }},
};

INSTANTIATE_TEST_SUITE_P(Changes, WarMapAfterAChange, ::testing::ValuesIn(changes),
                         [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

} // namespace war_map_test
} // namespace qvk
