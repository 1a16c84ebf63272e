// The strength numbers written on the map's unit and resource boxes: where each digit's box stands, the
// colour by morale, the dash the fog of war shows, and that the drawing writes inside those boxes only.
#include <gtest/gtest.h>

#include "game_screen_window.h"
#include "model/resource.h"
#include "model/unit.h"
#include "support/fog_states.h"
#include "support/options.h"

namespace qvk {
namespace number_boxes_test {

// The left edges of the texts' boxes, from the anchor.
std::vector<int32_t> lefts_from(const std::vector<BoxedText>& texts, Point anchor)
{
    // Offsets from the anchor keep the expected values free of where the box stands: with the
    // anchor at x 200, a box starting at 203 gives 3.
    std::vector<int32_t> lefts;
    for (const BoxedText& t : texts) lefts.push_back(t.box.left - anchor.x);
    return lefts;
}

std::vector<std::string> texts_of(const std::vector<BoxedText>& texts)
{
    std::vector<std::string> out;
    for (const BoxedText& t : texts) out.push_back(t.text);
    return out;
}

TEST(NumberBoxes, TwoDigitNumbersStandAsAOneAndTheRestSideBySide)
{
    const Point anchor{200, 100};
    struct Case {
        const char* box;
        NumberBoxLayout layout;
        int32_t value;
        std::vector<std::string> texts;
        std::vector<int32_t> lefts;
    };
    // The second digit starts at a fixed place, 9 in the unit box and 11 in the resource box. The
    // first depends on the value: it stands at 3 or 4 in front of other digits and one pixel
    // further right for 11.
    const Case cases[] = {
        {"unit", unit_strength_box, 10, {"1", "0"}, {3, 9}},
        {"unit", unit_strength_box, 11, {"1", "1"}, {4, 9}},
        {"unit", unit_strength_box, 15, {"1", "5"}, {3, 9}},
        {"resource", resource_strength_box, 10, {"1", "0"}, {4, 11}},
        {"resource", resource_strength_box, 11, {"1", "1"}, {5, 11}},
        {"resource", resource_strength_box, 12, {"1", "2"}, {4, 11}},
    };
    const Size one = text_size("1", arial_black_16_font());
    for (const Case& c : cases) {
        const std::vector<BoxedText> texts = number_box_texts(c.value, anchor, c.layout, false);
        EXPECT_EQ(texts_of(texts), c.texts) << c.box << " " << c.value;
        EXPECT_EQ(lefts_from(texts, anchor), c.lefts) << c.box << " " << c.value;
        // Both texts stand on one line, centred on the box's middle by the height of "1", and each box is as
        // wide and high as its text measures.
        const int32_t top = anchor.y + c.layout.centre_y - one.height / 2 + 1;
        // The halving above is in whole pixels. If "1" measured 23 rows, the half would be 11 and
        // the top 100 + centre_y - 11 + 1, that is centre_y + 90, for both digits.
        for (const BoxedText& t : texts) {
            const Size s = text_size(t.text, arial_black_16_font());
            EXPECT_EQ(t.box.top, top) << c.box << " " << c.value;
            EXPECT_EQ(t.box.width(), s.width) << c.box << " " << c.value;
            EXPECT_EQ(t.box.height(), s.height) << c.box << " " << c.value;
        }
    }
}

TEST(NumberBoxes, OneDigitAndTheDashAreCentredOnTheBox)
{
    const Point anchor{40, 60};
    struct Case {
        NumberBoxLayout layout;
        int32_t value;
        bool hidden;
        std::string text;
        int32_t extra_width; // the dash's box is one pixel wider than the dash
    };
    // Hiding wins over the digits: a hidden 10 gives one dash, not two texts. Zero is written as
    // "0" and does not leave the box empty.
    for (const Case& c : {Case{unit_strength_box, 9, false, "9", 0}, Case{unit_strength_box, 0, false, "0", 0},
                          Case{unit_strength_box, 10, true, "-", 1}, Case{unit_strength_box, 3, true, "-", 1},
                          Case{resource_strength_box, 5, false, "5", 0}}) {
        const std::vector<BoxedText> texts = number_box_texts(c.value, anchor, c.layout, c.hidden);
        ASSERT_EQ(texts.size(), 1u) << c.value;
        const Size s = text_size(c.text, arial_black_16_font());
        const BoxedText& t = texts.front();
        EXPECT_EQ(t.text, c.text);
        // The text's middle (its width halved, rounded toward zero) is the box's middle, one pixel lower.
        EXPECT_EQ(t.box.left + s.width / 2, anchor.x + c.layout.centre_x) << c.value;
        EXPECT_EQ(t.box.top + s.height / 2, anchor.y + c.layout.centre_y + 1) << c.value;
        // The left edge is reckoned from the dash's own width, so the extra pixel lies on the
        // right: a dash 6 wide centred on 50 would have a box from 47 to 54, 7 wide.
        EXPECT_EQ(t.box.width(), s.width + c.extra_width) << c.value;
        EXPECT_EQ(t.box.height(), s.height) << c.value;
    }
}

// The window's own readings of the numbers it writes, open to the test.
struct NumberWindow : GameDrawWindow {
    using GameDrawWindow::GameDrawWindow;
    using GameDrawWindow::resource_strength_number;
    using GameDrawWindow::strength_number;
};

// SetUp looks for one unit and one resource in the view and the tests work on those two tiles. A
// position of -1 means not found yet.
class NumbersOnTheMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_screens::set_up_game_screen(window, 1024, 768);
        window.center_map_on_map_position(MapPosition(50, 29), false);
        const Campaign& c = *window.game->campaign;
        const MapView view = window.map_view();
        // The view is read after the centring, so the search covers tiles inside the part of the
        // map being shown. The first hit in row order stays, because a later one finds x no longer
        // negative.
        for (int32_t y = view.map_offset_y + 1; y < view.map_offset_y + 8; ++y)
            for (int32_t x = view.map_offset_x + 2; x < view.map_offset_x + 14; ++x) {
                if (c.unit_map.item(x, y) && unit.x < 0) unit = MapPosition(x, y);
                // A resource with a unit on it is passed over, so the resource test works on a
                // tile where the resource stands alone.
                if (c.resource_map.item(x, y) && !c.unit_map.item(x, y) && resource.x < 0) resource = MapPosition(x, y);
            }
        ASSERT_GE(unit.x, 0);
        ASSERT_GE(resource.x, 0);
        window.game->options->fog_of_war = false;
    }

    Unit& the_unit() { return *window.game->campaign->unit_map.item(unit.x, unit.y); }
    Point origin(const MapPosition& p) { return tile_origin(window.map_view(), p.x, p.y); }

    NumberWindow window{fixtures::sample_data_folder()};
    MapPosition unit{-1, -1}, resource{-1, -1};
};

TEST_F(NumbersOnTheMap, AUnitsStrengthStandsOnItsBoxInTheColourOfItsMorale)
{
    struct Case {
        bool three_d;
        int32_t dx, dy;
        int32_t strength;
        float morale;
        std::vector<std::string> texts;
        std::vector<int32_t> lefts; // from the tile's origin
        ColorRef color;
    };
    // The offsets count from the tile's origin: the box starts 55 to the right and the digits
    // stand 3 or 4 and 9 inside it. In the last case dx adds 7, so the first digit is at 7 + 55 +
    // 3 = 65. Morale 5.0 still gives charcoal; 4.9 is already dark grey.
    const Case cases[] = {
        {true, 0, 0, 10, 5.0f, {"1", "0"}, {55 + 3, 55 + 9}, charcoal_font_color},
        {false, 0, 0, 11, 4.9f, {"1", "1"}, {55 + 4, 55 + 9}, dark_grey_font_color},
        {true, 7, -5, 10, 10.0f, {"1", "0"}, {7 + 55 + 3, 7 + 55 + 9}, charcoal_font_color},
    };
    const Size one = text_size("1", arial_black_16_font());
    for (const Case& c : cases) {
        window.three_d_units = c.three_d;
        the_unit().strength = c.strength;
        the_unit().morale = c.morale;
        const auto number = window.strength_number(the_unit(), unit.x, unit.y, c.dx, c.dy, Fog::full_view);
        EXPECT_EQ(texts_of(number.texts), c.texts) << c.strength;
        EXPECT_EQ(lefts_from(number.texts, origin(unit)), c.lefts) << c.strength;
        EXPECT_EQ(number.color, c.color) << c.morale;
        // The box's top-left corner lies 25 rows below the tile's top, 31 with three-dimensional units.
        const int32_t anchor_y = origin(unit).y + c.dy + (c.three_d ? 31 : 25);
        // The middle of the digits lies 9 rows below the box's corner. In the last case the corner
        // is at -5 + 31 = 26 from the tile's top, so a "1" 22 rows high would start at 26 + 9 - 11
        // + 1 = 25.
        EXPECT_EQ(number.texts.front().box.top, anchor_y + 9 - one.height / 2 + 1) << c.strength;
    }
}

TEST_F(NumbersOnTheMap, TheFogOfWarShowsADashUnlessTheComputersPlayIsWatched)
{
    Options& options = *window.game->options;
    the_unit().strength = 7;
    the_unit().morale = 1.0f; // low morale: the number would be dark grey
    struct Case {
        bool fog, ai, debug_ai;
        Fog seen_in;
        std::string text;
        ColorRef color;
    };
    // The dash needs the fog option on and a tile that is only spotted; with ai and debug_ai both
    // set the number shows all the same, while ai alone does not lift the fog. The dash is
    // charcoal although this morale would make a number dark grey.
    for (const Case& c : {Case{true, false, false, Fog::spotted, "-", charcoal_font_color},
                          Case{true, true, false, Fog::spotted, "-", charcoal_font_color},
                          Case{true, true, true, Fog::spotted, "7", dark_grey_font_color},
                          Case{false, false, false, Fog::spotted, "7", dark_grey_font_color},
                          Case{true, false, false, Fog::full_view, "7", dark_grey_font_color}}) {
        options.fog_of_war = c.fog;
        options.ai = c.ai;
        window.debug_ai = c.debug_ai;
        const auto number = window.strength_number(the_unit(), unit.x, unit.y, 0, 0, c.seen_in);
        EXPECT_EQ(texts_of(number.texts), std::vector<std::string>{c.text}) << c.fog << c.ai << c.debug_ai;
        EXPECT_EQ(number.color, c.color) << c.fog << c.ai << c.debug_ai;
    }
}

TEST_F(NumbersOnTheMap, AResourcesStrengthIsWrittenInsideItsBoxesOnly)
{
    Resource& r = *window.game->campaign->resource_map.item(resource.x, resource.y);
    window.draw_map_layers_on_map_surface();
    for (int32_t strength : {10, 11, 4}) {
        r.set_resource_strength(strength);
        const auto number = window.resource_strength_number(resource.x, resource.y);
        ASSERT_TRUE(number);
        EXPECT_EQ(number->color, pale_grey_font_color);
        const Point anchor{origin(resource).x + 53, origin(resource).y + 31};
        if (strength >= 10) {
            EXPECT_EQ(lefts_from(number->texts, anchor), (std::vector<int32_t>{strength == 11 ? 5 : 4, 11}));
        }

        // This is a copy, so the drawing in the next line does not change it, while after refers
        // to the surface's own bitmap.
        const Pixels before = window.map_surface->bitmap()->pixels();
        window.draw_resource_strength_value_on_map_surface(resource.x, resource.y);
        const Bitmap& after = *window.map_surface->bitmap();
        std::vector<bool> box_written(number->texts.size(), false);
        int32_t outside = 0;
        for (int32_t y = 0; y < after.height(); ++y)
            for (int32_t x = 0; x < after.width(); ++x) {
                // The copied pixels lie row by row, so in a bitmap 100 wide the pixel (5, 2) is
                // element 2 * 100 + 5 = 205.
                if (after.pixel(x, y) == before[size_t(y) * after.width() + x]) continue;
                bool inside = false;
                // The loop does not stop at the first box that holds the pixel, so where two
                // digits' boxes overlap both are marked as written.
                for (size_t i = 0; i < number->texts.size(); ++i)
                    if (number->texts[i].box.contains(x, y)) inside = box_written[i] = true;
                outside += inside ? 0 : 1;
            }
        EXPECT_EQ(outside, 0) << strength;
        // Without this check a drawing that wrote nothing at all would pass, since it leaves no
        // changed pixel outside the boxes either.
        for (size_t i = 0; i < box_written.size(); ++i) EXPECT_TRUE(box_written[i]) << strength << " text " << i;
        // Each further strength starts from a redrawn map, as the first one does from the drawing
        // before the loop.
        window.draw_map_layers_on_map_surface();
    }
}

} // namespace number_boxes_test
} // namespace qvk
