// The painted map on its way to the screen: the map surface into the map buffer (whole or one tile's box),
// either of them onto the screen, the map or the whole screen into the client buffer; centring the view and
// repainting.
#include "platform/bitmap_shift.h"
#include "platform/raster_ops.h"
#include "support/failure.h"
#include "window/game_draw_window.h"

namespace qvk {

namespace {

// Cuts a box to [0, limit) along one axis, the way the buffer copies do: a start before 0 moves to 0 and
// the box shrinks by the cut; an end past the limit is cut to it.
void clip_axis(int32_t& start, int32_t& length, int32_t limit)
{
    if (start < 0) {
        length -= -start;
        if (length > 0) start = 0;
    } else if (start + length > limit) {
        length = limit - start;
    }
}

} // namespace

int32_t GameDrawWindow::primary_to_client_x() const { return 0; }
int32_t GameDrawWindow::primary_to_client_y() const { return 0; }

void GameDrawWindow::copy_to_screen(Surface& source, const Rect& source_rect, int32_t x, int32_t y,
                                    std::string_view label)
{
    if (full_screen) {
        if (primary_surface)
            log_direct_x_error(label, primary_surface->blt_fast(primary_to_client_x() + x, primary_to_client_y() + y,
                                                                source, source_rect, DDBLTFAST_WAIT));
        return;
    }
    if (!client_dc) return;
    // Windowed: a box inside a surface that is not lost goes straight into the window's context; any other
    // through a memory context of the copied size (black where the surface has no pixels to give).
    const BitmapPtr& client = client_dc->bitmap();
    if (source.is_lost() == DD_OK && source_rect.width() > 0 && source_rect.height() > 0 &&
        source_rect.intersect(source.bounds()) == source_rect && client && !client->monochrome()) {
        source.blt_to_dc(*client_dc, source_rect, Rect::from_size(x, y, source_rect.width(), source_rect.height()));
        return;
    }
    DeviceContext memory = client_dc->create_compatible();
    memory.select_bitmap(create_compatible_bitmap(*client_dc, source_rect.width(), source_rect.height()));
    source.blt_to_dc(memory, source_rect, {0, 0, source_rect.width(), source_rect.height()});
    client_dc->bit_blt(x, y, source_rect.width(), source_rect.height(), memory, 0, 0, SRCCOPY);
}

void GameDrawWindow::draw_map_to_screen()
{
    guarded_window(*this, "draw_map_to_screen", [&] {
        // Before the game screen is made there is no map to copy.
        if (lost_surfaces() || !map_surface) return;
        const Rect area = shown_map_area(map_rect);
        // Windowed, straight into the window's pixels: only what changed since the last copy, when nothing
        // else drew there since.
        const BitmapPtr client = !full_screen && client_dc ? client_dc->bitmap() : nullptr;
        if (!client || client->monochrome() || area.empty() || area.intersect(map_surface->bounds()) != area) {
            mark_map_copy(screen_copy_mark, nullptr, area);
            copy_to_screen(*map_surface, area, map_rect.left, map_rect.top, "draw_map_to_screen");
            return;
        }
        const int32_t dx = map_rect.left - area.left, dy = map_rect.top - area.top;
        Point shift;
        if (const auto boxes = map_boxes_to_copy(screen_copy_mark, *client, area, &shift)) {
            // After a scroll the map already on the window moves with the surface: only what came into the
            // view and what changed are copied.
            if (shift != Point{}) slide_pixels(*client, shift.x, shift.y, area.offset(dx, dy));
            for (const Rect& box : *boxes) map_surface->blt_to_dc(*client_dc, box, box.offset(dx, dy));
        } else {
            // The whole view, a frame the drawing never reads back: written past the cache, which keeps what
            // the next repaint reads.
            stream_pixel_box(*std::as_const(*map_surface).bitmap(), area, *client, {area.left + dx, area.top + dy});
        }
        mark_map_copy(screen_copy_mark, client.get(), area);
    });
}

void GameDrawWindow::draw_map_entry_to_screen(const MapPosition& p)
{
    guarded_window(*this, "draw_map_entry_to_screen", [&] {
        const MapView view = map_view();
        const int32_t columns = qvk::max_visible_horizontal_tiles(view), rows = qvk::max_visible_vertical_tiles(view);
        if (!on_view(view, p.x, p.y)) return;
        const Point o = tile_origin(view, p.x, p.y);
        int32_t sx = o.x, dx = o.x, sy = o.y, dy = o.y, width = 128, height = 64;
        if (p.x == map_offset_x) {
            dx += map_rect.left;
            sx += 64;
            width = 64;
        } else {
            dx += map_rect.left - 64;
            if (p.x - map_offset_x == columns - 1) width = 64;
        }
        const bool even = p.x % 2 == 0;
        const bool top_row = p.y == map_offset_y;
        if (top_row && even) {
            dy += map_rect.top;
            sy += 32;
            height = 32;
        } else {
            dy += map_rect.top - 32;
            if (p.y - map_offset_y == rows - 1) height = 32;
        }
        if (!top_row) {
            sy -= 13;
            dy -= 13;
            height += 13;
        }
        if (!map_rect.contains(dx, dy) || lost_surfaces()) return;
        const Rect source = Rect::from_size(sx, sy, width, height).intersect(map_surface->bounds());
        if (!source.empty()) copy_to_screen(*map_surface, source, dx, dy, "draw_map_entry_to_screen");
    });
}

void GameDrawWindow::draw_map_surface_to_buffer()
{
    guarded_window(*this, "draw_map_surface_to_buffer", [&] {
        if (lost_surfaces()) return;
        const MapView view = map_view();
        const Rect r = Rect{0, 0, qvk::visible_map_pixel_width(view), qvk::visible_map_pixel_height(view)}.intersect(
            map_surface->bounds());
        // Only what the repaints changed since the last copy, when nothing else drew on the buffer since.
        const Bitmap& buffer = *map_buffer_surface->bitmap();
        const std::optional<std::vector<Rect>> boxes = map_boxes_to_copy(buffer_copy_mark, buffer, r);
        DisplayResult result = DD_OK;
        for (const Rect& box : boxes ? *boxes : std::vector<Rect>{r})
            if (result == DD_OK)
                result = map_buffer_surface->blt_fast(box.left, box.top, *map_surface, box, DDBLTFAST_WAIT);
        log_direct_x_error("draw_map_surface_to_buffer", result);
        mark_map_copy(buffer_copy_mark, result == DD_OK ? &buffer : nullptr, r);
    });
}

std::optional<Rect> GameDrawWindow::entry_box(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t rise,
                                              int32_t height) const
{
    const MapView view = map_view();
    if (!on_view(view, x, y)) return std::nullopt;
    const Point o = tile_origin(view, x, y);
    int32_t left = o.x + dx, top = o.y + dy - rise, width = 128;
    clip_axis(top, height, qvk::visible_map_pixel_height(view));
    clip_axis(left, width, qvk::visible_map_pixel_width(view));
    if (left < 0 || left >= qvk::visible_map_pixel_width(view) || top < 0 ||
        top >= qvk::visible_map_pixel_height(view) || width <= 0 || height <= 0)
        return std::nullopt;
    return Rect::from_size(left, top, width, height);
}

void GameDrawWindow::draw_map_entry_to_buffer(int32_t x, int32_t y, int32_t dx, int32_t dy)
{
    guarded_window(*this, "draw_map_entry_to_buffer", [&] {
        const std::optional<Rect> box = entry_box(x, y, dx, dy, 13, 77);
        if (!box || lost_surfaces()) return;
        log_direct_x_error("draw_map_entry_to_buffer",
                           map_buffer_surface->blt_fast(box->left, box->top, *map_surface, *box, DDBLTFAST_WAIT));
    });
}

void GameDrawWindow::draw_map_to_screen_from_buffer()
{
    guarded_window(*this, "draw_map_to_screen_from_buffer", [&] {
        if (lost_surfaces()) return;
        copy_to_screen(*map_buffer_surface, shown_map_area(map_rect), map_rect.left, map_rect.top,
                       "draw_map_to_screen_from_buffer");
    });
}

void GameDrawWindow::draw_map_entry_to_screen_from_buffer(const MapPosition& p, int32_t dx, int32_t dy)
{
    guarded_window(*this, "draw_map_entry_to_screen_from_buffer", [&] {
        const std::optional<Rect> box = entry_box(p.x, p.y, dx, dy, 29, 109);
        if (!box) return;
        int32_t sx = box->left, sy = box->top, width = box->width(), height = box->height();
        int32_t x = map_rect.left - 64 + sx, y = map_rect.top - 32 + sy;
        if (y < map_rect.top) {
            height -= map_rect.top - y;
            sy = 32;
            y = map_rect.top;
        } else if (y + height > map_rect.bottom) {
            height = map_rect.bottom - y;
        }
        if (x < map_rect.left) {
            width -= map_rect.left - x;
            sx = 64;
            x = map_rect.left;
        } else if (x + width > map_rect.right) {
            width = map_rect.right - x;
        }
        if (!map_rect.contains(x, y) || width <= 0 || height <= 0 || lost_surfaces()) return;
        copy_to_screen(*map_buffer_surface, Rect::from_size(sx, sy, width, height), x, y,
                       "draw_map_entry_to_screen_from_buffer");
    });
}

void GameDrawWindow::draw_map_to_buffer_dc()
{
    guarded_window(*this, "draw_map_to_buffer_dc", [&] {
        if (!client_buffer_dc || lost_surfaces()) return;
        const Rect source = shown_map_area(map_rect);
        map_surface->blt_to_dc(*client_buffer_dc, source,
                               Rect::from_size(map_rect.left, map_rect.top, source.width(), source.height()));
    });
}

void GameDrawWindow::draw_client_to_buffer_dc()
{
    guarded_window(*this, "draw_client_to_buffer_dc", [&] {
        // No surface takes part, so this works while surfaces are lost. The window's own DC is the screen
        // itself, whatever `client_dc` a test gave the window.
        draw_message_text_to_screen("");
        if (client_buffer_dc) client_buffer_dc->bit_blt(0, 0, client_width(), client_height(), get_dc(), 0, 0, SRCCOPY);
    });
}

void GameDrawWindow::reset_map_surface()
{
    guarded_window(*this, "reset_map_surface", [&] { draw_map_layers_on_map_surface(); });
}

void GameDrawWindow::center_map_on_map_position(const MapPosition& p, bool redraw)
{
    guarded_window(*this, "center_map_on_map_position", [&] {
        const MapPosition o = scaled_map_offsets(map_view(), p);
        map_offset_x = o.x;
        map_offset_y = o.y;
        if (!redraw || (p.x % 2 != 0 && p.y == map_height - 1)) return;
        draw_map_layers_on_map_surface();
        if (!window_has_focus()) return;
        draw_map_position_text_to_screen(p.x, p.y);
        draw_map_to_screen();
        draw_mini_map_to_screen();
        draw_scroll_box_to_screen(o.x, o.y);
    });
}

} // namespace qvk
