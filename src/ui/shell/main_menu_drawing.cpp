// Drawing the splash screens and the main menu: each screen is composed in the client buffer and shown
// with one copy; hover and press redraw one button straight onto the screen.
#include "platform/raster_ops.h"
#include "sound/sound.h"
#include "support/draw_text_routines.h"
#include "support/drawing_routines.h"
#include "support/failure.h"
#include "window/main_draw_window.h"

namespace qvk {

namespace {

// The picture drawn into the client buffer with its top-left corner where it stands centred.
void draw_centred(MainDrawWindow& window, const BitmapPtr& picture)
{
    // The halves are truncated one by one, as in main_screen_origin(), so the button rectangles
    // fit the main screen picture drawn here. Halving the difference once would part from them by
    // a pixel: client 1023 and picture 1024 give 511 - 512 = -1, where (1023 - 1024) / 2 gives 0.
    const int32_t w = picture->width(), h = picture->height();
    draw_bitmap(*window.client_buffer_dc, picture, window.client_width() / 2 - w / 2,
                window.client_height() / 2 - h / 2, w, h);
}

// Wipes what an earlier screen left in the buffer, which would otherwise show around a picture
// smaller than the client.
void blacken(MainDrawWindow& window)
{
    window.client_buffer_dc->bit_blt(0, 0, screen_width(), screen_height(), BLACKNESS);
}

void present_buffer(MainDrawWindow& window)
{
    window.client_dc->bit_blt(0, 0, window.client_width(), window.client_height(), *window.client_buffer_dc, 0, 0,
                              SRCCOPY);
}

// Saves the buffer under the debug box, so the list can be erased later, then draws the list.
void draw_debug_list(MainDrawWindow& window)
{
    const Rect box = window.debug_list_rectangle();
    window.debug_list_buffer_dc->bit_blt(0, 0, box.width(), box.height(), *window.client_buffer_dc, box.left, box.top,
                                         SRCCOPY);
    // The drawing starts by copying the saved background back, so the save has to come first.
    // Callers must have composed the picture by then, or the box would be restored without it.
    window.draw_debug_list_to_buffer();
}

} // namespace

// Buttons count from 1 and rectangles from 0, hence i - 1: button 3 takes rectangle 2. The client
// buffer is left alone, so the next copy of it shows the button as it was composed there, with k =
// 1.
void MainDrawWindow::draw_main_menu_button_to_screen(int32_t i, int32_t k)
{
    guarded_window(*this, "draw_main_menu_button_to_screen", [&] {
        draw_sprite(*client_dc, main_menu_button_rectangles(), *main_menu_buttons_dc, main_menu_buttons_sprite_array,
                    i - 1, k, true);
    });
}

void MainDrawWindow::draw_main_menu_button_to_buffer(int32_t i, int32_t k)
{
    guarded_window(*this, "draw_main_menu_button_to_buffer", [&] {
        draw_sprite(*client_buffer_dc, main_menu_button_rectangles(), *main_menu_buttons_dc,
                    main_menu_buttons_sprite_array, i - 1, k, true);
    });
}

void MainDrawWindow::draw_all_main_menu_buttons_to_buffer()
{
    guarded_window(*this, "draw_all_main_menu_buttons_to_buffer", [&] {
        for (int32_t i = 1; i <= 6; ++i) draw_main_menu_button_to_buffer(i, 1);
    });
}

// Goes onto the screen alone, so the next copy of the client buffer wipes the popup away.
void MainDrawWindow::draw_small_message_popup_to_screen(const std::string& text, bool below_centre)
{
    guarded_window(*this, "draw_small_message_popup_to_screen", [&] {
        const int32_t cw = client_width(), ch = client_height();
        const int32_t pw = small_popup_message_bitmap->width(), ph = small_popup_message_bitmap->height();
        // With a client of 1024 x 768 and a popup of 300 x 100, left is 512 - 150 - 2 = 360 and
        // top is 384 - 50 - 2 = 332, or 604 below the centre.
        const int32_t left = cw / 2 - pw / 2 - 2;
        const int32_t top = below_centre ? ch / 2 + 220 : ch / 2 - ph / 2 - 2;
        draw_bitmap(*client_dc, small_popup_message_bitmap, left, top, pw, ph);
        // Below the centre the text rectangle reaches 2 pixels past the popup's half width on both
        // sides (360 to 664 for a popup 300 wide in a client 1024 wide), so the text stays centred
        // on the client. DT_VCENTER works only together with DT_SINGLELINE.
        const Rect text_rect =
            below_centre ? Rect{left, ch / 2 + 222, cw / 2 + pw / 2 + 2, ch / 2 + 222 + ph} : client_rect();
        draw_text_in_rectangle(*client_dc, *client_dc, text, text_rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                               arial_14_semibold_font(), white_color, black_color, true, false, false);
    });
}

void MainDrawWindow::draw_debug_list_to_buffer()
{
    guarded_window(*this, "draw_debug_list_to_buffer", [&] {
        Rect line = debug_list_rectangle();
        // Without the saved background put back first, new lines would be drawn over the old ones.
        client_buffer_dc->bit_blt(line.left, line.top, line.width(), line.height(), *debug_list_buffer_dc, 0, 0,
                                  SRCCOPY);
        line.bottom = line.top + 17;
        for (size_t i = 0; i < 4; ++i) {
            // A chat list shorter than four entries is not read past its end: the remaining rows
            // get an empty text.
            const bool listed = i < chat_list.size();
            const std::string text = listed ? " " + chat_list[i].string : std::string();
            const ColorRef color = listed ? chat_list[i].color : black_color;
            draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, text, line, DT_LEFT, arial_15_bold_font(),
                                   color, black_color, false, false, true);
            line = line.offset(0, 17);
        }
    });
}

void MainDrawWindow::draw_main_screen_text_to_screen(const std::string& text)
{
    draw_text_in_rectangle(*client_dc, *client_buffer_dc, text, main_screen_rectangle(), DT_CENTER,
                           courier_new_16_font(), white_color, black_color, true, true, false);
}

// Black comes first and the copy to the screen last, so no half-composed picture is seen.
void MainDrawWindow::paint_splash_screen(const BitmapPtr& splash)
{
    blacken(*this);
    draw_centred(*this, splash);
    draw_debug_list(*this);
    present_buffer(*this);
}

// The help line follows the copy because it goes to the screen, where the copy would cover it.
// Timer 6 is set only when the intro has no buffer or is not playing; with sound effects on but no
// sound object, the timer stays as it was.
void MainDrawWindow::paint_main_screen()
{
    blacken(*this);
    draw_centred(*this, main_screen_bitmap);
    draw_all_main_menu_buttons_to_buffer();
    draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, version_text(), main_screen_bitmap_rectangle(),
                           DT_RIGHT, courier_new_14_font(), grey_color, black_color, true, false, false);
    draw_debug_list(*this);
    present_buffer(*this);
    draw_main_screen_text_to_screen(localized_text("#MAIN_MENU="));
    // The intro music goes on while the main menu is shown with sound on.
    if (!sound_effects)
        kill_timer(6);
    else if (sound && (sound->has_no_intro_buffer() || !sound->is_intro_playing()))
        set_timer(6, 55);
}

void MainDrawWindow::paint_credits_screen()
{
    blacken(*this);
    draw_centred(*this, credits_bitmap);
    // The text is laid over the picture only while credits_y is 0; at other values this paints the
    // background alone. Black is left out of the overlay, so just the drawn text covers the
    // picture.
    if (credits_y == 0) {
        const Rect box = credits_rectangle();
        draw_transparent_bitmap(*client_buffer_dc, box.left, box.top, box.width(), box.height(), *credits_buffer_dc, 0,
                                0, black_color);
    }
    present_buffer(*this);
}

} // namespace qvk
