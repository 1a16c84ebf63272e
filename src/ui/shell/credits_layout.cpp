// Where the credits box and its lines lie. Lines span the buffer's width; the name lines sit 2 pixels
// below their heading, and a few lines follow the one above with no gap.
#include "window/main_initialization_window.h"

namespace qvk {

namespace {

constexpr int32_t credits_width = 550;
// Top and bottom of lines 1 to 25.
constexpr int32_t line_rows[25][2] = {
    {0, 15},    {17, 32},   {48, 63},   {65, 80},   {80, 95},   {111, 126}, {128, 143}, {143, 158}, {158, 173},
    {189, 204}, {206, 221}, {237, 252}, {254, 269}, {285, 300}, {302, 317}, {333, 348}, {350, 365}, {367, 382},
    {396, 411}, {413, 428}, {444, 459}, {461, 476}, {492, 507}, {585, 600}, {600, 620}};

} // namespace

Rect MainInitializationWindow::credits_rectangle() const
{
    const int32_t cx = client_width() / 2, cy = client_height() / 2;
    return {cx - 275, cy - 310, cx + 275, cy + 310};
}

Rect MainInitializationWindow::credits_line_rectangle(int32_t line)
{
    return {0, line_rows[line - 1][0], credits_width, line_rows[line - 1][1]};
}

Rect MainInitializationWindow::credits_logo_row_rectangle() { return {0, 514, credits_width, 529}; }

} // namespace qvk
