/*
 * Lets the player choose how many sides of a tile to fortify and which way they face, with a live
 * preview and the turns the work will take. The choice is a run of bits in an eight-bit ring,
 * changed by two pairs of arrows and kept in `choice`. A mouse release changes it and then redraws
 * the preview: the saved background goes back into the buffer, then tile, terrain and the matching
 * fortification shape, and the result is copied to the screen. OK and Cancel close the dialog with
 * different results.
 */
#include "dialogs/unit/fortify_dialog.h"

#include <string>

#include "dialogs/over_game_screen.h"
#include "dialogs/production/dialog_surface_recovery.h"
#include "dialogs/production/unit_card.h"
#include "model/campaign.h"
#include "model/resource.h"
#include "model/terrain.h"
#include "model/tile.h"
#include "model/unit.h"
#include "platform/raster_ops.h"
#include "rules/game.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/resource_ids.h"
#include "support/terrain_ids.h"
#include "window/state/display_option_state.h"
#include "window/state/game_play_state.h"
#include "window/state/selection_state.h"
#include "window/state/sprite_sheet_state.h"
#include "window/state/surface_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart fortify_dialog_parts[] = {
    {FortifyDialog::Part::fortify_ok_button, "fortify_ok_button", Across::client_middle_plus_half, Down::picture_top, {-120, 85, -20, 121}},
    {FortifyDialog::Part::fortify_cancel_button, "fortify_cancel_button", Across::client_middle_plus_half, Down::picture_top, {-120, 154, -20, 190}},
    {FortifyDialog::Part::fortify_sides_text, "fortify_sides_text", Across::picture_left, Down::picture_top, {24, 68, 179, 85}},
    {FortifyDialog::Part::fortify_offset_text, "fortify_offset_text", Across::picture_left, Down::picture_top, {217, 68, 372, 85}},
    {FortifyDialog::Part::fortify_sides_arrows, "fortify_sides_arrows", Across::picture_left, Down::picture_top, {29, 105, 45, 135}},
    {FortifyDialog::Part::fortify_offset_arrows, "fortify_offset_arrows", Across::picture_left, Down::picture_top, {222, 105, 238, 135}},
};
// clang-format on
static_assert(parts_in_order<FortifyDialog::Part>(fortify_dialog_parts));

} // namespace

const DialogLayout FortifyDialog::layout{.look = {"fortify_dialog.bmp", "small_menu_buttons.bmp", {100, 36}},
                                         .parts = fortify_dialog_parts};

namespace {

// With steps of two from 1, the counts are 1, 3, 5 and 7, so at least one of the eight bits stays
// clear.
constexpr int32_t most_sides = 7;
// The remainder of a negative number is negative in C++, hence the second step: bit(-2) gives -2 +
// 8 = 6, so 64, and bit(9) wraps to bit 1, so 2.
constexpr int32_t bit(int32_t n) { return 1 << (((n % 8) + 8) % 8); }

// Every chosen side moves two sides round the tile.
int32_t turned(int32_t mask, int32_t by)
{
    // Bits pushed past either end come back at the other: bits 0, 1 and 2 (mask 7) turned by 2
    // become bits 2, 3 and 4 (28), and turned by -2 they become 6, 7 and 0 (193).
    int32_t result = 0;
    for (int32_t i = 0; i < 8; ++i)
        if (mask & bit(i)) result |= bit(i + by);
    return result;
}

} // namespace

// ---- the choice ---------------------------------------------------------------------------------------------

void FortifySides::more_sides()
{
    // The run grows at its far end while offset stays put. With offset 6 and 3 sides, positions 9
    // and 10 wrap to bits 1 and 2. At 7 sides the step is refused, since 9 is over the limit.
    if (sides + 2 > most_sides) return;
    fortification_edge_id |= bit(offset + sides) | bit(offset + sides + 1);
    sides += 2;
}

void FortifySides::fewer_sides()
{
    if (sides - 2 < 1) return;
    // The count drops first, so that offset + sides names the first of the two bits to clear. From
    // 5 sides at offset 6 this clears bits 1 and 2, exactly what more_sides had added.
    sides -= 2;
    fortification_edge_id &= ~(bit(offset + sides) | bit(offset + sides + 1));
}

void FortifySides::turn_forward()
{
    // Offset and mask must move together, because more_sides and fewer_sides find the end of the
    // run from the offset. From 6 the offset wraps to 0.
    offset = (offset + 2) % 8;
    fortification_edge_id = turned(fortification_edge_id, 2);
}

void FortifySides::turn_back()
{
    // The zero case is separate to keep the offset from going negative; it steps back to 6.
    offset = offset == 0 ? 6 : offset - 2;
    fortification_edge_id = turned(fortification_edge_id, -2);
}

int32_t fortification_turns(int32_t delay, int32_t sides)
{
    // Each pair of sides beyond the first side adds a third of the delay, rounded down. A delay of
    // 4 with 5 sides gives 4 + 2 * 1 = 6 turns; a delay of 1 or 2 is the same for every number of
    // sides. A delay of zero or less is returned as it is.
    if (delay <= 0) return delay;
    return delay + (sides / 2) * (delay / 3);
}

// ---- layout -------------------------------------------------------------------------------------------------

Rect FortifyDialog::relative(int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    const Point o = dialog_origin();
    return Rect{o.x + left, o.y + top, o.x + right, o.y + bottom};
}

std::vector<Rect> FortifyDialog::button_rectangles() const
{
    // The order goes with on_command, where first_button_command means OK and the one after it
    // Cancel.
    return {part_rectangle(Part::fortify_ok_button), part_rectangle(Part::fortify_cancel_button)};
}

Rect FortifyDialog::fortify_sides_arrows_rectangle() const
{
    return arrows.pair_rectangle(part_corner(Part::fortify_sides_arrows));
}

Rect FortifyDialog::fortify_offset_arrows_rectangle() const
{
    return arrows.pair_rectangle(part_corner(Part::fortify_offset_arrows));
}

Rect FortifyDialog::fortify_delay_text_rectangle() const
{
    // Hangs on the height of the arrow picture, so arrows must be loaded first. It starts 10
    // pixels below the bottom of the preview box, so copying the box never touches this text.
    const int32_t h = arrows.small_arrows_bitmap->height();
    return relative(24, 153 + h, 329, 170 + h);
}

Rect FortifyDialog::fortification_rectangle() const
{
    // The preview box spans the gap between the two pairs of arrows: a picture 16 wide and 30 high
    // gives 45 to 222 across and 67 to 173 down, relative to the dialog's corner.
    const int32_t w = arrows.small_arrows_bitmap->width(), h = arrows.small_arrows_bitmap->height();
    return relative(29 + w, 67, 222, 143 + h);
}

int32_t FortifyDialog::delay_turns() const
{
    const Campaign& campaign = *game_play_state(*main_window).game->campaign;
    const MapPosition& at = selection_state(*main_window).last_unit_position_selected;
    // With no unit on the selected tile the delay is 0, and fortification_turns then answers 0
    // whatever the choice.
    const std::shared_ptr<Unit>& engineers = campaign.unit_map.item(at.x, at.y);
    const int32_t delay = engineers ? campaign.country_array.item(engineers->country_id)->fortification_delay : 0;
    return fortification_turns(delay, choice.sides);
}

// ---- set-up, paint and surfaces -----------------------------------------------------------------------------

void FortifyDialog::setup_own_parts()
{
    open_over_game_screen(*this);
    // Must come before fortification_rectangle, which reads the size of the arrow picture.
    arrows.load(*this);
    const Rect box = fortification_rectangle();
    fortification_buffer_dc.emplace(create_compatible_bitmap(*client_dc, box.width(), box.height()));
    // The dialog starts from the default choice each time it is set up, not from the last one
    // made.
    choice = FortifySides{};
    up_arrow_down = down_arrow_down = false;
    // Runs until on_command kills it on either way out.
    set_timer(surface_timer, surface_timer_period);
}

bool FortifyDialog::paint_suppressed() const { return paint_withheld(*this); }

void FortifyDialog::on_timer(int timer_id)
{
    guarded("on_timer", [&] {
        if (timer_id == surface_timer && dialog_tick_counts(*this)) recover_lost_surfaces_under(*this);
    });
}

void FortifyDialog::on_set_focus()
{
    guarded("on_set_focus", [&] { recover_on_focus(*this); });
}

void FortifyDialog::draw_own_parts_to_buffer()
{
    const Rect box = fortification_rectangle();
    // Saves the empty background of the preview box. draw_tile_and_terrain_to_buffer puts it back
    // before each redraw, so the copy has to be taken before a tile is drawn there.
    fortification_buffer_dc->bit_blt(0, 0, box.width(), box.height(), *client_buffer_dc, box.left, box.top, SRCCOPY);
}

void FortifyDialog::draw_own_parts_to_screen()
{
    draw_fortification_to_screen();
    draw_arrows_to_screen();
}

void FortifyDialog::draw_fortification_to_screen()
{
    guarded("draw_fortification_to_screen", [&] {
        // The layers are put together in the buffer and reach the screen in one copy. The text
        // comes last because the two upper captions overlap the box and would be covered by it.
        draw_tile_and_terrain_to_buffer();
        draw_fortification_to_buffer();
        const Rect box = fortification_rectangle();
        client_dc->bit_blt(box.left, box.top, box.width(), box.height(), *client_buffer_dc, box.left, box.top, SRCCOPY);
        draw_text_to_screen();
    });
}

void FortifyDialog::draw_tile_and_terrain_to_buffer()
{
    guarded("draw_tile_and_terrain_to_buffer", [&] {
        const Rect box = fortification_rectangle();
        // Wipes the previous shape; without this, sides taken away would stay visible under the
        // new choice.
        client_buffer_dc->bit_blt(box.left, box.top, box.width(), box.height(), *fortification_buffer_dc, 0, 0,
                                  SRCCOPY);
        const GamePlayState& play = game_play_state(*main_window);
        const SelectionState& selection = selection_state(*main_window);
        const SurfaceState& surfaces = surface_state(*main_window);
        const SpriteSheetState& sheets = sprite_sheet_state(*main_window);
        const DisplayOptionState& shown = display_option_state(*main_window);
        const Campaign& campaign = *play.game->campaign;
        const MapPosition& at = selection.last_unit_position_selected;
        const Point o = dialog_origin();
        const int32_t x = o.x + 77, y = o.y + 90;
        UnitCard card(*this);
        if (const auto tile = campaign.tile_map.item(at.x, at.y)) {
            card.draw_sheet_piece_to_buffer(surfaces.tile_surface, sheets.tile_sprite_array, tile->index, x, y);
            // The national sheet is laid out in runs of 72 per country, starting with control_id
            // 1: tile index 10 under control_id 3 is piece 10 + 72 * 2 = 154. It is drawn over the
            // plain tile, and only for a control_id above sea.
            if (shown.national_colors && tile->control_id > CountryIdConstants::sea)
                card.draw_sheet_piece_to_buffer(surfaces.national_tile_surface, sheets.national_tile_sprite_array,
                                                tile->index + 72 * (tile->control_id - 1), x, y);
        }
        if (const auto terrain = campaign.terrain_map.item(at.x, at.y)) {
            // Rivers have a surface and sprite array of their own, so both must be switched
            // together for terrain->index to pick the right piece.
            const bool river = terrain->id == TerrainIdConstants::river;
            card.draw_sheet_piece_to_buffer(river ? surfaces.river_surface : surfaces.terrain_surface,
                                            river ? sheets.river_sprite_array : sheets.terrain_sprite_array,
                                            terrain->index, x, y);
        }
    });
}

void FortifyDialog::draw_fortification_to_buffer()
{
    guarded("draw_fortification_to_buffer", [&] {
        const GamePlayState& play = game_play_state(*main_window);
        const SurfaceState& surfaces = surface_state(*main_window);
        const SpriteSheetState& sheets = sprite_sheet_state(*main_window);
        if (!play.game->resource_sprite_data_list) return;
        // The shape is found by its exact edge mask, so a choice without an entry of that mask
        // shows the bare tile. The first match ends the search.
        for (const auto& entry : *play.game->resource_sprite_data_list) {
            const auto shape = std::dynamic_pointer_cast<Resource>(entry);
            if (!shape || shape->id != ResourceIdConstants::fortification ||
                shape->edge_id != choice.fortification_edge_id)
                continue;
            const Point o = dialog_origin();
            UnitCard(*this).draw_sheet_piece_to_buffer(surfaces.resource_surface, sheets.resource_sprite_array,
                                                       shape->index, o.x + 77, o.y + 77);
            return;
        }
    });
}

void FortifyDialog::draw_text_to_screen()
{
    guarded("draw_text_to_screen", [&] {
        // Only the third line changes with the choice, and it lies outside the box that is copied
        // afresh, so it alone is drawn with restore set.
        auto line = [&](const std::string& text, const Rect& r, bool restore) {
            draw_text_in_rectangle(*client_dc, *client_buffer_dc, " " + text, r, text_left, arial_14_semibold_font(),
                                   bright_yellow_font_color, black_color, true, restore, false);
        };
        line(localized_text("#FORTIFY_UNIT_TEXT_1="), fortify_sides_text_rectangle(), false);
        line(localized_text("#FORTIFY_UNIT_TEXT_2="), fortify_offset_text_rectangle(), false);
        line(localized_text("#FORTIFY_UNIT_TEXT_3=") + " (" + std::to_string(delay_turns()) + " " +
                 localized_text("#FORTIFY_UNIT_TEXT_4=") + ")",
             fortify_delay_text_rectangle(), true);
    });
}

void FortifyDialog::draw_arrows_to_screen()
{
    guarded("draw_arrows_to_screen", [&] {
        // The sides pair is told when the count is at either end of its range; the offset pair has
        // no ends, because turning wraps round.
        arrows.draw_pair(*client_dc, fortify_sides_arrows_rectangle(), choice.sides == most_sides, choice.sides == 1);
        arrows.draw_pair(*client_dc, fortify_offset_arrows_rectangle(), false, false);
    });
}

// ---- the mouse and the commands -----------------------------------------------------------------------------

void FortifyDialog::on_own_press(int x, int y)
{
    // The flags remember only the direction pressed. Which pair it applies to is settled in
    // on_own_release from the place of the release, and nothing changes until then.
    for (const Rect& pair : {fortify_sides_arrows_rectangle(), fortify_offset_arrows_rectangle()}) {
        if (point_in_rectangle(arrows.up_arrow(pair), x, y)) {
            arrows.draw_pressed_up(*client_dc, pair);
            up_arrow_down = true;
            play_menu_selection();
        }
        if (point_in_rectangle(arrows.down_arrow(pair), x, y)) {
            arrows.draw_pressed_down(*client_dc, pair);
            down_arrow_down = true;
            play_menu_selection();
        }
    }
}

void FortifyDialog::on_own_release(int x, int y)
{
    const Rect sides = fortify_sides_arrows_rectangle(), offset = fortify_offset_arrows_rectangle();
    if (up_arrow_down && point_in_rectangle(arrows.up_arrow(sides), x, y))
        choice.more_sides();
    else if (down_arrow_down && point_in_rectangle(arrows.down_arrow(sides), x, y))
        choice.fewer_sides();
    if (up_arrow_down && point_in_rectangle(arrows.up_arrow(offset), x, y))
        choice.turn_forward();
    else if (down_arrow_down && point_in_rectangle(arrows.down_arrow(offset), x, y))
        choice.turn_back();
    // Cleared and redrawn wherever the button came up, so an arrow drawn as pressed returns to
    // normal even if the pointer left it.
    up_arrow_down = down_arrow_down = false;
    draw_fortification_to_screen();
    draw_arrows_to_screen();
}

void FortifyDialog::on_command(int32_t command_id)
{
    // OK closes with 1, whether by command or by the first button, and the Cancel button closes
    // with 2. cancel_command goes through release_on_escape instead. The timer is stopped first on
    // both paths.
    if (command_id == ok_command || command_id == first_button_command || command_id == first_button_command + 1) {
        kill_timer(surface_timer);
        close_dialog(command_id == first_button_command + 1 ? 2 : 1);
    } else if (command_id == cancel_command) {
        kill_timer(surface_timer);
        release_on_escape();
    }
}

void FortifyDialog::release_own_resources()
{
    fortification_buffer_dc.reset();
    arrows.release();
}

} // namespace qvk
