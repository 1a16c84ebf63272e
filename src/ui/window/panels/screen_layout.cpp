#include "window/panels/screen_layout.h"

namespace qvk {

ScreenLayout::ScreenLayout(const ScreenLayoutInputs& in) : in_(in)
{
    // Each half is an integer division of its own, as the boxes are centred.
    ix_ = in.main_window_width / 2 - in.info_bar_width / 2 - in.width_padding - 7 + in.game_rect.left;
    iy_ = in.game_rect.top - in.info_bar_height;
    t3_ = in.info_bar_width / 3;
    px_ = in.main_window_width / 2 - (in.unit_box_width + in.date_mini_map_box_width + in.resource_box_width) / 2 -
          in.width_padding + in.game_rect.left;
    dx_ = px_ + in.unit_box_width;
    rx_ = dx_ + in.date_mini_map_box_width;
}

Rect ScreenLayout::info_bar_left_text_rectangle() const { return {ix_, iy_, ix_ + t3_, iy_ + 18}; }
Rect ScreenLayout::info_bar_middle_text_rectangle() const { return {ix_ + t3_, iy_, ix_ + 2 * t3_, iy_ + 18}; }
Rect ScreenLayout::info_bar_right_text_rectangle() const
{
    return {ix_ + 2 * t3_, iy_, ix_ + in_.info_bar_width, iy_ + 18};
}

Rect ScreenLayout::info_bar_industry_text_rectangle() const
{
    const Rect right = info_bar_right_text_rectangle();
    return {right.right - 52, right.top, right.right, right.bottom};
}

Rect ScreenLayout::date_text_rectangle() const
{
    const int32_t gb = in_.game_rect.bottom;
    return {dx_ - 5, gb + 4, dx_ + in_.mini_map_rect_width - 5, gb + 21};
}

Rect ScreenLayout::unit_line(int32_t box, int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    const int32_t x = box == 0 ? px_ : rx_, gb = in_.game_rect.bottom;
    return {x + left, gb + top, x + right, gb + bottom};
}

Rect ScreenLayout::game_menu_button_rectangle(int32_t k) const
{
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
    std::vector<Rect> rects(57);
    for (int32_t button = 1; button <= 56; ++button)
        rects[size_t(button)] = game_menu_button_rectangle((button - 1) % 8 + 1);
    return rects;
}

Rect ScreenLayout::mpp_flag_rectangle(int32_t k) const
{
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
    std::array<Rect, 7> rects{};
    for (int32_t k = 1; k <= 6; ++k) rects[size_t(k)] = mpp_flag_rectangle(k);
    return rects;
}

} // namespace qvk
