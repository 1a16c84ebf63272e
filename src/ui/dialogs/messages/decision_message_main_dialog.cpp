/*
 * Puts a text with two buttons on the screen and turns the player's choice into a result code.
 * activate_dialog stores the text and the sound names before the loop starts, because
 * setup_own_parts reads the names to pick one wave and drawing reads the text. The text is cut
 * into lines anew at each drawing. on_command maps a button or Enter to the answer that closes the
 * dialog.
 */
#include "dialogs/messages/decision_message_main_dialog.h"

#include "dialogs/splash/media_folder.h"
#include "platform/text.h"
#include "sound/sound.h"
#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "window/dialog_host.h"
#include "window/state/game_play_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart decision_message_main_dialog_parts[] = {
    {DecisionMessageMainDialog::Part::yes_button, "yes_button", Across::client_middle, Down::client_middle_plus_half, {-110, -67, -10, -31}},
    {DecisionMessageMainDialog::Part::no_button, "no_button", Across::client_middle, Down::client_middle_plus_half, {10, -67, 110, -31}},
    {DecisionMessageMainDialog::Part::message_line, "message_line", Across::picture_left, Down::picture_top, {100, 114, 780, 131}},
};
// clang-format on
static_assert(parts_in_order<DecisionMessageMainDialog::Part>(decision_message_main_dialog_parts));

} // namespace

// The button size agrees with the table: -10 - (-110) = 100 wide and -31 - (-67) = 36 high.
const DialogLayout DecisionMessageMainDialog::layout{
    .look = {"decision_dialog.bmp", "small_menu_buttons.bmp", {100, 36}}, .parts = decision_message_main_dialog_parts};

namespace {
constexpr size_t line_window = 95; // characters looked at for one line
} // namespace

// Each pass looks at no more than 95 characters and moves on by at least one, so the loop ends for
// any text. An empty message gives no lines, and two marks in a row leave an empty line between
// them.
std::vector<std::string> decision_message_lines(std::string_view message)
{
    std::vector<std::string> lines;
    size_t i = 0;
    while (i < message.size()) {
        const std::string_view window = message.substr(i, line_window);
        // A mark in the window wins over a break at a blank. In "Yes %Nno" the mark is at 4: the
        // line becomes "Yes", and i moves on by 6 to "no".
        const size_t mark = window.find("%N");
        std::string_view line;
        if (mark != std::string_view::npos) {
            line = window.substr(0, mark);
            if (!line.empty() && line.back() == ' ') line.remove_suffix(1);
            i += mark + 2;
        } else if (i + window.size() >= message.size() || window.find(' ') == std::string_view::npos) {
            line = window;
            i += window.size();
        } else {
            // With the last blank at 90 the line has 91 characters, and the next one starts right
            // after that blank.
            line = window.substr(0, window.rfind(' ') + 1); // the line keeps its blank
            i += line.size();
        }
        lines.emplace_back(line);
    }
    return lines;
}

int32_t DecisionMessageMainDialog::activate_dialog(Window& parent, const std::string& text,
                                                   const std::string& /*image*/, const std::string& sounds)
{
    message = text;
    sound_list = event_file_names(sounds);
    return run_dialog(parent);
}

std::optional<std::string> DecisionMessageMainDialog::picture_file_path(std::string_view file_name) const
{
    const Game* game = main_window ? game_play_state(*main_window).game.get() : nullptr;
    // The side is known only from a campaign; without one the base class chooses the file.
    if (!game || !game->campaign) return GameDialog::picture_file_path(file_name);
    const ApplicationSupport& files = application_support(*main_window);
    return game->campaign->axis_turn ? files.interface_b_file_path(file_name) : files.interface_a_file_path(file_name);
}

Size DecisionMessageMainDialog::picture_size() const
{
    return dialog_bitmap ? Size{dialog_bitmap->width(), dialog_bitmap->height()} : Size{};
}

std::vector<Rect> DecisionMessageMainDialog::button_rectangles() const
{
    return {yes_button_rectangle(), no_button_rectangle()};
}

void DecisionMessageMainDialog::setup_own_parts()
{
    if (sound_list.empty() || !main_window || !game_play_state(*main_window).game) return;
    GamePlayState& play = game_play_state(*main_window);
    const DialogHost window(*main_window);
    const std::optional<std::string> folder = campaign_media_folder(
        play.game.get(), [&](std::string_view key) { return window.window_text(key); }, execution_path);
    const auto waves =
        folder ? guarded(" has_sound_in_media_folder", [&] { return listed_media_files(*folder, sound_list, ".wav"); })
               : std::nullopt;
    if (!waves) return;
    // Drawn whether sound is on or off, so that the setting never changes the game's sequence.
    const int32_t k = play.game->random_integer(1, static_cast<int32_t>(waves->size()));
    if (sound_effects_on()) {
        play.sound->initialize_sound_buffer((*waves)[size_t(k - 1)]);
        play.sound->play_sound_buffer();
    }
}

void DecisionMessageMainDialog::draw_message_to_screen()
{
    guarded("draw_message_to_screen", [&] {
        // Starts at the first line's place and moves down by line_step, so the third line stands
        // 34 pixels below the first.
        Rect line = message_line_rectangle();
        for (const std::string& text : decision_message_lines(message)) {
            draw_text_in_rectangle(*client_dc, *client_buffer_dc, text, line, text_left, courier_new_14_font(),
                                   black_color, beige_font_color, true, false, false);
            line.top += line_step;
            line.bottom += line_step;
        }
    });
}

void DecisionMessageMainDialog::on_command(int32_t command_id)
{
    if (command_id == ok_command) // Enter answers yes
        command_id = first_button_command;
    // Button commands count up from first_button_command in the order of button_rectangles, so Yes
    // has to stay first there and in the labels. Other commands do nothing here.
    if (command_id == first_button_command)
        close_dialog(yes_result);
    else if (command_id == first_button_command + 1)
        close_dialog(no_result);
}

} // namespace qvk
