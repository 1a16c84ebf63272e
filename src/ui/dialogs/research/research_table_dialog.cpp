/*
 * Paints a grid of research levels and closes on a command. Set-up fills major_country_list, and a
 * major's position in that list then fixes its column, while the area number fixes the row. The
 * three drawing steps share the same flag and area rectangles, so flags, names and numbers line
 * up. All three draw into client_buffer_dc, including the one with screen in its name.
 */
#include "dialogs/research/research_table_dialog.h"

#include <string>

#include "dialogs/production/major_flag_strip.h"
#include "model/campaign.h"
#include "model/research.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/constant_texts.h"
#include "support/draw_text_routines.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "support/research_areas.h"
#include "window/state/game_play_state.h"
#include "window/state/gdi_buffer_state.h"
#include "window/state/sprite_sheet_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// The flags' columns and the areas' rows: the first of each.
// clang-format off
constexpr DialogPart research_table_dialog_parts[] = {
    {ResearchTableDialog::Part::research_table_ok_button, "research_table_ok_button", Across::client_middle, Down::client_middle_plus_half, {-50, -66, 50, -30}},
    {ResearchTableDialog::Part::first_flag, "first_flag", Across::picture_left, Down::picture_top, {257, 79, 292, 101}},
    {ResearchTableDialog::Part::first_area, "first_area", Across::picture_left, Down::picture_top, {26, 115, 226, 132}},
};
// clang-format on
static_assert(parts_in_order<ResearchTableDialog::Part>(research_table_dialog_parts));

} // namespace

// The button size of 100 by 36 equals the OK part's own rectangle, which runs from -50 to 50
// across and from -66 to -30 down.
const DialogLayout ResearchTableDialog::layout{
    .look = {"research_table_dialog.bmp", "small_menu_buttons.bmp", {100, 36}}, .parts = research_table_dialog_parts};

// The order of this list is the order of the columns. The window's game, campaign and options are
// used without a test, so a game must be loaded before set-up runs.
void ResearchTableDialog::initialize_major_country_list()
{
    major_country_list = majors_for_production_view(*game_play_state(*main_window).game->campaign,
                                                    *game_play_state(*main_window).game->options);
}

// ---- layout -------------------------------------------------------------------------------------------------

std::vector<Rect> ResearchTableDialog::button_rectangles() const
{
    return {part_rectangle(Part::research_table_ok_button)};
}

// Columns count from 1, so column 1 is the first flag's own place. Column 3 lies 2 * 65 = 130
// further right, with its left edge at 387 from the picture's left.
Rect ResearchTableDialog::research_table_flag_rectangle(int32_t column) const
{
    return part_rectangle(Part::first_flag).offset(column_spacing * (column - 1), 0);
}

// Areas count from 0, unlike the columns. Area 17 lies 17 * 28 = 476 below the first row, with its
// top at 591 from the picture's top.
Rect ResearchTableDialog::research_table_area_rectangle(int32_t area) const
{
    return part_rectangle(Part::first_area).offset(0, area_spacing * area);
}

// The cell takes its sides from the flag above it and its top and bottom from the area's row.
// Column 2 and area 1 give 322 to 357 across and 143 to 160 down, measured from the picture's
// corner.
Rect ResearchTableDialog::research_table_level_rectangle(int32_t column, int32_t area) const
{
    const Rect flag = research_table_flag_rectangle(column), row = research_table_area_rectangle(area);
    return Rect{flag.left, row.top, flag.right, row.bottom};
}

// ---- set-up and painting ------------------------------------------------------------------------------------

void ResearchTableDialog::setup_own_parts() { initialize_major_country_list(); }

void ResearchTableDialog::draw_own_parts_to_buffer()
{
    draw_flags_to_buffer();
    draw_research_text_to_screen();
    draw_research_level_text_to_buffer();
}

void ResearchTableDialog::draw_flags_to_buffer()
{
    guarded("draw_flags_to_buffer", [&] {
        GdiBufferState& buffers = gdi_buffer_state(*main_window);
        // Without the flag sheet only the flags are left out, since the names and levels are drawn
        // by their own steps.
        if (!buffers.flag_sprite_dc) return;
        // The index k starts at 0 and the columns at 1, hence the + 1 below. A major without a
        // sprite still keeps its column, so the levels under the other flags do not shift.
        for (size_t k = 0; k < major_country_list.size(); ++k)
            if (const Sprite* flag = sprite_sheet_state(*main_window).flag_sprite_array.find(major_country_list[k])) {
                const Rect r = research_table_flag_rectangle(static_cast<int32_t>(k) + 1);
                draw_sprite_bitmap(*client_buffer_dc, r.left, r.top, *buffers.flag_sprite_dc, *flag, false);
            }
    });
}

void ResearchTableDialog::draw_research_text_to_screen()
{
    guarded("draw_research_text_to_screen", [&] {
        const Array<std::string> areas = research_area_text(application_support(*main_window));
        // highest_area is itself a valid area, so the loop includes it. The level loop runs over
        // the same range, and the two must stay alike for each name to have its number.
        for (int32_t area = 0; area <= ResearchConstants::highest_area; ++area)
            draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, " " + areas.item(area),
                                   research_table_area_rectangle(area), text_left, arial_14_semibold_font(),
                                   gold_font_color, black_color, true, false, false);
    });
}

void ResearchTableDialog::draw_research_level_text_to_buffer()
{
    guarded("draw_research_level_text_to_buffer", [&] {
        const Campaign& campaign = *game_play_state(*main_window).game->campaign;
        // The majors of the side to move get white numbers and the others gold. When axis_turn is
        // set, an axis major is therefore white and an allied one gold.
        const Alignment moving =
            campaign.axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
        for (size_t k = 0; k < major_country_list.size(); ++k) {
            // The list holds country ids, not positions, so the country is looked up by id. Its
            // research record is read without a test, so each listed major must have one.
            const Country& major = *campaign.country_array.item(major_country_list[k]);
            const ColorRef colour = major.alignment == moving ? white_color : gold_font_color;
            for (int32_t area = 0; area <= ResearchConstants::highest_area; ++area)
                draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc,
                                       std::to_string(major.research->level_array.item(area)),
                                       research_table_level_rectangle(static_cast<int32_t>(k) + 1, area), text_centred,
                                       arial_14_semibold_font(), colour, black_color, true, false, false);
        }
    });
}

// The OK command and the first button both close with 1, and the command after it closes with 2.
// Cancel goes through release_on_escape instead of closing here.
void ResearchTableDialog::on_command(int32_t command_id)
{
    if (command_id == ok_command || command_id == first_button_command)
        close_dialog(1);
    else if (command_id == first_button_command + 1)
        close_dialog(2);
    else if (command_id == cancel_command)
        release_on_escape();
}

} // namespace qvk
