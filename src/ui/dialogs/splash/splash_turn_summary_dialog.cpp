/*
 * Writes two large lines over the blacked-out map. activate_dialog stores the texts before
 * run_splash, setup_splash derives the two boxes from the game rectangle, and
 * draw_splash_to_buffer uses both.
 */
#include "dialogs/splash/splash_turn_summary_dialog.h"

#include "platform/raster_ops.h"
#include "platform/text.h"
#include "support/draw_text_routines.h"

namespace qvk {

void draw_over_black_map(DeviceContext& buffer, const Rect& game_rect, const std::string& text, const Rect& box)
{
    buffer.bit_blt(game_rect.left, game_rect.top, game_rect.width(), game_rect.height(), BLACKNESS);
    draw_text_in_rectangle(buffer, buffer, text, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE, arial_36_bold_font(),
                           white_color, charcoal_font_color, true, false, false);
}

void SplashTurnSummaryDialog::activate_dialog(int32_t new_delay, const std::string& first, const std::string& second)
{
    guarded("activate_dialog", [&] {
        delay = new_delay;
        message_1 = first;
        message_2 = second;
    });
    run_splash();
}

void SplashTurnSummaryDialog::setup_splash()
{
    const Rect g = game_rect();
    // Each box is centred on its own, so moving one edge of each by 50 parts the lines by 50: on a
    // map from 0 to 600 the centres are 275 and 325.
    rect_1 = Rect{g.left, g.top, g.right, g.bottom - 50};
    rect_2 = Rect{g.left, g.top + 50, g.right, g.bottom};
}

void SplashTurnSummaryDialog::draw_splash_to_buffer()
{
    const Rect g = game_rect();
    draw_over_black_map(*client_buffer_dc, g, message_1, rect_1);
    // Not a second draw_over_black_map, which would black out the first line again.
    draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, message_2, rect_2,
                           DT_CENTER | DT_VCENTER | DT_SINGLELINE, arial_36_bold_font(), white_color,
                           charcoal_font_color, true, false, false);
}

} // namespace qvk
