/*
 * Shows the arrived units of one major at a time, page by page, and lets the player choose one to
 * place. The set-up lists the majors with new units, selects the first and loads its units; a
 * press on another flag loads that major's. last_item_selected counts from 1 over the whole list,
 * and list_offset is the number of items before the current page, a multiple of rows. The two must
 * change together so that the selected item lies on the page shown. Units are composed in the
 * client buffer and then copied to the screen.
 */
#include "dialogs/production/new_units_dialog.h"

#include "dialogs/messages/message_box_dialog.h"
#include "dialogs/over_game_screen.h"
#include "dialogs/production/dialog_surface_recovery.h"
#include "dialogs/production/production_entries.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/unit.h"
#include "platform/raster_ops.h"
#include "rules/commits/purchase_commit.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/constant_texts.h"
#include "support/draw_text_routines.h"
#include "window/dialog_host.h"
#include "window/state/display_option_state.h"
#include "window/state/display_state.h"
#include "window/state/game_play_state.h"
#include "window/state/selection_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart new_units_dialog_parts[] = {
    {NewUnitsDialog::Part::new_units_unit_box, "new_units_unit_box", Across::picture_left, Down::picture_top, {25, 113, 373, 419}},
    {NewUnitsDialog::Part::new_units_up_arrow, "new_units_up_arrow", Across::picture_left, Down::picture_top, {375, 110, 406, 130}},
    {NewUnitsDialog::Part::new_units_down_arrow, "new_units_down_arrow", Across::picture_left, Down::picture_top, {375, 401, 406, 421}},
    {NewUnitsDialog::Part::new_units_ok_button, "new_units_ok_button", Across::client_middle, Down::client_middle_plus_half, {-110, -58, -10, -22}},
    {NewUnitsDialog::Part::new_units_cancel_button, "new_units_cancel_button", Across::client_middle, Down::client_middle_plus_half, {10, -58, 110, -22}},
    {NewUnitsDialog::Part::new_units_page_arrows, "new_units_page_arrows", Across::picture_left, Down::picture_top, {375, 19, 391, 49}},
};
// clang-format on
static_assert(parts_in_order<NewUnitsDialog::Part>(new_units_dialog_parts));

} // namespace

const DialogLayout NewUnitsDialog::layout{.look = {"new_units_dialog.bmp", "small_menu_buttons.bmp", {100, 36}},
                                          .parts = new_units_dialog_parts};

NewUnitsDialog::NewUnitsDialog() : GameDialog("new_units_dialog", layout) {}
NewUnitsDialog::~NewUnitsDialog() = default;

int32_t NewUnitsDialog::activate_dialog(MainWindow& window) { return run_dialog(window_of(window)); }

// ---- layout -----------------------------------------------------------------------------------------------

std::vector<Rect> NewUnitsDialog::button_rectangles() const
{
    return {part_rectangle(Part::new_units_ok_button), part_rectangle(Part::new_units_cancel_button)};
}

Rect NewUnitsDialog::new_units_item_rectangle(int32_t row) const
{
    const Rect box = new_units_unit_box_rectangle();
    const int32_t top = box.top + row_height * (row - 1);
    return Rect{box.left, top, box.right, top + row_height};
}

Rect NewUnitsDialog::new_units_page_arrows_rectangle() const
{
    return arrows.pair_rectangle(part_corner(Part::new_units_page_arrows));
}

Rect NewUnitsDialog::new_units_page_up_rectangle() const { return arrows.up_arrow(new_units_page_arrows_rectangle()); }

Rect NewUnitsDialog::new_units_page_down_rectangle() const
{
    return arrows.down_arrow(new_units_page_arrows_rectangle());
}

Rect NewUnitsDialog::unit_text_rectangle(int32_t row) const
{
    // Right of the picture and never past the list box, so a redraw of the box wipes it whole.
    const Rect item = new_units_item_rectangle(row);
    return Rect{item.left + 96, item.top + 4, item.right - 2, item.top + 21};
}

// ---- set-up and painting ----------------------------------------------------------------------------------

void NewUnitsDialog::initialize_new_units_list()
{
    // The list belongs to last_major_selected, so that field has to be set before the call.
    guarded("initialize_new_units_list", [&] {
        production_list =
            arrived_units_of_major(*game_play_state(*main_window).game->campaign, flag_strip.last_major_selected);
    });
}

void NewUnitsDialog::setup_own_parts()
{
    open_over_game_screen(*this);
    arrows.load(*this);
    down_arrowa_bitmap = load_dialog_picture("down_arrowa.bmp");
    down_arrowb_bitmap = load_dialog_picture("down_arrowb.bmp");
    flag_strip.load();
    const Rect box = new_units_unit_box_rectangle();
    unit_box_buffer_dc.emplace(make_bitmap(box.width(), box.height()));
    up_arrow_down = down_arrow_down = false;
    const Campaign& campaign = *game_play_state(*main_window).game->campaign;
    flag_strip.major_country_list =
        majors_of_side_to_move_where(campaign, [&](int32_t major) { return new_units_available(campaign, major); });
    flag_strip.last_major_selected = flag_strip.major_country_list.empty() ? 0 : flag_strip.major_country_list.front();
    // The first unit is taken as selected even when the list turns out empty; selected_unit checks
    // the count before it reads the list.
    last_item_selected = 1;
    list_offset = 0;
    initialize_new_units_list();
    set_timer(surface_timer, surface_timer_period);
}

bool NewUnitsDialog::paint_suppressed() const
{
    // The box is created only when first needed, so the pointer may still be null and is tested
    // first.
    return information_dialog_ && information_dialog_->exists() && information_dialog_->is_visible();
}

void NewUnitsDialog::draw_own_parts_to_buffer()
{
    const Rect box = new_units_unit_box_rectangle();
    // This copy is taken while the buffer holds the background without units. draw_unit_to_screen
    // lays it back before each drawing; without it the texts and the frame of an earlier selection
    // or page would show through.
    unit_box_buffer_dc->bit_blt(0, 0, box.width(), box.height(), *client_buffer_dc, box.left, box.top, SRCCOPY);
    flag_strip.draw_flags_to_buffer();
}

void NewUnitsDialog::draw_own_parts_to_screen()
{
    flag_strip.draw_selected_highlight();
    // The units wait until the dialog is visible, no fatal error is reported and the surfaces are
    // there; the highlight and the arrows do not depend on these tests.
    if (is_visible() && !display_state(*main_window).die_error_raised && !DialogHost(*main_window).lost_surfaces())
        draw_unit_to_screen();
    draw_arrows_to_screen();
}

std::string NewUnitsDialog::unit_text(const Unit& unit) const
{
    return " " + named_unit_text(application_support(*main_window), unit);
}

void NewUnitsDialog::draw_unit_text_to_screen(const Unit& unit, const Rect& line)
{
    guarded("draw_unit_text_to_screen", [&] {
        // Both contexts are the buffer, so the text reaches the screen only with the copy at the
        // end of draw_unit_to_screen.
        draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, unit_text(unit), line, text_left,
                               arial_14_semibold_font(), gold_font_color, black_color, true, true, false);
    });
}

void NewUnitsDialog::draw_highlight_box_to_buffer(int32_t item)
{
    guarded("draw_highlight_box_to_buffer", [&] {
        // An item on another page gives a row below 1 or above rows and gets no frame. The test
        // against count keeps the frame off an empty list too, where item 1 would still be row 1.
        const int32_t row = item - list_offset;
        if (row >= 1 && row <= rows && item <= count())
            draw_highlight_frame(*client_buffer_dc, new_units_item_rectangle(row));
    });
}

void NewUnitsDialog::draw_unit_to_screen()
{
    guarded("draw_unit_to_screen", [&] {
        if (!unit_box_buffer_dc || !client_dc) return;
        const Rect box = new_units_unit_box_rectangle();
        client_buffer_dc->bit_blt(box.left, box.top, box.width(), box.height(), *unit_box_buffer_dc, 0, 0, SRCCOPY);
        const Campaign& campaign = *game_play_state(*main_window).game->campaign;
        for (int32_t row = 1; row <= rows && list_offset + row <= count(); ++row) {
            Unit& unit = *production_list[size_t(list_offset + row - 1)];
            const Rect item = new_units_item_rectangle(row);
            const int32_t x = item.left - 10, y = item.top + 16; // the counter
            take_unit_picture_number(unit, campaign);
            card.draw_unit_counter_to_buffer(unit, x, y);
            card.draw_unit_picture_to_buffer(unit, item.left + 14, item.top + 4);
            card.draw_unit_levels_to_buffer(unit, x, y);
            card.draw_unit_activation_to_buffer(unit, x + UnitCardOffsets::activation.x,
                                                y + UnitCardOffsets::activation.y);
            draw_unit_text_to_screen(unit, unit_text_rectangle(row));
        }
        draw_highlight_box_to_buffer(last_item_selected);
        client_dc->bit_blt(box.left, box.top, box.width(), box.height(), *client_buffer_dc, box.left, box.top, SRCCOPY);
    });
}

void NewUnitsDialog::draw_arrows_to_screen()
{
    guarded("draw_arrows_to_screen", [&] {
        if (!client_dc || !arrows.small_arrows_bitmap) return;
        // first and last mark the ends of a list longer than one page; both stay false when all
        // units fit. With 2 pages, an offset of 0 is first, and an offset equal to rows is page
        // rows / rows + 1 = 2, the last.
        const bool several = count() > rows;
        const bool first = several && list_offset < rows;
        const bool last = several && !first && list_offset / rows + 1 == pages();
        arrows.draw_pair(*client_dc, new_units_page_arrows_rectangle(), first, last);
    });
}

// ---- the mouse --------------------------------------------------------------------------------------------

void NewUnitsDialog::restore_arrow(const Rect& arrow, const BitmapPtr& pressed)
{
    // The pressed picture was drawn on the screen alone, so the buffer still has the arrow at
    // rest.
    client_dc->bit_blt(arrow.left, arrow.top, pressed->width(), pressed->height(), *client_buffer_dc, arrow.left,
                       arrow.top, SRCCOPY);
}

void NewUnitsDialog::on_own_press(int x, int y)
{
    if (flag_strip.select_by_press(x, y)) {
        initialize_new_units_list();
        // The new major's list starts from its first page and first unit, since the old offset
        // could lie past its end.
        list_offset = 0;
        last_item_selected = 1;
        draw_unit_to_screen();
        play_menu_selection();
    }
    if (point_in_rectangle(new_units_unit_box_rectangle(), x, y))
        for (int32_t row = 1; row <= rows && row + list_offset <= count(); ++row)
            if (point_in_rectangle(new_units_item_rectangle(row), x, y) && row + list_offset != last_item_selected) {
                last_item_selected = row + list_offset;
                draw_unit_to_screen();
                play_menu_selection();
            }
    if (point_in_rectangle(new_units_up_arrow_rectangle(), x, y)) {
        const Rect r = new_units_up_arrow_rectangle();
        draw_bitmap(*client_dc, down_arrowa_bitmap, r.left, r.top, down_arrowa_bitmap->width(),
                    down_arrowa_bitmap->height());
        // The press only marks the arrow; the selection moves in on_own_release, if the button
        // comes up over it.
        up_arrow_down = true;
        play_menu_selection();
    }
    if (point_in_rectangle(new_units_down_arrow_rectangle(), x, y)) {
        const Rect r = new_units_down_arrow_rectangle();
        draw_bitmap(*client_dc, down_arrowb_bitmap, r.left, r.top, down_arrowb_bitmap->width(),
                    down_arrowb_bitmap->height());
        down_arrow_down = true;
        play_menu_selection();
    }
    const Rect pair = new_units_page_arrows_rectangle();
    if (point_in_rectangle(new_units_page_up_rectangle(), x, y)) {
        if (count() > rows && list_offset >= rows) {
            list_offset -= rows;
            arrows.draw_pressed_up(*client_dc, pair);
            // Turning a page moves the selection to its first unit, which keeps the framed item in
            // view.
            last_item_selected = list_offset + 1;
            draw_unit_to_screen();
            play_menu_selection();
        }
    } else if (point_in_rectangle(new_units_page_down_rectangle(), x, y) && count() > rows &&
               list_offset / rows + 1 < pages()) {
        // The page turns only while another follows it: with 2 pages an offset of 0 gives 0 + 1 <
        // 2, while an offset equal to rows gives 2 < 2 and the press is ignored.
        list_offset += rows;
        arrows.draw_pressed_down(*client_dc, pair);
        last_item_selected = list_offset + 1;
        draw_unit_to_screen();
        play_menu_selection();
    }
}

void NewUnitsDialog::on_own_release(int x, int y)
{
    if (up_arrow_down && point_in_rectangle(new_units_up_arrow_rectangle(), x, y)) {
        restore_arrow(new_units_up_arrow_rectangle(), down_arrowa_bitmap);
        if (last_item_selected - 1 >= 1) {
            // The selected unit is the first of its page, so the step up crosses to the page
            // before. From item rows + 1, rows % rows is 0, the offset falls from rows to 0 and
            // the selection becomes item rows, the last of page 1.
            if ((last_item_selected - 1) % rows == 0) {
                list_offset -= rows;
                draw_arrows_to_screen();
            }
            --last_item_selected;
            draw_unit_to_screen();
        }
    }
    if (down_arrow_down && point_in_rectangle(new_units_down_arrow_rectangle(), x, y)) {
        restore_arrow(new_units_down_arrow_rectangle(), down_arrowb_bitmap);
        if (last_item_selected + 1 <= count()) {
            // The last unit of a full page has a number divisible by rows, and the step down then
            // opens the next page: from item rows the offset goes from 0 to rows and the selection
            // to rows + 1, in its first row.
            if (last_item_selected % rows == 0) {
                list_offset += rows;
                draw_arrows_to_screen();
            }
            ++last_item_selected;
            draw_unit_to_screen();
        }
    }
    // Both marks are cleared wherever the button comes up, so a later release cannot act on an old
    // press.
    up_arrow_down = down_arrow_down = false;
    draw_arrows_to_screen();
}

void NewUnitsDialog::on_mouse_move(int keys, int x, int y)
{
    GameDialog::on_mouse_move(keys, x, y);
    guarded("on_mouse_move", [&] {
        if (!client_dc) return;
        // Leaving the arrow while it is held gives up the press: the mark goes, so coming back
        // before the release does not move the selection.
        if (up_arrow_down && !point_in_rectangle(new_units_up_arrow_rectangle(), x, y)) {
            restore_arrow(new_units_up_arrow_rectangle(), down_arrowa_bitmap);
            up_arrow_down = false;
        }
        if (down_arrow_down && !point_in_rectangle(new_units_down_arrow_rectangle(), x, y)) {
            restore_arrow(new_units_down_arrow_rectangle(), down_arrowb_bitmap);
            down_arrow_down = false;
        }
    });
}

// ---- commands ---------------------------------------------------------------------------------------------

std::shared_ptr<Unit> NewUnitsDialog::selected_unit() const
{
    // An empty list keeps last_item_selected at 1 with a count of 0, which gives null here instead
    // of a read past the end.
    return last_item_selected >= 1 && last_item_selected <= count() ? production_list[size_t(last_item_selected - 1)]
                                                                    : nullptr;
}

void NewUnitsDialog::place_selected_unit()
{
    const std::shared_ptr<Unit> unit = selected_unit();
    if (!unit) return;
    const Campaign& campaign = *game_play_state(*main_window).game->campaign;
    take_parent_control(campaign, *unit);
    if (!DialogHost(*main_window).calculate_unit_purchase_placement_list(*unit).is_empty()) {
        // These marks are set before the dialog closes with 1, so code that runs after it finds
        // them in place.
        selection_state(*main_window).placing_new_unit = true;
        display_option_state(*main_window).new_units_dialog_popup = true;
        kill_timer(surface_timer);
        close_dialog(1);
        return;
    }
    // The screen is refreshed from the buffer before the warning covers it. The warning is a
    // one-line message, given as message_3, and this path does not close the dialog, so another
    // unit can be tried.
    client_dc->bit_blt(0, 0, client_width(), client_height(), *client_buffer_dc, 0, 0, SRCCOPY);
    new_units_information_dialog().activate_dialog(*this, white_color, localized_text("#WARNING="), "", "",
                                                   localized_text("#PURCHASE_UNIT_TEXT_1="));
}

void NewUnitsDialog::on_command(int32_t command_id)
{
    if (command_id == ok_command || command_id == place_command) {
        place_selected_unit();
    } else if (command_id == cancel_button_command || command_id == cancel_command) {
        // Escape cancels as the cancel button does.
        display_option_state(*main_window).new_units_dialog_popup = false;
        kill_timer(surface_timer);
        close_dialog(2);
    }
}

// The list and the selection are left as they are, so remove_selected_unit_from_production_list
// can still find the unit afterwards.
void NewUnitsDialog::release_own_resources()
{
    arrows.release();
    flag_strip.release();
    down_arrowa_bitmap.reset();
    down_arrowb_bitmap.reset();
    // Once this is gone draw_unit_to_screen returns at its first check.
    unit_box_buffer_dc.reset();
}

void NewUnitsDialog::remove_selected_unit_from_production_list()
{
    // The shared pointer held here keeps the unit alive during the removal. production_list itself
    // is not rebuilt by this call.
    if (const std::shared_ptr<Unit> unit = selected_unit())
        remove_placed_unit_from_production_lists(*game_play_state(*main_window).game->campaign,
                                                 flag_strip.last_major_selected, *unit);
}

InformationMessageDialog& NewUnitsDialog::new_units_information_dialog()
{
    if (!information_dialog_) information_dialog_ = std::make_unique<InformationMessageDialog>();
    return *information_dialog_;
}

void NewUnitsDialog::on_set_focus()
{
    guarded("on_set_focus", [&] { recover_on_focus(*this); });
}

void NewUnitsDialog::on_timer(int timer_id)
{
    guarded("on_timer", [&] {
        if (timer_id == surface_timer && dialog_tick_counts(*this)) recover_lost_surfaces_under(*this);
    });
}

} // namespace qvk
