/*
 * Lists saved games in four columns and lets the player load or delete one, while a timer reads
 * the files' details one by one behind the open dialog. activate_dialog() takes the entries over
 * and returns the chosen path, or nothing. The entries, the selected index and first_shown are the
 * state that the timer, keys, mouse and delete command share: selected is -1 when the list is
 * empty and otherwise a valid index. Rows are drawn straight to the screen over background copied
 * back from the client buffer, so they can be refreshed without a full repaint.
 */
#include "dialogs/setup/saved_game_dialog.h"

#include <algorithm>
#include <filesystem>

#include "dialogs/messages/message_box_dialog.h"
#include "platform/file_system.h"
#include "platform/keys.h"
#include "platform/raster_ops.h"
#include "support/application_support.h"
#include "support/constant_texts.h"
#include "support/draw_text_routines.h"
#include "support/fitted_text.h"
#include "window/panels/panel_texts.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart saved_game_dialog_parts[] = {
    {SavedGameDialog::Part::load_button, "load_button", Across::client_middle, Down::picture_top, {-170, 420, -70, 456}},
    {SavedGameDialog::Part::delete_button, "delete_button", Across::client_middle, Down::picture_top, {-50, 420, 50, 456}},
    {SavedGameDialog::Part::saved_game_cancel_button, "saved_game_cancel_button", Across::client_middle, Down::picture_top, {70, 420, 170, 456}},
};
// clang-format on
static_assert(parts_in_order<SavedGameDialog::Part>(saved_game_dialog_parts));

} // namespace

// The 100 by 36 equals the size of the three rectangles above, such as -170 to -70 across and 420
// to 456 down.
const DialogLayout SavedGameDialog::layout{.look = {"saved_game_dialog_2.bmp", "small_menu_buttons.bmp", {100, 36}},
                                           .parts = saved_game_dialog_parts};

namespace {
// Offset of the first row from the dialog's origin; the headings take the row above it, at 64.
constexpr int32_t rows_top = 84;
constexpr int32_t saved_game_row_height = 20;
// Only this result makes activate_dialog() return a path.
constexpr int32_t load_result = 1;
constexpr int32_t back_result = 2;
// A file is read a tick: the dialog answers the player between two files.
constexpr int read_tick_milliseconds = 1;
// Where each column starts, from the picture's right edge (the name's from its left), and the right edge
// of the last: the name takes what the date, the side and the day of saving leave.
constexpr int32_t name_left = 30;
// The first three are the left edges of the date, side and saving-day columns, the last the right
// edge of the table. In a picture 640 wide they fall at 210, 360, 450 and 610.
constexpr int32_t columns_from_right[] = {430, 280, 190, 30};
} // namespace

std::optional<std::string> SavedGameDialog::activate_dialog(Window& window, std::vector<SavedGameEntry> list,
                                                            SavedGameListing* listing)
{
    main_window = main_window_of(window);
    // Without a listing from the caller the dialog uses its own. A caller's listing is kept by
    // pointer, so it must live until the dialog has closed.
    listing_ = listing ? listing : &own_listing_;
    // Set anew at each opening, so a timer tick that comes before the first paint does not draw.
    painted_ = false;
    entries = std::move(list);
    // -1 stands for no selection. Whoever indexes entries with selected must rule it out first.
    selected = entries.empty() ? -1 : 0;
    first_shown = 0;
    if (run_dialog(window) != load_result || selected < 0) return std::nullopt;
    return entries[selected].path;
}

void SavedGameDialog::setup_own_parts()
{
    // No timer is started when the whole list has been read already.
    if (std::ranges::any_of(entries, [](const SavedGameEntry& e) { return !e.read; }))
        set_timer(read_timer, read_tick_milliseconds);
}

bool SavedGameDialog::read_next_entry()
{
    const int32_t count = static_cast<int32_t>(entries.size());
    // Also tests the bounds, as the visible rows may reach past the end of a short list.
    auto unread = [&](int32_t i) { return i >= 0 && i < count && !entries[i].read; };
    int32_t next = -1;
    // Rows in view come first, so the player sees them filled before the rest. The second loop
    // then takes the first unread entry from the top, and both stop as soon as one is found.
    for (int32_t i = first_shown; i < first_shown + visible_rows && next < 0; ++i)
        if (unread(i)) next = i;
    for (int32_t i = 0; i < count && next < 0; ++i)
        if (unread(i)) next = i;
    if (next < 0) return false;
    // on_timer() relies on this call to mark the entry as read; otherwise the same one would be
    // picked at every tick.
    read_saved_game_entry(entries[next], *listing_);
    return true;
}

void SavedGameDialog::on_timer(int timer_id)
{
    guarded("on_timer", [&] {
        if (timer_id != read_timer) return;
        // False means nothing is left to read, and the timer has done its work.
        if (!read_next_entry()) {
            kill_timer(read_timer);
            return;
        }
        // The rows and the Load button as they stand now.
        if (!painted_ || !client_dc) return;
        draw_rows_to_screen();
        // Cancel is left out because its state never changes. Load and Delete are redrawn, as the
        // entry just read may be the selected one.
        for (int32_t b = 0; b < 2; ++b) draw_button_sprite_to_screen(b, button_disabled(b) ? 4 : 1);
    });
}

std::optional<std::string> SavedGameDialog::picture_file_path(std::string_view file_name) const
{
    return main_window ? application_support(*main_window).interface_file_path(file_name) : std::nullopt;
}

std::vector<Rect> SavedGameDialog::button_rectangles() const
{
    // Position in this list is the button's number, which button_labels() and on_command() must
    // match.
    return {part_rectangle(Part::load_button), part_rectangle(Part::delete_button),
            part_rectangle(Part::saved_game_cancel_button)};
}

std::vector<std::string> SavedGameDialog::button_labels() const
{
    return {text("#SAVED_GAME_TEXT_9="), text("#SAVED_GAME_TEXT_11="), text("#SAVED_GAME_TEXT_12=")};
}

bool SavedGameDialog::button_disabled(int32_t button) const
{
    if (button == back_button) return false;
    // Has to come before the next line, which would otherwise index entries with -1.
    if (selected < 0) return true;
    // Delete stays available for an entry that cannot be read, so a damaged file can still be
    // cleared away.
    return button == load_button && !entries[selected].readable;
}

Rect SavedGameDialog::row_rectangle(int32_t visible_row) const
{
    const Point o = dialog_origin();
    // Row -1 is allowed and gives the heading row: 84 - 20 = 64 below the origin.
    const int32_t top = o.y + rows_top + visible_row * saved_game_row_height;
    return Rect{o.x + name_left - 6, top, o.x + picture_width() - columns_from_right[3], top + saved_game_row_height};
}

// The 640 serves until the dialog's picture is loaded.
int32_t SavedGameDialog::picture_width() const { return dialog_bitmap ? dialog_bitmap->width() : 640; }

std::vector<Rect> SavedGameDialog::column_rectangles(const Rect& row, bool readable) const
{
    const Point o = dialog_origin();
    const int32_t w = picture_width();
    // Five edges make four columns, each ending 8 pixels before the next begins. For a picture 640
    // wide at origin 0 they are 30 to 202, 210 to 352, 360 to 442 and 450 to 602.
    const int32_t lefts[] = {o.x + name_left, o.x + w - columns_from_right[0], o.x + w - columns_from_right[1],
                             o.x + w - columns_from_right[2], o.x + w - columns_from_right[3]};
    std::vector<Rect> columns;
    for (int i = 0; i < 4; ++i) columns.push_back(Rect{lefts[i], row.top + 2, lefts[i + 1] - 8, row.bottom});
    // A damaged file says so across the three columns it has no values for.
    if (!readable) columns[1].right = columns[3].right;
    return columns;
}

std::vector<std::string> SavedGameDialog::row_texts(const SavedGameEntry& entry) const
{
    // A game of a multiplayer folder is named with its folder's last part ("Hotseat: Autosave").
    const size_t cut = entry.folder.rfind('\\');
    // With no backslash in the folder the plain name is used. delete_selected() shows this same
    // text in its question.
    const std::string name = cut == std::string::npos ? entry.name : entry.folder.substr(cut + 1) + ": " + entry.name;
    // Asked before readable, so an entry still waiting shows the loading text whatever that flag
    // holds. Each return gives four texts, one for each column.
    if (!entry.read) return {name, text("#LOADING="), "", ""};
    if (!entry.readable) return {name, text("#SAVED_GAME_TEXT_16="), "", ""};
    std::string game_date, saved_date;
    if (main_window) {
        const ApplicationSupport& texts = application_support(*main_window);
        const Array<std::string> months = month_text(texts);
        const int32_t format = int32_t(texts.setting_value("#INTERNATIONAL_DATE_FORMAT="));
        // A game kept without the day it was saved (autoplay keeps none, so that its files stay the same from
        // run to run) shows no date rather than a day 0.
        auto line = [&](const Date& d) {
            // An invalid month is caught here too, before its name is looked up.
            if (!months.valid_index(d.month()) || d.day() < 1) return std::string();
            return date_line(d.day(), months.valid_index(d.month()) ? months.item(d.month()) : std::string(), d.year(),
                             format);
        };
        game_date = line(entry.game_date);
        saved_date = line(entry.date_stamp);
    }
    return {name, game_date, text(entry.axis_turn ? "#AXIS=" : "#ALLIES="), saved_date};
}

void SavedGameDialog::draw_rows_to_screen()
{
    const Point o = dialog_origin();
    const Rect header = row_rectangle(-1);
    const std::vector<std::string> headings = {text("#SAVED_GAME_TEXT_1="), text("#SAVED_GAME_TEXT_19="), "",
                                               text("#SAVED_GAME_TEXT_20=")};
    const std::vector<Rect> header_columns = column_rectangles(header, true);
    for (int i = 0; i < 4; ++i)
        draw_text_in_rectangle(*client_dc, *client_buffer_dc, headings[i], header_columns[i], text_left,
                               arial_14_semibold_font(), gold_font_color, black_color, true, true, false);
    for (int32_t row = 0; row < visible_rows; ++row) {
        const Rect r = row_rectangle(row);
        // One pixel more each way than the row, to take in the right and lower lines of the
        // highlight frame.
        client_dc->bit_blt(r.left, r.top, r.width() + 1, r.height() + 1, *client_buffer_dc, r.left, r.top, SRCCOPY);
        const int32_t entry = first_shown + row;
        // Comes after the copy, so a row that lost its entry through a deletion is wiped rather
        // than left standing.
        if (entry >= static_cast<int32_t>(entries.size())) continue;
        const std::vector<std::string> texts = row_texts(entries[entry]);
        // A row not read yet keeps the columns of a sound one.
        const std::vector<Rect> columns = column_rectangles(r, !entries[entry].read || entries[entry].readable);
        const ColorRef color = !entries[entry].read      ? silver_font_color
                               : entries[entry].readable ? light_grey_font_color
                                                         : light_red_font_color;
        for (int i = 0; i < 4; ++i) {
            // A name longer than its column (a campaign's name comes with its data) is written smaller, or cut
            // with "...".
            const FittedText cell =
                fitted_text(texts[i], columns[i], text_left, arial_14_semibold_font(), arial_12_semibold_font());
            draw_text_in_rectangle(*client_dc, *client_buffer_dc, cell.text, columns[i], text_left, cell.font, color,
                                   black_color, true, false, false);
        }
    }
    // After every row: the frame's lower line is the next row's first, which the next row would clear.
    if (selected >= first_shown && selected < first_shown + visible_rows)
        draw_highlight_frame(*client_dc, row_rectangle(selected - first_shown));
    if (entries.empty())
        draw_centred_line(text("#SAVED_GAME_TEXT_18="), rows_top + 2 * saved_game_row_height, silver_font_color, false);
    (void)o;
}

void SavedGameDialog::draw_own_parts_to_screen()
{
    // From here on on_timer() may draw rows by itself.
    painted_ = true;
    draw_centred_line(text("#SAVED_GAME_TEXT_5="), 20, white, true);
    draw_rows_to_screen();
    draw_title_line(text("#SAVED_GAME_TEXT_5="));
}

void SavedGameDialog::select(int32_t entry)
{
    // Keeps selected at -1 for an empty list; the clamp below would get an upper bound under its
    // lower one, which std::clamp does not allow.
    if (entries.empty()) return;
    // The arrow keys pass selected - 1 or + 1 unchecked and depend on this to stop at the ends.
    selected = std::clamp(entry, 0, static_cast<int32_t>(entries.size()) - 1);
    if (selected < first_shown) first_shown = selected;
    // Scrolls just far enough. If visible_rows were 10, choosing entry 12 with first_shown at 0
    // would give 3, and entries 3 to 12 would show.
    if (selected >= first_shown + visible_rows) first_shown = selected - visible_rows + 1;
    // Selection and scroll position are already set, so only the drawing is skipped.
    if (!client_dc) return;
    draw_rows_to_screen();
    for (int32_t b = 0; b < 2; ++b) draw_button_sprite_to_screen(b, button_disabled(b) ? 4 : 1);
}

void SavedGameDialog::on_own_press(int x, int y)
{
    // Rows below the end of the list do not react. A clicked entry is in view already, so select()
    // has no need to scroll.
    for (int32_t row = 0; row < visible_rows; ++row)
        if (point_in_rectangle(row_rectangle(row), x, y) && first_shown + row < static_cast<int32_t>(entries.size())) {
            play_menu_selection();
            select(first_shown + row);
        }
}

void SavedGameDialog::on_key_down(int virtual_key, int)
{
    guarded("on_key_down", [&] {
        if (virtual_key == VirtualKey::up)
            select(selected - 1);
        else if (virtual_key == VirtualKey::down)
            select(selected + 1);
    });
}

bool SavedGameDialog::confirm_delete(const std::string& name)
{
    // The question lies over the list as it stands on the screen.
    if (client_dc && client_buffer_dc)
        client_buffer_dc->bit_blt(0, 0, client_width(), client_height(), *client_dc, 0, 0, SRCCOPY);
    QuestionMessageDialog question;
    return question.activate_dialog(*this, white, text("#SAVED_GAME_TEXT_11="), name, "",
                                    text("#SAVED_GAME_TEXT_15=")) == MessageBoxDialog::yes_result;
}

void SavedGameDialog::delete_selected()
{
    // Needs a valid selection; on_command() sees to it by refusing a disabled button.
    if (confirm_delete(row_texts(entries[selected])[0])) {
        // The path is a listed file of a save folder, never a name from outside.
        std::error_code ignored;
        // The form with an error code reports a failed removal through it instead of throwing.
        std::filesystem::remove(file_system::native_path(entries[selected].path), ignored);
        entries.erase(entries.begin() + selected);
        // The selection stays on the entry that moved up, or falls back to the new last one: with
        // three entries, deleting index 2 selects 1. Deleting the only entry gives -1.
        if (selected >= static_cast<int32_t>(entries.size())) selected = static_cast<int32_t>(entries.size()) - 1;
        // One step is enough because one entry is gone. If visible_rows were 10, 15 entries
        // scrolled to 5 would become 14 and the scroll position 4, which leaves no empty row at
        // the bottom.
        if (first_shown > 0 && first_shown + visible_rows > static_cast<int32_t>(entries.size())) --first_shown;
    }
    // Runs after a refusal too, since confirm_delete() has copied the listed rows into the buffer
    // that draw_rows_to_screen() takes its background from.
    invalidate();
}

void SavedGameDialog::on_command(int32_t command_id)
{
    // Turned into the Load button's command, so it passes the same disabled test and cannot accept
    // an empty list or an unreadable game.
    if (command_id == ok_command) command_id = first_button_command + load_button;
    const int32_t button = command_id - first_button_command;
    // The range is tested first, so other command ids are ignored here. Past this line a selection
    // exists, unless the button is Cancel.
    if (button < 0 || button > back_button || button_disabled(button)) return;
    if (button == load_button)
        close_dialog(load_result);
    else if (button == delete_button)
        delete_selected();
    else
        close_dialog(back_result);
}

} // namespace qvk
