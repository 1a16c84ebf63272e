/*
 * Lets the player pick a display mode, full screen and a profile name, and stores each choice as
 * it is made. setup_own_parts loads the pictures, builds the mode list and repairs the stored
 * mode; after that a press or a typed character goes through choose_mode, set_full_screen or
 * set_profile_name, and redraw paints the result. The drawing and the hit tests share the same
 * rectangles and the same list_offset, so a press lands on what is shown. Entries and rows count
 * from 1, while list_offset counts the entries hidden above.
 */
#include "dialogs/setup/video_mode_dialog.h"

#include <algorithm>

#include "dialogs/setup/setting_lines.h"
#include "dialogs/setup/video_modes.h"
#include "platform/direct_draw.h"
#include "platform/window_system.h"
#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "support/text_directory_file_support.h"
#include "window/state/direct_x_state.h"
#include "window/state/display_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

constexpr int32_t panel_width = VideoModeDialog::panel_width;
constexpr int32_t panel_height = VideoModeDialog::panel_height;
// The distance from one row's top to the next. Eight rows make the list 8 * 20 + 1 = 161 high,
// from 66 to 227; the first row runs from 67 to 86 and the eighth from 207 to 226, so each stays
// inside the field.
constexpr int32_t mode_row_height = 20;

// clang-format off
constexpr DialogPart video_mode_dialog_parts[] = {
    {VideoModeDialog::Part::video_mode_ok_button, "video_mode_ok_button", Across::client_middle, Down::client_middle_plus_half, {-50, -58, 50, -22}},
    {VideoModeDialog::Part::mode_list, "mode_list",
     Across::picture_left,
     Down::picture_top,
     {24, 66, 340, 66 + VideoModeDialog::rows_listed* mode_row_height + 1}},
    // The first row; the rows below are a row's height apart.
    {VideoModeDialog::Part::first_mode_row, "first_mode_row", Across::picture_left, Down::picture_top, {26, 67, 338, 86}, "mode_list"},
    {VideoModeDialog::Part::mode_arrows, "mode_arrows", Across::picture_left, Down::picture_top, {352, 66, 368, 96}},
    {VideoModeDialog::Part::full_screen_box, "full_screen_box", Across::picture_left, Down::picture_top, {24, 250, 40, 266}},
    {VideoModeDialog::Part::profile_name, "profile_name", Across::picture_left, Down::picture_top, {24, 326, 376, 350}},
};
// clang-format on
static_assert(parts_in_order<VideoModeDialog::Part>(video_mode_dialog_parts));
constexpr ColorRef panel_color = rgb(52, 58, 66);
constexpr ColorRef frame_color = rgb(150, 140, 110);
constexpr ColorRef field_color = rgb(24, 26, 30);

// Moves a rectangle given relative to the panel's top-left corner to the place where the dialog
// stands in the window.
Rect offset(const Point& o, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return Rect{o.x + left, o.y + top, o.x + right, o.y + bottom};
}

// The entry of the list that the settings name now (width, height and depth), from 1; none when none is.
std::optional<int32_t> set_video_mode(const std::vector<std::string>& list, const ApplicationSupport& settings)
{
    // Reads the loaded settings, not the file, so a change made in the file counts here only after
    // the settings are loaded again.
    return matching_video_mode(list, settings.setting_whole_number("#WINDOW_WIDTH="),
                               settings.setting_whole_number("#WINDOW_HEIGHT="),
                               settings.setting_whole_number("#BIT_DEPTH="));
}

} // namespace

const DialogLayout VideoModeDialog::layout{.look = {"video_mode_dialog", "small_menu_buttons.bmp", {100, 36}},
                                           .parts = video_mode_dialog_parts};

int32_t VideoModeDialog::activate_dialog(Window& window) { return run_dialog(window); }

std::string VideoModeDialog::profile_name_of(std::string_view text)
{
    std::string name;
    // The limit counts the characters kept, not those read: "a#b" gives "ab" and uses two of the
    // twenty places. Bytes above 0x7e fail the range test whether char is signed or not.
    for (const char c : text)
        if (c >= 0x20 && c <= 0x7e && c != '#' && name.size() < longest_profile_name) name += c;
    return name;
}

std::vector<DisplayMode> VideoModeDialog::offered_display_modes() const
{
    // The DirectDraw object's own list is preferred; before there is a window or such an object,
    // the platform's list stands in. Either one is then cut down to what the desktop can show.
    const DirectXState* display = main_window ? &direct_x_state(*main_window) : nullptr;
    return modes_within_desktop(display && display->dd ? display->dd->display_modes() : display_modes(),
                                desktop_display_mode());
}

bool VideoModeDialog::valid_video_setting() const
{
    // Needs main_window and a filled video_mode_list; with an empty list no setting is valid.
    return set_video_mode(video_mode_list, application_support(*main_window)).has_value();
}

// ---- the panel and its places ----

std::optional<std::string> VideoModeDialog::picture_file_path(std::string_view file_name) const
{
    return main_window ? application_support(*main_window).interface_file_path(file_name) : std::nullopt;
}

BitmapPtr VideoModeDialog::load_dialog_bitmap() const
{
    // The panel is painted here instead of being read from a picture file. The two filled fields
    // repeat the places of mode_list and profile_name in the parts table, so a change to one must
    // be made in the other too.
    BitmapPtr panel = make_bitmap(panel_width, panel_height);
    DeviceContext dc(panel);
    dc.fill_rect(Rect{0, 0, panel_width, panel_height}, panel_color);
    frame(dc, Rect{0, 0, panel_width - 1, panel_height - 1}, frame_color);
    frame(dc, Rect{12, 40, 388, 290}, frame_color);
    frame(dc, Rect{12, 300, 388, 370}, frame_color);
    dc.fill_rect(Rect{24, 66, 340, 66 + rows_listed * mode_row_height + 1}, field_color);
    dc.fill_rect(Rect{24, 326, 376, 350}, field_color);
    return panel;
}

std::vector<Rect> VideoModeDialog::button_rectangles() const { return {part_rectangle(Part::video_mode_ok_button)}; }

Rect VideoModeDialog::mode_row_rectangle(int32_t row) const
{
    // Row 1 is the table's own rectangle; row 3 lies 2 * 20 = 40 lower, from 107 to 126 below the
    // picture's top.
    return part_rectangle(Part::first_mode_row).offset(0, (row - 1) * mode_row_height);
}

Rect VideoModeDialog::mode_arrows_rectangle() const { return arrows.pair_rectangle(part_corner(Part::mode_arrows)); }

Rect VideoModeDialog::full_screen_box_rectangle() const
{
    // Only the corner comes from the table; the size is that of the loaded picture. The method
    // therefore needs setup_own_parts to have run and the pictures not yet to be released.
    const Point at = part_corner(Part::full_screen_box);
    return Rect{at.x, at.y, at.x + check_on_bitmap->width(), at.y + check_on_bitmap->height()};
}

// ---- set-up ----

void VideoModeDialog::repair_video_setting(int32_t width, int32_t height, int32_t bits, bool always_depth)
{
    const std::string file = settings_file();
    ApplicationSupport& settings = application_support(*main_window);
    set_setting_line(settings, "#WINDOW_WIDTH=", width, file);
    set_setting_line(settings, "#WINDOW_HEIGHT=", height, file);
    // A repaired mode is to be shown in full screen, so a stored 0 becomes 1; without such a line
    // the setting is left alone.
    if (file_has_line("#FULL_SCREEN= 0", file)) set_setting_line(settings, "#FULL_SCREEN=", 1, file);
    // The stored depth is kept unless it is 0 or the caller insists. This lets the first repair
    // change only the size and the second one replace all three values.
    if (always_depth || file_has_line("#BIT_DEPTH= 0", file)) set_setting_line(settings, "#BIT_DEPTH=", bits, file);
    // valid_video_setting reads the loaded settings, so they must match the file before
    // setup_own_parts checks again.
    settings.load_settings(file);
}

void VideoModeDialog::setup_own_parts()
{
    arrows.load(*this);
    check_on_bitmap = load_interface_picture("check_on.bmp");
    check_off_bitmap = load_interface_picture("check_off.bmp");
    check_disabled_bitmap = load_interface_picture("check_disabled.bmp");

    const std::string file = settings_file();
    // A stored name passes the same filter as a typed one; a missing line gives an empty name.
    profile_name = profile_name_of(key_line_value("#PROFILE_NAME=", file).value_or(""));
    // The list must exist before the checks below, which look the stored mode up in it.
    video_mode_list = video_mode_list_of(offered_display_modes());
    const DisplayState& screen = display_state(*main_window);
    // First attempt: the desktop's size with the stored depth. With 1600x900x16 stored, no such
    // entry and a 1920 x 1080 desktop, this gives 1920x1080x16, which is enough if the device
    // offers that mode in 16 bits.
    if (!valid_video_setting())
        repair_video_setting(screen.original_screen_width, screen.original_screen_height,
                             desktop_display_mode().bits_per_pixel, false);
    // Second attempt, for a size and depth that still name no entry, for example when only 32-bit
    // modes are listed but the stored depth is 16. With an empty list there is nothing to fall
    // back on and the setting stays unmatched.
    if (!valid_video_setting() && !video_mode_list.empty()) {
        // Read without a check because video_mode_list_of wrote the entry in the very form that
        // video_mode_entry parses.
        const auto first = video_mode_entry(video_mode_list.front());
        // The first mode whole: a depth left as it was would still name no mode, and the start would fail.
        repair_video_setting(first->width, first->height, first->bits, true);
    }
    // Looked up only now, since the repairs may have changed the mode.
    selected = set_video_mode(video_mode_list, application_support(*main_window));
    // Scrolls just far enough to show the chosen entry: entry 10 gives an offset of 2 and stands
    // in the eighth row, while entry 5 gives 0, as a negative offset would index before the list.
    list_offset = selected ? std::max(0, *selected - rows_listed) : 0;
    // Read after the repairs, which may have turned full screen on.
    full_screen_checked = application_support(*main_window).setting_is_on("#FULL_SCREEN=");
    full_screen_enabled = true;
}

// ---- what the controls write ----

void VideoModeDialog::choose_mode(int32_t entry)
{
    // An entry outside the list, such as 0 or one past the end, yields no mode, and the call then
    // changes nothing. The size is cast to a signed number so that the comparison stays signed.
    const auto mode = entry >= 1 && entry <= static_cast<int32_t>(video_mode_list.size())
                          ? video_mode_entry(video_mode_list[static_cast<size_t>(entry - 1)])
                          : std::nullopt;
    if (!mode) return;
    selected = entry;
    const std::string file = settings_file();
    ApplicationSupport& settings = application_support(*main_window);
    set_setting_line(settings, "#WINDOW_WIDTH=", mode->width, file);
    set_setting_line(settings, "#WINDOW_HEIGHT=", mode->height, file);
    set_setting_line(settings, "#BIT_DEPTH=", mode->bits, file);
    // A mode larger than the desktop can only be shown in full screen.
    const DisplayState& screen = display_state(*main_window);
    // Both sides must fit. On a 1280 x 1024 desktop a 1600x900 mode disables the box, because its
    // width alone is too large.
    full_screen_enabled = screen.original_screen_width >= mode->width && screen.original_screen_height >= mode->height;
    // Choosing a smaller mode later enables the box again but leaves it checked; the player has to
    // clear it.
    if (!full_screen_enabled) set_full_screen(true);
}

void VideoModeDialog::set_full_screen(bool checked)
{
    full_screen_checked = checked;
    set_setting_line(application_support(*main_window), "#FULL_SCREEN=", checked ? 1 : 0, settings_file());
}

void VideoModeDialog::set_profile_name(const std::string& name)
{
    // Filtering here lets on_char_down append whatever was typed: an unwanted character, or a
    // twenty-first one, simply drops out.
    profile_name = profile_name_of(name);
    // Without a profile line in the file the new name is shown in the dialog but not stored, and
    // no line is added.
    const std::string file = settings_file();
    // Only a line that starts with the key is the profile's line.
    if (key_line_value("#PROFILE_NAME=", file)) write_key_line("#PROFILE_NAME=", "#PROFILE_NAME=" + profile_name, file);
}

// ---- drawing ----

void VideoModeDialog::draw_own_parts_to_buffer()
{
    DeviceContext& dc = *client_buffer_dc;
    const Point o = dialog_origin();
    auto text = [&](const std::string& value, const Rect& at, TextFormat format, ColorRef color) {
        draw_text_in_rectangle(dc, dc, value, at, format, arial_14_semibold_font(), color, black_color, true, false,
                               false);
    };
    auto localized = [&](const char* key) { return localized_text(key); };
    text(localized("#SETUP="), offset(o, 0, 12, panel_width, 32), text_centred, white_color);
    text(" " + localized("#VIDEO_MODE="), offset(o, 20, 46, 380, 64), text_left, gold_font_color);
    text(" " + localized("#SETUP_TEXT_1="), offset(o, 20, 306, 380, 324), text_left, gold_font_color);

    const auto count = static_cast<int32_t>(video_mode_list.size());
    // Stops at the last row or the last entry, whichever comes first. With ten entries and an
    // offset of 2, rows 1 to 8 show entries 3 to 10.
    for (int32_t k = 1; k <= rows_listed && list_offset + k <= count; ++k) {
        const Rect row = mode_row_rectangle(k);
        const bool chosen = selected && *selected == list_offset + k;
        if (chosen) dc.fill_rect(row, frame_color);
        // Entry numbers start at 1 and the vector at 0, hence the - 1.
        text(" " + video_mode_list[static_cast<size_t>(list_offset + k - 1)], row, text_left,
             chosen ? white_color : gold_font_color);
    }
    // The two flags say that the list is at its top or its end, the same limits at which
    // on_own_press ignores the arrows.
    arrows.draw_pair(dc, mode_arrows_rectangle(), list_offset == 0, list_offset + rows_listed >= count);

    const Rect box = full_screen_box_rectangle();
    // An unchecked box has one picture whether enabled or not; the disabled picture stands for a
    // checked box that can't be cleared, the state choose_mode sets for a mode larger than the
    // desktop.
    const BitmapPtr& check = !full_screen_checked  ? check_off_bitmap
                             : full_screen_enabled ? check_on_bitmap
                                                   : check_disabled_bitmap;
    draw_bitmap(dc, check, box.left, box.top, box.width(), box.height());
    text(" " + localized("#VIDEO_MODE_TEXT_1="), Rect{box.right + 6, box.top, o.x + 380, box.bottom + 4}, text_left,
         full_screen_enabled ? gold_font_color : medium_grey_font_color);

    const Rect name = profile_name_rectangle();
    dc.fill_rect(name, field_color);
    text(" " + profile_name + "_", name, text_left, white_color);
}

void VideoModeDialog::redraw()
{
    const Point o = dialog_origin();
    // The clean panel goes down first and wipes the old highlight, texts and check mark. It also
    // covers the button, which must be drawn again before the finished panel is copied to the
    // screen in one step.
    draw_bitmap(*client_buffer_dc, dialog_bitmap, o.x, o.y, dialog_bitmap->width(), dialog_bitmap->height());
    draw_button_sprite_to_buffer(0, 1);
    draw_own_parts_to_buffer();
    client_dc->bit_blt(o.x, o.y, panel_width, panel_height, *client_buffer_dc, o.x, o.y, SRCCOPY);
}

// ---- input ----

void VideoModeDialog::on_own_press(int x, int y)
{
    const auto count = static_cast<int32_t>(video_mode_list.size());
    bool changed = false;
    if (point_in_rectangle(mode_list_rectangle(), x, y))
        for (int32_t k = 1; k <= rows_listed; ++k)
            if (point_in_rectangle(mode_row_rectangle(k), x, y) && list_offset + k <= count) {
                choose_mode(list_offset + k);
                changed = true;
            }
    const Rect pair = mode_arrows_rectangle();
    // An arrow moves the view by one entry and leaves the choice alone, so the chosen entry may
    // scroll out of sight. The limits keep the offset from going below 0 or past the last full
    // page.
    if (point_in_rectangle(arrows.up_arrow(pair), x, y) && list_offset > 0) {
        --list_offset;
        changed = true;
    } else if (point_in_rectangle(arrows.down_arrow(pair), x, y) && list_offset + rows_listed < count) {
        ++list_offset;
        changed = true;
    }
    // While the mode needs full screen the box ignores presses, so the forced setting can't be
    // cleared.
    if (point_in_rectangle(full_screen_box_rectangle(), x, y) && full_screen_enabled) {
        set_full_screen(!full_screen_checked);
        changed = true;
    }
    if (changed) {
        play_menu_selection();
        redraw();
    }
}

// The dialog's own controls act on the press, so the release has nothing left to do.
void VideoModeDialog::on_own_release(int, int) {}

void VideoModeDialog::on_char_down(int character)
{
    guarded("notify", [&] {
        if (!client_dc) return;
        constexpr int backspace = 8;
        // Typed characters go to the profile name, the dialog's only text field. Backspace on an
        // empty name matches neither branch, which keeps substr from being given a length of
        // size() - 1 wrapped round to a huge number.
        if (character == backspace && !profile_name.empty())
            set_profile_name(profile_name.substr(0, profile_name.size() - 1));
        else if (character != backspace)
            set_profile_name(profile_name + static_cast<char>(character));
        redraw();
    });
}

void VideoModeDialog::on_command(int32_t command_id)
{
    // Neither way out stores or undoes anything, as the controls have already written their
    // values.
    if (command_id == ok_command || command_id == first_button_command)
        close_dialog(1);
    else if (command_id == cancel_command)
        release_on_escape();
}

void VideoModeDialog::release_own_resources()
{
    // Lets go of the pictures that setup_own_parts loaded; that method must run again before the
    // box or the arrows can be measured or drawn.
    arrows.release();
    check_on_bitmap.reset();
    check_off_bitmap.reset();
    check_disabled_bitmap.reset();
}

} // namespace qvk
