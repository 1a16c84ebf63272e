/*
 * Shows one menu with two pages in the same dialog and returns the player's choice as a number.
 * network_page selects the labels, the rectangles and the meaning of the commands, so the three
 * have to agree on the button order. Most buttons close the dialog with a Choice value; the
 * network entry and the second page's back button just swap the page and ask for a redraw.
 */
#include "dialogs/setup/multiplayer_dialog.h"

#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart multiplayer_dialog_parts[] = {
    // The first button; the others follow it down the picture.
    {MultiplayerDialog::Part::first_button, "first_button", Across::client_middle, Down::picture_top, {-110, 90, 109, 130}},
};
// clang-format on
static_assert(parts_in_order<MultiplayerDialog::Part>(multiplayer_dialog_parts));

} // namespace

const DialogLayout MultiplayerDialog::layout{.look = {"multiplayer_dialog.bmp", "menu_buttons.bmp", {219, 40}},
                                             .parts = multiplayer_dialog_parts};

namespace {

// With buttons 40 high this leaves a gap of 24. The fifth button starts at 90 + 4 * 64 = 346 below
// the picture's top.
constexpr int32_t button_spacing = 64; // from one button to the next below

// The position of a key is its button number, as on_command reads it; a new entry shifts those
// after it.
const std::vector<std::string> menu_keys = {
    "#MULTIPLAYER_MENU_TEXT_1=", "#MULTIPLAYER_MENU_TEXT_2=", "#MULTIPLAYER_MENU_TEXT_3=", "#MULTIPLAYER_MENU_TEXT_4=",
    "#MULTIPLAYER_MENU_TEXT_5="};
const std::vector<std::string> network_keys = {"#NETWORK_SERVER=", "#NETWORK_CLIENT=", "#MULTIPLAYER_MENU_TEXT_5="};

} // namespace

MultiplayerDialog::Choice MultiplayerDialog::activate_dialog(Window& window)
{
    main_window = main_window_of(window);
    const int32_t result = run_dialog(window);
    // Any result that is not one of the named choices, such as that of Escape, becomes back, so
    // the caller never gets a number outside the enum.
    switch (result) {
    case hotseat:
    case email:
    case host:
    case join:
    case continue_game: return static_cast<Choice>(result);
    default: return back;
    }
}

std::optional<std::string> MultiplayerDialog::picture_file_path(std::string_view file_name) const
{
    return main_window ? application_support(*main_window).interface_file_path(file_name) : std::nullopt;
}

std::vector<std::string> MultiplayerDialog::button_labels() const
{
    std::vector<std::string> labels;
    for (const std::string& key : network_page ? network_keys : menu_keys) labels.push_back(text(key));
    return labels;
}

std::vector<Rect> MultiplayerDialog::button_rectangles() const
{
    const Rect first = part_rectangle(Part::first_button);
    std::vector<Rect> rectangles;
    // Counting the keys keeps one rectangle for each label on both pages: five on the first, three
    // on the second.
    for (size_t i = 0; i < (network_page ? network_keys : menu_keys).size(); ++i)
        rectangles.push_back(first.offset(0, static_cast<int32_t>(i) * button_spacing));
    return rectangles;
}

void MultiplayerDialog::draw_own_parts_to_screen()
{
    draw_centred_line(text(network_page ? "#MULTIPLAYER_MENU_TEXT_3=" : "#MULTIPLAYER_MENU="), 34, gold_font_color,
                      true);
    draw_title_line(text("#MULTIPLAYER_MENU="));
}

void MultiplayerDialog::on_button_highlighted(int32_t button)
{
    const std::vector<std::string> labels = button_labels();
    // The number is checked against the labels of the page now shown, as the network page has
    // fewer.
    if (button >= 0 && button < static_cast<int32_t>(labels.size())) draw_title_line(labels[button]);
}

void MultiplayerDialog::on_button_left() { draw_title_line(text("#MULTIPLAYER_MENU=")); }

void MultiplayerDialog::show_page(bool network)
{
    network_page = network;
    // Button numbers mean something else on the other page: 2 opens the network page on one and
    // leaves it on the other. Dropping the pressed and highlighted marks keeps them from passing
    // to the new buttons.
    last_button_down = last_button_highlighted = -1;
    invalidate();
}

void MultiplayerDialog::on_command(int32_t command_id)
{
    const int32_t button = command_id - first_button_command;
    if (network_page) {
        switch (button) {
        case 0: close_dialog(host); break;
        case 1: close_dialog(join); break;
        // Back on the network page returns to the first page and leaves the dialog open.
        case 2: show_page(false); break;
        default: break;
        }
        return;
    }
    switch (button) {
    case 0: close_dialog(hotseat); break;
    case 1: close_dialog(email); break;
    case 2: show_page(true); break;
    case 3: close_dialog(continue_game); break;
    case 4: close_dialog(back); break;
    default: break;
    }
}

} // namespace qvk
