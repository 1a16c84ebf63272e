/*
 * Shows six rows of cards for one major and turns mouse presses into a change of major or of page.
 * The lists in production_lists follow flag_strip.last_major_selected, and list_offsets holds the
 * index of the first visible card in each row, so a change of major has to refill the lists and
 * zero the offsets together. Every redraw starts from the empty background kept in
 * unit_box_buffer_dc, draws the cards into the client buffer and copies the list area to the
 * screen in one go. The two derived dialogs supply the first major and the window to open over.
 */
#include "dialogs/production/production_dialog.h"

#include "dialogs/over_game_screen.h"
#include <cmath>

#include "dialogs/production/dialog_surface_recovery.h"
#include "dialogs/production/purchase_unit_dialog.h"
#include "model/campaign.h"
#include "model/production_struct.h"
#include "platform/raster_ops.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "window/dialog_host.h"
#include "window/state/display_option_state.h"
#include "window/state/display_state.h"
#include "window/state/game_play_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart production_queue_dialog_parts[] = {
    {ProductionQueueDialog::Part::production_list_area, "production_list_area", Across::picture_left, Down::picture_top, {128, 108, 829, 625}},
    // The first row's page arrows; each row's lie a row's height further down.
    {ProductionQueueDialog::Part::first_page_arrows, "first_page_arrows", Across::picture_left, Down::picture_top, {789, 132, 805, 162}, "production_list_area"},
};
// clang-format on
static_assert(parts_in_order<ProductionQueueDialog::Part>(production_queue_dialog_parts));

} // namespace

const DialogLayout ProductionQueueDialog::layout{.look = {"production_dialog.bmp", "small_menu_buttons.bmp", {100, 36}},
                                                 .parts = production_queue_dialog_parts};

// ---- layout -----------------------------------------------------------------------------------------------

std::vector<Rect> ProductionQueueDialog::button_rectangles() const
{
    // Not a row of the table: over the sample picture its top reaches into the list's area.
    const int32_t bottom = client_height() / 2 + (dialog_bitmap ? dialog_bitmap->height() : 0) / 2;
    // The button hangs from the bottom edge of the centred picture: with a client height of 768
    // and a picture 600 high, bottom is 684 and the button spans 626 to 662. Without a bitmap the
    // height counts as 0 and the button is placed from the middle of the window.
    const int32_t middle = client_width() / 2;
    return {Rect{middle - 50, bottom - 58, middle + 50, bottom - 22}};
}

Rect ProductionQueueDialog::production_page_arrows_rectangle(int32_t row) const
{
    // The table holds the pair of the first row only; row 3 lies 2 * 86 = 172 pixels below it.
    const Point first = part_corner(Part::first_page_arrows);
    return arrows.pair_rectangle(first.x, first.y + production_row_height * (row - 1));
}

Rect ProductionQueueDialog::production_page_up_rectangle(int32_t row) const
{
    return arrows.up_arrow(production_page_arrows_rectangle(row));
}

Rect ProductionQueueDialog::production_page_down_rectangle(int32_t row) const
{
    return arrows.down_arrow(production_page_arrows_rectangle(row));
}

// ---- set-up and painting ----------------------------------------------------------------------------------

void ProductionQueueDialog::initialize_production_lists()
{
    // Reads the major from the flag strip, so the selection must be set before the call. The
    // offsets are left as they are; a caller that changes the major resets them itself.
    guarded("initialize_production_lists", [&] {
        production_lists =
            production_rows_of_major(*game_play_state(*main_window).game->campaign, flag_strip.last_major_selected);
    });
}

void ProductionQueueDialog::setup_own_parts()
{
    arrows.load(*this);
    flag_strip.load();
    const Rect area = production_list_area_rectangle();
    // Exactly as large as the list area, so the background is copied to and from it at 0, 0.
    unit_box_buffer_dc.emplace(make_bitmap(area.width(), area.height()));
    flag_strip.major_country_list = majors_for_production_view(*game_play_state(*main_window).game->campaign,
                                                               *game_play_state(*main_window).game->options);
    // Has to come before the lists are gathered, as they are built for the major selected here.
    flag_strip.last_major_selected = first_major();
    initialize_production_lists();
    list_offsets.fill(0);
    set_timer(surface_timer, surface_timer_period);
}

bool ProductionQueueDialog::paint_suppressed() const
{
    // The two tests on the left guard the others, which need the main window.
    return !exists() || !main_window || display_state(*main_window).die_error_raised ||
           DialogHost(*main_window).lost_surfaces();
}

void ProductionQueueDialog::draw_own_parts_to_buffer()
{
    const Rect area = production_list_area_rectangle();
    // Keeps the list area as it looks without cards. draw_unit_to_screen puts this copy back
    // before each drawing, so no card may stand in the buffer's list area at this moment.
    unit_box_buffer_dc->bit_blt(0, 0, area.width(), area.height(), *client_buffer_dc, area.left, area.top, SRCCOPY);
    flag_strip.draw_flags_to_buffer();
}

void ProductionQueueDialog::draw_own_parts_to_screen()
{
    // The page arrows lie inside the list area, whose copy to the screen would cover them, so they
    // are drawn after the cards.
    flag_strip.draw_selected_highlight();
    draw_unit_to_screen();
    draw_arrows_to_screen();
}

std::string ProductionQueueDialog::arrival_text(const Date& date) const
{
    std::string year = std::to_string(date.year());
    // Keeps the last two digits, 1941 becoming "41"; a shorter year stays whole.
    if (year.size() > 2) year = year.substr(year.size() - 2);
    static constexpr const char* month_keys[12] = {
        "#JAN=", "#FEB=", "#MAR=", "#APR=", "#MAY=", "#JUN=", "#JUL=", "#AUG=", "#SEP=", "#OCT=", "#NOV=", "#DEC="};
    const int32_t m = date.month();
    // A month outside 1 to 12 gives an empty name instead of reading past the table.
    const std::string month = m >= 1 && m <= 12 ? localized_text(month_keys[m - 1]) : std::string();
    return std::to_string(date.day()) + " " + month + " '" + year;
}

void ProductionQueueDialog::draw_card(const ProductionStruct& entry, int32_t row, int32_t slot)
{
    Unit& unit = *entry.unit;
    const Rect area = production_list_area_rectangle();
    // Rows count from 1 and slots from 0, so y is the lower edge of the row and the offsets below
    // reach upwards from it. Row 1, slot 2 gives x = left + 184 and y = top + 86, which puts the
    // picture at left + 193, top + 6.
    const int32_t x = area.left + 92 * slot, y = area.top + production_row_height * row;
    take_unit_picture_number(unit, *game_play_state(*main_window).game->campaign);
    card.draw_unit_counter_to_buffer(unit, x - 15, y - 68);
    draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, arrival_text(entry.date),
                           Rect{x + 11, y - 19, x + 88, y - 2}, text_centred, arial_14_semibold_font(), black_color,
                           grey_color, true, false, false);
    card.draw_unit_picture_to_buffer(unit, x + 9, y - 80);
    card.draw_unit_levels_to_buffer(unit, x - 15, y - 68);
    card.draw_unit_activation_to_buffer(unit, x - 15 + UnitCardOffsets::activation.x,
                                        y - 68 + UnitCardOffsets::activation.y);
}

void ProductionQueueDialog::draw_unit_to_screen()
{
    guarded("draw_unit_to_screen", [&] {
        if (!unit_box_buffer_dc || !client_dc) return;
        const Rect area = production_list_area_rectangle();
        // Wipes the cards of the previous drawing; without it a shorter page would leave old cards
        // in its empty slots.
        client_buffer_dc->bit_blt(area.left, area.top, area.width(), area.height(), *unit_box_buffer_dc, 0, 0, SRCCOPY);
        for (int32_t row = 1; row <= rows; ++row) {
            const ProductionEntries& list = production_lists[size_t(row - 1)];
            const int32_t offset = list_offsets[size_t(row - 1)];
            // Stops at the seventh card or at the end of the list: with 9 entries and an offset of
            // 7, only slots 0 and 1 are drawn.
            for (int32_t slot = 0; slot < cards_per_row && offset + slot < static_cast<int32_t>(list.size()); ++slot)
                draw_card(*list[size_t(offset + slot)], row, slot);
        }
        client_dc->bit_blt(area.left, area.top, area.width(), area.height(), *client_buffer_dc, area.left, area.top,
                           SRCCOPY);
    });
}

int32_t ProductionQueueDialog::pages(int32_t row) const
{
    // Divides as double so that a started page counts: 14 entries make 2 pages, 15 make 3, and an
    // empty row has 0.
    return static_cast<int32_t>(std::ceil(double(production_lists[size_t(row - 1)].size()) / cards_per_row));
}

void ProductionQueueDialog::draw_arrows_to_screen()
{
    guarded("draw_arrows_to_screen", [&] {
        if (!client_dc || !arrows.small_arrows_bitmap) return;
        for (int32_t row = 1; row <= rows; ++row) {
            const int32_t offset = list_offsets[size_t(row - 1)];
            // With 15 entries, offset 0 is the first page, 7 is neither first nor last, and 14 is
            // the last, since 14 / 7 + 1 = 3. A row of a single page has both flags false.
            const bool first = several_pages(row) && offset < cards_per_row;
            const bool last = several_pages(row) && !first && offset / cards_per_row + 1 == pages(row);
            arrows.draw_pair(*client_dc, production_page_arrows_rectangle(row), first, last);
        }
    });
}

// ---- the mouse and the commands ---------------------------------------------------------------------------

void ProductionQueueDialog::on_own_press(int x, int y)
{
    if (flag_strip.select_by_press(x, y)) {
        initialize_production_lists();
        // An offset left from the former major could point past the end of a shorter new list and
        // show an empty row.
        list_offsets.fill(0);
        draw_unit_to_screen();
        play_menu_selection();
    }
    for (int32_t row = 1; row <= rows; ++row) {
        int32_t& offset = list_offsets[size_t(row - 1)];
        const Rect pair = production_page_arrows_rectangle(row);
        if (point_in_rectangle(production_page_up_rectangle(row), x, y)) {
            // Offsets start at 0 and move by whole pages, so they stay multiples of 7; this test
            // keeps them from going below 0.
            if (several_pages(row) && offset >= cards_per_row) {
                offset -= cards_per_row;
                arrows.draw_pressed_up(*client_dc, pair);
                draw_unit_to_screen();
                play_menu_selection();
            }
        } else if (point_in_rectangle(production_page_down_rectangle(row), x, y) && several_pages(row) &&
                   offset / cards_per_row + 1 < pages(row)) {
            // Reached only while a later page exists: with 15 entries the offset goes from 0 to 7
            // to 14, and there 3 < 3 stops it.
            offset += cards_per_row;
            arrows.draw_pressed_down(*client_dc, pair);
            draw_unit_to_screen();
            play_menu_selection();
        }
    }
}

// A press that redraws the cards also covers the arrows on the screen; the release draws them
// again, in the state that fits the new offsets.
void ProductionQueueDialog::on_own_release(int, int) { draw_arrows_to_screen(); }

void ProductionQueueDialog::on_command(int32_t command_id)
{
    // Enter and Escape close the view as its button does.
    if (command_id == ok_command || command_id == cancel_command || command_id == first_button_command ||
        command_id == first_button_command + 1) {
        // The timer started in setup_own_parts ends before the dialog closes. The result is 2 for
        // the cancel command and the second button command, otherwise 1.
        kill_timer(surface_timer);
        close_dialog(command_id == first_button_command + 1 || command_id == cancel_command ? 2 : 1);
    }
}

void ProductionQueueDialog::release_own_resources()
{
    // Gives back what setup_own_parts loaded. The row lists are not cleared here, so they go on
    // sharing their entries until they are refilled or the dialog is destroyed.
    arrows.release();
    flag_strip.release();
    unit_box_buffer_dc.reset();
}

void ProductionQueueDialog::on_set_focus()
{
    guarded("on_set_focus", [&] { recover_on_focus(*this); });
}

void ProductionQueueDialog::on_timer(int timer_id)
{
    guarded("on_timer", [&] {
        // Ticks of other timers are ignored.
        if (timer_id == surface_timer && dialog_tick_counts(*this)) recover_lost_surfaces_under(*this);
    });
}

// ---- the two openings -------------------------------------------------------------------------------------

int32_t ProductionDialog::activate_dialog(PurchaseUnitDialog& purchase_dialog) { return run_dialog(purchase_dialog); }

int32_t ProductionDialog::first_major() const
{
    // The cast gives null when the parent is not a purchase dialog, and the major is then 0.
    const auto* purchase = dynamic_cast<const PurchaseUnitDialog*>(parent_window);
    return purchase ? purchase->flag_strip.last_major_selected : 0;
}

int32_t GameProductionDialog::activate_dialog(MainWindow& window, int32_t major)
{
    // Stored before the dialog runs, because first_major hands it to the set-up.
    major_ = major;
    return run_dialog(window_of(window));
}

void GameProductionDialog::setup_own_parts()
{
    open_over_game_screen(*this);
    ProductionQueueDialog::setup_own_parts();
}

} // namespace qvk
