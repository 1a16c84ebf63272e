// The upgrade dialog's picture of its object in the object box: the unit with its counter, flag and level
// marks, or the resource standing on its tile with its level plate.
#include <string>

#include "dialogs/unit/unit_pictures.h"
#include "dialogs/unit/upgrade_dialog.h"
#include "model/campaign.h"
#include "model/resource.h"
#include "model/tile.h"
#include "model/unit.h"
#include "platform/raster_ops.h"
#include "rules/game.h"
#include "support/draw_text_routines.h"
#include "window/main_window.h"

namespace qvk {

// Composes the unit's picture in the client buffer, back to front. Sprite positions are offsets
// from the first level arrow, cx being its middle and t its top, so moving that rectangle moves
// the sprites with it.
void UpgradeDialog::draw_unit_to_buffer()
{
    guarded("draw_unit_to_buffer", [&] {
        const Rect box = upgrade_object_box_rectangle();
        // The whole box is overwritten first, because the keyed sprites leave gaps through which
        // an earlier picture would show.
        client_buffer_dc->bit_blt(box.left, box.top, box.width(), box.height(), *object_box_buffer_dc, 0, 0, SRCCOPY);
        MainWindow& w = *main_window;
        const Rect anchor = upgrade_level_arrows_rectangle(1);
        const int32_t cx = anchor.left + anchor.width() / 2, t = anchor.top;
        const bool flag = unit_shows_flag(*unit);
        // The 3D flag goes in before the unit, which then covers it where they overlap: the flag
        // spans cx - 13 to cx + 24, the unit cx - 19 to cx + 58.
        if (flag && w.three_d_units)
            draw_dialog_sprite(w, w.three_d_flag_surface, w.three_d_flag_sprite_array, unit->country_id,
                               Size{37, 36}, *client_buffer_dc, cx - 13, t - 93);
        draw_dialog_sprite(w, w.unit_surface, w.unit_sprite_array, unit->index, Size{77, 71}, *client_buffer_dc,
                           cx - 19, t - 93);
        // The flat flag is opaque and comes after the unit, since it starts at cx + 43, inside the
        // unit picture's right edge at cx + 58.
        if (flag && !w.three_d_units)
            draw_dialog_sprite(w, w.military_flag_surface, w.military_flag_sprite_array, unit->country_id,
                               Size{34, 22}, *client_buffer_dc, cx + 43, t - 83, false);
        draw_unit_text_to_buffer();
        draw_unit_experience_medals_to_screen();
    });
}

// Composes the resource from the ground up: tile, national tile, resource, then level and text.
// Each sprite lies over the ones before it, so the order decides what stays visible.
void UpgradeDialog::draw_resource_to_buffer()
{
    guarded("draw_resource_to_buffer", [&] {
        const Rect box = upgrade_object_box_rectangle();
        client_buffer_dc->bit_blt(box.left, box.top, box.width(), box.height(), *object_box_buffer_dc, 0, 0, SRCCOPY);
        MainWindow& w = *main_window;
        const Rect anchor = upgrade_level_arrows_rectangle(1);
        // Offsets here run from the arrow's left edge, not from its middle as for a unit.
        const int32_t l = anchor.left, t = anchor.top;
        constexpr Size tile_size{128, 64};
        draw_dialog_sprite(w, w.tile_surface, w.tile_sprite_array, tile->index, tile_size, *client_buffer_dc, l - 5,
                           t - 87);
        // The national sheet is read in blocks of 72 tiles, one a controller: tile index 5 under
        // controller 3 is sprite 5 + 72 * 2 = 149. A control id below 1 has no block.
        if (w.national_colors && tile->control_id >= 1)
            draw_dialog_sprite(w, w.national_tile_surface, w.national_tile_sprite_array,
                               tile->index + 72 * (tile->control_id - 1), tile_size, *client_buffer_dc, l - 5, t - 87);
        // The resource picture is 13 pixels taller than the tile and starts 13 higher, so both end
        // at t - 23.
        draw_dialog_sprite(w, w.resource_surface, w.resource_sprite_array, resource->index, Size{128, 77},
                           *client_buffer_dc, l - 5, t - 100);
        draw_resource_level_to_buffer();
        draw_resource_text_to_buffer();
    });
}

void UpgradeDialog::draw_resource_level_to_buffer()
{
    guarded("draw_resource_level_to_buffer", [&] {
        // Level 0 or below shows neither plate nor number, as the number is drawn from here too.
        if (resource->resource_level() <= 0)
            return;
        MainWindow& w = *main_window;
        const Rect anchor = upgrade_level_arrows_rectangle(1);
        draw_dialog_sprite(w, w.resource_level_surface, w.resource_level_sprite_array,
                           tile_colour_column(*w.game->campaign, *tile), Size{14, 12}, *client_buffer_dc,
                           anchor.left + 70, anchor.top - 38);
        // The number follows the plate so that the plate cannot cover it.
        draw_resource_level_value_to_buffer();
    });
}

// Does not test the level itself; draw_resource_level_to_buffer has already ruled out 0 and below.
void UpgradeDialog::draw_resource_level_value_to_buffer()
{
    guarded("draw_resource_level_value_to_buffer", [&] {
        draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, std::to_string(resource->resource_level()),
                               resource_level_number_rectangle(), text_centred, arial_14_semibold_font(), white_color,
                               black_color, false, false, true);
    });
}

} // namespace qvk
