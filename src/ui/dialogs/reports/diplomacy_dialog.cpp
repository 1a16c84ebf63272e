/*
 * Runs the diplomacy screen from set-up to closing: it fills the lists, places the parts, paints
 * them and answers the mouse. Set-up chooses the first major and the first country, and nearly all
 * drawing reads these two ids, where 0 means none. A paint first keeps text-free copies of three
 * boxes; later changes restore a box from its copy, draw into the client buffer and then copy to
 * the screen. Pressing a flag refills the country list, pressing a row moves the choice, and
 * pressing an arrow only sets a mark for the release to act on.
 */
#include "dialogs/reports/diplomacy_dialog.h"

#include <algorithm>

#include "dialogs/messages/message_box_dialog.h"
#include "dialogs/production/dialog_surface_recovery.h"
#include "dialogs/side_marker.h"
#include "dialogs/splash/splash_dialog.h"
#include "model/campaign.h"
#include "platform/raster_ops.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/political_alignments.h"
#include "window/dialog_host.h"
#include "window/state/display_option_state.h"
#include "window/state/game_play_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart diplomacy_dialog_parts[] = {
    {DiplomacyDialog::Part::diplomacy_button, "diplomacy_button", Across::client_middle, Down::client_middle_plus_half, {-109, -65, 109, -25}},
    {DiplomacyDialog::Part::country_list_box, "country_list_box", Across::picture_left, Down::picture_top, {27, 141, 202, 651}},
    {DiplomacyDialog::Part::alignment_line, "alignment_line", Across::picture_left, Down::picture_top, {225, 141, 525, 158}},
    {DiplomacyDialog::Part::chit_count, "chit_count", Across::picture_left, Down::picture_top, {228, 264, 276, 281}},
    // The list's first row, and the first row's text a pixel lower.
    {DiplomacyDialog::Part::first_country_row, "first_country_row", Across::picture_left, Down::picture_top, {27, 141, 202, 158}, "country_list_box"},
    {DiplomacyDialog::Part::first_row_text, "first_row_text", Across::picture_left, Down::picture_top, {27, 142, 201, 159}, "first_country_row"},
    {DiplomacyDialog::Part::diplomacy_arrows, "diplomacy_arrows", Across::picture_left, Down::picture_top, {283, 256, 299, 286}},
    {DiplomacyDialog::Part::available_label, "available_label", Across::client_middle_plus_half, Down::picture_top, {-282, 68, -82, 85}},
    {DiplomacyDialog::Part::available_mpp, "available_mpp", Across::client_middle_plus_half, Down::picture_top, {-77, 68, -7, 85}},
};
// clang-format on
static_assert(parts_in_order<DiplomacyDialog::Part>(diplomacy_dialog_parts));

} // namespace

const DialogLayout DiplomacyDialog::layout{.look = {"diplomacy_dialog.bmp", "menu_buttons.bmp", {219, 40}},
                                           .parts = diplomacy_dialog_parts};

using C = CountryIdConstants;
using A = PoliticalAlignmentConstants;

namespace {
// The position (from 1) of the id in the list, 0 when it is not there.
int32_t position_in(const std::vector<int32_t>& ids, int32_t id)
{
    // In a list of 4, 9, 12 the id 9 gives 2. The rows of the screen count from 1 too, so the 0
    // for a missing id names no row, and the highlight methods do nothing with it.
    const auto at = std::find(ids.begin(), ids.end(), id);
    return at == ids.end() ? 0 : int32_t(at - ids.begin()) + 1;
}
} // namespace

DiplomacyDialog::DiplomacyDialog() : GameDialog("diplomacy_dialog", layout) {}
// Defined here because the header only declares the two message box classes, and destroying their
// unique_ptrs needs the full types.
DiplomacyDialog::~DiplomacyDialog() = default;

Campaign& DiplomacyDialog::campaign() const { return *game_play_state(*main_window).game->campaign; }

// Hands out the campaign's own object, so a change made through it changes the game. The id 0
// stands for no choice; the methods here test the lists for empty before they ask for a chosen
// country or major.
Country& DiplomacyDialog::country(int32_t id) const { return *campaign().country_array.item(id); }

Diplomacy& DiplomacyDialog::major_diplomacy() const { return *country(flags.last_major_selected).diplomacy; }

// Compares the limit with the major's total of chits, not with its chits on the chosen country. It
// greys the chits-left line and blocks the up arrow.
bool DiplomacyDialog::all_chits_placed() const
{
    const Diplomacy& d = major_diplomacy();
    return d.max_chits == d.total_diplomacy_chits();
}

Alignment DiplomacyDialog::side_to_move() const { return campaign().axis_turn ? A::axis : A::allied; }

int32_t DiplomacyDialog::chit_price(const Country& major, const Country& target, int32_t target_id)
{
    // The price is read from the major's own diplomacy data, so two majors may pay differently for
    // the same target.
    return major.diplomacy->chit_price(target_id, target.alignment == major.alignment);
}

// ---- the lists --------------------------------------------------------------------------------------------

void DiplomacyDialog::initialize_major_country_list()
{
    guarded("initialize_major_country_list", [&] {
        flags.major_country_list.clear();
        // Keeps the order it is given; set-up then takes the front as the first chosen major.
        for (const int32_t id : majors_of_side_to_move(campaign()))
            if (country(id).activation == Country::at_war) flags.major_country_list.push_back(id);
    });
}

void DiplomacyDialog::initialize_country_list()
{
    guarded("initialize_country_list", [&] {
        country_list.clear();
        auto open = [&](int32_t id) {
            const Country& c = country(id);
            // A country that holds no capital is left out even when it is not at war.
            return c.activation != Country::at_war && !c.capitals_list.is_empty();
        };
        // A neutral major is left out, while the loop below takes neutral minors as well.
        for (int32_t id = C::first_major; id <= C::last_major; ++id)
            if (country(id).alignment != A::neutral && open(id)) country_list.push_back(id);
        for (int32_t id = C::first_minor; id <= C::last_minor; ++id)
            if (open(id)) country_list.push_back(id);
    });
}

// ---- layout -----------------------------------------------------------------------------------------------

Rect DiplomacyDialog::country_row_rectangle(int32_t i) const
{
    // Row 1 is the table's rectangle itself and row 3 lies 34 pixels lower. The list box is 510
    // pixels high, room for 30 rows.
    return part_rectangle(Part::first_country_row).offset(0, row_height * (i - 1));
}

Rect DiplomacyDialog::row_text_rectangle(int32_t i) const
{
    return part_rectangle(Part::first_row_text).offset(0, row_height * (i - 1));
}

Rect DiplomacyDialog::cost_line_rectangle() const { return alignment_line_rectangle().offset(0, row_height); }

Rect DiplomacyDialog::diplomacy_arrows_rectangle() const
{
    // Only the corner comes from the table; the extent of the pair comes from the arrows. The
    // influence lines and the status box are placed from this rectangle, so they move with it.
    return arrows.pair_rectangle(part_corner(Part::diplomacy_arrows));
}

Rect DiplomacyDialog::influence_per_chit_rectangle() const
{
    const Point o = dialog_origin();
    const int32_t right = diplomacy_arrows_rectangle().right;
    // Stands 8 pixels right of the arrows but takes its height from the picture, the same 264 to
    // 281 as the chit count, so both texts share a line.
    return Rect{right + 8, o.y + 264, right + 55, o.y + 281};
}

Rect DiplomacyDialog::influence_line_rectangle() const
{
    const Point o = dialog_origin();
    const int32_t bottom = diplomacy_arrows_rectangle().bottom;
    // Starts 10 pixels under the arrows and is one row high. The left edge at 245 leaves room for
    // the side marker, which is drawn 17 pixels further left and still falls inside the status
    // box, whose edge is at 225.
    return Rect{o.x + 245, bottom + 10, o.x + 525, bottom + 27};
}

Rect DiplomacyDialog::chits_label_rectangle() const { return available_label_rectangle().offset(0, row_height); }

Rect DiplomacyDialog::chits_left_rectangle() const { return available_mpp_rectangle().offset(0, row_height); }

Rect DiplomacyDialog::diplomacy_box_rectangle() const
{
    const Rect first = alignment_line_rectangle();
    // The 85 pixels are five rows of 17 below the first influence line: room for five majors and
    // the sum. Text drawn outside this box would be neither wiped nor copied to the screen by
    // draw_diplomacy_to_screen.
    return Rect{first.left, first.top, available_mpp_rectangle().right, influence_line_rectangle().bottom + 85};
}

Rect DiplomacyDialog::available_box_rectangle() const
{
    const Rect label = available_label_rectangle();
    // Two lines high, from 68 to 102 below the picture's top: the MPP and, one row lower, the
    // chits left.
    return Rect{label.left, label.top, available_mpp_rectangle().right, chits_label_rectangle().bottom};
}

// ---- set-up and painting ----------------------------------------------------------------------------------

void DiplomacyDialog::setup_own_parts()
{
    if (main_window) {
        DialogHost window(*main_window);
        window.draw_map_to_screen();
        window.draw_client_to_buffer_dc();
        display_option_state(*main_window).dialog_popped_up = true;
    }
    // Loaded before the buffers are made, because the size of the status box is worked out from
    // the arrows' rectangle.
    arrows.load(*this);
    flags.load();
    // Each buffer has exactly the size of its box, so a box is copied from corner 0, 0. They get
    // their contents in draw_own_parts_to_buffer.
    auto box_buffer = [&](const Rect& r) {
        return DeviceContext(create_compatible_bitmap(*client_dc, r.width(), r.height()));
    };
    country_list_box_buffer_dc = box_buffer(country_list_box_rectangle());
    diplomacy_box_buffer_dc = box_buffer(diplomacy_box_rectangle());
    available_box_buffer_dc = box_buffer(available_box_rectangle());
    initialize_major_country_list();
    // The 0 keeps the choice defined when no major is at war; drawing and presses then stop at the
    // empty list and never look it up.
    flags.last_major_selected = flags.major_country_list.empty() ? 0 : flags.major_country_list.front();
    initialize_country_list();
    last_country_selected = country_list.empty() ? 0 : country_list.front();
    up_arrow_down = down_arrow_down = false;
    // Until a paint completes, mouse moves are ignored and a release only clears the arrow marks.
    painted = false;
    set_timer(surface_timer, surface_timer_period);
}

bool DiplomacyDialog::paint_suppressed() const
{
    // Reads the pointers directly instead of calling the accessors, which would create a box just
    // to ask whether it is shown. A box not yet made counts as not on screen.
    auto on_screen = [](const GameDialog* box) { return box && box->exists() && box->is_visible(); };
    return on_screen(diplomacy_information_dialog_.get()) || on_screen(diplomacy_question_dialog_.get());
}

void DiplomacyDialog::draw_own_parts_to_buffer()
{
    // The clean boxes, from which each is drawn anew alone later.
    auto keep = [&](DeviceContext& buffer, const Rect& r) {
        buffer.bit_blt(0, 0, r.width(), r.height(), *client_buffer_dc, r.left, r.top, SRCCOPY);
    };
    // Must come before any text is drawn into the client buffer. Otherwise the kept copies would
    // hold old names and figures, and each later restore would bring them back.
    keep(*country_list_box_buffer_dc, country_list_box_rectangle());
    keep(*diplomacy_box_buffer_dc, diplomacy_box_rectangle());
    keep(*available_box_buffer_dc, available_box_rectangle());
    // Without a major at war there is no one to show chits or MPP for, so only the background and
    // the button remain.
    if (flags.major_country_list.empty()) return;
    draw_country_list_text_to_buffer();
    // Follows the list text, because that call restores the whole box and would wipe the frame.
    draw_country_highlight_box_to_buffer(position_in(country_list, last_country_selected));
    guarded("draw_flags_to_buffer", [&] { flags.draw_flags_to_buffer(); });
    draw_available_mpp_text_to_buffer();
    draw_status_text_to_buffer();
    draw_chit_to_buffer();
    draw_arrows_to_buffer();
}

void DiplomacyDialog::draw_own_parts_to_screen()
{
    if (!flags.major_country_list.empty()) guarded("draw_highlight_flag", [&] { flags.draw_selected_highlight(); });
    // Set even when no major is listed, so that mouse moves still reach the base dialog and its
    // button.
    painted = true;
}

// Rows count from 1 and the vector from 0; the callers make sure the row exists. The name stands
// at the left, the activation at the right and the side marker between them. White means the
// chosen major has chits there, so the same row can change colour when another major is chosen.
void DiplomacyDialog::draw_row(int32_t row)
{
    const int32_t c = country_list[size_t(row - 1)];
    const Country& target = country(c);
    const bool chits_here = major_diplomacy().chits_on(c) != 0;
    const FontPtr& font = is_major_country_id(c) ? arial_14_semibold_italic_font() : arial_14_semibold_font();
    const ColorRef color = chits_here ? white_color : medium_grey_font_color;
    const Rect r = row_text_rectangle(row);
    const Array<std::string> names = country_text(application_support(*main_window));
    draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, " " + names.item(c), r, DT_VCENTER, font, color,
                           black_color, true, false, false);
    draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, std::to_string(target.activation) + "%", r,
                           DT_RIGHT | DT_VCENTER, font, color, black_color, true, false, false);
    // The major the country leans to.
    int32_t marker = 0;
    // A major keeps its parent in one field, a minor has one for each side and the alignment says
    // which counts. A neutral country ends with 0 and gets no marker.
    if (is_major_country_id(c))
        marker = target.alignment != A::neutral ? target.parent_id : 0;
    else if (target.alignment == A::axis)
        marker = target.axis_parent_id;
    else if (target.alignment == A::allied)
        marker = target.allied_parent_id;
    if (marker != 0) draw_side_marker(*client_buffer_dc, *main_window, marker, r.right - 46, r.top - 3);
}

void DiplomacyDialog::draw_country_list_text_to_buffer()
{
    guarded("draw_country_list_text_to_buffer", [&] {
        const Rect box = country_list_box_rectangle();
        // Removes the old rows and the highlight frame alike, so callers draw the frame again
        // afterwards.
        client_buffer_dc->bit_blt(box.left, box.top, box.width(), box.height(), *country_list_box_buffer_dc, 0, 0,
                                  SRCCOPY);
        for (int32_t row = 1; row <= int32_t(country_list.size()); ++row) draw_row(row);
    });
}

void DiplomacyDialog::draw_country_highlight_box_to_buffer(int32_t row)
{
    guarded("draw_country_highlight_box_to_buffer", [&] {
        if (!country_list.empty() && row >= 1) draw_highlight_frame(*client_buffer_dc, country_row_rectangle(row));
    });
}

void DiplomacyDialog::erase_country_highlight_box_on_buffer(int32_t row)
{
    guarded("erase_country_highlight_box_on_buffer", [&] {
        // Row 0, from an id that is not listed, is turned away here; draw_row would otherwise read
        // before the start of the list.
        if (row < 1 || row > int32_t(country_list.size())) return;
        const Rect box = country_list_box_rectangle();
        // The list box and the first row share a corner, so the offset into the kept copy is the
        // row's distance from the box top: 34 pixels for row 3. The copy wipes the row's text
        // along with the frame, hence the draw_row at the end.
        const Rect r = country_row_rectangle(row);
        // The frame's bottom line lies one pixel below the row.
        client_buffer_dc->bit_blt(r.left, r.top, r.width(), r.height() + 1, *country_list_box_buffer_dc,
                                  r.left - box.left, r.top - box.top, SRCCOPY);
        draw_row(row);
    });
}

void DiplomacyDialog::draw_country_list_to_screen()
{
    guarded("draw_country_list_to_screen", [&] {
        const Rect box = country_list_box_rectangle();
        client_dc->bit_blt(box.left, box.top, box.width(), box.height(), *client_buffer_dc, box.left, box.top, SRCCOPY);
    });
}

// ---- the mouse --------------------------------------------------------------------------------------------

void DiplomacyDialog::on_mouse_move(int keys, int x, int y)
{
    if (painted) // not while a message box is up or before the first paint
        GameDialog::on_mouse_move(keys, x, y);
}

void DiplomacyDialog::select_major()
{
    // The choice goes back to the first country, whatever was chosen before. It is set before the
    // drawing below, since the frame, the price and the status text all depend on it.
    initialize_country_list();
    last_country_selected = country_list.empty() ? 0 : country_list.front();
    draw_country_list_text_to_buffer();
    draw_country_highlight_box_to_buffer(position_in(country_list, last_country_selected));
    draw_country_list_to_screen();
    draw_diplomacy_to_screen();
    play_menu_selection();
}

void DiplomacyDialog::select_country(int32_t row)
{
    // Erases before the new frame is drawn. Moving from row 3 to row 2, the new frame's bottom
    // line falls on the top line of row 3, and erasing afterwards would remove it. It also has to
    // run while last_country_selected still holds the old country.
    erase_country_highlight_box_on_buffer(position_in(country_list, last_country_selected));
    draw_country_highlight_box_to_buffer(row);
    draw_country_list_to_screen();
    last_country_selected = country_list[size_t(row - 1)];
    draw_diplomacy_to_screen();
    play_menu_selection();
}

void DiplomacyDialog::on_own_press(int x, int y)
{
    if (flags.major_country_list.empty()) return; // only the button then
    bool selected = false;
    // A flag press is tried first and ends the handling, because select_major replaces the list
    // that the row test below would walk through.
    guarded("draw_highlight_flag", [&] { selected = flags.select_by_press(x, y); });
    if (selected) return select_major();
    if (point_in_rectangle(country_list_box_rectangle(), x, y))
        for (int32_t row = 1; row <= int32_t(country_list.size()); ++row)
            if (point_in_rectangle(country_row_rectangle(row), x, y)) {
                // Pressing the row already chosen does nothing, not even a sound.
                if (country_list[size_t(row - 1)] != last_country_selected) select_country(row);
                return;
            }
    // Once the game is over, majors and countries can still be looked through, but the arrows no
    // longer answer.
    if (country_list.empty() || campaign().game_over) return;
    const Rect pair = diplomacy_arrows_rectangle();
    if (point_in_rectangle(diplomacy_up_arrow_rectangle(), x, y)) {
        if (!all_chits_placed()) {
            // Drawn on the screen only; the buffer keeps the raised arrow. The chit itself is
            // offered at the release, so the player can still slide off.
            arrows.draw_pressed_up(*client_dc, pair);
            up_arrow_down = true;
            play_menu_selection();
        }
    } else if (point_in_rectangle(diplomacy_down_arrow_rectangle(), x, y)) {
        // The arrow looks at the chosen major's own chits on this country, so those bought by an
        // ally can't be removed here.
        if (major_diplomacy().chits_on(last_country_selected) != 0) {
            arrows.draw_pressed_down(*client_dc, pair);
            down_arrow_down = true;
            play_menu_selection();
        }
    }
}

// ---- commands and closing ---------------------------------------------------------------------------------

void DiplomacyDialog::on_command(int32_t command_id)
{
    switch (command_id) {
    case ok_command:
    case first_button_command:
        // The timer is stopped before the dialog closes, on both ways out, so that no further tick
        // looks for lost surfaces under a closing dialog.
        kill_timer(surface_timer);
        close_dialog(1);
        break;
    case cancel_command:
        kill_timer(surface_timer);
        release_on_escape();
        break;
    default: break;
    }
}

void DiplomacyDialog::release_own_resources()
{
    // Frees what setup_own_parts makes anew at each opening. The two message boxes are not among
    // them; they stay for reuse until the dialog is destroyed.
    country_list_box_buffer_dc.reset();
    diplomacy_box_buffer_dc.reset();
    available_box_buffer_dc.reset();
    arrows.release();
    flags.release();
}

QuestionMessageDialog& DiplomacyDialog::diplomacy_question_dialog()
{
    // Until this first use the pointer stays null, which paint_suppressed takes as no box on
    // screen.
    if (!diplomacy_question_dialog_) diplomacy_question_dialog_ = std::make_unique<QuestionMessageDialog>();
    return *diplomacy_question_dialog_;
}

InformationMessageDialog& DiplomacyDialog::diplomacy_information_dialog()
{
    if (!diplomacy_information_dialog_) diplomacy_information_dialog_ = std::make_unique<InformationMessageDialog>();
    return *diplomacy_information_dialog_;
}

// ---- lost display surfaces --------------------------------------------------------------------------------

void DiplomacyDialog::on_set_focus()
{
    guarded("on_set_focus", [&] { recover_on_focus(*this); });
}

void DiplomacyDialog::on_timer(int timer_id)
{
    guarded("on_timer", [&] {
        // The id is tested first, so the tick of another timer neither reaches dialog_tick_counts
        // nor starts a recovery.
        if (timer_id == surface_timer && dialog_tick_counts(*this)) recover_lost_surfaces_under(*this);
    });
}

} // namespace qvk
