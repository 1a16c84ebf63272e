/*
 * Pages through a unit's battle honours by repainting one list box from list_offset. Setup chooses
 * the unit, loads the arrows and creates a buffer of the box's size; the first paint saves the
 * empty box there, before any text covers it. A page change moves list_offset by lines_per_page,
 * restores the saved box in the client buffer, writes the lines over it and copies the box to the
 * screen. Painting, arrows and mouse presses share list_offset, which must stay a multiple of
 * lines_per_page for their page sums to hold.
 */
#include "dialogs/reports/honours_dialog.h"

#include "model/transport.h"
#include "platform/raster_ops.h"
#include "support/draw_text_routines.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart honours_dialog_parts[] = {
    {HonoursDialog::Part::honours_button, "honours_button", Across::client_middle, Down::client_middle_plus_half, {-50, -58, 50, -22}},
    {HonoursDialog::Part::honours_list_box, "honours_list_box",
     Across::picture_left,
     Down::picture_top,
     {27, 76, 275, 76 + HonoursDialog::lines_per_page* HonoursDialog::line_height + 1}},
    {HonoursDialog::Part::first_honours_line, "first_honours_line", Across::picture_left, Down::picture_top, {27, 76, 275, 96}, "honours_list_box"},
    {HonoursDialog::Part::honours_page_arrows, "honours_page_arrows", Across::picture_left, Down::picture_top, {252, 20, 268, 50}},
};
// clang-format on
static_assert(parts_in_order<HonoursDialog::Part>(honours_dialog_parts));

} // namespace

// The size 100 × 36 equals that of the honours_button part: −50 to 50 across, −58 to −22 down.
const DialogLayout HonoursDialog::layout{.look = {"honours_dialog.bmp", "small_menu_buttons.bmp", {100, 36}},
                                         .parts = honours_dialog_parts};

// The unit is stored before run_dialog because setup_own_parts reads shown_. Shared ownership
// keeps the unit alive while its honours show.
int32_t HonoursDialog::activate_dialog(Window& opener, std::shared_ptr<const Unit> shown)
{
    shown_ = std::move(shown);
    return run_dialog(opener);
}

// A null pointer passes the cast as null and comes back unchanged, so the answer can be null. Just
// one level is unwrapped: a load that is itself a transport is not opened further.
std::shared_ptr<const Unit> HonoursDialog::honoured_unit(const std::shared_ptr<const Unit>& shown)
{
    const auto* transport = dynamic_cast<const Transport*>(shown.get());
    return transport && transport->unit ? transport->unit : shown;
}

// "A\tB\tC" gives " A" and "B\tC", since the first tab alone splits; "A\t" gives " A" and an empty
// right text.
std::pair<std::string, std::string> HonoursDialog::honour_line_parts(const std::string& line)
{
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) return {" " + line, ""};
    return {" " + line.substr(0, tab), line.substr(tab + 1)};
}

// Zero for a null unit keeps the paint loop from ever reaching unit->battle_honours.
int32_t HonoursDialog::line_count() const { return unit ? int32_t(unit->battle_honours.count()) : 0; }

// Rounds up: 14 lines give 27 / 14 = 1 page, 15 give 28 / 14 = 2. No lines give 13 / 14 = 0, which
// max lifts to 1.
int32_t HonoursDialog::page_count() const { return std::max(1, (line_count() + lines_per_page - 1) / lines_per_page); }

// ---- layout -----------------------------------------------------------------------------------------------

Rect HonoursDialog::honours_line_rectangle(int32_t k) const
{
    // The last line, k = 13, lies 260 pixels below the first, at 336 to 356, just inside the list
    // box that ends at 357.
    return part_rectangle(Part::first_honours_line).offset(0, line_height * k);
}

Rect HonoursDialog::honours_page_arrows_rectangle() const
{
    return arrows.pair_rectangle(part_corner(Part::honours_page_arrows));
}

// ---- set-up and painting ----------------------------------------------------------------------------------

void HonoursDialog::setup_own_parts()
{
    unit = honoured_unit(shown_);
    arrows.load(*this);
    const Rect box = honours_list_box_rectangle();
    list_box_buffer_dc = DeviceContext(create_compatible_bitmap(*client_dc, box.width(), box.height()));
    // Both fields outlive a run, so they are reset here for a dialog object that is opened again.
    last_item_selected = 1;
    list_offset = 0;
}

void HonoursDialog::draw_own_parts_to_buffer()
{
    const Rect box = honours_list_box_rectangle();
    // The client buffer must hold the box without text at this point; lines already written would
    // be saved with it and show through every later page.
    list_box_buffer_dc->bit_blt(0, 0, box.width(), box.height(), *client_buffer_dc, box.left, box.top, SRCCOPY);
    draw_campaign_lists_to_buffer();
}

void HonoursDialog::draw_campaign_lists_to_buffer()
{
    guarded("draw_campaign_lists_to_buffer", [&] {
        const Rect box = honours_list_box_rectangle();
        client_buffer_dc->bit_blt(box.left, box.top, box.width(), box.height(), *list_box_buffer_dc, 0, 0, SRCCOPY);
        // Honours count from 1, rows from 0. With 20 honours and list_offset 14, i runs from 15 to
        // 20 and fills rows 0 to 5; the second condition ends a short page.
        for (int32_t i = list_offset + 1; i <= list_offset + lines_per_page && i <= line_count(); ++i) {
            const Rect r = honours_line_rectangle(i - list_offset - 1);
            const auto [left, right] = honour_line_parts(unit->battle_honours.i_th(i));
            // Both halves go into the same rectangle, one aligned left and one right.
            for (const auto& [text, format] : {std::pair{left, text_left}, std::pair{right, text_right}})
                draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, text, r, format, arial_14_semibold_font(),
                                       white_color, black_color, true, false, false);
        }
    });
}

void HonoursDialog::draw_campaign_lists_to_screen()
{
    guarded("draw_campaign_lists_to_screen", [&] {
        const Rect box = honours_list_box_rectangle();
        client_dc->bit_blt(box.left, box.top, box.width(), box.height(), *client_buffer_dc, box.left, box.top, SRCCOPY);
    });
}

void HonoursDialog::draw_page_arrows_to_screen()
{
    guarded("draw_page_arrows_to_screen", [&] {
        if (!client_dc) return;
        // With 30 lines (3 pages), offset 0 sets first, 14 sets neither and 28 sets last, as 28 /
        // 14 + 1 = 3. Up to 14 lines both stay false.
        const bool paged = line_count() > lines_per_page;
        const bool first = paged && list_offset < lines_per_page;
        const bool last = paged && !first && list_offset / lines_per_page + 1 == page_count();
        arrows.draw_pair(*client_dc, honours_page_arrows_rectangle(), first, last);
    });
}

// ---- the mouse and commands -------------------------------------------------------------------------------

void HonoursDialog::on_own_press(int x, int y)
{
    const Rect pair = honours_page_arrows_rectangle();
    const bool paged = line_count() > lines_per_page;
    if (point_in_rectangle(honours_up_arrow_rectangle(), x, y)) {
        // Leaving here on the first page keeps list_offset from going below 0; the matching test
        // for the down arrow keeps it on the last page at most.
        if (!paged || list_offset < lines_per_page) return;
        list_offset -= lines_per_page;
        arrows.draw_pressed_up(*client_dc, pair);
    } else if (point_in_rectangle(honours_down_arrow_rectangle(), x, y)) {
        if (!paged || list_offset / lines_per_page + 1 >= page_count()) return;
        list_offset += lines_per_page;
        arrows.draw_pressed_down(*client_dc, pair);
    } else {
        return;
    }
    last_item_selected = list_offset + 1;
    // The buffer comes first, as the screen copy takes its pixels from there. The pressed arrow
    // was drawn straight to the screen and stays until on_own_release redraws the pair.
    draw_campaign_lists_to_buffer();
    draw_campaign_lists_to_screen();
    play_menu_selection();
}

void HonoursDialog::on_command(int32_t command_id)
{
    if (command_id == ok_command || command_id == first_button_command)
        close_dialog(1);
    else if (command_id == cancel_command)
        release_on_escape();
}

void HonoursDialog::release_own_resources()
{
    // The paint methods dereference this buffer, so they need a new setup_own_parts after this.
    list_box_buffer_dc.reset();
    arrows.release();
}

} // namespace qvk
