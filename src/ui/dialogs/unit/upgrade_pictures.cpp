// The upgrade dialog's picture of its object in the object box: the unit with its counter, flag and level
// marks, or the resource standing on its tile with its level plate.
#include <string>

#include "dialogs/production/unit_card.h"
#include "dialogs/unit/unit_picture_pieces.h"
#include "dialogs/unit/upgrade_dialog.h"
#include "model/campaign.h"
#include "model/resource.h"
#include "model/tile.h"
#include "model/unit.h"
#include "platform/raster_ops.h"
#include "rules/game.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/unit_ids.h"
#include "window/state/display_option_state.h"
#include "window/state/game_play_state.h"
#include "window/state/sprite_sheet_state.h"
#include "window/state/surface_state.h"
#include "window/state/window_groups.h"

namespace qvk {

// Rebuilds the picture in the upgrade dialog's object box inside the client buffer, by one path
// for a unit and another for a resource. Both paths first copy the stored background over the old
// picture, then lay sprites from back to front, so the order of calls decides what covers what.
// Positions are offsets from the first level arrows rectangle, so the picture moves with the
// arrows. The unit, or the tile and resource, must be set before the matching path runs.
void UpgradeDialog::draw_unit_to_buffer()
{
    guarded("draw_unit_to_buffer", [&] {
        const Rect box = upgrade_object_box_rectangle();
        client_buffer_dc->bit_blt(box.left, box.top, box.width(), box.height(), *object_box_buffer_dc, 0, 0, SRCCOPY);
        const DisplayOptionState& shown = display_option_state(*main_window);
        const SurfaceState& surfaces = surface_state(*main_window);
        const SpriteSheetState& sheets = sprite_sheet_state(*main_window);
        UnitCard card(*this);
        const Rect anchor = upgrade_level_arrows_rectangle(1);
        // Half the width is rounded down: an anchor at left 100 and 41 wide gives cx = 120.
        const int32_t cx = anchor.left + anchor.width() / 2, t = anchor.top;
        card.draw_unit_counter_to_buffer(*unit, cx - 43, t - 81);
        // A minor's HQ shows its flag under its picture in 3-D style, to its right in military style.
        const bool flag = unit->id == UnitIdConstants::hq && is_minor_country_id(unit->country_id);
        // Drawn before the unit's picture, which then covers the flag wherever the two overlap.
        if (flag && shown.three_d_units)
            card.draw_sheet_piece_to_buffer(surfaces.three_d_flag_surface, sheets.three_d_flag_sprite_array,
                                            unit->country_id, cx - 13, t - 93);
        card.draw_sheet_piece_to_buffer(surfaces.unit_surface, sheets.unit_sprite_array, unit->index, cx - 19, t - 93);
        // Here the flag follows the picture and starts 62 pixels right of the picture's left edge,
        // at cx + 43 against cx - 19.
        if (flag && !shown.three_d_units)
            card.draw_sheet_piece_to_buffer(surfaces.military_flag_surface, sheets.military_flag_sprite_array,
                                            unit->country_id, cx + 43, t - 83, false);
        // The level marks start at the counter's own corner, so they must come after the counter
        // and the picture or be painted over.
        card.draw_unit_levels_to_buffer(*unit, cx - 43, t - 81);
        draw_unit_text_to_buffer();
        draw_unit_experience_medals_to_screen();
    });
}

void UpgradeDialog::draw_resource_to_buffer()
{
    guarded("draw_resource_to_buffer", [&] {
        const Rect box = upgrade_object_box_rectangle();
        client_buffer_dc->bit_blt(box.left, box.top, box.width(), box.height(), *object_box_buffer_dc, 0, 0, SRCCOPY);
        const SurfaceState& surfaces = surface_state(*main_window);
        const SpriteSheetState& sheets = sprite_sheet_state(*main_window);
        const DisplayOptionState& shown = display_option_state(*main_window);
        UnitCard card(*this);
        const Rect anchor = upgrade_level_arrows_rectangle(1);
        const int32_t l = anchor.left, t = anchor.top;
        card.draw_sheet_piece_to_buffer(surfaces.tile_surface, sheets.tile_sprite_array, tile->index, l - 5, t - 87);
        // The overlay sheet is read in runs of 72 pictures per country, starting with country 1:
        // tile index 5 under control_id 3 gives 5 + 72 * 2 = 149. The controlling country counts,
        // not the owner, and a tile whose control_id is not above sea keeps its plain picture.
        if (shown.national_colors && tile->control_id > CountryIdConstants::sea)
            card.draw_sheet_piece_to_buffer(surfaces.national_tile_surface, sheets.national_tile_sprite_array,
                                            tile->index + 72 * (tile->control_id - 1), l - 5, t - 87);
        // Same left edge as the tile but 13 pixels higher, and drawn after it so that the resource
        // lies on top.
        card.draw_sheet_piece_to_buffer(surfaces.resource_surface, sheets.resource_sprite_array, resource->index, l - 5,
                                        t - 100);
        draw_resource_level_to_buffer();
        draw_resource_text_to_buffer();
    });
}

// Restores no background itself: it relies on draw_resource_to_buffer having just redrawn the box,
// which also removes an older plate.
void UpgradeDialog::draw_resource_level_to_buffer()
{
    guarded("draw_resource_level_to_buffer", [&] {
        // The return leaves just this lambda, so a resource without a level loses plate and number
        // together while its texts are still drawn.
        if (resource->resource_level() <= 0) return;
        const SurfaceState& surfaces = surface_state(*main_window);
        const SpriteSheetState& sheets = sprite_sheet_state(*main_window);
        const GamePlayState& play = game_play_state(*main_window);
        const Rect anchor = upgrade_level_arrows_rectangle(1);
        // The sprite is chosen by the tile's colour column, not by the level, which the number
        // alone tells.
        UnitCard(*this).draw_sheet_piece_to_buffer(surfaces.resource_level_surface, sheets.resource_level_sprite_array,
                                                   tile_colour_column(*play.game->campaign, *tile), anchor.left + 70,
                                                   anchor.top - 38);
        draw_resource_level_value_to_buffer();
    });
}

// Writes the level whatever its value; the test for a level above zero is in
// draw_resource_level_to_buffer, which also draws the plate first so that the number lands on it.
void UpgradeDialog::draw_resource_level_value_to_buffer()
{
    guarded("draw_resource_level_value_to_buffer", [&] {
        draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, std::to_string(resource->resource_level()),
                               resource_level_number_rectangle(), text_centred, arial_14_semibold_font(), white_color,
                               black_color, false, false, true);
    });
}

} // namespace qvk
