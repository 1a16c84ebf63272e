// The frame of the game screen drawn from the sample data: the panels in their places at each play size,
// the panel pictures chosen by the window's width, the flags of the major powers, the game menu column by
// page and mode, and the mini map with its scroll box.
#include <gtest/gtest.h>

#include "game_screen_window.h"
#include "model/country.h"
#include "model/tile.h"
#include "platform/bmp_io.h"
#include "window/map_geometry.h"

namespace qvk {
namespace game_screen_frame_test {

using testing_screens::has_colour;
using testing_screens::set_up_game_screen;
using testing_screens::sprite_pixel;

// Runs its test once for each width and height pair listed in the instantiation below, each time
// with a new window.
class GameScreenFrame : public ::testing::TestWithParam<std::pair<int32_t, int32_t>> {
protected:
    GameDrawWindow window{fixtures::sample_data_folder()};
};

TEST_P(GameScreenFrame, EveryPanelStandsInItsPlace)
{
    const auto [width, height] = GetParam();
    set_up_game_screen(window, width, height);
    window.center_map_on_map_position(MapPosition(50, 29), false);
    // The order matters: the map surface is drawn first, the client buffer is then composed with
    // it, and the last call copies the buffer to the window that the probes read.
    window.draw_map_layers_on_map_surface();
    window.draw_reset_buffer_dc();
    window.draw_client_buffer_to_screen();
    const DeviceContext& screen = *window.client_dc;
    testing_screens::keep_picture(*screen.bitmap(), "frame_" + std::to_string(width) + "x" + std::to_string(height));

    // The panel pictures, each at its place, whole.
    struct Panel {
        const char* name;
        BitmapPtr bitmap;
        Point at;
    };
    const Panel panels[] = {{"info bar", window.info_bar_bitmap, window.info_bar_place()},
                            {"unit box", window.unit_box_bitmap, window.unit_box_place()},
                            {"date box", window.date_mini_map_box_bitmap, window.date_mini_map_box_place()},
                            {"resource box", window.resource_box_bitmap, window.resource_box_place()},
                            {"flag box", window.flag_mpp_box_bitmap, window.flag_mpp_box_place()}};
    for (const Panel& p : panels) {
        ASSERT_TRUE(p.bitmap) << p.name;
        // Both probes lie 2 pixels in from opposite corners, so a picture that is shifted or cut
        // off at its far end fails.
        for (Point probe : {Point{2, 2}, Point{p.bitmap->width() - 3, p.bitmap->height() - 3}})
            EXPECT_EQ(screen.get_pixel(p.at.x + probe.x, p.at.y + probe.y), p.bitmap->pixel(probe.x, probe.y))
                << p.name << " at " << width;
    }
    // The boxes sit side by side, centred on the window, 2 pixels under the map view.
    EXPECT_EQ(window.unit_box_place().y, window.game_rect.bottom + 2);
    const int32_t row = window.unit_box_bitmap->width() + window.date_mini_map_box_bitmap->width() +
                        window.resource_box_bitmap->width();
    // Centring means x + row / 2 = width / 2, doubled here to stay in whole numbers. The allowance
    // lets the left edge be off by up to 7 pixels, plus 1 for an odd width.
    EXPECT_LE(std::abs(2 * window.unit_box_place().x + row - width), 1 + 2 * 7);

    // The map view copied in last, over the frame; the black frame just outside it.
    const Rect& m = window.map_rect;
    // The map surface has a margin of 64 by 32 pixels to the left and above the visible part, so
    // screen pixel (m.left + 10, m.top + 10) comes from surface pixel (74, 42).
    for (Point probe : {Point{m.left + 10, m.top + 10}, Point{m.right - 10, m.bottom - 10}})
        EXPECT_EQ(screen.get_pixel(probe.x, probe.y),
                  window.map_surface->bitmap()->pixel(probe.x - m.left + 64, probe.y - m.top + 32));
    EXPECT_EQ(screen.get_pixel(window.game_rect.left - 1, window.game_rect.top + 40), black_color);
    EXPECT_EQ(screen.get_pixel(window.game_rect.right + 1, window.game_rect.top + 40), black_color);

    // The first page of buttons, each in its normal look.
    const ScreenLayout layout = window.screen_layout();
    for (int32_t k = 1; k <= 8; ++k) {
        const Rect slot = layout.game_menu_button_rectangle(k);
        // The sheet holds four looks per button, at item state + 4 * button. State 1 is the normal
        // look, so button 1 uses item 5 and button 8 item 33; items 1 to 4 belong to button 0, the
        // blank.
        const Sprite& sprite = window.game_menu_buttons_sprite_array.item(1 + 4 * k);
        // Offset (24, 20) is close to the middle of a 49 by 42 button.
        EXPECT_EQ(screen.get_pixel(slot.left + 24, slot.top + 20),
                  sprite_pixel(*window.game_menu_buttons_dc, sprite, 24, 20))
            << "button " << k;
    }
    // The flags of the major powers in their rectangles, with their MPP under them.
    const std::vector<int32_t> ids = window.mpp_flag_country_ids();
    // Without this check an empty list would let the loop below pass with nothing tested.
    ASSERT_FALSE(ids.empty());
    const auto flags = layout.mpp_flag_rectangles();
    for (size_t k = 0; k < ids.size(); ++k) {
        // The list of ids counts from 0 but the flag rectangles count from 1, hence k + 1 for the
        // place and ids[k] for the picture.
        const Sprite& flag = window.flag_sprite_array.item(ids[k]);
        EXPECT_EQ(screen.get_pixel(flags[k + 1].left + 4, flags[k + 1].top + 4),
                  sprite_pixel(*window.flag_sprite_dc, flag, 4, 4));
        // The text is looked for in a strip that starts 22 pixels below the flag's top and ends 16
        // below its bottom. Either colour will do, as the sample data decides which one a country
        // gets.
        const Rect value{flags[k + 1].left, flags[k + 1].top + 22, flags[k + 1].right, flags[k + 1].bottom + 16};
        EXPECT_TRUE(has_colour(screen, value, white_color) || has_colour(screen, value, gold_font_color)) << k;
    }
    // The date in white over its box, and the white scroll box on the mini map.
    EXPECT_TRUE(has_colour(screen, layout.date_text_rectangle(), white_color));
    const Rect box = window.scroll_box_rect(window.map_offset_x, window.map_offset_y);
    EXPECT_EQ(screen.get_pixel(box.left, box.top), white_color);
    // The scroll box's right and bottom are pixels of the frame itself, unlike the exclusive edges
    // used when a rectangle's area is walked through.
    EXPECT_EQ(screen.get_pixel(box.right, box.bottom), white_color);
    EXPECT_TRUE(window.mini_map_rect().contains(box.left, box.top));
}

INSTANTIATE_TEST_SUITE_P(PlaySizes, GameScreenFrame,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1280, 1024}, std::pair{1600, 1200}));

// Fixture for the tests that need one size only. The screen is set up anew for each test, so
// changes to the campaign or the window's flags do not carry over.
class GameScreen : public ::testing::Test {
protected:
    void SetUp() override { set_up_game_screen(window, 1024, 768); }
    GameDrawWindow window{fixtures::sample_data_folder()};
};

TEST_F(GameScreen, PanelPicturesFollowTheWindowsWidth)
{
    // Each case sits on or just below a threshold. The bar is 14 pixels narrower than the play
    // size chosen: width 1279 still takes the 1024 picture, 1010 wide, while 1280 takes the one of
    // 1266.
    const std::pair<int32_t, int32_t> cases[] = {
        {1279, 1024 - 14}, {1280, 1280 - 14}, {1599, 1280 - 14}, {1600, 1600 - 14}};
    for (auto [width, bar_width] : cases) {
        // Only the field changes here, and the pictures are then chosen again from it; the window
        // itself is not resized.
        window.main_window_width = width;
        window.initialize_info_bar_dc();
        window.initialize_unit_box_bitmap();
        EXPECT_EQ(window.info_bar_bitmap->width(), bar_width) << width;
    }
}

TEST_F(GameScreen, TheFlagsListTheAlliesThenTheAxisEachByIdWithoutTheNeutral)
{
    Campaign& c = *window.game->campaign;
    using A = Alignment;
    // Entry 0 is a filler so that the index equals the country id: 2, 3 and 6 are allied, 1 and 5
    // are axis, and 4 is neutral.
    const Alignment alignments[] = {A::neutral, A::axis, A::allied, A::allied, A::neutral, A::axis, A::allied};
    for (int id = 1; id <= 6; ++id) {
        c.country_array.item(id)->alignment = alignments[id];
        c.country_array.item(id)->surrendered = false;
    }
    // A surrendered country keeps its flag while objectives are off and loses it once they are on,
    // so id 3 is in the first list only.
    c.country_array.item(3)->surrendered = true;
    c.objectives = false;
    EXPECT_EQ(window.mpp_flag_country_ids(), (std::vector<int32_t>{2, 3, 6, 1, 5}));
    c.objectives = true;
    EXPECT_EQ(window.mpp_flag_country_ids(), (std::vector<int32_t>{2, 6, 1, 5}));

    // The listed powers move up: the k-th listed takes the k-th rectangle.
    window.draw_reset_buffer_dc();
    const auto flags = window.screen_layout().mpp_flag_rectangles();
    // With country 3 gone, country 6 moves from the third rectangle to the second. The ids still
    // pick the sprites, so a mix-up of place and id would show the wrong flag.
    const int32_t listed[] = {2, 6, 1, 5};
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(window.client_buffer_dc->get_pixel(flags[k + 1].left + 4, flags[k + 1].top + 4),
                  sprite_pixel(*window.flag_sprite_dc, window.flag_sprite_array.item(listed[k]), 4, 4));
}

TEST_F(GameScreen, TheMenuColumnFollowsThePageAndTheMode)
{
    struct Case {
        const char* name;
        std::function<void(GameDrawWindow&)> set;
        // The button shown in each of the eight slots from the top; 0 leaves the slot blank.
        std::array<int32_t, 8> buttons;
        // The look of each slot: 1 normal, 3 pressed, 4 disabled. Blank slots are expected to
        // carry 1.
        std::array<int32_t, 8> states;
    };
    const std::array<int32_t, 8> normal{1, 1, 1, 1, 1, 1, 1, 1};
    const Case cases[] = {
        {"first page", [](GameDrawWindow&) {}, {1, 2, 3, 4, 5, 6, 7, 8}, normal},
        {"second page, grid on",
         [](GameDrawWindow& w) {
             // The page shifts the numbers by 8, so the slots show 9 to 16. The grid button 9
             // looks pressed while the grid is on, and button 14 is disabled from the start.
             w.game_menu_buttons_offset = 1;
             w.grid = true;
         },
         {9, 10, 11, 12, 13, 14, 15, 16},
         {3, 1, 1, 1, 1, 4, 1, 1}},
        {"second page, grid off",
         [](GameDrawWindow& w) { w.game_menu_buttons_offset = 1; },
         {9, 10, 11, 12, 13, 14, 15, 16},
         {1, 1, 1, 1, 1, 4, 1, 1}},
        {"a disabled button",
         [](GameDrawWindow& w) { w.game_menu_buttons_state_array[3] = 4; },
         {1, 2, 3, 4, 5, 6, 7, 8},
         {1, 1, 4, 1, 1, 1, 1, 1}},
        {"a moveable unit selected",
         [](GameDrawWindow& w) {
             // A selected unit overrides the page. Button 27 is position 3 of page 3, and it is
             // expected in its normal look even though its entry in the state array is set to 4.
             w.game_menu_buttons_offset = 1;
             w.unit_position_selected = true;
             w.selected_unit_is_moveable = true;
             w.game_menu_buttons_state_array[27] = 4;
         },
         {0, 0, 27, 0, 0, 0, 0, 0},
         normal},
        {"a move to take back",
         [](GameDrawWindow& w) {
             // Page 2 takes over here: 17 is its position 1 (2 * 8 + 1) and 19 its position 3. The
             // case sets all three flags: a selected unit, a move made and the undo option.
             w.unit_position_selected = true;
             w.unit_moved = true;
             w.game->options->undo_moves = true;
         },
         {17, 0, 19, 0, 0, 0, 0, 0},
         normal},
        {"units hidden",
         [](GameDrawWindow& w) { w.temporarily_hiding_units = true; },
         {0, 34, 0, 0, 0, 0, 0, 0},
         normal},
        {"a network replay",
         [](GameDrawWindow& w) {
             // Chat (5 * 8 + 4 = 44) and quit (47) remain in a network replay. The later cases
             // drop parts of this: a replay without a network game shows a blank column, and a
             // network game not yet started shows button 55 of page 6.
             w.game->options->network = true;
             w.network_started = true;
             w.playing_replay = true;
         },
         {0, 0, 0, 44, 0, 0, 47, 0},
         normal},
        {"a replay in another game", [](GameDrawWindow& w) { w.playing_replay = true; }, {}, normal},
        {"a network game not started",
         [](GameDrawWindow& w) { w.game->options->network = true; },
         {0, 0, 0, 0, 0, 0, 55, 0},
         normal},
        {"placing a new unit", [](GameDrawWindow& w) { w.placing_new_unit = true; }, {}, normal},
    };
    for (const Case& c : cases) {
        // Each case starts from a new window and campaign, as the flags set by one case would
        // otherwise change the column of the next.
        GameDrawWindow w{fixtures::sample_data_folder()};
        w.game = fixtures::game_of(fixtures::sample_campaign());
        c.set(w);
        // The column is worked out without drawing, so the table needs no screen set up for these
        // windows.
        const GameDrawWindow::GameMenuColumn column = w.game_menu_column();
        EXPECT_EQ(column.buttons, c.buttons) << c.name;
        EXPECT_EQ(column.states, c.states) << c.name;
    }

    // Drawn: the pressed grid button's look, and the blank sprite in a blank slot.
    window.game_menu_buttons_offset = 1;
    window.grid = true;
    window.draw_all_game_menu_buttons_to_screen();
    const std::vector<Rect> slots = window.game_menu_buttons_rect_array();
    const DeviceContext& sheet = *window.game_menu_buttons_dc;
    // Button 9 stands in the first slot, and its pressed look is item 3 + 4 * 9 = 39.
    EXPECT_EQ(window.client_dc->get_pixel(slots[9].left + 24, slots[9].top + 20),
              sprite_pixel(sheet, window.game_menu_buttons_sprite_array.item(3 + 4 * 9), 24, 20));
    // The page is still 1 and the grid still on, but hidden units take precedence, so the first
    // slot turns from the grid button to the blank.
    window.temporarily_hiding_units = true;
    window.draw_all_game_menu_buttons_to_screen();
    EXPECT_EQ(window.client_dc->get_pixel(slots[1].left + 24, slots[1].top + 20),
              sprite_pixel(sheet, window.game_menu_buttons_sprite_array.item(1), 24, 20));
}

// The sheets copied whole carry no key colour: neither a blank game menu slot (the computer's turn, the
// victory summary) nor the mini map shows it.
TEST_F(GameScreen, TheBlankGameMenuAndTheMiniMapShowNoKeyColour)
{
    const ColorRef key = rgb(255, 0, 255);
    // The blank column is drawn over the screen from the fixture's set-up, and the scan then
    // covers all eight slots and the gaps between them.
    window.draw_blank_game_menu_buttons_to_screen();
    window.draw_mini_map_to_screen();
    const std::vector<Rect> slots = window.game_menu_buttons_rect_array();
    struct Area {
        const char* name;
        Rect box;
    };
    const Area areas[] = {{"the blank game menu", Rect{slots[1].left, slots[1].top, slots[8].right, slots[8].bottom}},
                          {"the mini map", window.mini_map_rect()}};
    for (const Area& a : areas) {
        // Counting first gives one failure with the number of bad pixels instead of one for each
        // pixel.
        int keyed = 0;
        for (int y = a.box.top; y < a.box.bottom; ++y)
            for (int x = a.box.left; x < a.box.right; ++x) keyed += window.client_dc->get_pixel(x, y) == key;
        EXPECT_EQ(keyed, 0) << a.name;
    }
}

TEST_F(GameScreen, TheMiniMapHasTwoPixelsAPositionInTheControllersColour)
{
    const Campaign& c = *window.game->campaign;
    // The mini map is two pixels wider than two per column.
    EXPECT_EQ(window.mini_map_dc->width(), 2 * window.map_width + 2);
    EXPECT_EQ(window.mini_map_dc->height(), 2 * window.map_height);
    const DeviceContext& tiles = *window.mini_tile_dc;
    const SpriteArray& sheet = window.mini_tile_sprite_array;
    int land = 0, water = 0;
    // Takes every seventh row, leaving out the last one, and even columns only, since tiles of odd
    // columns lie one pixel lower and would not start at 2 * y.
    for (int32_t y = 0; y + 1 < window.map_height; y += 7)
        for (int32_t x = 0; x < window.map_width; x += 2) {
            const Tile& t = *c.tile_map.item(x, y);
            const bool on_land = t.type_id == TypeId::land || t.type_id == TypeId::land_and_water;
            // Land whose controller has no sprite in the sheet draws nothing, so there is no
            // colour to compare.
            if (on_land && !sheet.find(t.control_id)) continue;
            // Sprites count from 1 and the last one is the water, so count() is itself a valid
            // index. Land takes the sprite numbered like its controller.
            const Sprite& s = sheet.item(on_land ? t.control_id : sheet.count());
            EXPECT_EQ(window.mini_map_dc->get_pixel(2 * x, 2 * y), sprite_pixel(tiles, s, 0, 0)) << x << "," << y;
            ++(on_land ? land : water);
        }
    // Both kinds must have been met, or the comparison above would prove nothing for one of them.
    EXPECT_GT(land, 0);
    EXPECT_GT(water, 0);
}

TEST_F(GameScreen, AMiniTileOfAnOddColumnLiesHalfATileLowerAndNoControllerDrawsNothing)
{
    Campaign& c = *window.game->campaign;
    DeviceContext& mini = *window.mini_map_dc;
    const ColorRef untouched = rgb(255, 0, 255);
    // Fills the mini map with a colour that marks pixels no sprite has touched, so that each step
    // shows only its own drawing.
    auto clear = [&] { mini.fill_rect({0, 0, mini.width(), mini.height()}, untouched); };
    Tile& odd = *c.tile_map.write(3, 5);
    odd.type_id = TypeId::land;
    odd.control_id = 5;
    clear();
    window.draw_update_mini_map_dc(MapPosition(3, 5));
    // Column 3 starts at x = 2 * 3 = 6; being odd, its top is at y = 2 * 5 + 1 = 11, and the pixel
    // above, at y = 10, must stay as it was.
    EXPECT_EQ(mini.get_pixel(6, 11), sprite_pixel(*window.mini_tile_dc, window.mini_tile_sprite_array.item(5), 0, 0));
    EXPECT_EQ(mini.get_pixel(6, 10), untouched);
    odd.control_id = 0; // no controller: no sprite, nothing read outside the sheet
    clear();
    window.draw_update_mini_map_dc(MapPosition(3, 5));
    EXPECT_EQ(mini.get_pixel(6, 11), untouched);

    // The last column gets one more copy at the top row and at the last row but one.
    const int32_t last = window.map_width - 1;
    clear();
    window.draw_sprite_on_mini_map_dc(last, 0);
    // An even last column begins at row 0 and an odd one at row 1.
    const int32_t py = last % 2 == 0 ? 0 : 1;
    EXPECT_NE(mini.get_pixel(2 * last, py), untouched);
    // Only for an odd column does row 0 show the additional copy; for an even one the tile itself
    // already covers that pixel.
    if (py == 1) {
        EXPECT_NE(mini.get_pixel(2 * last, 0), untouched);
    }
}

// The mini map shown again (as every scroll shows it) is the mini map stretched afresh: after nothing
// changed, after a mini tile changed colour, and into the client buffer as onto the window.
TEST_F(GameScreen, TheMiniMapShownAgainIsTheMiniMapStretchedAfresh)
{
    const Rect r = window.mini_map_rect();
    // Each picture is kept as pixels of its own: the bitmap it was drawn in goes with the lambda.
    auto stretched_afresh = [&]() -> Pixels {
        // The expected picture is stretched straight from the mini map's own pixels into a
        // separate bitmap, so nothing kept from an earlier showing can enter it.
        DeviceContext expected(make_bitmap(r.width(), r.height()));
        expected.stretch_blt(0, 0, r.width(), r.height(), *window.mini_map_dc, 0, 0, window.mini_map_dc->width(),
                             window.mini_map_dc->height(), SRCCOPY);
        return expected.bitmap()->pixels();
    };
    auto shown = [&](const DeviceContext& dc) -> Pixels {
        DeviceContext part(make_bitmap(r.width(), r.height()));
        // Cuts out just the mini map's rectangle, which makes the result the same size as the
        // expected picture and lets the two be compared whole.
        part.bit_blt(0, 0, r.width(), r.height(), dc, r.left, r.top, SRCCOPY);
        return part.bitmap()->pixels();
    };
    Campaign& c = *window.game->campaign;
    const MapPosition p(3, 5);
    Tile& tile = *c.tile_map.write(p.x, p.y);
    tile.type_id = TypeId::land;
    // The repeated 1 shows the mini map again with nothing changed; 2 and 5 then change one tile's
    // colour, which must not leave an older stretched picture on view.
    for (int32_t controller : {1, 1, 2, 5}) {
        tile.control_id = controller;
        window.draw_update_mini_map_dc(p);
        window.draw_mini_map_to_screen();
        EXPECT_EQ(shown(*window.client_dc), stretched_afresh()) << "controller " << controller;
        // The buffer is checked after the window in each round, so both targets must show the
        // current picture.
        window.draw_mini_map_to_buffer_dc();
        EXPECT_EQ(shown(*window.client_buffer_dc), stretched_afresh()) << "controller " << controller;
    }
}

TEST_F(GameScreen, TheScrollBoxFramesTheViewOnTheMiniMap)
{
    const Rect r = window.mini_map_rect();
    EXPECT_EQ((Size{r.width(), r.height()}), (Size{276, 76}));
    // Kept as doubles so that the divisions below do not drop their fractions before rounding.
    const double mini_width = 2.0 * window.map_width + 2, mini_height = 2.0 * window.map_height;
    const int32_t n = window.max_visible_horizontal_tiles(), m = window.max_visible_vertical_tiles();
    struct Case {
        // The view's left edge in mini map pixels: 0 for column 0, otherwise 2 * x + 2, so column
        // 2 gives 6 and column 10 gives 22.
        int32_t x, y, mini_left;
    };
    for (Case c : {Case{0, 0, 0}, Case{2, 3, 6}, Case{10, 4, 22}}) {
        const Rect box = window.scroll_box_rect(c.x, c.y);
        EXPECT_EQ(box.left, int32_t(std::lround(276 * c.mini_left / mini_width)) + r.left) << c.x;
        // The view is n columns of two pixels, so its last pixel is 2 * n - 1 after its first.
        // That pixel is scaled to the 276 wide rectangle and rounded, then moved to the
        // rectangle's place on the screen.
        EXPECT_EQ(box.right, int32_t(std::lround(276 * (c.mini_left + 2 * n - 1) / mini_width)) + r.left) << c.x;
        // Rows have no such extra offset: row 3 starts at mini map pixel 6 and row 4 at 8, scaled
        // to the height of 76.
        EXPECT_EQ(box.top, int32_t(std::lround(76 * (2 * c.y) / mini_height)) + r.top);
        EXPECT_EQ(box.bottom, int32_t(std::lround(76 * (2 * c.y + 2 * m - 1) / mini_height)) + r.top);
    }
    window.draw_mini_map_to_screen();
    // Drawn after the mini map, which would otherwise cover the box.
    window.draw_scroll_box_to_screen(2, 3);
    const Rect box = window.scroll_box_rect(2, 3);
    const DeviceContext& screen = *window.client_dc;
    for (Point corner : {Point{box.left, box.top}, Point{box.right, box.top}, Point{box.left, box.bottom},
                         Point{box.right, box.bottom}, Point{(box.left + box.right) / 2, box.bottom}})
        EXPECT_EQ(screen.get_pixel(corner.x, corner.y), white_color);
    // A point 3 pixels inside the corner keeps the map's colour: the box is an outline, not a
    // filled area.
    EXPECT_NE(screen.get_pixel(box.left + 3, box.top + 3), white_color);
}

} // namespace game_screen_frame_test
} // namespace qvk

namespace qvk {
namespace game_screen_frame_test {

// A sprite sheet takes memory once something is drawn from it, and then holds its file's picture: the
// national tiles only with national colours on.
TEST(SheetFiles, ASheetIsReadWhenTheScreenFirstDrawsFromIt)
{
    GameDrawWindow window{fixtures::sample_data_folder()};
    set_up_game_screen(window, 1024, 768);
    window.center_map_on_map_position(MapPosition(50, 29), false);
    // Both surfaces exist from the set-up on; what waits for the first drawing is the reading of
    // their pixels.
    ASSERT_TRUE(window.national_tile_surface && window.tile_surface);
    // Set before the first drawing, so that the national sheet has not been used when it is
    // checked as unread.
    window.national_colors = false;
    window.draw_map_layers_on_map_surface();
    EXPECT_TRUE(window.tile_surface->pixels_read());
    EXPECT_FALSE(window.national_tile_surface->pixels_read());
    // A copy, because the next drawing overwrites the same map surface.
    const Pixels plain = window.map_surface->bitmap()->pixels();

    window.national_colors = true;
    window.draw_map_layers_on_map_surface();
    ASSERT_TRUE(window.national_tile_surface->pixels_read());
    EXPECT_NE(window.map_surface->bitmap()->pixels(), plain); // the national colours are on the map
    const auto bitmaps = std::filesystem::path(fixtures::build_folder()) / "data" / "Bitmaps";
    // The file is loaded here a second time, apart from the window, to show that the late reading
    // gives the file's exact pixels.
    EXPECT_EQ(window.national_tile_surface->bitmap()->pixels(),
              load_bmp(bitmaps / "national_tile_sprites.bmp")->pixels());
    EXPECT_EQ(window.tile_surface->bitmap()->pixels(), load_bmp(bitmaps / "tile_sprites.bmp")->pixels());
}

TEST(SheetFiles, ABitmapIsFoundByItsExactFileName)
{
    GameDrawWindow window{fixtures::sample_data_folder()};
    // The order sets the traps: the first entry merely ends in the wanted name, the second differs
    // in case, the third is the match, and the fourth would match too but comes later.
    window.bitmap_path_list = {"Bitmaps\\light_tile_sprites.bmp", "Bitmaps\\Tile_sprites.bmp", "tile_sprites.bmp",
                               "Bitmaps\\tile_sprites.bmp"};
    EXPECT_EQ(window.bitmap_file_path("tile_sprites.bmp"), "tile_sprites.bmp"); // the first match, no folder
    // The entry comes back as it is listed, folder included, although the search was for the file
    // name alone.
    EXPECT_EQ(window.bitmap_file_path("light_tile_sprites.bmp"), "Bitmaps\\light_tile_sprites.bmp");
    EXPECT_EQ(window.bitmap_file_path("TILE_SPRITES.BMP"), std::nullopt);
    // The end of a file name is not enough: all four entries end in these letters, yet none is
    // found.
    EXPECT_EQ(window.bitmap_file_path("sprites.bmp"), std::nullopt);
}

} // namespace game_screen_frame_test
} // namespace qvk
