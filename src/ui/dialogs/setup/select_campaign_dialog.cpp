/*
 * Lets the player pick a campaign file from a paged list, shows details of the selected one and
 * loads it when confirmed. Setting up reads the rows and makes two off-screen copies of the empty
 * list and information boxes; painting fills the client buffer, and later changes restore a piece
 * from those copies, redraw it in the buffer and copy it to the screen. Changes of selection from
 * clicks, row arrows and page arrows go through select, which relies on list_offset already naming
 * the page that holds the new item. Items count from 1 over the whole list, while the row
 * rectangles count from 1 within the page. Confirming reads the file first, then applies the
 * campaign's own files, and closes with chosen.
 */
#include "dialogs/setup/select_campaign_dialog.h"

#include "dialogs/messages/message_box_dialog.h"
#include "dialogs/reports/victory_conditions_dialog.h"
#include "model/campaign.h"
#include "platform/file_system.h"
#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "support/support_files.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart select_campaign_dialog_parts[] = {
    {SelectCampaignDialog::Part::up_arrow, "up_arrow", Across::picture_left, Down::picture_top, {944, 69, 975, 89}},
    {SelectCampaignDialog::Part::down_arrow, "down_arrow", Across::picture_left, Down::picture_top, {944, 335, 975, 355}},
    {SelectCampaignDialog::Part::ok_button, "ok_button", Across::client_middle, Down::client_middle_plus_half, {-343, -88, -124, -48}},
    {SelectCampaignDialog::Part::victory_conditions_button, "victory_conditions_button", Across::client_middle, Down::client_middle_plus_half, {-109, -88, 109, -48}},
    {SelectCampaignDialog::Part::cancel_button, "cancel_button", Across::client_middle, Down::client_middle_plus_half, {124, -88, 343, -48}},
    // The cells of the page's first row; the rows below are a row's height apart.
    {SelectCampaignDialog::Part::first_name_cell, "first_name_cell", Across::picture_left, Down::picture_top, {24, 76, 217, 96}},
    {SelectCampaignDialog::Part::first_date_cell, "first_date_cell", Across::picture_left, Down::picture_top, {224, 76, 367, 96}},
    {SelectCampaignDialog::Part::first_description_cell, "first_description_cell", Across::picture_left, Down::picture_top, {374, 76, 937, 96}},
    {SelectCampaignDialog::Part::page_info, "page_info", Across::picture_left, Down::picture_top, {374, 28, 937, 48}},
    {SelectCampaignDialog::Part::info_1, "info_1", Across::picture_left, Down::picture_top, {27, 374, 330, 389}},
    {SelectCampaignDialog::Part::info_2, "info_2", Across::picture_left, Down::picture_top, {27, 389, 330, 404}},
    {SelectCampaignDialog::Part::info_3, "info_3", Across::picture_left, Down::picture_top, {27, 404, 330, 419}},
    {SelectCampaignDialog::Part::author, "author", Across::picture_left, Down::picture_top, {27, 435, 330, 452}},
};
// clang-format on
static_assert(parts_in_order<SelectCampaignDialog::Part>(select_campaign_dialog_parts));

} // namespace

const DialogLayout SelectCampaignDialog::layout{.look = {"select_campaign_dialog.bmp", "menu_buttons.bmp", {219, 40}},
                                                .parts = select_campaign_dialog_parts};

namespace {
// Must equal the height of the first row's cells (96 - 76 = 20): the cells are moved down by this
// number, but list_box_rectangle and the highlight frame take their height from the cell, so a
// change to one alone pulls text and frames apart.
constexpr int32_t campaign_row_height = 20;
// The index of the victory conditions button in button_rectangles, and so also its place in
// campaign_button_states and its command, first_button_command + 1.
constexpr int32_t conditions_button = 1;
} // namespace

SelectCampaignDialog::SelectCampaignDialog() : GameDialog("select_campaign_dialog", layout) {}
// Defined here and not in the header, because destroying the two unique_ptr members needs the full
// message box and victory conditions types, which the header merely declares.
SelectCampaignDialog::~SelectCampaignDialog() = default;

int32_t SelectCampaignDialog::activate_dialog(Window& window) { return run_dialog(window); }

std::array<int32_t, 3>& SelectCampaignDialog::campaign_button_states()
{
    static std::array<int32_t, 3> states{0, 0, 0};
    return states;
}

// Throws without a main window, unlike picture_file_path, which then answers with nothing. Reading
// the list, drawing a row and loading a campaign all come through here, so they need main_window
// to be set.
const ApplicationSupport& SelectCampaignDialog::support() const
{
    if (!main_window) throw Failure("The campaign selection needs the main window");
    return application_support(*main_window);
}

// Turns an item number, from 1, into its row, or null when it is out of range. With an empty list
// item 1 gives null too, and last_item_selected is 1 then, so callers have to test the result. The
// pointer leads into rows and does not outlive the next reading of the list.
const CampaignRow* SelectCampaignDialog::row_of(int32_t item) const
{
    return item >= 1 && item <= static_cast<int32_t>(rows.size()) ? &rows[static_cast<size_t>(item - 1)] : nullptr;
}

// Rounds up: 14 rows make (14 + 13) / 14 = 1 page and 15 rows make 28 / 14 = 2. An empty list
// gives 0 pages although page_number is 1, which is why the paging code tests the number of rows
// first.
int32_t SelectCampaignDialog::page_count() const
{
    const auto n = static_cast<int32_t>(rows.size());
    return (n + rows_per_page - 1) / rows_per_page;
}

std::string SelectCampaignDialog::page_info_text() const
{
    if (static_cast<int32_t>(rows.size()) <= rows_per_page) return "";
    return localized_text("#SELECT_CAMPAIGN_TEXT_1=") + " " + std::to_string(page_number()) + " " +
           localized_text("#SELECT_CAMPAIGN_TEXT_2=") + " " + std::to_string(page_count());
}

// Looks at the disk at each call for the row in last_item_selected, so the selection must be set
// before this is asked.
bool SelectCampaignDialog::has_victory_conditions() const
{
    const CampaignRow* row = row_of(last_item_selected);
    if (!row) return false;
    const std::optional<std::string> path = victory_conditions_path(campaigns_folder(support()), row->name);
    return path && file_system::exists(*path);
}

std::optional<std::string> SelectCampaignDialog::picture_file_path(std::string_view file_name) const
{
    return main_window ? application_support(*main_window).interface_file_path(file_name) : std::nullopt;
}

// The range test comes before the cast to an unsigned index, so that a negative number meaning no
// button cannot reach the array.
bool SelectCampaignDialog::button_disabled(int32_t button) const
{
    return button >= 0 && button < 3 && campaign_button_states()[static_cast<size_t>(button)] == 4;
}

// ---- layout -------------------------------------------------------------------------------------------------

std::vector<Rect> SelectCampaignDialog::button_rectangles() const
{
    // The order is a contract: button_labels, campaign_button_states, the status lines in
    // on_button_highlighted and the cases of on_command all count the buttons as 0 start, 1
    // victory conditions, 2 back.
    return {ok_button_rectangle(), victory_conditions_button_rectangle(), cancel_button_rectangle()};
}

Rect SelectCampaignDialog::name_cell_rectangle(int32_t row) const
{
    // Row 1 stays where the table puts it; row 14, the last of a page, lies 13 * 20 = 260 pixels
    // lower. The date and description cells are moved in the same way.
    return part_rectangle(Part::first_name_cell).offset(0, (row - 1) * campaign_row_height);
}

Rect SelectCampaignDialog::date_cell_rectangle(int32_t row) const
{
    return part_rectangle(Part::first_date_cell).offset(0, (row - 1) * campaign_row_height);
}

Rect SelectCampaignDialog::description_cell_rectangle(int32_t row) const
{
    return part_rectangle(Part::first_description_cell).offset(0, (row - 1) * campaign_row_height);
}

// The frame around one row, from the name cell to the description cell. Top and bottom both move
// up by 3, so the height stays 20 and neighbouring rows touch: measured from the picture, row 1
// covers 73 to 93 and row 2 covers 93 to 113.
Rect SelectCampaignDialog::row_rectangle(int32_t row) const
{
    const Rect name = name_cell_rectangle(row);
    return Rect{name.left - 2, name.top - 3, description_cell_rectangle(row).right + 5, name.bottom - 3};
}

Rect SelectCampaignDialog::list_box_rectangle() const
{
    const Rect first = row_rectangle(1);
    // The extra line makes room for the bottom line of the last row's highlight frame: 14 rows of
    // 20 pixels from 73 end at 353, and the box ends at 354.
    return Rect{first.left, first.top, first.right, first.top + rows_per_page * first.height() + 1};
}

// Places the page arrows from the size of their picture: right edges in line with the row arrow,
// and 20 pixels above it. It throws until page_arrows is loaded, and so do info_4_rectangle and
// info_box_rectangle, which are built on it.
Rect SelectCampaignDialog::page_arrows_rectangle() const
{
    const Rect up = up_arrow_rectangle();
    const BitmapPtr& pair = page_arrows.small_arrows_bitmap;
    if (!pair) throw Failure("The page arrows are not loaded");
    return page_arrows.pair_rectangle(up.right - pair->width(), up.top - 20 - pair->height());
}

Rect SelectCampaignDialog::page_up_arrow_rectangle() const { return page_arrows.up_arrow(page_arrows_rectangle()); }

Rect SelectCampaignDialog::page_down_arrow_rectangle() const { return page_arrows.down_arrow(page_arrows_rectangle()); }

// Has no entry in the layout table: it shares the line of info_1 and takes the 150 pixels that end
// at the right edge of the page arrows.
Rect SelectCampaignDialog::info_4_rectangle() const
{
    const Rect arrows = page_arrows_rectangle();
    const Rect line = info_1_rectangle();
    return Rect{arrows.right - 150, line.top, arrows.right, line.bottom};
}

Rect SelectCampaignDialog::info_box_rectangle() const
{
    const Rect first = info_1_rectangle();
    return Rect{first.left, first.top, info_4_rectangle().right, author_rectangle().bottom};
}

// ---- set-up and painting ------------------------------------------------------------------------------------

void SelectCampaignDialog::setup_own_parts()
{
    down_arrowa_bitmap = load_dialog_picture("down_arrowa.bmp");
    down_arrowb_bitmap = load_dialog_picture("down_arrowb.bmp");
    // Has to come before info_box_rectangle is called below, since the right edge of that box is
    // derived from the size of the arrow picture.
    page_arrows.load(*this);
    const Rect list = list_box_rectangle();
    // One line taller than the list box, because the copies into and out of this buffer take
    // height + 1 lines.
    list_box_buffer_dc = DeviceContext(create_compatible_bitmap(*client_dc, list.width(), list.height() + 1));
    const Rect info = info_box_rectangle();
    info_box_buffer_dc = DeviceContext(create_compatible_bitmap(*client_dc, info.width(), info.height()));
    // The dialog object is kept between openings, so selection, page and held arrows are put back
    // here. This must precede has_victory_conditions below, which asks about last_item_selected in
    // the rows just read.
    last_item_selected = 1;
    list_offset = 0;
    up_arrow_down = false;
    down_arrow_down = false;
    guarded("set_campaign_lists", [&] { rows = set_campaign_lists(support()); });
    campaign_button_states()[conditions_button] = has_victory_conditions() ? 0 : 4;
    painted = false;
}

// True while one of the two boxes opened by this dialog is visible over it. Their pointers are
// empty until first use, hence the null test before the others.
bool SelectCampaignDialog::paint_suppressed() const
{
    auto on_screen = [](const GameDialog* child) { return child && child->exists() && child->is_visible(); };
    return on_screen(information_message_dialog_.get()) || on_screen(victory_conditions_dialog_.get());
}

// Expects the client buffer to hold the background without rows or information text. The two
// copies must be taken before anything is drawn below; otherwise old text and the old frame would
// come back at each later erase.
void SelectCampaignDialog::draw_own_parts_to_buffer()
{
    // The clean list and information boxes, from which a row or the box is redrawn alone later.
    const Rect list = list_box_rectangle();
    list_box_buffer_dc->bit_blt(0, 0, list.width(), list.height() + 1, *client_buffer_dc, list.left, list.top, SRCCOPY);
    const Rect info = info_box_rectangle();
    info_box_buffer_dc->bit_blt(0, 0, info.width(), info.height(), *client_buffer_dc, info.left, info.top, SRCCOPY);
    draw_campaign_lists_to_buffer();
    draw_highlight_box_to_buffer(last_item_selected);
    draw_campaign_info_text_to_buffer(last_item_selected);
}

void SelectCampaignDialog::draw_own_parts_to_screen()
{
    draw_page_arrows_to_screen();
    // Set before the page text is drawn, because draw_page_info_text_to_screen returns at once
    // while this is false.
    painted = true;
    draw_page_info_text_to_screen();
    draw_status_text(localized_text("#SELECT_CAMPAIGN_MENU="));
}

void SelectCampaignDialog::draw_status_text(const std::string& status) { draw_title_line(status); }

// Draws the three cells of one item into the client buffer, not to the screen. The item must be on
// the page shown, since its place is worked out from list_offset: with offset 14, item 16 is drawn
// in row 2. An item without a row draws nothing.
void SelectCampaignDialog::draw_row(int32_t item)
{
    const CampaignRow* row = row_of(item);
    if (!row) return;
    const ApplicationSupport& window = support();
    const bool custom = is_custom_row(window, *row);
    const bool read_error = is_read_error_row(window, *row);
    const int32_t k = item - list_offset;
    const FontPtr& plain = arial_14_semibold_font();
    const FontPtr& slanted = arial_14_semibold_italic_font();
    auto cell = [&](const std::string& value, const Rect& rectangle, const FontPtr& font, ColorRef color) {
        draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, " " + value, rectangle, text_left, font, color,
                               black_color, true, false, false);
    };
    cell(row->name, name_cell_rectangle(k), custom ? slanted : plain,
         row->scenario ? gold_font_color : light_gold_font_color);
    cell(row->date, date_cell_rectangle(k), custom ? slanted : plain, medium_grey_font_color);
    // A read error wins over the custom look: its description is upright and pink even for a
    // custom row, while the name and date of that row stay slanted.
    cell(row->description, description_cell_rectangle(k),
         read_error ? plain
         : custom   ? slanted
                    : plain,
         read_error ? pink_font_color : white_color);
}

void SelectCampaignDialog::draw_campaign_lists_to_buffer()
{
    guarded("draw_campaign_lists_to_buffer", [&] {
        const Rect list = list_box_rectangle();
        client_buffer_dc->bit_blt(list.left, list.top, list.width(), list.height() + 1, *list_box_buffer_dc, 0, 0,
                                  SRCCOPY);
        const auto n = static_cast<int32_t>(rows.size());
        // Stops at the end of the page or of the list, whichever comes first: with 20 rows and
        // offset 14 it draws items 15 to 20 and leaves the other eight lines empty.
        for (int32_t i = list_offset + 1; i <= n && i <= list_offset + rows_per_page; ++i) draw_row(i);
    });
}

void SelectCampaignDialog::draw_campaign_lists_to_screen()
{
    guarded("draw_campaign_lists_to_screen", [&] {
        const Rect list = list_box_rectangle();
        client_dc->bit_blt(list.left, list.top, list.width(), list.height(), *client_buffer_dc, list.left, list.top,
                           SRCCOPY);
    });
}

void SelectCampaignDialog::draw_highlight_box_to_buffer(int32_t item)
{
    guarded("draw_highlight_box_to_buffer", [&] {
        // The frame's last line lies on the first line of the next row, and is drawn even without rows.
        const Rect r = row_rectangle(item - list_offset);
        draw_highlight_frame(*client_buffer_dc, r);
    });
}

void SelectCampaignDialog::erase_highlight_box_on_buffer(int32_t item)
{
    // Copies one line more than the row is high, as the bottom line of the frame lies on the first
    // line of the next row. The text of that next row starts 3 pixels lower and is not touched.
    // The row's own text is wiped as well, so it is drawn again afterwards. An item from another
    // page would give a place outside the list, so select does not use this after a page change.
    guarded("erase_highlight_box_on_buffer", [&] {
        const int32_t k = item - list_offset;
        const Rect r = row_rectangle(k);
        client_buffer_dc->bit_blt(r.left, r.top, r.width(), r.height() + 1, *list_box_buffer_dc, 0,
                                  (k - 1) * campaign_row_height, SRCCOPY);
        draw_row(item);
    });
}

void SelectCampaignDialog::draw_campaign_info_text_to_buffer(int32_t item)
{
    guarded("draw_campaign_info_text_to_buffer", [&] {
        const CampaignRow* row = row_of(item);
        // Without a row the box is left as it is; with one, the empty box is put back first so
        // that the new lines do not land on the old ones.
        if (!row) return;
        const Rect box = info_box_rectangle();
        client_buffer_dc->bit_blt(box.left, box.top, box.width(), box.height(), *info_box_buffer_dc, 0, 0, SRCCOPY);
        auto line = [&](const std::string& value, const Rect& rectangle, TextFormat format) {
            draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, value, rectangle, format,
                                   arial_14_semibold_font(), white_color, black_color, true, false, false);
        };
        line(row->info_1, info_1_rectangle(), text_left);
        line(row->info_2, info_2_rectangle(), text_left);
        line(row->info_3, info_3_rectangle(), text_left);
        line(row->info_4, info_4_rectangle(), text_right);
        line(row->author, author_rectangle(), text_left);
    });
}

// Draws the text into the buffer itself before copying the box, so callers need no separate call
// of the buffer method.
void SelectCampaignDialog::draw_campaign_info_text_to_screen(int32_t item)
{
    guarded("draw_campaign_info_text_to_screen", [&] {
        draw_campaign_info_text_to_buffer(item);
        const Rect box = info_box_rectangle();
        client_dc->bit_blt(box.left, box.top, box.width(), box.height(), *client_buffer_dc, box.left, box.top, SRCCOPY);
    });
}

void SelectCampaignDialog::draw_page_arrows_to_screen()
{
    guarded("draw_page_arrows_to_screen", [&] {
        // With a single page neither flag is set. With 30 rows there are three pages: offset 0
        // sets first, offset 14 sets neither, and offset 28 is page 3 of 3 and sets last.
        const bool several = static_cast<int32_t>(rows.size()) > rows_per_page;
        const bool first = several && list_offset < rows_per_page;
        const bool last = several && !first && page_number() == page_count();
        page_arrows.draw_pair(*client_dc, page_arrows_rectangle(), first, last);
    });
}

void SelectCampaignDialog::draw_page_info_text_to_screen()
{
    guarded("draw_page_info_text_to_screen", [&] {
        // Holds the text back between the set-up, or the opening of the victory conditions, and
        // the next paint of the dialog's own parts.
        if (!painted) return;
        draw_text_in_rectangle(*client_dc, *client_buffer_dc, page_info_text(), page_info_rectangle(), text_right,
                               arial_14_semibold_font(), white_color, black_color, true, true, false);
    });
}

// ---- the mouse ------------------------------------------------------------------------------------------------

void SelectCampaignDialog::on_button_highlighted(int32_t button)
{
    // The victory conditions button, number 1, has no text of its own and empties the status line.
    draw_status_text(button == 0   ? localized_text("#SELECT_CAMPAIGN_MENU_TEXT_1=")
                     : button == 2 ? localized_text("#SELECT_CAMPAIGN_MENU_TEXT_2=")
                                   : std::string());
}

void SelectCampaignDialog::on_button_left() { draw_status_text(localized_text("#SELECT_CAMPAIGN_MENU=")); }

namespace {
// The released look of a row arrow: its place taken back from the buffer.
void restore_arrow(DeviceContext& screen, const DeviceContext& buffer, const Rect& arrow, const BitmapPtr& pressed)
{
    // This works because the pressed pictures are drawn to the screen alone, so the buffer still
    // holds the released arrow.
    screen.bit_blt(arrow.left, arrow.top, pressed->width(), pressed->height(), buffer, arrow.left, arrow.top, SRCCOPY);
}
} // namespace

void SelectCampaignDialog::on_own_move(int x, int y)
{
    // Leaving a held row arrow cancels its move.
    if (up_arrow_down && !point_in_rectangle(up_arrow_rectangle(), x, y)) {
        restore_arrow(*client_dc, *client_buffer_dc, up_arrow_rectangle(), down_arrowa_bitmap);
        // With the flag cleared, moving back onto the arrow does not arm it again, and the release
        // does nothing; a new press is needed.
        up_arrow_down = false;
    }
    if (down_arrow_down && !point_in_rectangle(down_arrow_rectangle(), x, y)) {
        restore_arrow(*client_dc, *client_buffer_dc, down_arrow_rectangle(), down_arrowb_bitmap);
        down_arrow_down = false;
    }
}

// Keeps the stored state and the picture on the screen in step after a change of selection. The
// two numberings differ: usable is state 0 but sprite 1, while disabled is 4 in both.
void SelectCampaignDialog::refresh_victory_conditions_button()
{
    const bool usable = has_victory_conditions();
    campaign_button_states()[conditions_button] = usable ? 0 : 4;
    draw_button_sprite_to_screen(conditions_button, usable ? 1 : 4);
}

// Moves the selection to the item, which is on the page shown; after a page change the rows are drawn anew.
void SelectCampaignDialog::select(int32_t item, bool page_changed)
{
    // On a new page the old item has no place in the list any more, so the whole list is drawn
    // anew. On the same page just the old row is restored, which has to happen while
    // last_item_selected still names it.
    if (page_changed)
        draw_campaign_lists_to_buffer();
    else
        erase_highlight_box_on_buffer(last_item_selected);
    last_item_selected = item;
    draw_highlight_box_to_buffer(item);
    draw_campaign_info_text_to_screen(item);
    draw_campaign_lists_to_screen();
    // Comes after last_item_selected is set, because the button's state is worked out from the
    // selected row.
    refresh_victory_conditions_button();
}

void SelectCampaignDialog::on_own_press(int x, int y)
{
    const auto n = static_cast<int32_t>(rows.size());
    // The loop ends at the last item, so a click on an empty line of a short page selects nothing.
    // A click on the row already selected neither redraws nor plays the sound.
    if (point_in_rectangle(list_box_rectangle(), x, y))
        for (int32_t k = 1; k <= rows_per_page && list_offset + k <= n; ++k)
            if (point_in_rectangle(row_rectangle(k), x, y)) {
                if (list_offset + k != last_item_selected) {
                    select(list_offset + k, false);
                    play_menu_selection();
                }
                break;
            }

    // A row arrow shows its pressed look and sounds here, but the selection moves at the release.
    // The page arrows below turn the page at once.
    if (point_in_rectangle(up_arrow_rectangle(), x, y)) {
        const Rect arrow = up_arrow_rectangle();
        draw_bitmap(*client_dc, down_arrowa_bitmap, arrow.left, arrow.top, down_arrowa_bitmap->width(),
                    down_arrowa_bitmap->height());
        up_arrow_down = true;
        play_menu_selection();
    }
    if (point_in_rectangle(down_arrow_rectangle(), x, y)) {
        const Rect arrow = down_arrow_rectangle();
        draw_bitmap(*client_dc, down_arrowb_bitmap, arrow.left, arrow.top, down_arrowb_bitmap->width(),
                    down_arrowb_bitmap->height());
        down_arrow_down = true;
        play_menu_selection();
    }

    bool page_turned = false;
    if (point_in_rectangle(page_up_arrow_rectangle(), x, y)) {
        if (n > rows_per_page && list_offset >= rows_per_page) {
            list_offset -= rows_per_page;
            page_arrows.draw_pressed_up(*client_dc, page_arrows_rectangle());
            page_turned = true;
        }
    } else if (point_in_rectangle(page_down_arrow_rectangle(), x, y)) {
        // Goes no further than the last page: with 20 rows, offset 0 is page 1 of 2 and may become
        // 14, where page 2 of 2 stops it.
        if (n > rows_per_page && page_number() < page_count()) {
            list_offset += rows_per_page;
            page_arrows.draw_pressed_down(*client_dc, page_arrows_rectangle());
            page_turned = true;
        }
    }
    if (page_turned) {
        // The first row of the new page becomes the selection. list_offset has already changed, as
        // select requires; the page text follows at the release.
        select(list_offset + 1, true);
        play_menu_selection();
    }
}

void SelectCampaignDialog::on_own_release(int x, int y)
{
    const auto n = static_cast<int32_t>(rows.size());
    if (up_arrow_down) {
        restore_arrow(*client_dc, *client_buffer_dc, up_arrow_rectangle(), down_arrowa_bitmap);
        up_arrow_down = false;
        if (point_in_rectangle(up_arrow_rectangle(), x, y) && last_item_selected > 1) {
            // Item 15 opens page 2, since (15 - 1) % 14 is 0: the offset falls from 14 to 0 and
            // item 14, the last of page 1, is selected after a full redraw. From item 16 the page
            // stays and two rows suffice.
            const bool first_of_page = (last_item_selected - 1) % rows_per_page == 0;
            if (first_of_page) list_offset -= rows_per_page;
            select(last_item_selected - 1, first_of_page);
        }
    }
    if (down_arrow_down) {
        restore_arrow(*client_dc, *client_buffer_dc, down_arrow_rectangle(), down_arrowb_bitmap);
        down_arrow_down = false;
        // With an empty list this fails as well, since 1 + 1 exceeds 0. Otherwise, leaving item
        // 14, where 14 % 14 is 0, raises the offset to 14 before item 15 is selected.
        if (point_in_rectangle(down_arrow_rectangle(), x, y) && last_item_selected + 1 <= n) {
            const bool last_of_page = last_item_selected % rows_per_page == 0;
            if (last_of_page) list_offset += rows_per_page;
            select(last_item_selected + 1, last_of_page);
        }
    }
    // Done at each release, whatever was pressed: it takes back the pressed look of a page arrow
    // and brings the page text up to date after the page has changed by either kind of arrow.
    draw_page_arrows_to_screen();
    draw_page_info_text_to_screen();
}

// ---- commands -------------------------------------------------------------------------------------------------

InformationMessageDialog& SelectCampaignDialog::information_message_dialog()
{
    if (!information_message_dialog_) information_message_dialog_ = std::make_unique<InformationMessageDialog>();
    return *information_message_dialog_;
}

VictoryConditionsDialog& SelectCampaignDialog::victory_conditions_dialog()
{
    if (!victory_conditions_dialog_) victory_conditions_dialog_ = std::make_unique<VictoryConditionsDialog>();
    return *victory_conditions_dialog_;
}

void SelectCampaignDialog::show_load_error()
{
    information_message_dialog().activate_dialog(*this, white_color, localized_text("#ERROR="), "", "",
                                                 localized_text("#CAMPAIGN_COULD_NOT_BE_LOADED="));
}

// Both checks come before anything is applied, so a folder that fails one of them shows its
// warning and leaves the main window's files and texts alone. The result is not reported to the
// caller: load_selected_campaign goes on to close with chosen, and the campaign starts without its
// customizations.
void SelectCampaignDialog::set_custom_paths_and_verify_customizations(const std::string& folder)
{
    guarded("set_custom_paths_and_verify_customizations", [&] {
        auto warn = [&](const std::string& fault) {
            information_message_dialog().activate_dialog(*this, white_color, localized_text("#WARNING="), fault,
                                                         localized_text("#NO_CUSTOMIZATION="), "");
        };
        CampaignSupportFileInfo support_files;
        if (!support_files.verify_campaign_support_files(folder)) {
            warn(support_files.last_support_file_error_string);
            return;
        }
        CampaignSettingsText settings;
        // The name is joined on directly, so the folder must already end with its separator.
        const std::string ini = folder + "campaign.ini";
        if (!settings.verify_settings_file(ini)) {
            warn(settings.last_settings_text_error_string);
            return;
        }
        settings.load_settings(ini);
        application_support(*main_window).apply_campaign_support_files(folder, settings);
    });
}

// Confirms the selected row. A row marked as unreadable, or a file that fails to be read now,
// shows the error box and leaves the dialog open for another choice; the dialog closes with chosen
// after campaign and last_path are both set.
void SelectCampaignDialog::load_selected_campaign()
{
    const CampaignRow* row = row_of(last_item_selected);
    if (!row) return; // no campaign listed: the wait cursor stays until the next paint
    if (is_read_error_row(support(), *row)) {
        show_load_error();
        return;
    }
    // The file is read before the campaign's own files are laid over the game's, so that a file that can
    // no longer be read leaves the game's pictures, sounds and texts as they were for the next choice.
    campaign = read_campaign_file(support(), row->name);
    // The member has been overwritten by now, so after a failed read it is empty and no longer
    // holds an earlier campaign; last_path keeps its old value.
    if (!campaign) {
        show_load_error();
        return;
    }
    last_path = campaign_folder(support(), row->name);
    set_custom_paths_and_verify_customizations(last_path);
    close_dialog(chosen);
}

void SelectCampaignDialog::on_command(int32_t command_id)
{
    switch (command_id) {
    case first_button_command:
        change_dialog_cursor_to_wait();
        load_selected_campaign();
        break;
    case first_button_command + 1: {
        const CampaignRow* row = row_of(last_item_selected);
        const std::optional<std::string> path =
            row ? victory_conditions_path(campaigns_folder(support()), row->name) : std::nullopt;
        // Repeats the test behind the button's state, because the file may have gone since the row
        // was selected.
        if (!path || !file_system::exists(*path))
            break; // the button is disabled then; a picture removed meanwhile is not opened
        painted = false;
        // Takes the whole client area back into the buffer before the box opens, including what
        // was drawn to the screen alone, such as the page arrows, the page text and the status
        // line.
        client_buffer_dc->bit_blt(0, 0, client_width(), client_height(), *client_dc, 0, 0, SRCCOPY);
        victory_conditions_dialog().activate_dialog(*this, *path);
        break;
    }
    case first_button_command + 2: close_dialog(cancelled); break;
    case cancel_command:
        // Escape: the drawing objects go here; the loop then ends with 2.
        release_on_escape();
        break;
    default: break; // Enter does nothing
    }
}

// Drops the pictures and buffers that setup_own_parts makes anew at the next opening; the drawing
// methods use them without a test, so none may run in between. campaign and last_path are left
// alone, since the caller reads them after the dialog has closed, and the two boxes are kept for
// reuse.
void SelectCampaignDialog::release_own_resources()
{
    list_box_buffer_dc.reset();
    info_box_buffer_dc.reset();
    down_arrowa_bitmap.reset();
    down_arrowb_bitmap.reset();
    page_arrows.release();
}

} // namespace qvk
