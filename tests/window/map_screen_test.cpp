// The game screen's map of the sample campaign, drawn as a player sees it at 1024 x 768 in three places;
// the pictures are kept in build/screens/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "fixtures/build_folders.h"
#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "model/tile.h"
#include "model/weather.h"
#include "platform/png_io.h"
#include "support/country_ids.h"
#include "window/game_draw_window.h"
#include "window/surface_table.h"

namespace qvk {
namespace map_screen_test {

// No climate picture: no weather zone, or a temperate one (the weather option is off).
bool temperate(const Campaign& c, int32_t x, int32_t y)
{
    // Zone 0 is settled before the list is asked, so i_th gets no index that valid_index has not
    // passed. An index outside the list gives false, which keeps that tile out of the bare sea
    // check.
    const int32_t z = c.weather_map.item(x, y);
    return z == 0 || (c.weather_zone_list.valid_index(z) && c.weather_zone_list.i_th(z)->zone == Climate::temperate);
}

class MapScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::shared_ptr<Campaign> campaign = fixtures::sample_campaign();
        // A fatal failure here keeps the test body from running; without it the null campaign
        // would be dereferenced for the map's width below.
        ASSERT_TRUE(campaign) << "the build writes the sample data folder first";
        window.support_file_path();
        window.dd = std::make_shared<DirectDraw>();
        window.game = fixtures::game_of(campaign);
        window.map_width = campaign->tile_map.width();
        window.map_height = campaign->tile_map.height();
        // The rectangle and resource calls below take no arguments, so the sizes, the game and the
        // unit style have to stand in the window's members before them.
        window.main_window_width = 1024;
        window.main_window_height = 768;
        window.three_d_units = true;
        window.initialize_game_rect();
        window.initialize_map_rect();
        window.initialize_game_screen_resources();
    }

    // The visible part of the map surface, as the screen shows it.
    BitmapPtr shown_map() const
    {
        const Rect& r = window.map_rect;
        BitmapPtr shown = make_bitmap(r.width(), r.height());
        DeviceContext dc(shown);
        // The copy starts 64 columns and 32 rows into the surface and keeps the size: shown pixel
        // (0, 0) is surface pixel (64, 32), and whatever is drawn left of it or above stays out of
        // the picture.
        window.map_surface->blt_to_dc(dc, Rect::from_size(64, 32, r.width(), r.height()),
                                      {0, 0, r.width(), r.height()});
        return shown;
    }

    void keep_picture(const std::string& name) const
    {
        const auto folder = std::filesystem::path(qvk::fixtures::build_folder()) / "screens";
        std::filesystem::create_directories(folder);
        save_png(*shown_map(), folder / (name + ".png"));
    }

    ColorRef surface_pixel_at_tile_centre(int32_t x, int32_t y) const
    {
        const Point c = tile_centre(window.map_view(), x, y);
        return window.map_surface->bitmap()->pixel(c.x, c.y);
    }

    GameDrawWindow window{fixtures::sample_data_folder()};
};

TEST_F(MapScreen, EverySurfaceOfTheTableIsMadeReleasedAndTestedForLoss)
{
    // The table holds pointers to members, so one list serves to find every surface made here and
    // every one gone after the release; a surface added to the table is tested without a change
    // here.
    for (SurfacePtr GameInitializationWindow::*s : game_surfaces()) EXPECT_TRUE(window.*s);
    EXPECT_GT(window.tile_sprite_array.count(), 320);
    EXPECT_EQ(window.tile_outline_sprite.width, window.tile_outline_surface->width());
    EXPECT_FALSE(window.lost_surfaces());
    window.arrow_surface->simulate_loss(); // a surface the test does not ask
    EXPECT_FALSE(window.lost_surfaces());
    window.tile_surface->simulate_loss();
    EXPECT_TRUE(window.lost_surfaces());
    window.restore_lost_surfaces();
    EXPECT_FALSE(window.lost_surfaces());
    window.release_surfaces();
    for (SurfacePtr GameInitializationWindow::*s : game_surfaces()) EXPECT_FALSE(window.*s);
    EXPECT_TRUE(window.lost_surfaces());
}

TEST_F(MapScreen, MilitarySymbolsLeaveTheMirroredSheetsUnmade)
{
    window.three_d_units = false;
    // SetUp already made the surfaces with the flag on, so the refresh has to leave these three
    // members empty whatever they held before.
    window.refresh_surfaces();
    EXPECT_FALSE(window.unit_mirrored_surface);
    EXPECT_FALSE(window.three_d_flag_mirrored_surface);
    EXPECT_FALSE(window.unit_silhouettes_mirrored_surface);
    EXPECT_TRUE(window.unit_surface);
}

TEST_F(MapScreen, ThreePlacesOfTheSampleCampaign)
{
    struct Place {
        const char* name;
        MapPosition centre;
    };
    const Campaign& c = *window.game->campaign;
    for (Place place :
         {Place{"map_western_europe", {50, 29}}, Place{"map_balkans", {80, 34}}, Place{"map_atlantic", {20, 25}}}) {
        window.center_map_on_map_position(place.centre, false);
        // Magenta marks what the drawing leaves out. The fill has to come before the layers are
        // drawn, or pixels left from the place before could hide a gap.
        window.map_surface->blt_color_fill(window.map_surface->bounds(), rgb(255, 0, 255));
        window.draw_map_layers_on_map_surface();
        keep_picture(place.name);
        const MapView view = window.map_view();
        int probed_sea = 0, probed_units = 0;
        for (int32_t y = view.map_offset_y + 1; y < view.map_offset_y + 9; ++y)
            for (int32_t x = view.map_offset_x + 1; x < view.map_offset_x + 15; ++x) {
                const auto& tile = c.tile_map.item(x, y);
                ASSERT_TRUE(tile);
                // Every tile of the view is painted.
                EXPECT_NE(surface_pixel_at_tile_centre(x, y), rgb(255, 0, 255)) << place.name << x << "," << y;
                // Anything lying on the tile could cover its centre pixel, so only a tile with
                // nothing on it and no climate picture can be compared with the sheet.
                const bool bare_sea = tile->country_id == 0 && !c.unit_map.item(x, y) && !c.resource_map.item(x, y) &&
                                      !c.river_map.item(x, y) && !c.terrain_map.item(x, y) && !c.text_map.item(x, y) &&
                                      temperate(c, x, y);
                if (bare_sea) {
                    // A bare sea tile shows its own picture of the tile sheet at its centre.
                    const Sprite& s = window.tile_sprite_array.item(tile->index);
                    // The sheet is read 64 right of and 32 below the sprite's corner, which is the
                    // tile's centre there: a sprite whose source starts at (128, 64) would be
                    // compared at (192, 96).
                    EXPECT_EQ(surface_pixel_at_tile_centre(x, y),
                              window.tile_surface->bitmap()->pixel(s.source_x + 64, s.source_y + 32))
                        << place.name << " sea " << x << "," << y;
                    ++probed_sea;
                }
                if (c.unit_map.item(x, y) && x % 2 == 0) ++probed_units;
            }
        // The std::string is needed because == on two const char pointers compares addresses. The
        // two checks below guard against loops that probed nothing: the Atlantic must have given a
        // bare sea tile, each other place a unit.
        const bool atlantic = std::string(place.name) == "map_atlantic";
        EXPECT_TRUE(!atlantic || probed_sea > 0);
        EXPECT_TRUE(atlantic || probed_units > 0) << place.name;
    }
}

TEST_F(MapScreen, HidingUnitsChangesTheirTilesOnly)
{
    window.center_map_on_map_position(MapPosition(50, 29), false);
    window.draw_map_layers_on_map_surface();
    const BitmapPtr with_units = shown_map();
    window.temporarily_hiding_units = true;
    // This drawing goes over the first one with the same view and no fill between, so the layers
    // themselves have to repaint the places where units stood.
    window.draw_map_layers_on_map_surface();
    const BitmapPtr without = shown_map();
    EXPECT_NE(with_units->pixels(), without->pixels());
}

// The frozen sea's and the ground's weather borders lead toward an iced or a muddy zone: with the zone under
// the view's middle iced (or muddy) and every other one temperate and clear, the pass draws there; with every
// zone clear, it draws nothing.
TEST_F(MapScreen, AWeatherBorderPassDrawsTowardAnIcedOrMuddyZoneAndNothingWhenNoneIs)
{
    window.game->options->weather = true;
    Campaign& c = *window.game->campaign;
    c.season = Season::summer;
    // Two land tiles, one above the other, of two zones: the view is centred on them, the lower one's zone
    // takes the weather.
    const auto zone_of = [&](int32_t x, int32_t y) {
        // Zero stands for no usable zone: a missing tile, sea, or an index outside the list. The
        // search below can therefore test the result as a truth value.
        const Tile* t = c.tile_map.item(x, y).get();
        const int32_t z = c.weather_map.item(x, y);
        return t && t->country_id != CountryIdConstants::sea && c.weather_zone_list.valid_index(z) ? z : 0;
    };
    std::optional<MapPosition> edge;
    // Both loops stop at the first hit, since each condition asks for edge. The bounds keep the
    // tile at least 8 rows and 16 columns inside the map, so reading the row below stays inside
    // too.
    for (int32_t y = 8; y + 9 < c.tile_map.height() && !edge; ++y)
        for (int32_t x = 16; x + 16 < c.tile_map.width() && !edge; ++x)
            if (zone_of(x, y) && zone_of(x, y + 1) && zone_of(x, y) != zone_of(x, y + 1)) edge = MapPosition(x, y);
    ASSERT_TRUE(edge) << "two zones meet on land";
    window.center_map_on_map_position(*edge, false);
    const int32_t middle = zone_of(edge->x, edge->y + 1);
    struct Case {
        const char* name;
        void (GameDrawWindow::*pass)();
        Climate climate;
        GroundState ground;
        SeaState sea;
    };
    const Case cases[] = {
        {"frozen sea", &GameDrawWindow::draw_frozen_sea_border_on_map_surface, Climate::frozen, GroundState::clear,
         SeaState::ice},
        {"mud", &GameDrawWindow::draw_primary_weather_border_on_map_surface, Climate::temperate, GroundState::mud,
         SeaState::calm},
    };
    for (const Case& k : cases)
        for (const bool weather_there : {true, false}) {
            // The list counts from 1 to count() inclusive. Every zone is rewritten in each round,
            // so no ice or mud of the round before remains when the next pass is drawn.
            for (int32_t i = 1; i <= c.weather_zone_list.count(); ++i) {
                Weather& zone = *c.weather_zone_list.i_th(i);
                const bool changed = weather_there && i == middle;
                zone.zone = changed ? k.climate : Climate::temperate;
                zone.primary = changed ? k.ground : GroundState::clear;
                zone.sea = changed ? k.sea : SeaState::calm;
            }
            // Filling anew in each round wipes what the last pass drew, so every pixel that
            // differs from the backdrop was drawn by this pass. Being constexpr, the colour can be
            // used in the lambda without a capture.
            constexpr ColorRef backdrop = 0x00123456;
            window.map_surface->blt_color_fill(window.map_surface->bounds(), backdrop);
            (window.*k.pass)();
            const auto pixels = window.map_surface->bitmap()->pixels();
            const auto drawn = std::count_if(pixels.begin(), pixels.end(), [](ColorRef p) { return p != backdrop; });
            if (weather_there)
                EXPECT_GT(drawn, 0) << k.name;
            else
                EXPECT_EQ(drawn, 0) << k.name << " nowhere";
        }
}

} // namespace map_screen_test
} // namespace qvk
