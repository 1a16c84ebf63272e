/*
 * Fills, draws and answers a message box whose kind fixes its buttons and whose texts fix its
 * picture and rows. activate_dialog stores the heading and the lines and then runs the dialog;
 * picture_number, dialog_bitmap_name and the row rectangles work from those stored texts. The
 * set-up prepares the game screen behind the box, the drawing step puts each text that is not
 * empty in its own row, and on_command turns the button commands into the result codes that end
 * the dialog.
 */
#include "dialogs/messages/message_box_dialog.h"

#include "dialogs/splash/splash_dialog.h"
#include "support/draw_text_routines.h"
#include "window/dialog_host.h"
#include "window/state/display_option_state.h"
#include "window/state/main_menu_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart message_box_dialog_parts[] = {
    // An information has one button, a question two.
    {MessageBoxDialog::Part::okay_button, "okay_button", Across::client_middle, Down::picture_top, {-50, 123, 50, 159}, {}, "information"},
    {MessageBoxDialog::Part::yes_button, "yes_button", Across::client_middle, Down::picture_top, {-110, 123, -10, 159}, {}, "question"},
    {MessageBoxDialog::Part::no_button, "no_button", Across::client_middle, Down::picture_top, {10, 123, 110, 159}, {}, "question"},
};
// clang-format on
static_assert(parts_in_order<MessageBoxDialog::Part>(message_box_dialog_parts));

} // namespace

const DialogLayout MessageBoxDialog::layout{.look = {"", "small_menu_buttons.bmp", {100, 36}},
                                            .parts = message_box_dialog_parts};

namespace {
constexpr size_t long_line = 65; // characters from which a two-line message takes the wide picture
}

int32_t MessageBoxDialog::activate_dialog(Window& window, ColorRef color, const std::string& heading,
                                          const std::string& line_1, const std::string& line_2,
                                          const std::string& line_3)
{
    // The texts have to be stored before run_dialog, because the choice of picture and the place
    // of message_3 depend on which of them are empty and how long they are.
    title = heading;
    message_1 = line_1;
    message_2 = line_2;
    message_3 = line_3;
    text_color = color;
    return run_dialog(window);
}

int MessageBoxDialog::picture_number() const
{
    if (!two_lines()) return 1;
    // The length is that of the string in chars, so one line of 64 still gives picture 2 and one
    // of 65 gives 3.
    return message_1.size() >= long_line || message_2.size() >= long_line || message_3.size() >= long_line ? 3 : 2;
}

std::string MessageBoxDialog::dialog_bitmap_name() const
{
    const char* kind = kind_ == Kind::information ? "okay_message_dialog_" : "yes_no_message_dialog_";
    // A question with two short lines gives yes_no_message_dialog_2.bmp.
    return kind + std::to_string(picture_number()) + ".bmp";
}

Rect MessageBoxDialog::text_row(int32_t top) const
{
    const int32_t bw = dialog_bitmap ? dialog_bitmap->width() : 0;
    const Point o = dialog_origin();
    // The row is as wide as the picture and centred in the client area: a client of 1000 and a
    // picture of 400 give 300 to 700. Without a picture the width is 0 and the row is empty.
    return Rect{client_width() / 2 - bw / 2, o.y + top, client_width() / 2 + bw / 2, o.y + top + 20};
}

std::vector<Rect> MessageBoxDialog::button_rectangles() const
{
    if (kind_ == Kind::information) return {part_rectangle(Part::okay_button)};
    // The order must match button_labels and on_command, where the second command means no.
    return {part_rectangle(Part::yes_button), part_rectangle(Part::no_button)};
}

std::vector<std::string> MessageBoxDialog::button_labels() const
{
    if (kind_ == Kind::information) return {localized_text("#OK=")};
    return {localized_text("#YES_BUTTON="), localized_text("#NO_BUTTON=")};
}

void MessageBoxDialog::setup_own_parts()
{
    // A box over the main window shows the game screen as it stands, and tells the window a dialog is up;
    // while the turn is handed over to a side the screen stays black, so that nothing of the map shows.
    if (main_window && main_window_of(*parent_window) == main_window) {
        if (main_menu_state(*main_window).show_game && !display_option_state(*main_window).password_dialog_popped_up) {
            // The map has to be on the screen before the client area is copied to the buffer.
            DialogHost window(*main_window);
            window.draw_map_to_screen();
            window.draw_client_to_buffer_dc();
        }
        display_option_state(*main_window).dialog_popped_up = true;
    }
}

void MessageBoxDialog::draw_own_parts_to_screen()
{
    auto draw = [&](const std::string& text, const Rect& rectangle, const FontPtr& font) {
        if (!text.empty())
            draw_text_in_rectangle(*client_dc, *client_buffer_dc, text, rectangle, text_centred, font, text_color,
                                   black_color, true, true, false);
    };
    draw(title, title_rectangle(), arial_16_semibold_font());
    draw(message_1, message_1_rectangle(), arial_14_semibold_font());
    draw(message_2, message_2_rectangle(), arial_14_semibold_font());
    draw(message_3, message_3_rectangle(), arial_14_semibold_font());
}

void MessageBoxDialog::on_command(int32_t command_id)
{
    if (command_id == ok_command) // Enter answers OK, or yes
        command_id = first_button_command;
    // A command that matches neither test, such as the second button's in an information box,
    // leaves the box open here.
    if (command_id == first_button_command)
        close_dialog(kind_ == Kind::information ? ok_result : yes_result);
    else if (command_id == first_button_command + 1 && kind_ == Kind::question)
        close_dialog(no_result);
}

} // namespace qvk
