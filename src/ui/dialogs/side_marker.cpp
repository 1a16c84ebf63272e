#include "dialogs/side_marker.h"

#include "platform/surface.h"
#include "support/drawing_routines.h"
#include "window/dialog_host.h"
#include "window/state/sprite_sheet_state.h"
#include "window/state/surface_state.h"
#include "window/state/window_groups.h"

namespace qvk {

void draw_side_marker(DeviceContext& dc, MainWindow& window, int32_t marker_id, int32_t x, int32_t y)
{
    const Sprite* marker = sprite_sheet_state(window).activation_sprite_array.find(marker_id);
    const SurfacePtr& sheet = surface_state(window).activation_surface;
    if (!marker || !sheet || DialogHost(window).lost_surfaces()) return;
    // The sprite is copied off its surface first, so that its key colour (its own top-left pixel) is known.
    DeviceContext scratch(make_bitmap(marker->width, marker->height));
    sheet->blt_to_dc(scratch, marker->source_rect(), Rect{0, 0, marker->width, marker->height});
    draw_transparent_bitmap(dc, x, y, marker->width, marker->height, scratch, 0, 0, scratch.get_pixel(0, 0));
}

} // namespace qvk
