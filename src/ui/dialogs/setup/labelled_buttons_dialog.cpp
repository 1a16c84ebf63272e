/*
 * Looks up texts and draws centred lines for the dialogs derived from this class, with both
 * helpers working on the window and picture that the dialog currently has.
 */
#include "dialogs/setup/labelled_buttons_dialog.h"

#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "window/state/window_groups.h"

namespace qvk {

std::string LabelledButtonsDialog::text(const std::string& key) const
{
    return main_window ? localized_text(key) : key;
}

void LabelledButtonsDialog::draw_centred_line(const std::string& line, int32_t top, ColorRef color, bool large)
{
    // Without a picture the line is centred over the client width. The field is 22 pixels high:
    // top 34 covers 34 to 56 below the origin.
    const Point o = dialog_origin();
    const int32_t width = dialog_bitmap ? dialog_bitmap->width() : client_width();
    draw_text_in_rectangle(*client_dc, *client_buffer_dc, line, Rect{o.x, o.y + top, o.x + width, o.y + top + 22},
                           text_centred, large ? arial_16_semibold_font() : arial_14_semibold_font(), color,
                           black_color, true, true, false);
}

} // namespace qvk
