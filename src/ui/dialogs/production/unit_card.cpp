/*
 * Turns a unit's state into sprite numbers and copies those sprites into the owning dialog's
 * buffer. The free functions do the arithmetic: a colour column is found from the unit's country,
 * then combined with a counter style or a research value. The card's methods pick the matching
 * surface and sheet from the main window and pass them to draw_sheet_piece_to_buffer, which does
 * all the copying. Number 0 stands for no counter or mark. Nothing reaches the screen from here,
 * and later pieces cover earlier ones, so the order of calls decides what stays visible.
 */
#include "dialogs/production/unit_card.h"

#include "dialogs/game_dialog.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/unit.h"
#include "platform/raster_ops.h"
#include "rules/game.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/drawing_routines.h"
#include "support/political_alignments.h"
#include "support/unit_ids.h"
#include "window/dialog_host.h"
#include "window/state/display_option_state.h"
#include "window/state/game_play_state.h"
#include "window/state/sprite_sheet_state.h"
#include "window/state/surface_state.h"
#include "window/state/window_groups.h"

namespace qvk {

// A unit with its own name gives "name kind (country)", one without gives "kind (country)". An id
// outside either text list leaves that part empty, while the brackets remain.
std::string named_unit_text(const LocalizationText& texts, const Unit& unit)
{
    const Array<std::string> types = unit_type_text(texts);
    const Array<std::string> countries = country_text(texts);
    std::string shown = (types.valid_index(unit.id) ? types.item(unit.id) : std::string()) + " (" +
                        (countries.valid_index(unit.country_id) ? countries.item(unit.country_id) : std::string()) +
                        ")";
    return unit.name.empty() ? shown : unit.name + " " + shown;
}

int32_t unit_card_colour_column(const Unit& unit, const Campaign& campaign)
{
    if (is_major_country_id(unit.country_id)) return unit.control_id;
    // Minor countries are looked up in the campaign for their alignment. The index and the entry
    // are both checked first, because the switch below reads through the entry.
    if (!campaign.country_array.valid_index(unit.country_id) || !campaign.country_array.item(unit.country_id)) return 0;
    switch (campaign.country_array.item(unit.country_id)->alignment) {
    case PoliticalAlignmentConstants::allied:
    case PoliticalAlignmentConstants::neutral: return 7;
    case PoliticalAlignmentConstants::axis: return 8;
    default: return 0;
    }
}

int32_t unit_counter_sprite_number(const Unit& unit, int32_t column, int32_t land_counter_style,
                                   int32_t naval_counter_style)
{
    // Units that are neither land nor water get style -1, which the range check below turns into
    // 0, the same result as an unknown style.
    const int32_t style = unit.type_id == TypeId::land    ? land_counter_style
                          : unit.type_id == TypeId::water ? naval_counter_style
                                                          : -1;
    if (style < 0 || style > 1) return 0;
    // Each style fills eight consecutive numbers, one a colour: column 3 is sprite 3 in style 0
    // and sprite 11 in style 1.
    return column + 8 * style;
}

int32_t unit_level_sprite_number(int32_t column, int32_t research, int32_t value)
{
    if (value <= 0) return 0;
    // Values 1 to 5 fill the 40 numbers of one research level. Column 3 at value 2 of research
    // level 3 gives 3 + 8 + 80 = 91. A value above 5 would run into the numbers of the next
    // research level.
    return column + 8 * (value - 1) + 40 * (research - 1);
}

// ---- the card -----------------------------------------------------------------------------------------------

int32_t UnitCard::colour_column(const Unit& unit) const
{
    // The dialog may have no window, or the window no game or campaign. Each is tested before the
    // next is read, and the column is then 0.
    const Game* game = dialog_.main_window ? game_play_state(*dialog_.main_window).game.get() : nullptr;
    return game && game->campaign ? unit_card_colour_column(unit, *game->campaign) : 0;
}

void UnitCard::draw_sheet_piece_to_buffer(const SurfacePtr& surface, const SpriteArray& sheet, int32_t number,
                                          int32_t x, int32_t y, bool transparent)
{
    MainWindow* window = dialog_.main_window;
    const Sprite* sprite = sheet.find(number);
    // All the sources are checked before the temporary bitmap is made, so a missing sprite or
    // buffer costs nothing and leaves the buffer as it was.
    if (!window || !surface || !sprite || !dialog_.client_buffer_dc) return;
    // The piece is copied into a picture of its own size, whose top-left pixel is its transparent colour.
    DeviceContext piece(create_compatible_bitmap(*dialog_.client_buffer_dc, sprite->width, sprite->height));
    // With the surfaces lost there is nothing to copy, and going on would put an unfilled bitmap
    // into the dialog's buffer.
    if (DialogHost(*window).lost_surfaces()) return;
    // Only the sprite's own part of the sheet is copied: one 16 wide at source_x 32 covers 32 up
    // to 48. In the piece it starts at (0, 0), so its top-left pixel can serve as the transparent
    // colour. A sprite drawn this way needs background in that corner, or its own colour would
    // drop out wherever it occurs.
    surface->blt_to_dc(
        piece,
        Rect{sprite->source_x, sprite->source_y, sprite->source_x + sprite->width, sprite->source_y + sprite->height},
        Rect{0, 0, sprite->width, sprite->height});
    if (transparent)
        draw_transparent_bitmap(*dialog_.client_buffer_dc, x, y, sprite->width, sprite->height, piece, 0, 0,
                                piece.get_pixel(0, 0));
    else
        dialog_.client_buffer_dc->bit_blt(x, y, sprite->width, sprite->height, piece, 0, 0, SRCCOPY);
}

void UnitCard::draw_unit_counter_to_buffer(const Unit& unit, int32_t x, int32_t y)
{
    MainWindow* window = dialog_.main_window;
    if (!window) return;
    const int32_t n =
        unit_counter_sprite_number(unit, colour_column(unit), display_option_state(*window).land_counter_style,
                                   display_option_state(*window).naval_counter_style);
    // Number 0 means this unit has no counter, as for air units, so the sheet is not asked for it.
    if (n != 0)
        draw_sheet_piece_to_buffer(surface_state(*window).counter_surface,
                                   sprite_sheet_state(*window).counter_sprite_array, n, x, y);
}

// The three public level methods differ only in the research number and the field they pass. A
// value of 0 or less draws no mark, so an unresearched level leaves its place on the card empty.
void UnitCard::draw_level(const Unit& unit, int32_t research, int32_t value, int32_t x, int32_t y)
{
    MainWindow* window = dialog_.main_window;
    if (!window || value <= 0) return;
    draw_sheet_piece_to_buffer(surface_state(*window).unit_level_surface,
                               sprite_sheet_state(*window).unit_level_sprite_array,
                               unit_level_sprite_number(colour_column(unit), research, value), x, y);
}

void UnitCard::draw_unit_level_to_buffer(const Unit& unit, int32_t x, int32_t y)
{
    draw_level(unit, 1, unit.level_1, x, y);
}

void UnitCard::draw_unit_secondary_level_to_buffer(const Unit& unit, int32_t x, int32_t y)
{
    draw_level(unit, 2, unit.level_2, x, y);
}

void UnitCard::draw_unit_tertiary_level_to_buffer(const Unit& unit, int32_t x, int32_t y)
{
    draw_level(unit, 3, unit.level_3, x, y);
}

void UnitCard::draw_unit_picture_to_buffer(const Unit& unit, int32_t x, int32_t y)
{
    MainWindow* w = dialog_.main_window;
    if (!w) return;
    // The flag's sprite number is the country id. The two flag branches test the same display
    // option in opposite ways, so at most one flag is drawn.
    const bool minor_hq = unit.id == UnitIdConstants::hq && is_minor_country_id(unit.country_id);
    if (display_option_state(*w).three_d_units && minor_hq)
        draw_sheet_piece_to_buffer(surface_state(*w).three_d_flag_surface,
                                   sprite_sheet_state(*w).three_d_flag_sprite_array, unit.country_id,
                                   x + UnitFlagOffsets::three_d.x, y + UnitFlagOffsets::three_d.y);
    // The picture stands between the two flag branches on purpose: it covers the 3-D flag drawn
    // before it and is covered by the military flag drawn after it. That later flag is copied
    // opaque, corner pixel included.
    draw_sheet_piece_to_buffer(surface_state(*w).unit_surface, sprite_sheet_state(*w).unit_sprite_array, unit.index, x,
                               y);
    if (!display_option_state(*w).three_d_units && minor_hq)
        draw_sheet_piece_to_buffer(surface_state(*w).military_flag_surface,
                                   sprite_sheet_state(*w).military_flag_sprite_array, unit.country_id,
                                   x + UnitFlagOffsets::military.x, y + UnitFlagOffsets::military.y, false);
}

// (x, y) is the counter's corner, not a mark's. A counter at (100, 200) has its marks at (144,
// 240), (135, 237) and (129, 231). Where marks overlap, the later level lies on top.
void UnitCard::draw_unit_levels_to_buffer(const Unit& unit, int32_t x, int32_t y)
{
    draw_unit_level_to_buffer(unit, x + UnitCardOffsets::level_1.x, y + UnitCardOffsets::level_1.y);
    draw_unit_secondary_level_to_buffer(unit, x + UnitCardOffsets::level_2.x, y + UnitCardOffsets::level_2.y);
    draw_unit_tertiary_level_to_buffer(unit, x + UnitCardOffsets::level_3.x, y + UnitCardOffsets::level_3.y);
}

// The marker is drawn exactly at (x, y). Unlike the level marks, no offset is added here, so the
// caller includes UnitCardOffsets::activation itself.
void UnitCard::draw_unit_activation_to_buffer(const Unit& unit, int32_t x, int32_t y)
{
    MainWindow* window = dialog_.main_window;
    if (window)
        draw_sheet_piece_to_buffer(surface_state(*window).activation_surface,
                                   sprite_sheet_state(*window).activation_sprite_array, unit.country_id, x, y);
}

} // namespace qvk
