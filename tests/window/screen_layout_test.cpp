// The rectangles of the game screen's frame: the info bar's columns, the lines of the three boxes, the game
// menu buttons and the flags, from the window's geometry and the panel pictures.
#include <gtest/gtest.h>

#include "window/panels/screen_layout.h"

namespace qvk {
namespace screen_layout_test {

// Checks the pixel rectangles that a ScreenLayout derives from one set of sizes, without opening a
// window. Each test starts from the inputs of example(), changes a size where a remainder or a
// shift matters, and compares the result with numbers worked out by hand. The info bar hangs on
// the top of game_rect, the panel boxes on its bottom, the buttons and flags on its right edge. A
// changed value in example() therefore moves the literal coordinates in the tests below.
ScreenLayoutInputs example()
{
    ScreenLayoutInputs in;
    in.main_window_width = 1024;
    in.width_padding = 40;
    in.game_rect = {47, 60, 967, 700};
    in.info_bar_width = 700;
    in.info_bar_height = 30;
    in.unit_box_width = 300;
    in.date_mini_map_box_width = 200;
    in.resource_box_width = 500;
    return in;
}

TEST(ScreenLayout, TheInfoBarIsCentredInThreeColumns)
{
    // The bar is centred on the window, not on game_rect: (1024 - 700) / 2 = 162. It ends where
    // the map begins, so its top is 60 - 30 = 30. A column is 700 / 3 = 233 wide, and the right
    // one takes the odd pixel: 862 - 628 = 234.
    const ScreenLayout layout(example());
    EXPECT_EQ(layout.ix(), 162);
    EXPECT_EQ(layout.iy(), 30);
    EXPECT_EQ(layout.t3(), 233);
    EXPECT_EQ(layout.info_bar_left_text_rectangle(), (Rect{162, 30, 395, 48}));
    EXPECT_EQ(layout.info_bar_middle_text_rectangle(), (Rect{395, 30, 628, 48}));
    EXPECT_EQ(layout.info_bar_right_text_rectangle(), (Rect{628, 30, 862, 48}));
    EXPECT_EQ(layout.info_bar_industry_text_rectangle(), (Rect{810, 30, 862, 48}));

    ScreenLayoutInputs odd = example();
    odd.info_bar_width = 701; // the remainder stays in the right column
    const ScreenLayout wider(odd);
    // 701 / 3 is still 233 with 2 left over, so the right column grows to 235 and the bar has no
    // gap at its end.
    EXPECT_EQ(wider.info_bar_right_text_rectangle().right, wider.ix() + 701);
    EXPECT_EQ(wider.info_bar_middle_text_rectangle().right - wider.info_bar_middle_text_rectangle().left, 233);
}

TEST(ScreenLayout, TheHalvesOfThePanelRowAreTakenSeparately)
{
    ScreenLayoutInputs in = example();
    in.main_window_width = 1025;
    in.date_mini_map_box_width = 201;
    const ScreenLayout layout(in);
    // Half of 1025 is 512 and half of the row's 300 + 201 + 500 = 1001 is 500, both rounded down,
    // which puts px at 19. The boxes then follow without gaps: dx is 319 and rx is 520.
    EXPECT_EQ(layout.px(), 512 - 500 - 40 + 47);
    EXPECT_EQ(layout.dx(), layout.px() + 300);
    EXPECT_EQ(layout.rx(), layout.px() + 501);
}

TEST(ScreenLayout, TheBoxLinesLieOnTheirAnchors)
{
    const ScreenLayout layout(example());
    // gb is the bottom of game_rect. The defender's lines use the unit box's offsets, but counted
    // from rx, where the resource box also starts.
    const int32_t px = layout.px(), rx = layout.rx(), gb = 700;
    struct Case {
        Rect actual, expected;
    };
    const Case cases[] = {
        {layout.unit_box_line(UnitBoxLine::name), {px + 87, gb + 7, px + 377, gb + 23}},
        {layout.unit_box_line(UnitBoxLine::experience), {px + 87, gb + 23, px + 237, gb + 39}},
        {layout.unit_box_line(UnitBoxLine::left_first), {px + 87, gb + 51, px + 227, gb + 67}},
        {layout.unit_box_line(UnitBoxLine::left_second), {px + 87, gb + 67, px + 227, gb + 83}},
        {layout.unit_box_line(UnitBoxLine::left_third), {px + 87, gb + 83, px + 227, gb + 99}},
        {layout.unit_box_line(UnitBoxLine::right_first), {px + 227, gb + 35, px + 377, gb + 51}},
        {layout.unit_box_line(UnitBoxLine::right_second), {px + 227, gb + 51, px + 377, gb + 67}},
        {layout.unit_box_line(UnitBoxLine::right_third), {px + 227, gb + 67, px + 377, gb + 83}},
        {layout.unit_box_line(UnitBoxLine::right_fourth), {px + 227, gb + 83, px + 377, gb + 99}},
        {layout.working_text_rectangle(), {px + 18, gb + 7, px + 377, gb + 23}},
        {layout.defender_box_line(UnitBoxLine::name), {rx + 87, gb + 7, rx + 377, gb + 23}},
        {layout.defender_box_line(UnitBoxLine::right_first), {rx + 227, gb + 35, rx + 377, gb + 51}},
        {layout.defender_box_line(UnitBoxLine::right_third), {rx + 227, gb + 67, rx + 377, gb + 83}},
        {layout.defender_box_line(UnitBoxLine::right_fourth), {rx + 227, gb + 83, rx + 377, gb + 99}},
        {layout.resource_box_line(ResourceBoxLine::name), {rx + 138, gb + 15, rx + 428, gb + 31}},
        {layout.resource_box_line(ResourceBoxLine::status), {rx + 138, gb + 44, rx + 338, gb + 60}},
        {layout.resource_box_line(ResourceBoxLine::value), {rx + 138, gb + 60, rx + 338, gb + 76}},
        {layout.resource_box_line(ResourceBoxLine::efficiency), {rx + 138, gb + 76, rx + 338, gb + 92}},
        {layout.date_text_rectangle(), {layout.dx() - 5, gb + 4, layout.dx() + 271, gb + 21}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// The lines of a box lie apart, but for the top line of the unit box's right column, drawn after the experience
// line over its end.
TEST(ScreenLayout, TheLinesOfEachBoxLieApartButTheTopRightOverTheExperience)
{
    const ScreenLayout layout(example());
    auto overlap = [](const Rect& a, const Rect& b) {
        // Strict comparisons let rectangles share an edge: left_first ends at gb + 67, where
        // left_second begins, and that is no overlap.
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (size_t i = 0; i < unit_box_line_count; ++i)
        for (size_t j = i + 1; j < unit_box_line_count; ++j) {
            const auto a = static_cast<UnitBoxLine>(i), b = static_cast<UnitBoxLine>(j);
            // The one permitted pair shares 10 by 4 pixels: x from 227 to 237, y from 35 to 39. As
            // j is always above i, this test relies on experience coming before right_first in the
            // enum.
            const bool drawn_over = a == UnitBoxLine::experience && b == UnitBoxLine::right_first;
            EXPECT_EQ(overlap(layout.unit_box_line(a), layout.unit_box_line(b)), drawn_over) << i << " " << j;
            EXPECT_EQ(overlap(layout.defender_box_line(a), layout.defender_box_line(b)), drawn_over) << i << " " << j;
        }
    for (size_t i = 0; i < resource_box_line_count; ++i)
        for (size_t j = i + 1; j < resource_box_line_count; ++j)
            EXPECT_FALSE(overlap(layout.resource_box_line(static_cast<ResourceBoxLine>(i)),
                                 layout.resource_box_line(static_cast<ResourceBoxLine>(j))))
                << i << " " << j;
}

TEST(ScreenLayout, EightButtonsOfFortyNineByFortyTwoFourPixelsApart)
{
    const ScreenLayout layout(example());
    for (int32_t k = 1; k <= 8; ++k) {
        const Rect r = layout.game_menu_button_rectangle(k);
        EXPECT_EQ(r.left, 967 + 5);
        EXPECT_EQ(r.width(), 49);
        EXPECT_EQ(r.height(), 42);
        if (k > 1) {
            EXPECT_EQ(r.top - layout.game_menu_button_rectangle(k - 1).bottom, 4);
        }
    }
    // The top is 60 - 2 = 58 and the step is 42 + 4 = 46, so the eighth button starts at 58 + 7 *
    // 46 = 380.
    EXPECT_EQ(layout.game_menu_button_rectangle_1(), (Rect{972, 58, 1021, 100}));
    EXPECT_EQ(layout.game_menu_button_rectangle_8(), (Rect{972, 380, 1021, 422}));
    EXPECT_EQ(layout.game_menu_buttons_rectangle(), (Rect{972, 58, 1021, 422}));
    const std::vector<Rect> all = layout.game_menu_buttons_rect_array();
    // Seven pages of eight buttons plus the unused index 0 make 57. The size must hold before the
    // loop indexes up to 8 * 6 + 8 = 56.
    ASSERT_EQ(all.size(), 57u);
    for (int32_t page = 0; page <= 6; ++page)
        for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(all[size_t(8 * page + k)], layout.game_menu_button_rectangle(k));
}

TEST(ScreenLayout, SixFlagsUnderTheLastButton)
{
    const ScreenLayout layout(example());
    // The bottom of the eighth button, 422, from which the flags are measured.
    const int32_t b8 = 60 + 362;
    const auto flags = layout.mpp_flag_rectangles();
    // Flags are counted from 1 and keep the buttons' step of 46, so the sixth starts 9 + 5 * 46 =
    // 239 below b8.
    for (int32_t k = 1; k <= 6; ++k)
        EXPECT_EQ(flags[size_t(k)], (Rect{967 + 12, b8 + 9 + 46 * (k - 1), 967 + 47, b8 + 31 + 46 * (k - 1)})) << k;
    EXPECT_EQ(layout.mpp_flag_rectangle_6(), (Rect{979, b8 + 239, 1014, b8 + 261}));
    EXPECT_EQ(layout.mpp_flags_rectangle(), (Rect{979, b8 + 9, 1014, b8 + 261}));
}

} // namespace screen_layout_test
} // namespace qvk
