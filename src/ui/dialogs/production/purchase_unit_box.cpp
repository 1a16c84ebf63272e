// The purchase dialog's unit box: the unit being bought, made from the campaign's template for the
// selected country and type, drawn as its card with its picture and price; the name field the player
// types into; and the research level lines under the level arrows.
#include "dialogs/production/production_entries.h"
#include "dialogs/production/purchase_unit_dialog.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "model/research.h"
#include "model/unit_build_struct.h"
#include "model/unit_research_slots.h"
#include "platform/keys.h"
#include "platform/raster_ops.h"
#include "rules/commits/purchase_commit.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/constant_texts.h"
#include "support/draw_text_routines.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"
#include "window/state/display_option_state.h"
#include "window/state/window_groups.h"

namespace qvk {

// The line starts 15 pixels right of the arrows and is 300 wide and 17 high. Beside arrows 30
// high, as the first pair is in the parts table, 7 pixels stay free above it and 6 below.
Rect PurchaseUnitDialog::level_text_rectangle(int32_t level) const
{
    const Rect a = level_arrows_rectangle(level);
    return Rect{a.right + 15, a.top + 7, a.right + 315, a.top + 24};
}

// One box spans all three level lines, so a single restore and a single copy to the screen cover
// them together.
Rect PurchaseUnitDialog::level_text_box_rectangle() const
{
    const Rect first = level_arrows_rectangle(1);
    return Rect{first.right + 15, first.top, first.right + 315, level_arrows_rectangle(3).bottom};
}

void PurchaseUnitDialog::draw_unit_to_screen()
{
    guarded("draw_unit_to_screen", [&] {
        // Without a drawing surface, a selected country or a type to offer there is nothing to
        // prepare, and the old picture stays.
        if (!client_buffer_dc || !client_dc || last_country_selected == 0 || unit_list.empty()) return;
        unit_box_buffer.restore(*client_buffer_dc, unit_box_rectangle());
        // An unchanged type keeps its unit, so levels already raised survive a redraw. A change of
        // country alone is not noticed here: the unit has to be reset for that.
        if (!unit || unit->id != last_unit_selected) prepare_unit();
        if (!unit) return;
        const bool three_d = display_option_state(*main_window).three_d_units;
        // The three-dimensional look moves the card and the picture up by 6 pixels. In both looks
        // the picture sits 24 pixels right of the card's origin and 12 above it.
        const int32_t card_x = cx() - 30, card_y = cy() - (three_d ? 237 : 231);
        card.draw_unit_counter_to_buffer(*unit, card_x, card_y);
        card.draw_unit_picture_to_buffer(*unit, cx() - 6, cy() - (three_d ? 249 : 243));
        card.draw_unit_levels_to_buffer(*unit, card_x, card_y);
        draw_name_list_text_to_buffer();
        draw_name_highlight_box_to_buffer(last_name_selected);
        draw_name_list_to_screen();
        draw_name_to_screen(last_name_selected);
        // This comes before the cost text, which reads both unit->cost and original_cost.
        game().set_updated_unit_research_values(*unit, true, true, original_cost);
        draw_cost_text_to_buffer();
        // The cost text lies inside the unit box, so this one copy brings card, picture and price
        // to the screen together. The properties and level boxes lie elsewhere and are copied on
        // their own.
        const Rect box = unit_box_rectangle();
        client_dc->bit_blt(box.left, box.top, box.width(), box.height(), *client_buffer_dc, box.left, box.top, SRCCOPY);
        draw_unit_properties_text_to_buffer();
        draw_unit_properties_to_screen();
        draw_unit_level_text_to_buffer();
        draw_unit_level_text_to_screen();
    });
}

// Finds the unit's place from the country's block and the type's position in that block, then asks
// the rules for a unit made for it.
void PurchaseUnitDialog::prepare_unit()
{
    const int32_t block = unit_block_of_country(campaign(), last_country_selected);
    const int32_t position = unit_picture(block, unit_block_position(last_unit_selected));
    // The old unit goes first, so each early return below leaves none, which the drawing methods
    // test for, rather than a unit of the former type.
    unit.reset();
    if (block == 0) return;
    unit = unit_offered_for_purchase(game(), position, last_country_selected);
    if (!unit) return;
    // The levels the unit is offered with are kept apart from its current ones, for comparison
    // with the research maxima.
    initial_level[1] = unit->level_1;
    initial_level[2] = unit->level_2;
    initial_level[3] = unit->level_3;
    // The real maxima are filled in when the level lines are drawn; a line without a research slot
    // keeps 0.
    max_level[1] = max_level[2] = max_level[3] = 0;
}

// ---- level lines ------------------------------------------------------------------------------------------

void PurchaseUnitDialog::draw_unit_level_text_to_buffer()
{
    guarded("draw_unit_level_text_to_buffer", [&] {
        // The background is restored before the unit is tested, so with no unit the old lines are
        // still wiped.
        level_box_buffer.restore(*client_buffer_dc, level_text_box_rectangle());
        if (!unit) return;
        const Country& research_country = country(game().upgrade_research_country(*unit));
        const Array<std::string> areas = research_area_text(application_support(*main_window));
        // Entry 0 is a filler that lets the line number 1 to 3 serve directly as the index.
        const int32_t levels[4] = {0, unit->level_1, unit->level_2, unit->level_3};
        for (int32_t line = 1; line <= 3; ++line) {
            const ResearchSlot* slot = unit_research_slot(unit->id, line);
            if (!slot) continue;
            // Drawing also sets the maximum, so max_level is current only after this method has
            // run for the prepared unit.
            max_level[line] = research_country.research->level_array.item(slot->area);
            // Grey marks a line that had no room to rise from the start. Offered at 1 with a
            // maximum of 3, the line stays white even when raised to "3 (3)", because the starting
            // level is compared.
            const ColorRef colour = initial_level[line] == max_level[line] ? grey_color : white_color;
            const std::string shown = areas.item(slot->area) + " " + std::to_string(levels[line]) + " (" +
                                      std::to_string(max_level[line]) + ")";
            draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, shown, level_text_rectangle(line), text_left,
                                   arial_14_semibold_font(), colour, black_color, true, true, false);
        }
    });
}

void PurchaseUnitDialog::draw_unit_level_text_to_screen()
{
    guarded("draw_unit_level_text_to_screen", [&] {
        const Rect r = level_text_box_rectangle();
        client_dc->bit_blt(r.left, r.top, r.width(), r.height(), *client_buffer_dc, r.left, r.top, SRCCOPY);
    });
}

// ---- the name field ---------------------------------------------------------------------------------------

void PurchaseUnitDialog::draw_name_field(const std::string& shown, bool italic)
{
    draw_text_in_rectangle(*client_dc, *client_buffer_dc, shown, name_text_rectangle(), text_left,
                           italic ? arial_14_semibold_italic_font() : arial_14_semibold_font(), grey_color, black_color,
                           true, true, false);
}

// Sets the name state as well as drawing it: buy_unit later passes on whatever name and list_name
// hold after this call and any typing.
void PurchaseUnitDialog::draw_name_to_screen(int32_t n)
{
    guarded("draw_name_to_screen", [&] {
        if (!painted || !unit) return;
        // With no such row the field holds just the caret, ready for typing, and list_name is
        // empty.
        if (name_data_list.empty() || n < 1 || n > static_cast<int32_t>(name_data_list.size())) {
            name = std::string(1, caret);
            list_name.clear();
            draw_name_field(" " + name, false);
            return;
        }
        // Two steps lead to the text: row n, counted from 1, gives a position in the build list,
        // and that position gives the name.
        const std::string candidate = build_list_name(name_data_list[size_t(n - 1)]);
        if (candidate.find(destroyed_mark) != std::string::npos) {
            // A destroyed unit's name: shown without its mark, in italics, and not to be typed over.
            name = candidate;
            // The mark is taken to be the last character, so "Abc*" is shown as "Abc" while name
            // keeps the mark for later tests.
            draw_name_field(" " + name.substr(0, name.size() - 1), true);
            return;
        }
        name = candidate + caret;
        list_name = candidate;
        draw_name_field(" " + name, false);
    });
}

void PurchaseUnitDialog::on_char_down(int character)
{
    guarded("notify", [&] {
        if (client_width() <= 1 || client_height() <= 1 || !painted || !unit ||
            name.find(destroyed_mark) != std::string::npos)
            return;
        // Names with the destroyed mark were turned away above, so the last character here is the
        // caret. Typing d after "Abc_" goes through "Abc" and "Abcd" to "Abcd_".
        std::string typed = name.substr(0, name.size() - 1);
        // Backspace on an empty name changes nothing but still redraws. Other keys must be
        // printable ASCII, 32 to 126, and the limit of 20 leaves out the caret: a key is taken at
        // 19 characters and ignored at 20.
        if (character == CharacterCode::backspace) {
            if (!typed.empty()) typed.pop_back();
        } else if (character >= ' ' && character < 127 && static_cast<int32_t>(typed.size()) < longest_name) {
            typed += static_cast<char>(character);
        } else {
            return;
        }
        // The asterisk is itself printable. Left in the name, it would make the test above refuse
        // every later key, backspace included.
        name = without_destroyed_marks(typed) + caret;
        draw_name_field(" " + name, false);
    });
}

} // namespace qvk
