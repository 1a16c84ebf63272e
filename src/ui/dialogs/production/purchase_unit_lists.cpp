// The purchase dialog's three lists (countries, unit types, names), their highlight boxes, the four arrow
// pairs (research levels 1 to 3 and the name pages) and the mouse.
#include <cmath>

#include "dialogs/production/purchase_rules.h"
#include "dialogs/production/purchase_unit_dialog.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/hq_struct.h"
#include "model/unit.h"
#include "model/unit_build_struct.h"
#include "platform/raster_ops.h"
#include "rules/commits/purchase_commit.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/constant_texts.h"
#include "support/draw_text_routines.h"
#include "support/unit_ids.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// The number follows the three level pairs so that one index covers all four pairs. Loops run from
// 1 to name_arrows, and the held flags are indexed by the same number.
constexpr int32_t name_arrows = 4; // the arrow pair of the name pages; 1 to 3 are the level pairs

// A row's text: 4 pixels inside its sides, 1 below its top.
Rect text_in_row(const Rect& row) { return Rect{row.left + 4, row.top + 1, row.right - 4, row.top + 18}; }

void draw_row_text(DeviceContext& dc, const std::string& text, const Rect& r, TextFormat format, ColorRef colour)
{
    draw_text_in_rectangle(dc, dc, text, r, format, arial_14_semibold_font(), colour, black_color, true, false, false);
}

} // namespace

// ---- layout -----------------------------------------------------------------------------------------------

Rect PurchaseUnitDialog::country_row_rectangle(int32_t k) const
{
    // Rows count from 1, so row 1 lies on the laid-out rectangle and row 3 lies 2 * row_height
    // below it. The unit and name rows follow the same rule.
    return part_rectangle(Part::first_country_row).offset(0, row_height * (k - 1));
}

Rect PurchaseUnitDialog::unit_row_rectangle(int32_t k) const
{
    return part_rectangle(Part::first_unit_row).offset(0, row_height * (k - 1));
}

Rect PurchaseUnitDialog::name_list_box_rectangle() const
{
    const Rect first = part_rectangle(Part::first_name_row);
    return Rect{first.left, first.top, first.right, first.bottom + 1 + row_height * max_names_listable};
}

Rect PurchaseUnitDialog::name_row_rectangle(int32_t j) const
{
    return part_rectangle(Part::first_name_row).offset(0, row_height * (j - 1));
}

// Levels also count from 1: level 1 stands at the laid-out corner and level 3 stands 2 *
// level_spacing below it.
Rect PurchaseUnitDialog::level_arrows_rectangle(int32_t level) const
{
    const Point first = part_corner(Part::first_level_arrows);
    return arrows.pair_rectangle(first.x, first.y + level_spacing * (level - 1));
}

Rect PurchaseUnitDialog::name_arrows_rectangle() const { return arrows.pair_rectangle(part_corner(Part::name_arrows)); }

Rect PurchaseUnitDialog::arrow_rectangle(int32_t arrow, bool up) const
{
    // Arrow numbers 1 to 3 are passed straight on as research levels; only name_arrows has a place
    // of its own. Drawing and hit tests both get their pairs from these functions, so a press
    // lands where the arrow is seen.
    const Rect pair = arrow == name_arrows ? name_arrows_rectangle() : level_arrows_rectangle(arrow);
    return up ? arrows.up_arrow(pair) : arrows.down_arrow(pair);
}

// ---- the lists --------------------------------------------------------------------------------------------

void PurchaseUnitDialog::draw_country_row(int32_t k)
{
    // k is a row number from 1 while the vector counts from 0. The caller keeps k within 1 to the
    // list's size, as no check is made here.
    const int32_t id = country_list[size_t(k - 1)];
    const Rect r = text_in_row(country_row_rectangle(k));
    const Array<std::string> names = country_text(application_support(*main_window));
    // Gold goes to the first row because of its place in the list, not because it is selected. The
    // same row also carries the activation percentage at its right side.
    draw_row_text(*client_buffer_dc, " " + names.item(id), r, text_left, k == 1 ? gold_font_color : white_color);
    if (k == 1)
        draw_row_text(*client_buffer_dc, std::to_string(country(id).activation) + "%", r, text_right, gold_font_color);
}

void PurchaseUnitDialog::draw_country_list_text_to_buffer()
{
    guarded("draw_country_list_text_to_buffer", [&] {
        // The saved background goes back first, which wipes the old text and any highlight frame.
        // A frame therefore has to be drawn again after this method, as select_major does.
        country_list_box_buffer.restore(*client_buffer_dc, country_list_box_rectangle());
        for (int32_t k = 1; k <= static_cast<int32_t>(country_list.size()); ++k) draw_country_row(k);
    });
}

void PurchaseUnitDialog::draw_country_highlight_box_to_buffer(int32_t k)
{
    guarded("draw_country_highlight_box_to_buffer", [&] {
        // A position below 1 draws nothing, so a caller can pass 0 when no row is to be marked.
        if (k >= 1) draw_highlight_frame(*client_buffer_dc, country_row_rectangle(k));
    });
}

void PurchaseUnitDialog::erase_country_highlight_box_on_buffer(int32_t k)
{
    guarded("erase_country_highlight_box_on_buffer", [&] {
        // A frame is removed by copying the row's strip of saved background over it. That picture
        // starts at the box's corner, so row 3 is read from y = 2 * row_height. The strip is one
        // pixel taller than the row spacing, and so reaches the top line of the next row.
        if (k < 1 || !country_list_box_buffer.dc) return;
        const Rect row = country_row_rectangle(k);
        client_buffer_dc->bit_blt(row.left, row.top, row.width(), row_height + 1, *country_list_box_buffer.dc, 0,
                                  row_height * (k - 1), SRCCOPY);
        // The copied background has wiped the row's text together with the frame, so the text is
        // written again.
        draw_country_row(k);
    });
}

void PurchaseUnitDialog::draw_country_list_to_screen()
{
    guarded("draw_country_list_to_screen", [&] {
        const Rect r = country_list_box_rectangle();
        // List changes are made in the client buffer and become visible only with this copy.
        // Source and target use the same coordinates, and the caller finishes its erasing and
        // drawing first.
        client_dc->bit_blt(r.left, r.top, r.width(), r.height(), *client_buffer_dc, r.left, r.top, SRCCOPY);
    });
}

void PurchaseUnitDialog::draw_unit_row(int32_t k)
{
    const int32_t type = unit_list[size_t(k - 1)];
    const UnitBuildStruct& build = *country(last_country_selected).unit_build_info;
    const int32_t built = game().number_of_unit_type(last_country_selected, type);
    const int32_t limit = build.limit_array.item(type);
    // Grey marks a type whose limit is used up while limits are strict. With a limit of 5 and 5
    // built the row is grey and ends in "(0)". Under soft limits the row stays white, and 6 built
    // gives "(-1)".
    const ColorRef colour = !game().options->soft_build_limits && limit <= built ? grey_color : white_color;
    Rect r = text_in_row(unit_row_rectangle(k));
    draw_row_text(*client_buffer_dc, " " + unit_type_text(application_support(*main_window)).item(type), r, text_left,
                  colour);
    if (game().options->production_delay) {
        draw_row_text(*client_buffer_dc, std::to_string(build.delay_array.item(type)), r, text_right, colour);
        // The delay takes the right edge, so the remaining count moves 20 pixels left to stand
        // beside it. The shift must come after the delay is drawn, since both texts use the same
        // rectangle. Without production delay the count keeps the edge itself.
        r.right -= 20;
    }
    draw_row_text(*client_buffer_dc, "(" + std::to_string(limit - built) + ")", r, text_right, colour);
}

void PurchaseUnitDialog::draw_unit_list_text_to_buffer()
{
    guarded("draw_unit_list_text_to_buffer", [&] {
        unit_list_box_buffer.restore(*client_buffer_dc, unit_list_box_rectangle());
        for (int32_t k = 1; k <= static_cast<int32_t>(unit_list.size()); ++k) draw_unit_row(k);
    });
}

// Unlike the country version, k counts from 0 here, and 1 is added for the row. Values outside the
// list, such as -1 or any index into an empty list, draw nothing.
void PurchaseUnitDialog::draw_unit_highlight_box_to_buffer(int32_t k)
{
    guarded("draw_unit_highlight_box_to_buffer", [&] {
        if (k >= 0 && k < static_cast<int32_t>(unit_list.size()))
            draw_highlight_frame(*client_buffer_dc, unit_row_rectangle(k + 1));
    });
}

void PurchaseUnitDialog::erase_unit_highlight_box_on_buffer(int32_t k)
{
    guarded("erase_unit_highlight_box_on_buffer", [&] {
        // The index is checked before the row is redrawn, because draw_unit_row reads unit_list
        // without a check of its own. It also needs a saved background to copy from.
        if (k < 0 || k >= static_cast<int32_t>(unit_list.size()) || !unit_list_box_buffer.dc) return;
        const Rect row = unit_row_rectangle(k + 1);
        client_buffer_dc->bit_blt(row.left, row.top, row.width(), row_height + 1, *unit_list_box_buffer.dc, 0,
                                  row_height * k, SRCCOPY);
        draw_unit_row(k + 1);
    });
}

void PurchaseUnitDialog::draw_unit_list_to_screen()
{
    guarded("draw_unit_list_to_screen", [&] {
        const Rect r = unit_list_box_rectangle();
        client_dc->bit_blt(r.left, r.top, r.width(), r.height(), *client_buffer_dc, r.left, r.top, SRCCOPY);
    });
}

// HQ names come with a rating and sit in the country's hq_list, while other types have a plain
// name list per type. The three build_list methods hide that difference behind one position p
// counted from 1. They read the offered unit, so one must exist.
int32_t PurchaseUnitDialog::build_list_count() const
{
    const UnitBuildStruct& build = *country(last_country_selected).unit_build_info;
    return unit->id == UnitIdConstants::hq ? build.hq_list.count() : build.name_array.item(unit->id).count();
}

std::string PurchaseUnitDialog::build_list_name(int32_t p) const
{
    const UnitBuildStruct& build = *country(last_country_selected).unit_build_info;
    return unit->id == UnitIdConstants::hq ? build.hq_list.i_th(p)->name : build.name_array.item(unit->id).i_th(p);
}

int32_t PurchaseUnitDialog::build_list_rating(int32_t p) const
{
    // Ratings exist only in hq_list, so p is meaningful here only while the offered unit is an HQ.
    // Both callers test for that first.
    return country(last_country_selected).unit_build_info->hq_list.i_th(p)->rating;
}

void PurchaseUnitDialog::draw_name_list_text_to_buffer()
{
    guarded("draw_name_list_text_to_buffer", [&] {
        name_list_box_buffer.restore(*client_buffer_dc, name_list_box_rectangle());
        // The list is emptied before the unit check, so without a unit no names from an earlier
        // offer remain to be counted or clicked.
        name_data_list.clear();
        if (!unit) return;
        // name_data_list keeps positions in the build list, not the names themselves, and leaves
        // out names the country already uses for this type. With five names of which the second
        // and fourth are taken, it holds 1, 3, 5.
        for (int32_t p = 1; p <= build_list_count(); ++p)
            if (!game().has_unit_name(last_country_selected, unit->id, build_list_name(p))) name_data_list.push_back(p);
        const auto count = static_cast<int32_t>(name_data_list.size());
        // k runs over the free names of the current page, and the offset is taken off again to
        // find the row. If a page held 10 names, offset 10 would put entries 11 to 20 in rows 1 to
        // 10. The last page stops at the end of the list.
        for (int32_t k = name_list_offset + 1; k <= count && k - name_list_offset <= max_names_listable; ++k) {
            const int32_t p = name_data_list[size_t(k - 1)];
            std::string shown = " " + build_list_name(p);
            if (unit->id == UnitIdConstants::hq) shown += " (" + std::to_string(build_list_rating(p)) + ")";
            draw_row_text(*client_buffer_dc, shown, text_in_row(name_row_rectangle(k - name_list_offset)), text_left,
                          white_color);
        }
    });
}

// Besides the frame, this settles what the offer costs, so it has to run again when the chosen
// name changes. n counts from 1 through all pages of name_data_list, which must already have been
// rebuilt by draw_name_list_text_to_buffer.
void PurchaseUnitDialog::draw_name_highlight_box_to_buffer(int32_t n)
{
    guarded("draw_name_highlight_box_to_buffer", [&] {
        if (!unit) return;
        if (!name_data_list.empty()) draw_highlight_frame(*client_buffer_dc, name_row_rectangle(n - name_list_offset));
        // The cost starts afresh from the country's list price on each call, so a reformation
        // price from an earlier choice is never reduced a second time.
        original_cost = country(unit->country_id).unit_build_info->cost_array.item(unit->id);
        if (purchasing_destroyed_unit(n)) {
            const auto& rules = campaign().reinforce_reformation_list;
            // The rule list counts from 1, so unit id 0 has its rule at position 1. Where the
            // position is invalid or the entry is empty, the full list price stands.
            if (rules.valid_index(unit->id + 1) && rules.i_th(unit->id + 1))
                original_cost = reformation_price(original_cost, rules.i_th(unit->id + 1)->reformation_cost);
        }
        if (unit->id == UnitIdConstants::hq && dynamic_cast<LandUnit*>(unit.get())) {
            // n selects an entry in name_data_list, and that entry is the position in hq_list
            // whose rating is offered. When no free name is left, the rating is 3. The rating is
            // set before the offer is priced.
            rate_offered_hq(*unit, name_data_list.empty() ? 3 : build_list_rating(name_data_list[size_t(n - 1)]));
            price_offer(*unit, shown_list_price(*unit, original_cost));
        }
    });
}

void PurchaseUnitDialog::draw_name_list_to_screen()
{
    guarded("draw_name_list_to_screen", [&] {
        const Rect r = name_list_box_rectangle();
        client_dc->bit_blt(r.left, r.top, r.width(), r.height(), *client_buffer_dc, r.left, r.top, SRCCOPY);
    });
}

// ---- arrows -----------------------------------------------------------------------------------------------

int32_t PurchaseUnitDialog::name_pages() const
{
    // The division is done in double so that a part-filled page counts as a whole one: 23 names at
    // 10 a page would give 3 pages, where integer division gives 2. An empty list has 0 pages.
    return static_cast<int32_t>(std::ceil(double(name_data_list.size()) / max_names_listable));
}

bool PurchaseUnitDialog::arrow_may_step(int32_t arrow, bool up) const
{
    if (!unit) return false;
    if (arrow == name_arrows) {
        const auto count = static_cast<int32_t>(name_data_list.size());
        if (count <= max_names_listable) return false;
        // Up leads to earlier names and down to later ones. With 23 names at 10 a page, offset 0
        // refuses up, offset 10 allows both, and offset 20 is page 3 of 3 and refuses down.
        return up ? name_list_offset >= max_names_listable : name_list_offset / max_names_listable + 1 < name_pages();
    }
    const int32_t level = unit->level(arrow);
    // A level at its lowest allowed value cannot go down: the press is refused, as at the top.
    return up ? level < max_level[arrow] : level > initial_level[arrow];
}

void PurchaseUnitDialog::step_arrow(int32_t arrow, bool up)
{
    // The step is checked again here, although the press was checked too, because the offer may
    // have changed before the button is released.
    if (!arrow_may_step(arrow, up)) return;
    if (arrow == name_arrows) {
        // The offset moves by whole pages, so it stays a multiple of max_names_listable, which the
        // page arithmetic relies on. The selection moves to the first name of the new page;
        // otherwise it would point at a name no longer shown.
        name_list_offset += up ? -max_names_listable : max_names_listable;
        last_name_selected = name_list_offset + 1;
    } else {
        step_offered_level(*unit, arrow, up ? 1 : -1);
    }
    draw_unit_to_screen();
}

void PurchaseUnitDialog::draw_arrows_to_screen()
{
    guarded("draw_arrows_to_screen", [&] {
        if (!unit || !client_dc) return;
        for (int32_t level = 1; level <= 3; ++level) {
            const int32_t l = unit->level(level);
            const int32_t m = max_level[level], i = initial_level[level];
            // A level outside its allowed range gets no arrows drawn at all.
            if (l < i || l > m) continue;
            // The first flag is set at the highest level and the second at the lowest. With a
            // range of 1 to 3, level 3 sets the first, level 1 the second and level 2 neither.
            // Where the range is a single level, neither is set.
            arrows.draw_pair(*client_dc, level_arrows_rectangle(level), l == m && l != i, l == i && l != m);
        }
        const auto count = static_cast<int32_t>(name_data_list.size());
        const bool several = count > max_names_listable;
        const bool first = several && name_list_offset < max_names_listable;
        // The last page is tested only when the first page does not apply, so the two flags are
        // never set together. With a single page of names both stay false.
        const bool last = several && !first && name_list_offset / max_names_listable + 1 == name_pages();
        arrows.draw_pair(*client_dc, name_arrows_rectangle(), first, last);
    });
}

// ---- selection --------------------------------------------------------------------------------------------

void PurchaseUnitDialog::refresh_unit_types()
{
    initialize_unit_list();
    last_unit_selected = unit_list.empty() ? 0 : unit_list.front();
    purchase_button_states[0] = unit_list.empty() ? 4 : 0;
    draw_unit_list_text_to_buffer();
    // This is index 0, the first row, which matches the type selected above. With an empty list
    // the call draws nothing.
    draw_unit_highlight_box_to_buffer(0);
    draw_unit_list_to_screen();
    name_list_offset = 0;
    last_name_selected = 1;
    unit.reset();
}

// A change of major power runs down the whole chain: countries, then the first country's unit
// types, then the unit and the available MPPs. Each step reads the selection made by the one
// before, so the order matters.
void PurchaseUnitDialog::select_major()
{
    initialize_country_list();
    last_country_selected = country_list.empty() ? 0 : country_list.front();
    draw_country_list_text_to_buffer();
    draw_country_highlight_box_to_buffer(position_in(country_list, last_country_selected));
    draw_country_list_to_screen();
    refresh_unit_types();
    draw_unit_to_screen();
    draw_available_mpp_text_to_screen();
    play_menu_selection();
}

void PurchaseUnitDialog::select_country(int32_t k)
{
    // The old frame is found through last_country_selected, so it must be erased before that field
    // takes the new country.
    erase_country_highlight_box_on_buffer(position_in(country_list, last_country_selected));
    draw_country_highlight_box_to_buffer(k);
    draw_country_list_to_screen();
    last_country_selected = country_list[size_t(k - 1)];
    refresh_unit_types();
    draw_unit_to_screen();
    play_menu_selection();
}

void PurchaseUnitDialog::select_unit_type(int32_t k)
{
    // The position counts from 1 and the unit highlight methods count from 0, hence the 1 taken
    // off here and in the next call. As with countries, the old selection is needed until its
    // frame is gone.
    erase_unit_highlight_box_on_buffer(position_in(unit_list, last_unit_selected) - 1);
    draw_unit_highlight_box_to_buffer(k - 1);
    draw_unit_list_to_screen();
    last_unit_selected = unit_list[size_t(k - 1)];
    // Names belong to a unit type, so a page or choice left from the previous type would point
    // into a different list.
    name_list_offset = 0;
    last_name_selected = 1;
    draw_unit_to_screen();
    play_menu_selection();
}

// ---- the mouse (the buttons are the base's) ---------------------------------------------------------------

void PurchaseUnitDialog::on_own_press(int x, int y)
{
    const bool majors = !flag_strip.major_country_list.empty();
    if (flag_strip.select_by_press(x, y)) select_major();
    // Only a row other than the selected one counts as a choice, so pressing the current row
    // neither resets the offer nor plays the sound.
    if (point_in_rectangle(country_list_box_rectangle(), x, y))
        for (int32_t k = 1; k <= static_cast<int32_t>(country_list.size()); ++k)
            if (point_in_rectangle(country_row_rectangle(k), x, y) &&
                country_list[size_t(k - 1)] != last_country_selected)
                select_country(k);
    if (majors && point_in_rectangle(unit_list_box_rectangle(), x, y))
        for (int32_t k = 1; k <= static_cast<int32_t>(unit_list.size()); ++k)
            if (point_in_rectangle(unit_row_rectangle(k), x, y) && unit_list[size_t(k - 1)] != last_unit_selected)
                select_unit_type(k);
    if (majors && point_in_rectangle(name_list_box_rectangle(), x, y))
        for (int32_t j = 1;
             j <= max_names_listable && name_list_offset + j <= static_cast<int32_t>(name_data_list.size()); ++j)
            if (point_in_rectangle(name_row_rectangle(j), x, y) && last_name_selected != name_list_offset + j) {
                // The selection is the place among all free names, not the row on the page. On a
                // second page of 10 names, row 3 would select 13.
                last_name_selected = name_list_offset + j;
                draw_unit_to_screen();
                play_menu_selection();
            }
    // arrow_rectangle needs no unit, but the arrows act on the offered one, so presses on them are
    // ignored while there is none.
    if (!majors || !unit) return;
    for (const bool up : {true, false})
        for (int32_t arrow = 1; arrow <= name_arrows; ++arrow)
            if (point_in_rectangle(arrow_rectangle(arrow, up), x, y) && arrow_may_step(arrow, up)) {
                const Rect pair = arrow == name_arrows ? name_arrows_rectangle() : level_arrows_rectangle(arrow);
                // A press only shows the arrow held down and remembers it. The step itself waits
                // for on_own_release, so moving off the arrow before letting go cancels it.
                up ? arrows.draw_pressed_up(*client_dc, pair) : arrows.draw_pressed_down(*client_dc, pair);
                (up ? up_arrow_down : down_arrow_down)[arrow] = true;
                play_menu_selection();
            }
}

void PurchaseUnitDialog::on_own_release(int x, int y)
{
    if (painted) {
        for (const bool up : {true, false})
            for (int32_t arrow = 1; arrow <= name_arrows; ++arrow) {
                bool& held = (up ? up_arrow_down : down_arrow_down)[arrow];
                if (held && point_in_rectangle(arrow_rectangle(arrow, up), x, y)) {
                    // The flag is cleared before the step, which redraws the unit, so the arrow no
                    // longer counts as held while that happens.
                    held = false;
                    step_arrow(arrow, up);
                }
            }
    }
    // Every release ends every press: a press released outside its arrow is dropped.
    for (int32_t arrow = 0; arrow <= name_arrows; ++arrow) up_arrow_down[arrow] = down_arrow_down[arrow] = false;
    // The pairs are drawn again after every release, which also removes the pressed look of an
    // arrow whose press was dropped.
    if (!flag_strip.major_country_list.empty()) draw_arrows_to_screen();
}

void PurchaseUnitDialog::on_mouse_move(int keys, int x, int y)
{
    // Mouse moves reach the base dialog only once this dialog has been painted.
    if (painted) GameDialog::on_mouse_move(keys, x, y);
}

} // namespace qvk
