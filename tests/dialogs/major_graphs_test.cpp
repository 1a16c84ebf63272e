// The graphs that compare the majors: the caps of their scales, the pie's slices, and the figure under the
// pointer found by where a slice or bar was drawn (two majors of one colour are not confused).
#include "dialogs/reports/major_graphs.h"

#include <gtest/gtest.h>

#include <climits>

#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/political_alignments.h"

namespace qvk::testing {
namespace major_graphs_test {

using C = CountryIdConstants;

// Tests the graphs in two ways: some tests draw them on a white 460 by 360 picture and count
// pixels by colour, others ask for slice ends, totals or the figure at a point without drawing.
// The layout built here goes into both the drawing and the pointer lookup, and the tests take the
// rectangles of the bars from it as well, so the places they check follow the same geometry. The
// value passed in is the cap at which a bar counts as full. The last test leaves drawing aside and
// checks which majors a campaign gives to the reports, and in what order.
MajorGraphLayout layout_of(int32_t full_value)
{
    MajorGraphLayout layout;
    layout.pie = Rect{300, 200, 444, 344};
    layout.first_legend = Point{30, 210};
    layout.title = Rect{150, 200, 280, 215};
    layout.origin = Point{40, 180};
    layout.full_value = full_value;
    layout.group_x = {50, 187, 324};
    layout.labels_top = 5;
    return layout;
}

// The figures go in as land, air, naval, which is also the order of the bar groups 0, 1 and 2. A
// total adds the three, so 10, 4 and 0 make 14.
MajorFigures major(int32_t id, ColorRef color, int32_t land, int32_t air, int32_t naval)
{
    return MajorFigures{id, color, {land, air, naval}};
}

// The black pixels inside the bar's outline: the "+" of a full bar, nothing on a plain one.
int black_inside(const DeviceContext& dc, const Rect& bar)
{
    int n = 0;
    // One pixel is left off at each edge because the outline is black too and would be counted as
    // part of the plus.
    for (int y = bar.top + 1; y < bar.bottom - 1; ++y)
        for (int x = bar.left + 1; x < bar.right - 1; ++x) n += dc.get_pixel(x, y) == black_color;
    return n;
}

TEST(MajorGraphs, ABarIsFullWithAPlusFromTheTopOfItsScale)
{
    // The strength graphs are full from 50, the losses from 100; three pixels a unit.
    const struct {
        // Below the cap the height follows the value, 49 * 3 = 147; at the cap and above it stays,
        // so 50 and 80 both give 150. The plus comes at the cap itself: 99 of 100 has none, 100
        // has one.
        int32_t full_value, value, height;
        bool plus;
    } cases[] = {
        {50, 0, 0, false},     {50, 49, 147, false},  {50, 50, 150, true},   {50, 80, 150, true},
        {100, 99, 297, false}, {100, 100, 300, true}, {100, 250, 300, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.full_value) + " / " + std::to_string(c.value));
        MajorGraphLayout layout = layout_of(c.full_value);
        // A full bar of the 100 scale is 300 pixels high. From the usual origin at 180 it would
        // reach 120 pixels above the picture; from 320 it ends at 20.
        layout.origin.y = 320;
        DeviceContext dc(make_bitmap(460, 360));
        dc.fill_rect(Rect{0, 0, 460, 360}, white_color);
        const std::vector<MajorFigures> majors = {major(C::uk, rgb(200, 30, 30), c.value, 0, 0)};
        draw_major_graphs(dc, layout, majors, MajorGraphTexts{"Reports", {"Land", "Air", "Naval"}, {"UK"}});
        // Groups count from 0 but majors from 1, so this is the land bar of the first major in the
        // list.
        const Rect bar = layout.bar(0, 1, c.value);
        EXPECT_EQ(bar.height(), c.height);
        // A value of 0 gives a bar without height, which has no inside to look at.
        if (c.height > 2) {
            EXPECT_EQ(black_inside(dc, bar) > 0, c.plus);
        }
    }
}

TEST(MajorGraphs, TheFigureUnderThePointerIsTheMajorDrawnThereEvenInTheSameColour)
{
    const MajorGraphLayout layout = layout_of(50);
    const ColorRef same = rgb(90, 90, 200);
    const std::vector<MajorFigures> majors = {major(C::uk, same, 10, 4, 0), major(C::france, same, 20, 0, 3),
                                              major(C::germany, rgb(60, 60, 60), 0, 0, 0)};
    // The pie's box is 144 pixels wide, so the circle has a radius of about 72 around this point.
    const Point centre{layout.pie.left + 71, layout.pie.top + 71};
    // The UK has 14 of 37 units: its slice runs from 0 to about 2.38 radians, France's on to 6.28.
    const std::vector<float> ends = pie_slice_ends(majors);
    // Stops the test here if the count is wrong, since the lines below index the vector.
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_NEAR(ends[0], 14.0f / 37.0f * 6.28f, 1e-4f);
    // The full turn is taken as 6.28, not as two pi: the difference of about 0.003 is far above
    // the tolerance of 0.0001, so the two can't be exchanged without failing here.
    EXPECT_NEAR(ends[1], 6.28f, 1e-4f);
    // Germany's total is 0, so its slice ends exactly where France's ends and has no width.
    EXPECT_EQ(ends[2], ends[1]);
    const Rect france_land = layout.bar(0, 2, 20);
    // The two slice points lie opposite each other, half a turn or 3.14 radians apart, so the UK's
    // slice of 2.38 cannot hold both. A slice answers with the major's total, a bar with its
    // single figure: France gives 23 in the pie but 20 on its land bar. The UK's land bar is 30
    // pixels high, so 5 above the origin hits it and 40 misses.
    const struct {
        const char* what;
        Point at;
        std::optional<int32_t> figure;
    } cases[] = {
        {"the UK's slice", {centre.x + 30, centre.y - 20}, 14},
        {"France's slice, of the same colour", {centre.x - 30, centre.y + 20}, 23},
        {"outside the circle, inside its box", {layout.pie.left + 3, layout.pie.top + 3}, std::nullopt},
        {"France's land bar", {france_land.left + 9, france_land.bottom - 2}, 20},
        {"the UK's land bar", {layout.bar(0, 1, 10).left + 9, layout.origin.y - 5}, 10},
        {"above the UK's land bar", {layout.bar(0, 1, 10).left + 9, layout.origin.y - 40}, std::nullopt},
        {"the UK's air bar", {layout.bar(1, 1, 4).left + 2, layout.origin.y - 2}, 4},
        {"France's naval bar", {layout.bar(2, 2, 3).left + 2, layout.origin.y - 2}, 3},
        {"Germany's empty bar", {layout.bar(0, 3, 0).left + 9, layout.origin.y - 1}, std::nullopt},
        {"a legend box", {layout.legend_box(2).left + 5, layout.legend_box(2).top + 5}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(major_figure_at(layout, majors, c.at.x, c.at.y), c.figure) << c.what;
}

// A saved game may hold any count: a major's total is held within what 32 bits hold, and two majors of the
// greatest totals share the pie half and half.
TEST(MajorGraphs, TotalsAtEitherEndOf32BitsAreHeldWithin32Bits)
{
    // Three times either limit doesn't fit in 32 bits, so a plain sum would overflow; the total is
    // expected to stop at the limit.
    const struct {
        int32_t each, total;
    } cases[] = {{INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN}};
    for (const auto& c : cases) {
        const std::vector<MajorFigures> majors = {major(C::uk, rgb(200, 30, 30), c.each, c.each, c.each),
                                                  major(C::france, rgb(90, 90, 200), c.each, c.each, c.each)};
        EXPECT_EQ(majors[0].total(), c.total);
        const std::vector<float> ends = pie_slice_ends(majors);
        ASSERT_EQ(ends.size(), 2u);
        // Equal totals give one half, 6.28 / 2 = 3.14, also when both are negative. The two totals
        // together pass 32 bits as well, so the shares depend on a wider sum.
        EXPECT_NEAR(ends[0], 3.14f, 1e-4f) << c.each;
        EXPECT_NEAR(ends[1], 6.28f, 1e-4f) << c.each;
    }
}

TEST(MajorGraphs, WithoutFiguresTheLossesShowAnEmptyCircleAndTheStrengthNoPie)
{
    for (const bool outline : {true, false}) {
        MajorGraphLayout layout = layout_of(100);
        layout.outline_without_figures = outline;
        DeviceContext dc(make_bitmap(460, 360));
        dc.fill_rect(Rect{0, 0, 460, 360}, white_color);
        const std::vector<MajorFigures> majors = {major(C::uk, rgb(200, 30, 30), 0, 0, 0)};
        draw_major_graphs(dc, layout, majors, MajorGraphTexts{"Reports", {"Land", "Air", "Naval"}, {"UK"}});
        const Rect& pie = layout.pie;
        int outline_pixels = 0, filled = 0;
        for (int y = pie.top; y < pie.bottom; ++y)
            for (int x = pie.left; x < pie.right; ++x) {
                outline_pixels += dc.get_pixel(x, y) == black_color;
                filled += dc.get_pixel(x, y) == rgb(200, 30, 30);
            }
        // A thin circle of radius 72 has some 400 pixels, so 300 tells a drawn outline from stray
        // black ones without fixing the exact count.
        EXPECT_EQ(outline_pixels > 300, outline) << "the circle's outline";
        EXPECT_EQ(filled, 0);
        // The point lies inside the circle, yet with a total of 0 there is no slice to answer for
        // it, whether the outline is drawn or not.
        EXPECT_EQ(major_figure_at(layout, majors, pie.left + 72, pie.top + 40), std::nullopt);
    }
}

TEST(MajorGraphs, TheReportsShowTheAlliedThenTheAxisMajorsNeverANeutral)
{
    const struct {
        const char* what;
        bool objectives;
        // The id of the major that has surrendered, or 0 for none.
        int surrendered;
        std::vector<int32_t> listed;
    } cases[] = {
        {"all", false, 0, {C::uk, C::france, C::usa, C::ussr, C::germany, C::italy}},
        {"a surrendered major while the campaign plays for its objectives",
         true,
         C::france,
         {C::uk, C::usa, C::ussr, C::germany, C::italy}},
        {"a surrendered major otherwise", false, C::france, {C::uk, C::france, C::usa, C::ussr, C::germany, C::italy}},
    };
    for (const auto& c : cases) {
        auto campaign = fixtures::small_campaign();
        campaign->objectives = c.objectives;
        if (c.surrendered) campaign->country_array.item(c.surrendered)->surrendered = true;
        EXPECT_EQ(reported_majors(*campaign), c.listed) << c.what;
    }
    auto campaign = fixtures::small_campaign();
    // Within a side the majors keep their order: the UK, moved to the Axis, comes ahead of
    // Germany, not after Italy. The neutral USA drops out.
    campaign->country_array.item(C::usa)->alignment = PoliticalAlignmentConstants::neutral;
    campaign->country_array.item(C::uk)->alignment = PoliticalAlignmentConstants::axis;
    EXPECT_EQ(reported_majors(*campaign), (std::vector<int32_t>{C::france, C::ussr, C::uk, C::germany, C::italy}));
}

} // namespace major_graphs_test
} // namespace qvk::testing
