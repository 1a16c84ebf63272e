// The game screen of the sample campaign in a real window on an X server (Xvfb) at the three play sizes
// (the window of that size on a larger X screen),
// with a unit selected: the panels, their texts, the game menu column and the mini map where they belong,
// read back from the server; and the map scrolled to three places at 1024 x 768, its tiles where the
// campaign puts them. The pictures the server showed are kept in build/screens/.
//
// The test starts itself again under xvfb-run; the child opens the window, draws and reads the screen back.
// Without xvfb-run, or when no X server can be started, the test fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "game_screen_window.h"
#include "model/tile.h"
#include "platform/message_loop.h"
#include "window/map_geometry.h"

#include <SDL.h>

// Last: the X headers define short macros.
#include "fixtures/x_display.h"

namespace qvk {
namespace game_screen_on_x_test {

using testing_screens::has_colour;
using testing_screens::sprite_pixel;

// The X screen of a run: room for the window wherever the server maps it (without a window manager it may
// stay where it was first made, centred at its first size, whatever the program asked later).
Size x_screen_size(int32_t width, int32_t height) { return {2 * width - 640 + 16, 2 * height - 480 + 16}; }

// Where the window's picture stands on the server's screen, or none.
std::optional<Point> find_window(const Bitmap& shot, const Bitmap& drawn)
{
    const int32_t w = drawn.width(), h = drawn.height();
    for (int32_t oy = 0; oy + h <= shot.height(); ++oy)
        for (int32_t ox = 0; ox + w <= shot.width(); ++ox) {
            bool same = true;
            for (int32_t j = 1; j < 8 && same; ++j)
                for (int32_t i = 1; i < 8 && same; ++i)
                    same = shot.pixel(ox + i * w / 8, oy + j * h / 8) == drawn.pixel(i * w / 8, j * h / 8);
            if (same && testing::differences(shot, drawn, ox, oy, 0, 0, w, h) == 0) return Point{ox, oy};
        }
    return std::nullopt;
}

// The window's part of the screen as the server shows it, once it shows what the window drew (or the last
// try's, from where the window was looked for).
Bitmap server_screen(testing::X& x, GameDrawWindow& window, int32_t width, int32_t height)
{
    const Bitmap& drawn = *window.screen_bitmap();
    const Size screen = x_screen_size(width, height);
    std::optional<Point> at;
    const Bitmap shot = testing::wait_for(x, screen.width, screen.height, [&](const Bitmap& s) {
        // The window's pictures reach the server as its events are taken.
        SDL_PumpEvents();
        present_screen(true);
        at = find_window(s, drawn);
        return at.has_value();
    });
    Bitmap part(width, height);
    const Point from = at.value_or(Point{0, 0});
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x0 = 0; x0 < width; ++x0) part.set_pixel(x0, y, shot.pixel(from.x + x0, from.y + y));
    return part;
}

// A unit on view, away from the view's edges; its side is made the side to move.
MapPosition own_unit_on_view(GameDrawWindow& window)
{
    const Campaign& c = *window.game->campaign;
    const MapView view = window.map_view();
    for (int32_t y = view.map_offset_y + 1; y < view.map_offset_y + max_visible_vertical_tiles(view) - 1; ++y)
        for (int32_t x = view.map_offset_x + 1; x < view.map_offset_x + max_visible_horizontal_tiles(view) - 1; ++x)
            if (const auto& u = c.unit_map.item(x, y); u && x % 2 == 0) {
                window.game->campaign->axis_turn = window.game->axis_unit(*u);
                window.initialize_side_dependent_pictures();
                return MapPosition(x, y);
            }
    return MapPosition(-1, -1);
}

// No climate picture over the tile: no weather zone, or a temperate one (the weather option is off).
bool temperate(const Campaign& c, int32_t x, int32_t y)
{
    const int32_t z = c.weather_map.item(x, y);
    return z == 0 || (c.weather_zone_list.valid_index(z) && c.weather_zone_list.i_th(z)->zone == Climate::temperate);
}

void check_game_screen(testing::X& x, GameDrawWindow& window, int32_t width, int32_t height)
{
    window.center_map_on_map_position(MapPosition(50, 29), false);
    const MapPosition selected = own_unit_on_view(window);
    ASSERT_GE(selected.x, 0) << "the sample campaign has a unit in western Europe";
    window.unit_position_selected = true;
    window.selected_unit_is_moveable = true;
    window.last_unit_position_selected = selected;
    window.draw_map_layers_on_map_surface();
    window.draw_unit_selection_highlight_on_map_surface(selected);
    window.draw_reset_buffer_dc();
    window.draw_client_buffer_to_screen();
    window.draw_all_game_menu_buttons_to_screen();
    window.draw_unit_text_to_screen(selected.x, selected.y);
    window.draw_info_bar_text_to_screen(selected.x, selected.y);
    const Bitmap shot = server_screen(x, window, width, height);
    testing_screens::keep_picture(shot, "game_screen_" + std::to_string(width) + "x" + std::to_string(height));
    ASSERT_EQ(testing::differences(shot, *window.screen_bitmap(), 0, 0, 0, 0, width, height), 0)
        << "the server shows what the window drew";
    DeviceContext server(std::make_shared<Bitmap>(shot));

    // The panels' own pictures at their places.
    for (auto [bitmap, at] : {std::pair{window.info_bar_bitmap, window.info_bar_place()},
                              std::pair{window.date_mini_map_box_bitmap, window.date_mini_map_box_place()},
                              std::pair{window.resource_box_bitmap, window.resource_box_place()},
                              std::pair{window.flag_mpp_box_bitmap, window.flag_mpp_box_place()}})
        EXPECT_EQ(server.get_pixel(at.x + 2, at.y + 2), bitmap->pixel(2, 2));
    // The unit box: the unit's name and values in the side's white, the info bar's name of the unit.
    const ScreenLayout layout = window.screen_layout();
    EXPECT_TRUE(has_colour(server, layout.unit_box_line(UnitBoxLine::name), white_color));
    EXPECT_TRUE(has_colour(server, layout.unit_box_line(UnitBoxLine::left_first), white_color));
    EXPECT_TRUE(has_colour(server, layout.unit_box_line(UnitBoxLine::left_second), white_color) ||
                has_colour(server, layout.unit_box_line(UnitBoxLine::left_second), medium_grey_font_color));
    EXPECT_TRUE(has_colour(server, layout.info_bar_left_text_rectangle(), white_color));
    EXPECT_TRUE(has_colour(server, layout.info_bar_middle_text_rectangle(), white_color));
    // With a moveable unit the column shows one button, in slot 3; the others are blank.
    const DeviceContext& sheet = *window.game_menu_buttons_dc;
    const Rect slot_1 = layout.game_menu_button_rectangle_1(), slot_3 = layout.game_menu_button_rectangle_3();
    EXPECT_EQ(server.get_pixel(slot_3.left + 24, slot_3.top + 20),
              sprite_pixel(sheet, window.game_menu_buttons_sprite_array.item(1 + 4 * 27), 24, 20));
    EXPECT_EQ(server.get_pixel(slot_1.left + 24, slot_1.top + 20),
              sprite_pixel(sheet, window.game_menu_buttons_sprite_array.item(1), 24, 20));
    // The mini map in its box, with the scroll box round the view.
    const Rect box = window.scroll_box_rect(window.map_offset_x, window.map_offset_y);
    EXPECT_TRUE(window.mini_map_rect().contains(box.left, box.top));
    EXPECT_EQ(server.get_pixel(box.left, box.top), white_color);
    EXPECT_EQ(server.get_pixel(box.right, box.bottom), white_color);
    // The map view, highlight included, in the map's rectangle.
    const Rect& m = window.map_rect;
    EXPECT_EQ(server.get_pixel(m.left + 100, m.top + 100), window.map_surface->bitmap()->pixel(100 + 64, 100 + 32));
}

void check_scrolled_map(testing::X& x, GameDrawWindow& window, int32_t width, int32_t height)
{
    window.unit_position_selected = false;
    window.selected_unit_is_moveable = false;
    const Campaign& c = *window.game->campaign;
    struct Place {
        const char* name;
        MapPosition centre;
    };
    for (Place place : {Place{"western_europe", {50, 29}}, Place{"balkans", {80, 34}}, Place{"atlantic", {20, 25}}}) {
        window.center_map_on_map_position(place.centre, false);
        window.draw_map_layers_on_map_surface();
        window.draw_reset_buffer_dc();
        window.draw_client_buffer_to_screen();
        const Bitmap shot = server_screen(x, window, width, height);
        testing_screens::keep_picture(shot, std::string("map_on_x_") + place.name);
        const MapView view = window.map_view();
        int sea = 0, land = 0;
        for (int32_t ty = view.map_offset_y + 1; ty < view.map_offset_y + 9; ++ty)
            for (int32_t tx = view.map_offset_x + 2; tx < view.map_offset_x + 14; tx += 2) {
                const Tile& tile = *c.tile_map.item(tx, ty);
                const bool bare = !c.unit_map.item(tx, ty) && !c.resource_map.item(tx, ty) &&
                                  !c.river_map.item(tx, ty) && !c.terrain_map.item(tx, ty) &&
                                  !c.text_map.item(tx, ty) && !c.road_map.item(tx, ty) && !c.rail_map.item(tx, ty) &&
                                  !c.arrow_map.item(tx, ty) && temperate(c, tx, ty);
                if (!bare) continue;
                // The tile's own picture at its centre on the screen: land in its owner's tile, sea as sea.
                const Point centre = tile_centre(view, tx, ty);
                const Point on_screen{centre.x - 64 + window.map_rect.left, centre.y - 32 + window.map_rect.top};
                const Sprite& s = window.tile_sprite_array.item(tile.index);
                if (!window.national_colors) {
                    EXPECT_EQ(shot.pixel(on_screen.x, on_screen.y),
                              window.tile_surface->bitmap()->pixel(s.source_x + 64, s.source_y + 32))
                        << place.name << " " << tx << "," << ty;
                }
                ++(tile.country_id == 0 ? sea : land);
            }
        EXPECT_GT(sea + land, 0) << place.name;
        if (std::string(place.name) == "atlantic") {
            EXPECT_GT(sea, 0);
        }
    }
}

void run_child(int32_t width, int32_t height)
{
    testing::X x;
    ASSERT_TRUE(x.load()) << "no X display or XTest";
    GameDrawWindow window{fixtures::sample_data_folder()};
    window.strategy_game_window_make("qvk");
    window.move_window(0, 0, width, height);
    testing_screens::set_up_game_screen(window, width, height, false);
    window.show();
    check_game_screen(x, window, width, height);
    if (width == 1024) check_scrolled_map(x, window, width, height);
    x.close(x.display);
}

TEST(GameScreenOnX, TheWholeGameScreenAtEachPlaySize)
{
    if (const char* size = std::getenv("QVK_XVFB_GAME_SIZE")) {
        int width = 0, height = 0;
        std::sscanf(size, "%dx%d", &width, &height);
        run_child(width, height);
        return;
    }
    for (const char* size : {"1024x768", "1280x1024", "1600x1200"}) {
        SCOPED_TRACE(size);
        int width = 0, height = 0;
        std::sscanf(size, "%dx%d", &width, &height);
        const Size screen = x_screen_size(width, height);
        fixtures::expect_passes_on_xvfb({.switch_name = "QVK_XVFB_GAME_SIZE",
                                         .filter = "GameScreenOnX.*",
                                         .switch_value = size,
                                         .width = screen.width,
                                         .height = screen.height,
                                         .log_name = std::string("game_screen_on_x_") + size});
    }
}

} // namespace game_screen_on_x_test
} // namespace qvk
