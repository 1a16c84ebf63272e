/*
 * Draws country flags and side markers from the window's sprite sheets, and lays out a row of
 * flags with a frame round one of them. Drawing and hit testing use the same slot rectangle, so a
 * click lands on the flag that is seen. The frame shows only after load, and its buffer holds the
 * screen under one frame at a time. The old frame therefore has to be taken off, with the corner
 * and slot it was drawn with, before another is drawn.
 */
#include "dialogs/major_flag_row.h"

#include <algorithm>

#include "dialogs/game_dialog.h"
#include "platform/raster_ops.h"
#include "platform/surface.h"
#include "support/drawing_routines.h"
#include "window/game_window.h"

namespace qvk {

namespace {
// The frame is the 35 by 22 flag with the margin of 6 on each side: 35 + 12 = 47 and 22 + 12 = 34.
constexpr int32_t frame_width = 47;
constexpr int32_t frame_height = 34;
constexpr int32_t frame_margin = 6;
} // namespace

void draw_country_flag(DeviceContext& dc, GameWindow& window, int32_t country_id, int32_t x, int32_t y)
{
    if (!window.flag_sprite_dc)
        return;
    if (const Sprite* flag = window.flag_sprite_array.find(country_id))
        draw_sprite_bitmap(dc, x, y, *window.flag_sprite_dc, *flag, false);
}

void draw_side_marker(DeviceContext& dc, GameWindow& window, int32_t marker_id, int32_t x, int32_t y)
{
    const Sprite* marker = window.activation_sprite_array.find(marker_id);
    if (!marker || !window.activation_surface || window.lost_surfaces())
        return;
    // The sprite is copied off its surface first, so that its key colour (its own top-left pixel) is known.
    DeviceContext scratch(make_bitmap(marker->width, marker->height));
    window.activation_surface->blt_to_dc(scratch, marker->source_rect(),
                                         Rect{0, 0, marker->width, marker->height});
    draw_transparent_bitmap(dc, x, y, marker->width, marker->height, scratch, 0, 0, scratch.get_pixel(0, 0));
}

int32_t position_in(const std::vector<int32_t>& ids, int32_t id)
{
    const auto at = std::find(ids.begin(), ids.end(), id);
    // When an id is listed twice, its first place counts.
    return at == ids.end() ? 0 : int32_t(at - ids.begin()) + 1;
}

void MajorFlagRow::load(const GameDialog& dialog)
{
    flag_highlights_bitmap = dialog.load_interface_picture("flag_highlight_sprites.bmp");
    flag_highlights_sprite_dc = DeviceContext(flag_highlights_bitmap);
    flag_highlights_sprite_array =
        SpriteArray(flag_highlights_bitmap->width(), flag_highlights_bitmap->height(), frame_width, frame_height);
    highlight_buffer_dc = DeviceContext(make_bitmap(frame_width, frame_height));
}

// Assigning a fresh row drops the bitmap and both device contexts; without the buffer the two
// highlight methods return at once until load runs again.
void MajorFlagRow::release()
{
    *this = MajorFlagRow{};
}

Rect MajorFlagRow::slot(Point first, int32_t k)
{
    // Slot 3 starts at first.x + 54 * 2 = first.x + 108.
    return Rect::from_size(first.x + slot_spacing * (k - 1), first.y, flag_width, flag_height);
}

int32_t MajorFlagRow::slot_at(Point first, int32_t listed, int32_t x, int32_t y)
{
    // The 54 - 35 = 19 pixels between two flags belong to no slot, so a point there gives 0.
    for (int32_t k = 1; k <= listed; ++k)
        if (point_in_rectangle(slot(first, k), x, y))
            return k;
    return 0;
}

void MajorFlagRow::draw_flags(DeviceContext& dc, GameWindow& window, Point first, const std::vector<int32_t>& ids)
{
    for (int32_t k = 1; k <= int32_t(ids.size()); ++k) {
        const Rect r = slot(first, k);
        draw_country_flag(dc, window, ids[size_t(k - 1)], r.left, r.top);
    }
}

void MajorFlagRow::draw_highlight(DeviceContext& screen, Point first, int32_t k)
{
    const Sprite* frame = flag_highlights_sprite_array.find(highlight_sprite);
    if (k < 1 || !frame || !highlight_buffer_dc)
        return;
    const Rect r = slot(first, k);
    // The copy comes before the frame is drawn; the other way round the buffer would keep the
    // frame itself.
    highlight_buffer_dc->bit_blt(0, 0, frame_width, frame_height, screen, r.left - frame_margin, r.top - frame_margin,
                                 SRCCOPY);
    draw_sprite_bitmap(screen, r.left - frame_margin, r.top - frame_margin, *flag_highlights_sprite_dc, *frame, true);
}

void MajorFlagRow::draw_unhighlight(DeviceContext& screen, Point first, int32_t k)
{
    if (k < 1 || !highlight_buffer_dc)
        return;
    const Rect r = slot(first, k);
    screen.bit_blt(r.left - frame_margin, r.top - frame_margin, frame_width, frame_height, *highlight_buffer_dc, 0, 0,
                   SRCCOPY);
}

} // namespace qvk
