/*
 * Runs the purchase dialog from opening to closing: it fills the lists, paints the window, shows
 * the price and carries out the buy, queue and close commands. Selection runs from major to
 * country to unit type, each list being computed from the choice before it, and 0 stands for no
 * choice. Painting first saves clean copies of the boxes, from which later redraws start.
 * Resetting the unit is the signal for draw_unit_to_screen to prepare a new one, and the painted
 * flag holds back the name field and typing until the window is drawn.
 */
#include "dialogs/production/purchase_unit_dialog.h"

#include "dialogs/over_game_screen.h"
#include "dialogs/production/dialog_surface_recovery.h"
#include "dialogs/production/production_dialog.h"
#include "dialogs/production/purchase_rules.h"
#include "dialogs/production/unit_card.h"
#include "model/campaign.h"
#include "model/country.h"
#include "platform/raster_ops.h"
#include "rules/commits/purchase_commit.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"
#include "window/dialog_host.h"
#include "window/state/display_option_state.h"
#include "window/state/display_state.h"
#include "window/state/game_play_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// From the client's middle. The lists give their first rows; the level arrows their first pair.
// clang-format off
constexpr DialogPart purchase_unit_dialog_parts[] = {
    {PurchaseUnitDialog::Part::purchase_button, "purchase_button", Across::client_middle, Down::client_middle_plus_half, {-343, -68, -124, -28}},
    {PurchaseUnitDialog::Part::purchase_cancel_button, "purchase_cancel_button", Across::client_middle, Down::client_middle_plus_half, {-109, -68, 109, -28}},
    {PurchaseUnitDialog::Part::purchase_done_button, "purchase_done_button", Across::client_middle, Down::client_middle_plus_half, {124, -68, 343, -28}},
    {PurchaseUnitDialog::Part::available_mpp_label, "available_mpp_label", Across::client_middle, Down::client_middle, {210, -300, 367, -283}},
    {PurchaseUnitDialog::Part::available_mpp_value, "available_mpp_value", Across::client_middle, Down::client_middle, {375, -300, 445, -283}},
    {PurchaseUnitDialog::Part::unit_box, "unit_box", Across::client_middle, Down::client_middle, {-6, -249, 204, -143}},
    {PurchaseUnitDialog::Part::cost_text, "cost_text", Across::client_middle, Down::client_middle, {1, -179, 201, -162}, "unit_box"},
    {PurchaseUnitDialog::Part::name_text, "name_text", Across::client_middle, Down::client_middle, {-22, -95, 145, -78}},
    {PurchaseUnitDialog::Part::country_list_box, "country_list_box", Across::client_middle, Down::client_middle, {-420, -224, -245, 83}},
    {PurchaseUnitDialog::Part::first_country_row, "first_country_row", Across::client_middle, Down::client_middle, {-420, -224, -245, -207}, "country_list_box"},
    {PurchaseUnitDialog::Part::unit_list_box, "unit_list_box", Across::client_middle, Down::client_middle, {-223, -224, -48, 100}},
    {PurchaseUnitDialog::Part::first_unit_row, "first_unit_row", Across::client_middle, Down::client_middle, {-223, -224, -48, -207}, "unit_list_box"},
    {PurchaseUnitDialog::Part::first_name_row, "first_name_row", Across::client_middle, Down::client_middle, {-26, -71, 149, -54}},
    {PurchaseUnitDialog::Part::first_level_arrows, "first_level_arrows", Across::client_middle, Down::client_middle, {-421, 163, -405, 193}},
    {PurchaseUnitDialog::Part::name_arrows, "name_arrows", Across::client_middle, Down::client_middle, {168, -103, 184, -73}},
    {PurchaseUnitDialog::Part::unit_properties_box, "unit_properties_box", Across::client_middle, Down::client_middle, {210, -271, 440, 172}},
};
// clang-format on
static_assert(parts_in_order<PurchaseUnitDialog::Part>(purchase_unit_dialog_parts));

} // namespace

// The parts table must follow the order of the Part enumeration, which the assertion above checks
// at compile time, so a new part goes to the same place in both.
const DialogLayout PurchaseUnitDialog::layout{.look = {"purchase_unit_dialog.bmp", "menu_buttons.bmp", {219, 40}},
                                              .parts = purchase_unit_dialog_parts};

using U = UnitIdConstants;

PurchaseUnitDialog::PurchaseUnitDialog() : GameDialog("purchase_unit_dialog", layout) {}
// Defined here because the header only declares ProductionDialog, and destroying the unique_ptr to
// it needs the complete type.
PurchaseUnitDialog::~PurchaseUnitDialog() = default;

int32_t PurchaseUnitDialog::activate_dialog(MainWindow& window) { return run_dialog(window_of(window)); }

// The game is looked up through the main window at each call instead of being kept, so this works
// only while the dialog has a main window with a game.
Game& PurchaseUnitDialog::game() const { return *game_play_state(*main_window).game; }

Campaign& PurchaseUnitDialog::campaign() const { return *game_play_state(*main_window).game->campaign; }

// The id is not checked: it must belong to an existing country.
Country& PurchaseUnitDialog::country(int32_t id) const { return *campaign().country_array.item(id); }

// Counts from 1 and returns 0 for a missing value: in the list 4, 7, 9 the value 7 is at position
// 2. Callers whose rows count from 0 subtract 1, so a missing value becomes -1 there.
int32_t PurchaseUnitDialog::position_in(const std::vector<int32_t>& list, int32_t value) const
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == value) return static_cast<int32_t>(i) + 1;
    return 0;
}

// ---- layout -----------------------------------------------------------------------------------------------

std::vector<Rect> PurchaseUnitDialog::button_rectangles() const
{
    // The order is that of the commands and labels: buy, queue, close. The part named
    // purchase_cancel_button is therefore the place of the queue button, and purchase_done_button
    // that of the close button.
    return {part_rectangle(Part::purchase_button), part_rectangle(Part::purchase_cancel_button),
            part_rectangle(Part::purchase_done_button)};
}

// ---- set-up -----------------------------------------------------------------------------------------------

void PurchaseUnitDialog::initialize_major_country_list()
{
    guarded("initialize_major_country_list",
            [&] { flag_strip.major_country_list = majors_of_side_to_move(campaign()); });
}

void PurchaseUnitDialog::initialize_country_list()
{
    // Reads the selected major, so that must be set before the call; the major itself becomes the
    // first entry.
    guarded("initialize_country_list",
            [&] { country_list = purchase_country_list(campaign(), flag_strip.last_major_selected); });
}

void PurchaseUnitDialog::initialize_unit_list()
{
    guarded("initialize_unit_list", [&] { unit_list = purchase_unit_list(campaign(), last_country_selected); });
}

void PurchaseUnitDialog::BoxBuffer::save(const DeviceContext& from, const Rect& box)
{
    // The bitmap is made again only when the box has changed size; otherwise the old one is
    // overwritten.
    if (!dc || dc->width() != box.width() || dc->height() != box.height())
        dc.emplace(make_bitmap(box.width(), box.height()));
    dc->bit_blt(0, 0, box.width(), box.height(), from, box.left, box.top, SRCCOPY);
}

void PurchaseUnitDialog::BoxBuffer::restore(DeviceContext& to, const Rect& box) const
{
    // A box that was never saved, or whose copy was dropped, is left as it is.
    if (dc) to.bit_blt(box.left, box.top, box.width(), box.height(), *dc, 0, 0, SRCCOPY);
}

// Brings the dialog back to its starting state at set-up, so that nothing selected or typed in an
// earlier opening remains.
void PurchaseUnitDialog::setup_own_parts()
{
    open_over_game_screen(*this);
    arrows.load(*this);
    flag_strip.load();
    // Dropping the saved backgrounds keeps an earlier opening's picture from being restored before
    // the first paint saves new ones.
    for (BoxBuffer* box : {&level_box_buffer, &properties_box_buffer, &country_list_box_buffer, &unit_list_box_buffer,
                           &name_list_box_buffer, &unit_box_buffer})
        box->dc.reset();
    for (int32_t i = 0; i < 5; ++i) up_arrow_down[i] = down_arrow_down[i] = false;
    set_timer(surface_timer, surface_timer_period);

    // The order from here matters: each list is built from the selection made just before it. With
    // no majors, 0 is passed down, and as the country list starts with the major, the selected
    // country is 0 too.
    initialize_major_country_list();
    const std::vector<int32_t>& majors = flag_strip.major_country_list;
    flag_strip.last_major_selected = majors.empty() ? 0 : majors.front();
    initialize_country_list();
    last_country_selected = country_list.empty() ? 0 : country_list.front();
    initialize_unit_list();
    last_unit_selected = unit_list.empty() ? 0 : unit_list.front();
    name_data_list.clear();
    // Name rows count from 1, so this is the first row even while the list is still empty.
    last_name_selected = 1;
    name_list_offset = 0;
    unit.reset();
    name = std::string(1, caret);
    list_name.clear();
    // This only switches the button off. The state is kept between openings, and it is
    // draw_cost_text_to_buffer that sets it to 0 again once a unit may be bought.
    if (majors.empty() || unit_list.empty()) purchase_button_states[0] = 4;
    // Keys are ignored until the first drawing to the screen sets this flag.
    painted = false;
}

// ---- painting ---------------------------------------------------------------------------------------------

bool PurchaseUnitDialog::paint_suppressed() const
{
    if (paint_withheld(*this)) return true;
    // While the production queue is showing over this dialog, painting here would draw across it.
    return production_dialog_ && production_dialog_->exists() && production_dialog_->is_visible();
}

void PurchaseUnitDialog::draw_own_parts_to_buffer()
{
    // The boxes must be saved before any list text or highlight is drawn, or each later restore
    // would bring old text back. This is done even without majors, so the copies always match the
    // last paint.
    level_box_buffer.save(*client_buffer_dc, level_text_box_rectangle());
    properties_box_buffer.save(*client_buffer_dc, unit_properties_box_rectangle());
    country_list_box_buffer.save(*client_buffer_dc, country_list_box_rectangle());
    unit_list_box_buffer.save(*client_buffer_dc, unit_list_box_rectangle());
    name_list_box_buffer.save(*client_buffer_dc, name_list_box_rectangle());
    unit_box_buffer.save(*client_buffer_dc, unit_box_rectangle());
    if (flag_strip.major_country_list.empty()) return;
    draw_country_list_text_to_buffer();
    // Country rows are highlighted counting from 1 and unit rows from 0, hence the subtraction
    // only for the units.
    draw_country_highlight_box_to_buffer(position_in(country_list, last_country_selected));
    draw_unit_list_text_to_buffer();
    draw_unit_highlight_box_to_buffer(position_in(unit_list, last_unit_selected) - 1);
    flag_strip.draw_flags_to_buffer();
}

void PurchaseUnitDialog::draw_own_parts_to_screen()
{
    // Set before anything is drawn, because draw_name_to_screen, reached through
    // draw_unit_to_screen, returns at once while it is false.
    painted = true;
    if (flag_strip.major_country_list.empty()) return;
    flag_strip.draw_selected_highlight();
    draw_unit_to_screen();
    draw_available_mpp_text_to_screen();
    draw_arrows_to_screen();
}

// Besides the price text this settles whether the buy button may be used, so it has to run
// whenever the unit, its cost or the MPP changes.
void PurchaseUnitDialog::draw_cost_text_to_buffer()
{
    guarded("draw_cost_text_to_buffer", [&] {
        if (!unit) return;
        const CostLine line = cost_line(game(), *unit, original_cost, last_country_selected);
        const std::string shown =
            localized_text("#REINFORCE_UNIT_DIALOG_TEXT_3=") + " = " + line.amount + " " + localized_text("#MPP=");
        // The state and the picture are set together. The button goes straight to the screen,
        // while the text waits in the buffer until the caller copies the unit box.
        purchase_button_states[0] = line.buy_enabled ? 0 : 4;
        draw_button_sprite_to_screen(0, line.buy_enabled ? 1 : 4);
        // The last argument is true only for pink, which gives that colour the heavy shade.
        draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, shown, cost_text_rectangle(), text_left,
                               arial_14_semibold_font(), line.colour, black_color, true, true,
                               line.colour == pink_font_color);
    });
}

void PurchaseUnitDialog::draw_available_mpp_text_to_screen()
{
    guarded("draw_available_mpp_text_to_screen", [&] {
        if (!unit || !client_dc) return;
        draw_text_in_rectangle(*client_dc, *client_buffer_dc, localized_text("#REINFORCE_UNIT_DIALOG_TEXT_4=") + " =",
                               available_mpp_label_rectangle(), text_right, arial_14_semibold_font(), black_color,
                               silver_font_color, true, true, false);
        // The MPP shown is that of the unit's controlling country, the same amount cost_line
        // compares with the cost, even when a minor is buying.
        draw_text_in_rectangle(*client_dc, *client_buffer_dc,
                               std::to_string(country(unit->control_id).mpp) + " " + localized_text("#MPP="),
                               available_mpp_value_rectangle(), text_left, arial_14_semibold_font(), black_color,
                               silver_font_color, true, true, false);
    });
}

// ---- the screen timer and the focus -----------------------------------------------------------------------

void PurchaseUnitDialog::on_set_focus()
{
    guarded("on_set_focus", [&] { recover_on_focus(*this); });
}

void PurchaseUnitDialog::on_timer(int timer_id)
{
    guarded("on_timer", [&] {
        // Ticks of other timers are ignored, and the dialog's own tick leads to a recovery only
        // when it counts for this dialog.
        if (timer_id == surface_timer && dialog_tick_counts(*this)) recover_lost_surfaces_under(*this);
    });
}

// ---- commands ---------------------------------------------------------------------------------------------

void PurchaseUnitDialog::on_command(int32_t command_id)
{
    switch (command_id) {
    case ok_command:
        // This command tests the button state itself, since buy_unit checks only that a unit
        // exists. The buy command belongs to button 0, for which button_disabled reports the same
        // state.
        if (purchase_button_states[0] != 4) buy_unit();
        break;
    case buy_command: buy_unit(); break;
    case queue_command:
        // With the flag down, typing and the name field stay idle until this dialog is drawn
        // again.
        painted = false;
        // The screen is copied to the buffer before the queue opens, so the buffer also holds what
        // was drawn only to the screen, such as the name field and the available MPP. Copied
        // later, it could take in the queue's own picture.
        client_buffer_dc->bit_blt(0, 0, client_width(), client_height(), *client_dc, 0, 0, SRCCOPY);
        production_dialog().activate_dialog(*this);
        break;
    case close_command:
    case cancel_command: // Escape closes as the close button does
        close_purchase_dialog();
        break;
    default: break;
    }
}

// The way out for both the close button and Escape; the timer started in setup_own_parts is
// stopped here, before the dialog closes.
void PurchaseUnitDialog::close_purchase_dialog()
{
    display_option_state(*main_window).new_units_dialog_popup = true;
    kill_timer(surface_timer);
    close_dialog(2);
}

void PurchaseUnitDialog::release_own_resources()
{
    arrows.release();
    flag_strip.release();
    // The queue dialog is not released here: production_dialog keeps it for the next opening.
    for (BoxBuffer* box : {&level_box_buffer, &properties_box_buffer, &country_list_box_buffer, &unit_list_box_buffer,
                           &name_list_box_buffer, &unit_box_buffer})
        box->dc.reset();
}

ProductionDialog& PurchaseUnitDialog::production_dialog()
{
    // Made at first use and then reused, so the returned reference stays good as long as this
    // dialog exists.
    if (!production_dialog_) production_dialog_ = std::make_unique<ProductionDialog>();
    return *production_dialog_;
}

bool PurchaseUnitDialog::purchasing_destroyed_unit(int32_t row)
{
    return guarded("purchasing_destroyed_unit", [&] {
        // Rows count from 1, as in draw_name_to_screen; a row outside the list counts as not
        // destroyed.
        if (name_data_list.empty() || row < 1 || row > static_cast<int32_t>(name_data_list.size())) return false;
        return build_list_name(name_data_list[size_t(row - 1)]).find(destroyed_mark) != std::string::npos;
    });
}

void PurchaseUnitDialog::buy_unit()
{
    if (!unit) return;
    change_dialog_cursor_to_wait();
    // Both names are handed over as they stand: name still carries its caret or destroyed mark,
    // and list_name is the bare name last taken from the list. The unit must stay set until the
    // message below has read it.
    commit_unit_purchase(game(), unit, last_country_selected, name, list_name, localized_text("#HQ="));
    // The name list moves on to the next free name at once: the message line says which unit was bought.
    DialogHost(*main_window)
        .draw_message_text_to_screen(localized_text("#UNIT_BOUGHT_TEXT=") + " " +
                                     named_unit_text(application_support(*main_window), *unit));

    // Takes the used row out of the list of free names: row 3 erases index 2. An empty list or a
    // row outside it is left alone.
    if (!name_data_list.empty() && last_name_selected >= 1 &&
        last_name_selected <= static_cast<int32_t>(name_data_list.size()))
        name_data_list.erase(name_data_list.begin() + (last_name_selected - 1));
    last_name_selected = 1;
    name_list_offset = 0;
    // Without this reset the type would still match, draw_unit_to_screen would keep the bought
    // unit, and the next purchase would hand in the same object again.
    unit.reset();
    // Prepares the next unit and so must come before the available MPP is drawn, which is skipped
    // while there is no unit.
    draw_unit_to_screen();
    draw_unit_list_text_to_buffer();
    draw_unit_highlight_box_to_buffer(position_in(unit_list, last_unit_selected) - 1);
    draw_unit_list_to_screen();
    draw_available_mpp_text_to_screen();
    change_dialog_cursor_to_default();
}

} // namespace qvk
