// Where the main menu's buttons, help line, version text and debug list lie. Every halving truncates its
// own term, so a client one pixel narrower than the picture puts the picture at x = -1.
#include "window/input/menu_command_ids.h"
#include "window/main_initialization_window.h"

namespace qvk {

namespace {

// Offsets from the picture's top-left corner. The width, 266 - 47 = 219, and the height of 40
// match the sprite size given in initialize_main_menu_buttons_dc(), so they must change together.
constexpr int32_t button_left = 47;
constexpr int32_t button_right = 266;
constexpr int32_t button_height = 40;
// The steps are uneven (90, 90, 96, 84, 90), hence a table.
constexpr int32_t button_tops[6] = {210, 300, 390, 486, 570, 660};

} // namespace

Point MainInitializationWindow::main_screen_origin() const
{
    // Until the picture is loaded its size counts as 0, and the origin is the middle of the
    // client.
    const int32_t width = main_screen_bitmap ? main_screen_bitmap->width() : 0;
    const int32_t height = main_screen_bitmap ? main_screen_bitmap->height() : 0;
    return {client_width() / 2 - width / 2, client_height() / 2 - height / 2};
}

// The button number must be 1 to 6; it indexes the table unchecked.
Rect MainInitializationWindow::main_menu_button_rectangle(int32_t i) const
{
    const Point o = main_screen_origin();
    const int32_t top = button_tops[i - 1];
    return {o.x + button_left, o.y + top, o.x + button_right, o.y + top + button_height};
}

std::vector<Rect> MainInitializationWindow::main_menu_button_rectangles() const
{
    std::vector<Rect> rectangles;
    for (int32_t i = 1; i <= 6; ++i) rectangles.push_back(main_menu_button_rectangle(i));
    return rectangles;
}

// Spans the gaps between buttons too, so a point inside it need not be on a button.
Rect MainInitializationWindow::main_menu_buttons_rectangle() const
{
    const Point o = main_screen_origin();
    return {o.x + button_left, o.y + button_tops[0], o.x + button_right, o.y + button_tops[5] + button_height};
}

Rect MainInitializationWindow::main_screen_rectangle() const
{
    const Point o = main_screen_origin();
    return {o.x + 1, o.y + 745, o.x + 1021, o.y + 763};
}

Rect MainInitializationWindow::main_screen_bitmap_rectangle() const
{
    const Point o = main_screen_origin();
    return {o.x + 1, o.y + 747, o.x + 1010, o.y + 761};
}

// Measured from the client's centre, not the picture, because initialize_main_menu_resources()
// sizes the list's buffer by it before the main screen is loaded. It is 200 x 51 for every client
// size.
Rect MainInitializationWindow::debug_list_rectangle() const
{
    const int32_t cx = client_width() / 2, cy = client_height() / 2;
    return {cx - 502, cy - 374, cx - 302, cy - 323};
}

// Relies on six consecutive command ids from new_game on: button 3 gives new_game + 2. Other
// numbers give 0.
int32_t MainInitializationWindow::main_menu_button_command(int32_t button)
{
    return button >= 1 && button <= 6 ? MenuCommandIds::new_game + button - 1 : 0;
}

} // namespace qvk
