#include "dialogs/setup/labelled_buttons_dialog.h"

#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {
// Centred across and down, on one line.
constexpr TextFormat one_line_centred = 37;
} // namespace

std::string LabelledButtonsDialog::text(const std::string& key) const
{
    return main_window ? localized_text(key) : key;
}

void LabelledButtonsDialog::draw_labels(DeviceContext& dc)
{
    if (!client_buffer_dc) return;
    const std::vector<std::string> labels = button_labels();
    const std::vector<Rect> buttons = button_rectangles();
    for (size_t i = 0; i < labels.size() && i < buttons.size(); ++i)
        draw_text_in_rectangle(dc, *client_buffer_dc, labels[i], buttons[i], one_line_centred, arial_14_semibold_font(),
                               light_grey_font_color, black_color, true, false, false);
}

void LabelledButtonsDialog::draw_centred_line(const std::string& line, int32_t top, ColorRef color, bool large)
{
    const Point o = dialog_origin();
    const int32_t width = dialog_bitmap ? dialog_bitmap->width() : client_width();
    draw_text_in_rectangle(*client_dc, *client_buffer_dc, line, Rect{o.x, o.y + top, o.x + width, o.y + top + 22},
                           text_centred, large ? arial_16_semibold_font() : arial_14_semibold_font(), color,
                           black_color, true, true, false);
}

} // namespace qvk
