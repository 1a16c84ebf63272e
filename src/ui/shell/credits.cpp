// The credits: the text is rendered once into its own buffer and rises over the background, 10 pixels a
// tick of timer 7, until it stands in its box. A key or a click then ends the program.
#include <string>

#include "platform/message_loop.h"
#include "platform/raster_ops.h"
#include "sound/sound.h"
#include "support/draw_text_routines.h"
#include "support/drawing_routines.h"
#include "support/failure.h"
#include "support/vorn_delay.h"
#include "window/main_draw_window.h"

namespace qvk {

namespace {

// What the credit lines hold: a heading's key, or a name of the game's makers.
struct CreditLine {
    const char* heading_key; // null for a name line
    // Null for a heading line; exactly one of the two pointers is set in each entry.
    const char* name;
};

// Entry i is drawn on line i + 1, so the order must match line_rows in credits_layout.cpp: entry 0
// takes rows 0 to 15. A further entry also needs a new row, a higher loop bound, and new numbers
// for the two closing lines.
constexpr CreditLine credit_lines[23] = {
    {"#CREDITS_TEXT_1=", nullptr}, {nullptr, "Mara Lindqvist"},   {"#CREDITS_TEXT_2=", nullptr},
    {nullptr, "Tomas Eberhardt"},  {nullptr, "Ines Okafor"},      {"#CREDITS_TEXT_3=", nullptr},
    {nullptr, "Pavel Hruska"},     {nullptr, "Lena Moreau"},      {nullptr, "Sam Whitcombe"},
    {"#CREDITS_TEXT_4=", nullptr}, {nullptr, "Yusuf Demir"},      {"#CREDITS_TEXT_5=", nullptr},
    {nullptr, "Clara Baptiste"},   {"#CREDITS_TEXT_6=", nullptr}, {nullptr, "Oskar Nyberg"},
    {"#CREDITS_TEXT_7=", nullptr}, {nullptr, "Hana Sato"},        {nullptr, "Ruben Castell"},
    {"#CREDITS_TEXT_8=", nullptr}, {nullptr, "Greta Falk"},       {"#CREDITS_TEXT_9=", nullptr},
    {nullptr, "Daniel Ferreira"},  {"#CREDITS_TEXT_10=", nullptr}};

} // namespace

// Needs to run once before the first scroll step, which only copies from this buffer.
void MainDrawWindow::draw_credits_to_buffer()
{
    guarded_window(*this, "draw_credits_to_buffer", [&] {
        DeviceContext& buffer = *credits_buffer_dc;
        // Black is the colour left out when the buffer is laid over the background, so whatever
        // stays black here lets the picture through.
        buffer.bit_blt(0, 0, 550, 620, BLACKNESS);
        auto draw_line = [&](int32_t line, const std::string& text, ColorRef color) {
            // The first heading's shade is black, the overlay's transparent colour: it shows no shadow.
            const ColorRef shade = line == 1 ? black_color : charcoal_font_color;
            draw_text_in_rectangle(buffer, buffer, text, credits_line_rectangle(line), DT_CENTER,
                                   arial_15_semibold_font(), color, shade, true, false, false);
        };
        for (int32_t line = 1; line <= 23; ++line) {
            const CreditLine& credit = credit_lines[line - 1];
            if (credit.heading_key)
                draw_line(line, localized_text(credit.heading_key), white_color);
            else
                draw_line(line, credit.name, grey_color);
        }
        // 275 is half the buffer's width: a logo 200 wide starts at 175. With no logo the row
        // stays empty.
        if (logo_bitmap)
            draw_bitmap(buffer, logo_bitmap, 275 - logo_bitmap->width() / 2, credits_logo_row_rectangle().top,
                        logo_bitmap->width(), logo_bitmap->height());
        draw_line(24, localized_text("#COPYRIGHT="), white_color);
        draw_line(25, localized_text("#PUBLISHER=") + ".  " + localized_text("#RIGHTS="), white_color);
    });
}

// Raises the text one pixel a frame, from - 1 down to and including to. From 620 to 610 gives ten
// frames, at least 300 ms. The loop ends only on equality, so from must not be less than to.
void MainDrawWindow::draw_credits_to_screen(int32_t from, int32_t to)
{
    guarded_window(*this, "draw_credits_to_screen", [&] {
        const Rect box = credits_rectangle();
        const int32_t w = credits_bitmap->width(), h = credits_bitmap->height();
        for (int32_t y = from; y != to;) {
            --y;
            wait_milliseconds(30);
            // The background goes down anew each frame, wiping out the text of the frame before.
            draw_bitmap(*client_buffer_dc, credits_bitmap, client_width() / 2 - w / 2, client_height() / 2 - h / 2, w,
                        h);
            // Only the part that has risen into the box is drawn: at y = 610, the top 10 rows of
            // the text.
            draw_transparent_bitmap(*client_buffer_dc, box.left, box.top + y, 550, 620 - y, *credits_buffer_dc, 0, 0,
                                    black_color);
            client_dc->bit_blt(box.left, box.top, box.width(), box.height(), *client_buffer_dc, box.left, box.top,
                               SRCCOPY);
        }
    });
}

void MainDrawWindow::start_credits()
{
    show_main_screen = false;
    show_credits = true;
    change_cursot_to_wait();
    kill_timer(6);
    if (sound_effects) {
        sound->initialize_credits_buffer();
        sound->play_credits_sound();
        sound->release_intro_buffer();
        sound->release_load_buffer();
    }
    // The repaint is forced now, with the flags already switched, rather than after the wait and
    // the drawing below.
    invalidate();
    update_window();
    change_cursor_to_default();
    wait_milliseconds(250);
    draw_credits_to_buffer();
    credits_y = credits_last_line_rectangle().bottom;
    last_credits_y = credits_y - 10;
    set_timer(7, 55);
}

// Each tick starts where the last one ended: 620 to 610, then 610 to 600. The tick that brings
// credits_y to 0 stops the timer, and the text stays standing.
void MainDrawWindow::scroll_credits()
{
    draw_credits_to_screen(credits_y, last_credits_y);
    credits_y = last_credits_y;
    last_credits_y = credits_y - 10;
    if (credits_y <= 0) kill_timer(7);
}

// Stops the timer here too, in case the text is still rising.
void MainDrawWindow::end_credits()
{
    show_credits = false;
    kill_timer(7);
    if (sound_effects) sound->release_credits_buffer();
    wait_milliseconds(500);
    destroy();
}

} // namespace qvk
