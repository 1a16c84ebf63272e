// Where every text line and hit area of the game screen's frame lies: the info bar above the map view, the
// row of the unit box, the date and mini-map box and the resource box below it, and the column of game
// menu buttons with the flag and MPP box right of it. A layout is a value computed from the window's
// geometry and the panel pictures loaded now; the window makes a new one on every ask, so a new window size
// or the other side's pictures move every rectangle at once.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/rect.h"
#include "window/panels/box_lines.h"

namespace qvk {

// What the layout reads of the window: its width, the margin left of the framed area, the map view, the
// sizes of the panel pictures (0 for a picture not loaded) and the width of the mini map's rectangle.
struct ScreenLayoutInputs {
    int32_t main_window_width = 0;
    int32_t width_padding = 0;
    Rect game_rect;
    int32_t info_bar_width = 0;
    int32_t info_bar_height = 0;
    int32_t unit_box_width = 0;
    int32_t date_mini_map_box_width = 0;
    int32_t resource_box_width = 0;
    int32_t mini_map_rect_width = 276;
};

class ScreenLayout {
public:
    explicit ScreenLayout(const ScreenLayoutInputs& in);

    // The anchors: the info bar's left edge and text top, its column width; the unit, date and resource
    // boxes' text anchors (7 pixels right of each box's left edge); the map view's bottom, right and top.
    int32_t ix() const { return ix_; }
    int32_t iy() const { return iy_; }
    int32_t t3() const { return t3_; }
    int32_t px() const { return px_; }
    int32_t dx() const { return dx_; }
    int32_t rx() const { return rx_; }

    // ---- info bar: one line of 18 pixels in three equal columns (the right one keeps the remainder) ----
    Rect info_bar_left_text_rectangle() const;
    Rect info_bar_middle_text_rectangle() const;
    Rect info_bar_right_text_rectangle() const;
    Rect info_bar_industry_text_rectangle() const; // the last 52 pixels of the right column

    // ---- date and mini-map box ----
    Rect date_text_rectangle() const;

    // ---- the unit box and the resource box: their lines by name (panels/box_lines.h) ----
    Rect unit_box_line(UnitBoxLine line) const;     // of the selected unit, in the unit box
    Rect defender_box_line(UnitBoxLine line) const; // of the unit under attack, in the resource box
    Rect resource_box_line(ResourceBoxLine line) const;
    Rect working_text_rectangle() const; // the working notice, over the unit's name

    // ---- game menu buttons: eight slots of 49 x 42, 46 pixels apart, right of the map view ----
    // Slot k from 1 to 8.
    Rect game_menu_button_rectangle(int32_t k) const;
    Rect game_menu_button_rectangle_1() const { return game_menu_button_rectangle(1); }
    Rect game_menu_button_rectangle_2() const { return game_menu_button_rectangle(2); }
    Rect game_menu_button_rectangle_3() const { return game_menu_button_rectangle(3); }
    Rect game_menu_button_rectangle_4() const { return game_menu_button_rectangle(4); }
    Rect game_menu_button_rectangle_5() const { return game_menu_button_rectangle(5); }
    Rect game_menu_button_rectangle_6() const { return game_menu_button_rectangle(6); }
    Rect game_menu_button_rectangle_7() const { return game_menu_button_rectangle(7); }
    Rect game_menu_button_rectangle_8() const { return game_menu_button_rectangle(8); }
    Rect game_menu_buttons_rectangle() const;
    // Item 8p + k is slot k's rectangle for every page p from 0 to 6; item 0 is unused.
    std::vector<Rect> game_menu_buttons_rect_array() const;

    // ---- flag and MPP box: six flags of 35 x 22, 46 pixels apart, under button 8 ----
    Rect mpp_flag_rectangle(int32_t k) const; // flag k from 1 to 6
    Rect mpp_flag_rectangle_1() const { return mpp_flag_rectangle(1); }
    Rect mpp_flag_rectangle_2() const { return mpp_flag_rectangle(2); }
    Rect mpp_flag_rectangle_3() const { return mpp_flag_rectangle(3); }
    Rect mpp_flag_rectangle_4() const { return mpp_flag_rectangle(4); }
    Rect mpp_flag_rectangle_5() const { return mpp_flag_rectangle(5); }
    Rect mpp_flag_rectangle_6() const { return mpp_flag_rectangle(6); }
    Rect mpp_flags_rectangle() const;
    // Flags 1 to 6 at indices 1 to 6, top to bottom; item 0 is unused.
    std::array<Rect, 7> mpp_flag_rectangles() const;

private:
    // A place given from a box's text anchor (the unit box's or the resource box's) and the map view's bottom.
    Rect box_place(int32_t anchor, const Rect& offsets) const;

    ScreenLayoutInputs in_;
    int32_t ix_, iy_, t3_, px_, dx_, rx_;
};

} // namespace qvk
