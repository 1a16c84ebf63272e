/*
 * Computes where the texts, buttons and flags around the map view go, as rectangles. The
 * constructor reduces the window's measures to a few left edges, and the methods add fixed offsets
 * to these or to the edges of the map view. Nothing is changed after construction, so a layout
 * holds for the measures it was built from and a new size needs a new one.
 */
#include "window/panels/screen_layout.h"

#include <iterator>
#include <string_view>

namespace qvk {

namespace {

// A line of a box: four offsets, left and right from the box's text anchor (7 pixels right of the box's left
// edge), top and bottom from the map view's bottom.
template <class Line>
struct BoxLineRow {
    Line line;
    std::string_view name;
    Rect offsets;
};

// True when row i of the table is the line numbered i of its enum: a box reads its rows by its lines' names.
template <class Line, size_t N>
constexpr bool box_lines_in_order(const BoxLineRow<Line> (&rows)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (static_cast<size_t>(rows[i].line) != i) return false;
    return true;
}

// Rows follow the enum, not the screen: right_first is last here but stands at the top of the
// right column, 16 pixels above left_first.
constexpr BoxLineRow<UnitBoxLine> unit_box_lines[] = {
    {UnitBoxLine::name, "name", {87, 7, 377, 23}},
    {UnitBoxLine::left_first, "left first", {87, 51, 227, 67}},
    {UnitBoxLine::left_second, "left second", {87, 67, 227, 83}},
    {UnitBoxLine::left_third, "left third", {87, 83, 227, 99}},
    {UnitBoxLine::right_second, "right second", {227, 51, 377, 67}},
    {UnitBoxLine::right_third, "right third", {227, 67, 377, 83}},
    {UnitBoxLine::right_fourth, "right fourth", {227, 83, 377, 99}},
    {UnitBoxLine::experience, "experience", {87, 23, 237, 39}},
    {UnitBoxLine::right_first, "right first", {227, 35, 377, 51}},
};
// The lookups below index the table by the enum's number without a search, so a missing or
// misplaced row has to stop the build rather than put a text in the wrong place.
static_assert(std::size(unit_box_lines) == unit_box_line_count && box_lines_in_order(unit_box_lines));

constexpr BoxLineRow<ResourceBoxLine> resource_box_lines[] = {
    {ResourceBoxLine::name, "name", {138, 15, 428, 31}},
    {ResourceBoxLine::status, "status", {138, 44, 338, 60}},
    {ResourceBoxLine::value, "value", {138, 60, 338, 76}},
    {ResourceBoxLine::efficiency, "efficiency", {138, 76, 338, 92}},
};
static_assert(std::size(resource_box_lines) == resource_box_line_count && box_lines_in_order(resource_box_lines));

// The working notice stands over the unit's name, from nearer the box's edge.
constexpr Rect working_line{18, 7, 377, 23};

} // namespace

// The separate halves matter for odd sizes: a window of 1024 and a bar of 901 give 512 - 450 = 62,
// where halving the difference would give 61.
ScreenLayout::ScreenLayout(const ScreenLayoutInputs& in) : in_(in)
{
    // Each half is an integer division of its own, as the boxes are centred.
    ix_ = in.main_window_width / 2 - in.info_bar_width / 2 - in.width_padding - 7 + in.game_rect.left;
    iy_ = in.game_rect.top - in.info_bar_height;
    t3_ = in.info_bar_width / 3;
    // The three boxes are centred as one row, so their widths are added before halving; each box
    // then starts where the one before it ends.
    px_ = in.main_window_width / 2 - (in.unit_box_width + in.date_mini_map_box_width + in.resource_box_width) / 2 -
          in.width_padding + in.game_rect.left;
    dx_ = px_ + in.unit_box_width;
    rx_ = dx_ + in.date_mini_map_box_width;
}

Rect ScreenLayout::info_bar_left_text_rectangle() const { return {ix_, iy_, ix_ + t3_, iy_ + 18}; }
Rect ScreenLayout::info_bar_middle_text_rectangle() const { return {ix_ + t3_, iy_, ix_ + 2 * t3_, iy_ + 18}; }
Rect ScreenLayout::info_bar_right_text_rectangle() const
{
    // Ends at the bar's full width, not at a third third, and so takes up the remainder: a bar of
    // 902 is split into 300, 300 and 302.
    return {ix_ + 2 * t3_, iy_, ix_ + in_.info_bar_width, iy_ + 18};
}

Rect ScreenLayout::info_bar_industry_text_rectangle() const
{
    // The last 52 pixels of the right text's rectangle, which it therefore overlaps.
    const Rect right = info_bar_right_text_rectangle();
    return {right.right - 52, right.top, right.right, right.bottom};
}

Rect ScreenLayout::date_text_rectangle() const
{
    const int32_t gb = in_.game_rect.bottom;
    return {dx_ - 5, gb + 4, dx_ + in_.mini_map_rect_width - 5, gb + 21};
}

Rect ScreenLayout::box_place(int32_t anchor, const Rect& offsets) const
{
    return offsets.offset(anchor, in_.game_rect.bottom);
}

Rect ScreenLayout::unit_box_line(UnitBoxLine line) const
{
    return box_place(px_, unit_box_lines[static_cast<size_t>(line)].offsets);
}

Rect ScreenLayout::defender_box_line(UnitBoxLine line) const
{
    // The unit box's offsets from the resource box's anchor: a defender's lines stand where the
    // resource's would.
    return box_place(rx_, unit_box_lines[static_cast<size_t>(line)].offsets);
}

Rect ScreenLayout::resource_box_line(ResourceBoxLine line) const
{
    return box_place(rx_, resource_box_lines[static_cast<size_t>(line)].offsets);
}

Rect ScreenLayout::working_text_rectangle() const { return box_place(px_, working_line); }

Rect ScreenLayout::game_menu_button_rectangle(int32_t k) const
{
    // Places count from 1, each 42 pixels high with a gap of 4 to the next.
    const int32_t gr = in_.game_rect.right, top = in_.game_rect.top - 2 + 46 * (k - 1);
    return {gr + 5, top, gr + 54, top + 42};
}

Rect ScreenLayout::game_menu_buttons_rectangle() const
{
    const Rect first = game_menu_button_rectangle(1), last = game_menu_button_rectangle(8);
    return {first.left, first.top, last.right, last.bottom};
}

std::vector<Rect> ScreenLayout::game_menu_buttons_rect_array() const
{
    // Slot 0 is left unset so that a button's number is its index. The 56 buttons share eight
    // places: buttons 1, 9 and 17 all get the first.
    std::vector<Rect> rects(57);
    for (int32_t button = 1; button <= 56; ++button)
        rects[size_t(button)] = game_menu_button_rectangle((button - 1) % 8 + 1);
    return rects;
}

Rect ScreenLayout::mpp_flag_rectangle(int32_t k) const
{
    // Hangs 9 pixels below the eighth button, so the flags move with the button column.
    const int32_t gr = in_.game_rect.right, top = game_menu_button_rectangle(8).bottom + 9 + 46 * (k - 1);
    return {gr + 12, top, gr + 47, top + 22};
}

Rect ScreenLayout::mpp_flags_rectangle() const
{
    const Rect first = mpp_flag_rectangle(1);
    return {first.left, first.top, first.right, mpp_flag_rectangle(6).bottom};
}

std::array<Rect, 7> ScreenLayout::mpp_flag_rectangles() const
{
    // Flags count from 1 here too, and slot 0 keeps its initial value.
    std::array<Rect, 7> rects{};
    for (int32_t k = 1; k <= 6; ++k) rects[size_t(k)] = mpp_flag_rectangle(k);
    return rects;
}

} // namespace qvk
