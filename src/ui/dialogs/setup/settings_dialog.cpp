/*
 * Runs the settings dialog from a settings file, a scrolling list of video modes and three
 * switches. Set-up loads the pictures, fills the list and turns the stored values into a scroll
 * offset, a selected row and switch flags. Painting goes through the client buffer, with a
 * separate copy of the empty list from which rows and highlights are wiped. A press picks a row or
 * flips a switch, while an arrow steps the selection only on release. Each change is written to
 * the file at once, and the settings are reloaded from it.
 */
#include "dialogs/setup/settings_dialog.h"

#include <algorithm>

#include "dialogs/setup/setting_lines.h"
#include "dialogs/setup/video_modes.h"
#include "platform/direct_draw.h"
#include "sound/sound.h"
#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "window/dialog_host.h"
#include "window/state/direct_x_state.h"
#include "window/state/display_option_state.h"
#include "window/state/display_state.h"
#include "window/state/game_play_state.h"
#include "window/state/gdi_buffer_state.h"
#include "window/state/main_menu_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart settings_dialog_parts[] = {
    {SettingsDialog::Part::video_mode_box, "video_mode_box", Across::picture_left, Down::picture_top, {192, 96, 308, 201}},
    {SettingsDialog::Part::up_arrow, "up_arrow", Across::picture_left, Down::picture_top, {322, 86, 353, 106}},
    {SettingsDialog::Part::down_arrow, "down_arrow", Across::picture_left, Down::picture_top, {322, 193, 353, 213}},
    {SettingsDialog::Part::settings_ok_button, "settings_ok_button", Across::client_middle, Down::client_middle_plus_half, {-109, -87, 109, -47}},
    // The switch whose place the video modes' rows take from, and the first row's highlight.
    {SettingsDialog::Part::video_mode_anchor, "video_mode_anchor", Across::picture_left, Down::picture_top, {197, 100, 237, 120}, "first_video_mode_highlight"},
    {SettingsDialog::Part::first_video_mode_highlight, "first_video_mode_highlight", Across::picture_left, Down::picture_top, {194, 97, 306, 114}, "video_mode_box"},
    {SettingsDialog::Part::tool_tips_switch, "tool_tips_switch", Across::picture_left, Down::picture_top, {197, 280, 237, 300}},
};
// clang-format on
static_assert(parts_in_order<SettingsDialog::Part>(settings_dialog_parts));

} // namespace

const DialogLayout SettingsDialog::layout{.look = {"settings_dialog.bmp", "menu_buttons.bmp", {219, 40}},
                                          .parts = settings_dialog_parts};

namespace {
// The first highlight runs from 97 to 114, 17 high, so the highlights of neighbouring rows meet
// without a gap. The sixth runs from 182 to 199 and still ends inside the box, whose bottom is
// 201.
constexpr int32_t setting_row_height = 17;
} // namespace

int32_t SettingsDialog::activate_dialog(Window& opener) { return run_dialog(opener); }

std::optional<int32_t> SettingsDialog::selected_item() const
{
    // Offset 3 and row 2 give entry 5. Row 0 means that nothing is selected, even when the offset
    // is not 0, and a position past the end of the list gives none too. Callers subtract 1 before
    // they index the list.
    const int32_t item = video_mode_offset + last_item_selected;
    if (last_item_selected < 1 || item > static_cast<int32_t>(video_mode_list.size())) return std::nullopt;
    return item;
}

// ---- layout ----

std::vector<Rect> SettingsDialog::button_rectangles() const { return {part_rectangle(Part::settings_ok_button)}; }

Rect SettingsDialog::switch_at(Part part) const
{
    // Only the corner comes from the table; the size is that of the loaded on picture. The switch
    // pictures must therefore be loaded first, as switch_rectangle throws without them.
    const Point at = part_corner(part);
    return switches.switch_rectangle(at.x, at.y);
}

Rect SettingsDialog::video_mode_anchor_rectangle() const { return switch_at(Part::video_mode_anchor); }
Rect SettingsDialog::tool_tips_switch_rectangle() const { return switch_at(Part::tool_tips_switch); }
// Not rows of the table: over the sample picture the lower switches meet the button or leave the picture.
Rect SettingsDialog::full_screen_switch_rectangle() const
{
    // The three switches stand 95 apart: 280 for tool tips in the table, 375 here and 470 for
    // sound effects.
    const Point o = dialog_origin();
    return switches.switch_rectangle(o.x + 197, o.y + 375);
}

Rect SettingsDialog::sound_effects_switch_rectangle() const
{
    const Point o = dialog_origin();
    return switches.switch_rectangle(o.x + 197, o.y + 470);
}

// The label starts 13 to the right of its switch, is 137 wide and has the switch's height.
Rect SettingsDialog::text_rectangle_of(const Rect& s) { return Rect{s.right + 13, s.top, s.right + 150, s.bottom}; }

Rect SettingsDialog::video_mode_highlight_rectangle(int32_t row) const
{
    // Rows count from 1, so row 1 is the table's rectangle itself and row 3 lies 34 lower.
    return part_rectangle(Part::first_video_mode_highlight).offset(0, (row - 1) * setting_row_height);
}

Rect SettingsDialog::video_mode_row_rectangle(int32_t row) const
{
    // The text is placed from the right edge of the anchor switch, so its position depends on the
    // width of the on picture. It must keep the same row step as the highlight, or text and frame
    // would drift apart down the list.
    const Rect anchor = video_mode_anchor_rectangle();
    return Rect{anchor.right - 6, anchor.top - 2, anchor.right + 150, anchor.top + 15}.offset(
        0, (row - 1) * setting_row_height);
}

Rect SettingsDialog::video_mode_list_area() const
{
    const Rect box = video_mode_box_rectangle();
    // All rows share their left and right edges and only move down, so the first and the last are
    // enough to enclose the rest.
    const Rect first = video_mode_row_rectangle(1), last = video_mode_row_rectangle(max_items_listable);
    return Rect{std::min(box.left, first.left), std::min(box.top, first.top), std::max(box.right, first.right),
                std::max(box.bottom, last.bottom)};
}

// ---- set-up ----

std::vector<DisplayMode> SettingsDialog::offered_display_modes() const
{
    // The modes come from the main window's DirectDraw object when there is one, and from
    // display_modes() otherwise. Both are passed through the same filter with the desktop's mode.
    return modes_within_desktop(main_window && direct_x_state(*main_window).dd
                                    ? direct_x_state(*main_window).dd->display_modes()
                                    : display_modes(),
                                desktop_display_mode());
}

void SettingsDialog::setup_own_parts()
{
    down_arrowa_bitmap = load_dialog_picture("down_arrowa.bmp");
    down_arrowb_bitmap = load_dialog_picture("down_arrowb.bmp");
    // This must come before the list area is measured, because the rows are placed by the size of
    // the on picture.
    switches.load(*this);
    const Rect area = video_mode_list_area();
    // Made to the size of the list area only; its content is copied in when the dialog's own parts
    // are first drawn to the buffer.
    video_mode_box_buffer_dc = DeviceContext(create_compatible_bitmap(*client_dc, area.width(), area.height()));

    video_mode_list = video_mode_list_of(offered_display_modes());
    video_mode_offset = 0;
    last_item_selected = 0; // no row, unless the settings name a listed mode
    // The match is a position counted from 1, like selected_item(), and is none when the three
    // stored numbers fit no entry.
    const std::optional<int32_t> configured =
        matching_video_mode(video_mode_list, application_support(*main_window).setting_whole_number("#WINDOW_WIDTH="),
                            application_support(*main_window).setting_whole_number("#WINDOW_HEIGHT="),
                            application_support(*main_window).setting_whole_number("#BIT_DEPTH="));
    if (configured) {
        // A mode below the first page shows in the last row.
        video_mode_offset = std::max(0, *configured - max_items_listable);
        // Entry 9 gives offset 3 and row 6; entry 4 gives offset 0 and row 4. Offset plus row is
        // again the entry.
        last_item_selected = *configured - video_mode_offset;
    }
    tool_tips_enabled = true;
    tool_tips_checked = application_support(*main_window).setting_is_on("#TOOL_TIPS=");
    full_screen_enabled = true;
    // With no selected entry the full screen switch stays free. Otherwise it is free only if the
    // mode fits the original screen in both width and height; an entry that yields no mode fixes
    // it too.
    if (const auto item = selected_item()) {
        const auto mode = video_mode_entry(video_mode_list[static_cast<size_t>(*item - 1)]);
        full_screen_enabled = mode && mode->width <= display_state(*main_window).original_screen_width &&
                              mode->height <= display_state(*main_window).original_screen_height;
    }
    full_screen_checked = application_support(*main_window).setting_is_on("#FULL_SCREEN=");
    // Whether the switch can be used depends on the sound object, but its state comes from the
    // file. A stored "on" therefore still shows as on, though fixed, when there is no working
    // sound.
    sound_effects_enabled = game_play_state(*main_window).sound && game_play_state(*main_window).sound->enabled;
    sound_effects_checked = application_support(*main_window).setting_is_on("#SOUND_EFFECTS=");
    up_arrow_down = false; // a press left over from an earlier opening is no press
    down_arrow_down = false;
    // Arms backdrop_dc() to hand out the opener's picture once for this opening.
    run_once = true;
}

// ---- painting ----

const DeviceContext* SettingsDialog::backdrop_dc()
{
    // With the main screen showing, the main window's buffer is handed out at every call and
    // run_once is left alone.
    if (main_window && main_menu_state(*main_window).show_main_screen)
        return gdi_buffer_state(*main_window).client_buffer_dc ? &*gdi_buffer_state(*main_window).client_buffer_dc
                                                               : nullptr;
    if (!run_once) return nullptr; // in a game the buffer keeps the opener's picture taken at the first paint
    run_once = false;
    // The opener may itself be a game dialog, and then its own client area is the picture behind
    // this one. With another opener the main window's client area is used, and null means there is
    // nothing to copy.
    if (auto* dialog = dynamic_cast<GameDialog*>(parent_window))
        return dialog->client_dc ? &*dialog->client_dc : nullptr;
    return main_window && display_state(*main_window).client_dc ? &*display_state(*main_window).client_dc : nullptr;
}

void SettingsDialog::draw_own_parts_to_buffer()
{
    // The copy has to be taken before any row or highlight is drawn, or every later wipe would
    // bring old text back. The frame comes last because drawing the text restores the whole list
    // area and would remove it.
    const Rect area = video_mode_list_area();
    video_mode_box_buffer_dc->bit_blt(0, 0, area.width(), area.height(), *client_buffer_dc, area.left, area.top,
                                      SRCCOPY);
    draw_switches_to_buffer();
    draw_video_mode_text_to_buffer();
    if (selected_item()) draw_highlight_box_to_buffer(last_item_selected);
}

void SettingsDialog::draw_own_parts_to_screen()
{
    draw_text_to_screen();
    draw_title("#SETTINGS_MENU=");
}

void SettingsDialog::draw_title(const std::string& key) { draw_title_line(localized_text(key)); }

void SettingsDialog::draw_switches(DeviceContext& dc)
{
    using Look = SwitchPictures::Look;
    // Off wins over disabled: a switch that is off and fixed has the same picture as one that is
    // off and free. Only the grey label tells them apart.
    auto look = [](bool checked, bool enabled) { return !checked ? Look::off : enabled ? Look::on : Look::disabled; };
    switches.draw(dc, tool_tips_switch_rectangle(), look(tool_tips_checked, tool_tips_enabled));
    switches.draw(dc, full_screen_switch_rectangle(), look(full_screen_checked, full_screen_enabled));
    switches.draw(dc, sound_effects_switch_rectangle(), look(sound_effects_checked, sound_effects_enabled));
}

void SettingsDialog::draw_text_to_screen()
{
    guarded("draw_text_to_screen", [&] {
        const std::string& label = localized_text("#SETTINGS_MENU_TEXT_2=");
        // Each label is paired with its enabled flag, not its checked flag, so the colour shows
        // whether the switch can be changed.
        const std::pair<Rect, bool> labels[] = {
            {text_rectangle_of(tool_tips_switch_rectangle()), tool_tips_enabled},
            {text_rectangle_of(full_screen_switch_rectangle()), full_screen_enabled},
            {text_rectangle_of(sound_effects_switch_rectangle()), sound_effects_enabled}};
        for (const auto& [at, enabled] : labels)
            draw_text_in_rectangle(*client_dc, *client_buffer_dc, label, at, text_left, arial_14_semibold_font(),
                                   enabled ? gold_font_color : medium_grey_font_color, black_color, true, true, false);
    });
}

void SettingsDialog::draw_rows()
{
    const auto count = static_cast<int32_t>(video_mode_list.size());
    // With offset 2 and five entries, rows 1 to 3 show entries 3 to 5 and the loop stops there,
    // leaving the other rows blank.
    for (int32_t k = 1; k <= max_items_listable && video_mode_offset + k <= count; ++k)
        draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc,
                               video_mode_list[static_cast<size_t>(video_mode_offset + k - 1)],
                               video_mode_row_rectangle(k), text_left, arial_14_semibold_font(), gold_font_color,
                               black_color, true, false, false);
}

void SettingsDialog::draw_video_mode_text_to_buffer()
{
    guarded("draw_video_mode_text_to_buffer", [&] {
        const Rect area = video_mode_list_area();
        // Wiping first keeps the old texts from showing under the new ones after a scroll. It also
        // takes away the highlight, which the caller has to draw again.
        client_buffer_dc->bit_blt(area.left, area.top, area.width(), area.height(), *video_mode_box_buffer_dc, 0, 0,
                                  SRCCOPY);
        draw_rows();
    });
}

void SettingsDialog::draw_video_mode_text_to_screen()
{
    guarded("draw_video_mode_text_to_screen", [&] {
        // The screen gets the finished area in one copy, so the steps of wiping and drawing in the
        // buffer are not seen.
        const Rect area = video_mode_list_area();
        client_dc->bit_blt(area.left, area.top, area.width(), area.height(), *client_buffer_dc, area.left, area.top,
                           SRCCOPY);
    });
}

void SettingsDialog::draw_highlight_box_to_buffer(int32_t row)
{
    guarded("draw_highlight_box_to_buffer", [&] {
        const Rect r = video_mode_highlight_rectangle(row);
        draw_highlight_frame(*client_buffer_dc, r);
    });
}

void SettingsDialog::erase_highlight_box_on_buffer(int32_t row)
{
    guarded("erase_highlight_box_on_buffer", [&] {
        const Rect r = video_mode_highlight_rectangle(row);
        const Rect area = video_mode_list_area();
        // The source is counted from the corner of the list area, not of the window: row 2's frame
        // at 194, 114 in an area starting at 192, 96 is read from 2, 18. One line more than the
        // rectangle's height is restored.
        client_buffer_dc->bit_blt(r.left, r.top, r.width(), r.height() + 1, *video_mode_box_buffer_dc,
                                  r.left - area.left, r.top - area.top, SRCCOPY);
        // The wiped strip held the row's text as well as the frame, so the rows are drawn again.
        draw_rows();
    });
}

// While the button is highlighted the title line shows another text; on_button_left() puts the
// dialog's title back.
void SettingsDialog::on_button_highlighted(int32_t) { draw_title("#SETTINGS_MENU_TEXT_1="); }

void SettingsDialog::on_button_left() { draw_title("#SETTINGS_MENU="); }

// ---- writes ----

void SettingsDialog::write_switch(const char* key, bool on)
{
    // The key's line is written whatever form it had: the switch shows what the file holds.
    set_setting_line(application_support(*main_window), key, on ? 1 : 0, settings_file());
}

void SettingsDialog::set_tool_tips()
{
    write_switch("#TOOL_TIPS=", tool_tips_checked);
    // The option is taken from the reloaded settings, not from the checked flag, so this has to
    // follow the write. The game menu is updated last, when file, settings and option are all set.
    display_option_state(*main_window).tool_tips = application_support(*main_window).setting_is_on("#TOOL_TIPS=");
    DialogHost(*main_window).update_game_menu_tool_tips();
}

void SettingsDialog::set_full_screen() { write_switch("#FULL_SCREEN=", full_screen_checked); }

void SettingsDialog::set_sound_mode()
{
    // The file and the settings hold the new value before the host is told to change the sound
    // mode.
    write_switch("#SOUND_EFFECTS=", sound_effects_checked);
    DialogHost(*main_window).change_sound_mode();
}

void SettingsDialog::write_selected_mode()
{
    const auto item = selected_item();
    const auto mode = item ? video_mode_entry(video_mode_list[static_cast<size_t>(*item - 1)]) : std::nullopt;
    // Nothing is written without a selection or when the entry's text yields no mode, so the
    // stored mode stays as it was.
    if (!mode) return;
    // Width, height and depth are three separate writes, each rewriting the file and reloading the
    // settings.
    set_setting_line(application_support(*main_window), "#WINDOW_WIDTH=", mode->width, settings_file());
    set_setting_line(application_support(*main_window), "#WINDOW_HEIGHT=", mode->height, settings_file());
    set_setting_line(application_support(*main_window), "#BIT_DEPTH=", mode->bits, settings_file());
    // A mode larger than the desktop can only be shown in full screen.
    full_screen_enabled = mode->width <= display_state(*main_window).original_screen_width &&
                          mode->height <= display_state(*main_window).original_screen_height;
    // On a screen 1280 wide, choosing a mode 1920 wide turns full screen on, stores it and fixes
    // the switch. Choosing a mode 1024 wide that also fits in height frees the switch again, but
    // full screen stays on until the user changes it.
    if (!full_screen_enabled) {
        full_screen_checked = true;
        set_full_screen();
    }
    // The enabled flag may have changed with the mode, which affects both the switch picture and
    // the label's colour.
    draw_switches_to_screen();
    draw_text_to_screen();
    application_support(*main_window).load_settings(settings_file());
}

// ---- the mouse ----

void SettingsDialog::on_own_press(int x, int y)
{
    const auto count = static_cast<int32_t>(video_mode_list.size());
    if (point_in_rectangle(video_mode_box_rectangle(), x, y))
        for (int32_t k = 1; k <= max_items_listable; ++k)
            if (point_in_rectangle(video_mode_highlight_rectangle(k), x, y)) {
                // With four entries and offset 0, row 5 would be entry 5 and is ignored. The break
                // leaves only the row loop; the arrows and switches below are still tested.
                if (video_mode_offset + k > count) break; // a row below the last mode holds nothing to choose
                // The old frame is wiped while last_item_selected still names its row.
                if (selected_item()) erase_highlight_box_on_buffer(last_item_selected);
                draw_highlight_box_to_buffer(k);
                draw_video_mode_text_to_screen();
                // The new row has to be stored before write_selected_mode(), which finds the mode
                // through selected_item().
                last_item_selected = k;
                play_menu_selection();
                write_selected_mode();
                break;
            }
    auto press = [&](const Rect& arrow, const BitmapPtr& picture, bool& flag) {
        if (!point_in_rectangle(arrow, x, y)) return;
        // The pressed picture goes to the screen only. The buffer keeps the arrow as it was, and
        // the release copies it back from there.
        draw_bitmap(*client_dc, picture, arrow.left, arrow.top, picture->width(), picture->height());
        flag = true;
        play_menu_selection();
    };
    // The up arrow uses down_arrowa_bitmap and the down arrow down_arrowb_bitmap. The release has
    // to keep these pairs, since it restores an area of the picture's size.
    press(up_arrow_rectangle(), down_arrowa_bitmap, up_arrow_down);
    press(down_arrow_rectangle(), down_arrowb_bitmap, down_arrow_down);

    auto redraw_label = [&](const Rect& s, bool enabled) {
        draw_text_in_rectangle(*client_dc, *client_buffer_dc, localized_text("#SETTINGS_MENU_TEXT_2="),
                               text_rectangle_of(s), text_left, arial_14_semibold_font(),
                               enabled ? gold_font_color : medium_grey_font_color, black_color, true, true, false);
    };
    // A fixed switch ignores the press. For a free one the flag is flipped first, because
    // set_tool_tips() writes whatever the flag holds; the other two switches keep the same order.
    if (point_in_rectangle(tool_tips_switch_rectangle(), x, y) && tool_tips_enabled) {
        tool_tips_checked = !tool_tips_checked;
        set_tool_tips();
        draw_switches_to_screen();
        redraw_label(tool_tips_switch_rectangle(), tool_tips_enabled);
        play_menu_selection();
    } else if (point_in_rectangle(full_screen_switch_rectangle(), x, y) && full_screen_enabled) {
        full_screen_checked = !full_screen_checked;
        set_full_screen();
        draw_switches_to_screen();
        redraw_label(full_screen_switch_rectangle(), full_screen_enabled);
        play_menu_selection();
    } else if (point_in_rectangle(sound_effects_switch_rectangle(), x, y) && sound_effects_enabled) {
        sound_effects_checked = !sound_effects_checked;
        set_sound_mode();
        draw_switches_to_screen();
        redraw_label(sound_effects_switch_rectangle(), sound_effects_enabled);
        play_menu_selection();
    }
}

void SettingsDialog::on_own_release(int x, int y)
{
    const auto count = static_cast<int32_t>(video_mode_list.size());
    auto restore = [&](const Rect& arrow, const BitmapPtr& picture) {
        client_dc->bit_blt(arrow.left, arrow.top, picture->width(), picture->height(), *client_buffer_dc, arrow.left,
                           arrow.top, SRCCOPY);
    };
    // Shared end of both arrow steps, run once offset and row hold their new values. The text is
    // drawn before the frame, since drawing it wipes the list area, and the mode is written after
    // the list is on the screen.
    auto moved = [&] {
        draw_video_mode_text_to_buffer();
        draw_highlight_box_to_buffer(last_item_selected);
        draw_video_mode_text_to_screen();
        write_selected_mode();
    };
    // A press on the arrow only sets the flag; the step needs a release over the same arrow. The
    // picture is restored and the flag cleared even when the selection cannot move.
    if (up_arrow_down && point_in_rectangle(up_arrow_rectangle(), x, y)) {
        restore(up_arrow_rectangle(), down_arrowa_bitmap);
        up_arrow_down = false;
        const auto item = selected_item();
        // The first entry has nothing above it, and with no selection the arrow does nothing.
        if (item && *item >= 2) {
            erase_highlight_box_on_buffer(last_item_selected);
            // At offset 3 and row 1, entry 4, the row would become 0. The list scrolls instead to
            // offset 2 with row 1, which is entry 3.
            if (--last_item_selected == 0) {
                --video_mode_offset;
                last_item_selected = 1;
            }
            moved();
        }
    }
    if (down_arrow_down && point_in_rectangle(down_arrow_rectangle(), x, y)) {
        restore(down_arrow_rectangle(), down_arrowb_bitmap);
        down_arrow_down = false;
        const auto item = selected_item();
        // The last entry is the lower end: with nine entries, entry 8 can still move and entry 9
        // cannot.
        if (item && *item + 1 <= count) {
            erase_highlight_box_on_buffer(last_item_selected);
            // At offset 0 and row 6 the row would become 7. The list scrolls to offset 1 and the
            // row stays 6, which is entry 7.
            if (++last_item_selected > max_items_listable) {
                ++video_mode_offset;
                last_item_selected = max_items_listable;
            }
            moved();
        }
    }
}

// ---- commands ----

void SettingsDialog::on_command(int32_t command_id)
{
    switch (command_id) {
    case ok_command:
    // Enter and the button both end the dialog with 1.
    case first_button_command: close_dialog(1); break;
    case first_button_command + 1: close_dialog(2); break;
    case cancel_command: release_on_escape(); break;
    default: break;
    }
}

void SettingsDialog::release_own_resources()
{
    // From here on the switch rectangles throw, and so do the list rows placed by them, until
    // setup_own_parts() loads the pictures again.
    switches.release();
    down_arrowa_bitmap.reset();
    down_arrowb_bitmap.reset();
    video_mode_box_buffer_dc.reset();
}

} // namespace qvk
