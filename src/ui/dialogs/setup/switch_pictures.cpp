/*
 * Loads three switch pictures and draws a switch by painting the off picture and, where needed,
 * laying another over it. The on picture sets the size and the left-out colour for all of them, so
 * loading must come before measuring or drawing.
 */
#include "dialogs/setup/switch_pictures.h"

#include "dialogs/game_dialog.h"
#include "support/drawing_routines.h"
#include "support/failure.h"

namespace qvk {

void SwitchPictures::load(const GameDialog& dialog)
{
    switch_off_bitmap = dialog.load_interface_picture("switch_off.bmp");
    switch_on_bitmap = dialog.load_interface_picture("switch_on.bmp");
    switch_disabled_bitmap = dialog.load_interface_picture("switch_disabled.bmp");
    switch_on_dc = DeviceContext(switch_on_bitmap);
    switch_disabled_dc = DeviceContext(switch_disabled_bitmap);
}

// Assigning a fresh object drops the pictures and both device contexts together.
void SwitchPictures::release() { *this = SwitchPictures{}; }

Rect SwitchPictures::switch_rectangle(int32_t left, int32_t top) const
{
    // Without the on picture there is no size to give.
    if (!switch_on_bitmap) throw Failure("The switch pictures are not loaded");
    return Rect{left, top, left + switch_on_bitmap->width(), top + switch_on_bitmap->height()};
}

void SwitchPictures::draw_off(DeviceContext& dc, const Rect& at) const
{
    draw_bitmap(dc, switch_off_bitmap, at.left, at.top, at.width(), at.height());
}

void SwitchPictures::draw_on(DeviceContext& dc, const Rect& at)
{
    draw_transparent_bitmap(dc, at.left, at.top, at.width(), at.height(), *switch_on_dc, 0, 0,
                            switch_on_dc->get_pixel(0, 0));
}

void SwitchPictures::draw_disabled(DeviceContext& dc, const Rect& at)
{
    // The key colour is the on picture's, so the disabled picture must use the same background
    // colour.
    draw_transparent_bitmap(dc, at.left, at.top, at.width(), at.height(), *switch_disabled_dc, 0, 0,
                            switch_on_dc->get_pixel(0, 0));
}

void SwitchPictures::draw(DeviceContext& dc, const Rect& at, Look look)
{
    // The off picture covers the previous look and shows through where the overlay is left out.
    draw_off(dc, at);
    if (look == Look::on)
        draw_on(dc, at);
    else if (look == Look::disabled)
        draw_disabled(dc, at);
}

} // namespace qvk
