/*
 * Asks for one line of text and returns it once the dialog has closed. activate_dialog fills the
 * fields and then starts run_dialog; while that runs, on_char_down edits `typed`, the draw methods
 * read the same fields, and on_command ends the run with a result. `typed` holds the real
 * characters even when stars are shown.
 */
#include "dialogs/setup/text_entry_dialog.h"

#include "support/draw_text_routines.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart text_entry_dialog_parts[] = {
    {TextEntryDialog::Part::entry, "entry", Across::client_middle, Down::picture_top, {-180, 100, 180, 126}},
    // The picture is the question box's, with its YES and NO written under its own buttons: these buttons
    // stand over those words, so that only their own labels show.
    {TextEntryDialog::Part::entry_ok_button, "entry_ok_button", Across::client_middle, Down::picture_top, {-110, 160, -10, 196}},
    {TextEntryDialog::Part::entry_cancel_button, "entry_cancel_button", Across::client_middle, Down::picture_top, {10, 160, 110, 196}},
};
// clang-format on
static_assert(parts_in_order<TextEntryDialog::Part>(text_entry_dialog_parts));

} // namespace

const DialogLayout TextEntryDialog::layout{.look = {"yes_no_message_dialog_2.bmp", "small_menu_buttons.bmp", {100, 36}},
                                           .parts = text_entry_dialog_parts};

namespace {
constexpr int backspace = 8;
// activate_dialog compares the result with ok_result alone, so any other result counts as going
// back.
constexpr int32_t ok_result = 1;
constexpr int32_t entry_back_result = 2;
} // namespace

std::optional<std::string> TextEntryDialog::activate_dialog(Window& window, const std::string& heading,
                                                            const std::string& question, bool hide,
                                                            const std::string& warning_line,
                                                            const std::string& initial_text)
{
    main_window = main_window_of(window);
    title = heading;
    prompt = question;
    warning = warning_line;
    hidden = hide;
    // Cut here because on_char_down checks the length only when it adds a character. All fields
    // are set before run_dialog, since the drawing reads them while it runs.
    typed = initial_text.substr(0, longest_text);
    if (run_dialog(window) != ok_result) return std::nullopt;
    return typed;
}

std::vector<Rect> TextEntryDialog::button_rectangles() const
{
    // The order is the buttons' numbering: the first is first_button_command, the second
    // first_button_command + 1. button_labels and on_command must keep the same order.
    return {part_rectangle(Part::entry_ok_button), part_rectangle(Part::entry_cancel_button)};
}

std::vector<std::string> TextEntryDialog::button_labels() const { return {text("#OK="), text("#SAVED_GAME_TEXT_12=")}; }

std::string TextEntryDialog::shown_text() const { return (hidden ? std::string(typed.size(), '*') : typed) + "_"; }

void TextEntryDialog::draw_entry_to_screen()
{
    const Rect field = entry_rectangle();
    // The old line is painted over first; without this a removed character, or the old caret,
    // would stay visible.
    client_dc->fill_rect(field, black_color);
    draw_text_in_rectangle(*client_dc, *client_buffer_dc, shown_text(),
                           Rect{field.left + 6, field.top + 4, field.right - 6, field.bottom}, text_left,
                           arial_14_semibold_font(), light_gold_font_color, black_color, false, false, false);
}

void TextEntryDialog::draw_own_parts_to_screen()
{
    draw_centred_line(title, 20, white, true);
    draw_centred_line(prompt, 62, silver_font_color, false);
    if (!warning.empty()) draw_centred_line(warning, 138, light_red_font_color, false);
    draw_entry_to_screen();
    draw_title_line(title);
}

void TextEntryDialog::on_char_down(int character)
{
    guarded("on_char_down", [&] {
        if (character == backspace) {
            if (!typed.empty()) typed.pop_back();
        } else if (character >= 32 && character < 256 && character != 127 && typed.size() < longest_text) {
            typed.push_back(static_cast<char>(character));
        } else {
            return;
        }
        // The text changes even when there is no device context to draw on; only the entry field
        // is redrawn, not the whole dialog.
        if (client_dc) draw_entry_to_screen();
    });
}

void TextEntryDialog::on_command(int32_t command_id)
{
    if (command_id == ok_command || command_id == first_button_command)
        close_dialog(ok_result);
    else if (command_id == first_button_command + 1)
        close_dialog(entry_back_result);
}

} // namespace qvk
