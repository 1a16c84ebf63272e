/*
 * Runs a modal choice of side in which arrow pairs change values while the dialog stays open and a
 * button ends it with a result number. In an ordinary game the arrows work on the shared Options
 * object, so changes hold at once, even if the player then goes back; in a network game the left
 * pair works on the turn timer, which is written to the settings file at each step. A press marks
 * an arrow, the release over the same arrow does the step and redraws values and arrows.
 * network_game picks the picture, the texts, the hit areas and the value behind the left pair, so
 * it is set before the dialog runs.
 */
#include "dialogs/setup/choose_side_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "support/options.h"
#include "window/dialog_host.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart choose_side_dialog_parts[] = {
    {ChooseSideDialog::Part::axis_button, "axis_button", Across::picture_left, Down::picture_top, {90, 152, 190, 188}},
    {ChooseSideDialog::Part::allied_button, "allied_button", Across::picture_left, Down::picture_top, {313, 152, 413, 188}},
    {ChooseSideDialog::Part::left_arrows, "left_arrows", Across::picture_left, Down::picture_top, {53, 271, 69, 301}},
    {ChooseSideDialog::Part::right_arrows, "right_arrows", Across::picture_left, Down::picture_top, {330, 271, 346, 301}},
    // Under the choice, between the two sides' buttons: back to the main menu without a game.
    {ChooseSideDialog::Part::back_button, "back_button", Across::picture_left, Down::picture_top, {201, 360, 301, 396}},
};
// clang-format on
static_assert(parts_in_order<ChooseSideDialog::Part>(choose_side_dialog_parts));

} // namespace

// The picture size of 100 by 36 agrees with the button places in the table: the Axis button, for
// one, runs from 90 to 190 across and from 152 to 188 down.
const DialogLayout ChooseSideDialog::layout{.look = {"", "small_menu_buttons.bmp", {100, 36}},
                                            .parts = choose_side_dialog_parts};

namespace {

// Difficulty runs from minus this value to plus this value. left_value_text relies on the 2, since
// its tables hold five entries and it adds 2 to get an index.
constexpr int32_t highest_difficulty = 2;
constexpr float highest_bonus = 2.0f;
// Halves are exact in a float, so four steps from 0 land on 2.0 exactly and the comparisons with
// the bounds need no tolerance.
constexpr float bonus_step = 0.5f;
constexpr int32_t longest_timer = 60;

// "%g": 1.5 as 1.5, 2 as 2.
std::string general_number(double value)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%g", value);
    return digits;
}

} // namespace

// The mode is set before run_dialog, because layout, texts and hit tests read it. Without a main
// window the stored timer and the settings are not read, and main_window keeps its earlier value.
int32_t ChooseSideDialog::activate_dialog(Window& window, bool network)
{
    network_game = network;
    pressed_arrow = Arrow::none;
    if (auto* w = main_window_of(window)) {
        main_window = w;
        guarded("activate_dialog", [&] {
            const float stored = application_support(*w).setting_value("#TIMER=");
            // A fraction is dropped toward zero: 7.9 becomes 7. A stored 75 is cut to 60 and
            // written back, so file and dialog agree before the settings are loaded from that file
            // below.
            master_play_time_minutes = static_cast<int32_t>(std::trunc(stored));
            if (master_play_time_minutes > longest_timer) {
                master_play_time_minutes = longest_timer;
                write_timer(longest_timer);
            }
            application_support(*w).load_settings(settings_file());
        });
    }
    return run_dialog(window);
}

// Null without a main window, so callers test the result or, like step, run after a test that did.
std::shared_ptr<Options> ChooseSideDialog::options() const
{
    return main_window ? DialogHost(*main_window).game_options() : nullptr;
}

// Reads and writes of the timer must name the same file, which is why the path is made here alone.
// A non-empty execution_path is joined without a separator and so has to end in one. The other
// branch needs main_window to be set.
std::string ChooseSideDialog::settings_file() const
{
    return execution_path.empty() ? application_support(*main_window).program_folder() + "qvk.ini"
                                  : execution_path + "qvk.ini";
}

void ChooseSideDialog::write_timer(int32_t minutes)
{
    // Only a line "#TIMER= <value>" changes; the file keeps every other line.
    application_support(*main_window).write_setting("#TIMER=", minutes, settings_file());
}

// ---- layout ----

std::string ChooseSideDialog::dialog_bitmap_name() const
{
    return network_game ? "network_choose_side_dialog.bmp" : "choose_side_dialog.bmp";
}

std::optional<std::string> ChooseSideDialog::picture_file_path(std::string_view file_name) const
{
    return main_window ? application_support(*main_window).interface_file_path(file_name) : std::nullopt;
}

// The order fixes the button numbers that on_command and on_button_highlighted use: 0 Axis, 1
// Allied, 2 back. It must match button_labels and the constant back_button.
std::vector<Rect> ChooseSideDialog::button_rectangles() const
{
    return {axis_button_rectangle(), allied_button_rectangle(), part_rectangle(Part::back_button)};
}

Rect ChooseSideDialog::left_arrows_rectangle() const { return arrows.pair_rectangle(part_corner(Part::left_arrows)); }

Rect ChooseSideDialog::right_arrows_rectangle() const { return arrows.pair_rectangle(part_corner(Part::right_arrows)); }

// Placed from the arrow pair, so the text follows when the pair moves in the table. With the
// pair's right edge at 69 the text runs from 77 to 199; the right value gets a narrower field, as
// it holds just a short number.
Rect ChooseSideDialog::left_value_text_rectangle() const
{
    const Rect pair = left_arrows_rectangle();
    return Rect{pair.right + 8, pair.top + 7, pair.right + 130, pair.bottom};
}

Rect ChooseSideDialog::right_value_text_rectangle() const
{
    const Rect pair = right_arrows_rectangle();
    return Rect{pair.right + 8, pair.top + 7, pair.right + 50, pair.bottom};
}

// ---- set-up and drawing ----

void ChooseSideDialog::setup_own_parts()
{
    arrows.load(*this);
    pressed_arrow = Arrow::none;
    pair_hovered = 0;
}

void ChooseSideDialog::draw_own_parts_to_screen()
{
    draw_text_to_screen();
    draw_arrows_to_screen();
    draw_title("#CHOOSE_SIDE_MENU=");
}

std::string ChooseSideDialog::left_value_text() const
{
    // A timer of 0 shows a text of its own in place of a number; 5 gives " 5 " and the unit text.
    if (network_game)
        return master_play_time_minutes == 0
                   ? " " + localized_text("#CHOOSE_SIDE_MENU_TEXT_8=")
                   : " " + std::to_string(master_play_time_minutes) + " " + localized_text("#CHOOSE_SIDE_MENU_TEXT_9=");
    static const char* const keys[] = {
        "#CHOOSE_SIDE_MENU_TEXT_3=", "#CHOOSE_SIDE_MENU_TEXT_4=", "#CHOOSE_SIDE_MENU_TEXT_5=",
        "#CHOOSE_SIDE_MENU_TEXT_6=", "#CHOOSE_SIDE_MENU_TEXT_7="};
    static const char* const suffixes[] = {" (-100%)", " (-50%)", " (0%)", " (+50%)", " (+100%)"};
    const auto o = options();
    // Clamping before the shift keeps the index within 0 to 4 whatever the options hold.
    // Difficulty -1 gives step 1, the second key with " (-50%)"; missing options count as 0 and
    // show " (0%)".
    const int32_t step = std::clamp(o ? o->difficulty : 0, -highest_difficulty, highest_difficulty) + 2;
    return " " + localized_text(keys[step]) + suffixes[step];
}

std::string ChooseSideDialog::right_value_text() const
{
    // A bonus of 1.5 reads " + 1.5", and 2 reads " + 2" without decimals.
    const auto o = options();
    return " + " + general_number(o ? o->computer_experience_bonus : 0.0f);
}

void ChooseSideDialog::draw_text_to_screen()
{
    guarded("draw_text_to_screen", [&] {
        auto draw = [&](const std::string& value, const Rect& rectangle) {
            draw_text_in_rectangle(*client_dc, *client_buffer_dc, value, rectangle, text_left, arial_14_semibold_font(),
                                   gold_font_color, black_color, true, true, false);
        };
        draw(left_value_text(), left_value_text_rectangle());
        if (!network_game) draw(right_value_text(), right_value_text_rectangle());
    });
}

void ChooseSideDialog::draw_arrows_to_screen()
{
    guarded("draw_arrows_to_screen", [&] {
        if (network_game) {
            // The two flags say that the value stands at its upper and at its lower bound. They
            // use the same limits as may_move, and the two places must change together.
            arrows.draw_pair(*client_dc, left_arrows_rectangle(), master_play_time_minutes >= longest_timer,
                             master_play_time_minutes <= 0);
            return;
        }
        const auto o = options();
        const int32_t difficulty = o ? o->difficulty : 0;
        const float bonus = o ? o->computer_experience_bonus : 0.0f;
        arrows.draw_pair(*client_dc, left_arrows_rectangle(), difficulty >= highest_difficulty,
                         difficulty <= -highest_difficulty);
        arrows.draw_pair(*client_dc, right_arrows_rectangle(), bonus >= highest_bonus, bonus <= 0.0f);
    });
}

void ChooseSideDialog::draw_title(const std::string& key) { draw_title_line(localized_text(key)); }

void ChooseSideDialog::on_button_highlighted(int32_t button)
{
    // The numbers follow button_rectangles; the last branch is the back button, which leads to the
    // main menu.
    draw_title(button == 0 ? "#CHOOSE_SIDE_MENU_TEXT_1=" : button == 1 ? "#CHOOSE_SIDE_MENU_TEXT_2=" : "#MAIN_MENU=");
}

void ChooseSideDialog::on_button_left() { draw_title("#CHOOSE_SIDE_MENU="); }

std::string ChooseSideDialog::pair_hint_key(int32_t pair) const
{
    if (pair == 1) return network_game ? "#CHOOSE_SIDE_TIMER_HINT=" : "#CHOOSE_SIDE_DIFFICULTY_HINT=";
    return pair == 2 ? "#CHOOSE_SIDE_BONUS_HINT=" : "";
}

// The title line says what an arrow pair sets while the mouse is over it, and the title comes back when it
// leaves; a button under the mouse keeps its own text.
void ChooseSideDialog::on_own_move(int x, int y)
{
    // The title is redrawn when the pair under the mouse changes, not at every move. While a
    // button is highlighted pair_hovered stays as it was, since the title then belongs to the
    // button.
    int32_t pair = 0;
    if (point_in_rectangle(left_arrows_rectangle(), x, y)) pair = 1;
    if (!network_game && point_in_rectangle(right_arrows_rectangle(), x, y)) pair = 2;
    if (pair == pair_hovered || last_button_highlighted != -1) return;
    pair_hovered = pair;
    draw_title(pair == 0 ? "#CHOOSE_SIDE_MENU=" : pair_hint_key(pair));
}

// ---- arrows ----

ChooseSideDialog::Arrow ChooseSideDialog::arrow_at(int x, int y) const
{
    const Rect left = left_arrows_rectangle();
    if (point_in_rectangle(arrows.up_arrow(left), x, y)) return Arrow::left_up;
    if (point_in_rectangle(arrows.down_arrow(left), x, y)) return Arrow::left_down;
    // The right pair is not drawn in a network game, so its area must not answer there either.
    if (network_game) return Arrow::none;
    const Rect right = right_arrows_rectangle();
    if (point_in_rectangle(arrows.up_arrow(right), x, y)) return Arrow::right_up;
    if (point_in_rectangle(arrows.down_arrow(right), x, y)) return Arrow::right_down;
    return Arrow::none;
}

// Tells whether a step would stay within bounds. It is asked at the press and again at the
// release, and it refuses when there are no options.
bool ChooseSideDialog::may_move(Arrow arrow) const
{
    if (network_game)
        return arrow == Arrow::left_up     ? master_play_time_minutes < longest_timer
               : arrow == Arrow::left_down ? master_play_time_minutes > 0
                                           : false;
    const auto o = options();
    if (!o) return false;
    switch (arrow) {
    case Arrow::left_up: return o->difficulty < highest_difficulty;
    case Arrow::left_down: return o->difficulty > -highest_difficulty;
    case Arrow::right_up: return o->computer_experience_bonus < highest_bonus;
    case Arrow::right_down: return o->computer_experience_bonus > 0.0f;
    default: return false;
    }
}

// Expects an arrow that may_move has just accepted: the options are used below without a null
// test, and in a network game any arrow but left_up counts down.
void ChooseSideDialog::step(Arrow arrow)
{
    if (network_game) {
        const int32_t minutes =
            std::clamp(master_play_time_minutes + (arrow == Arrow::left_up ? 1 : -1), 0, longest_timer);
        master_play_time_minutes = minutes;
        write_timer(minutes);
        return;
    }
    const auto o = options();
    switch (arrow) {
    case Arrow::left_up:
    case Arrow::left_down:
        o->set_difficulty(
            std::clamp(o->difficulty + (arrow == Arrow::left_up ? 1 : -1), -highest_difficulty, highest_difficulty));
        break;
    case Arrow::right_up:
    case Arrow::right_down:
        o->set_computer_experience_bonus(std::clamp(
            o->computer_experience_bonus + (arrow == Arrow::right_up ? bonus_step : -bonus_step), 0.0f, highest_bonus));
        break;
    default: break;
    }
}

// Shows the arrow pressed and remembers it, but changes no value yet. An arrow at its bound gives
// neither picture nor sound.
void ChooseSideDialog::on_own_press(int x, int y)
{
    const Arrow arrow = arrow_at(x, y);
    if (arrow == Arrow::none || !may_move(arrow)) return;
    const Rect pair =
        arrow == Arrow::right_up || arrow == Arrow::right_down ? right_arrows_rectangle() : left_arrows_rectangle();
    if (arrow == Arrow::left_up || arrow == Arrow::right_up)
        arrows.draw_pressed_up(*client_dc, pair);
    else
        arrows.draw_pressed_down(*client_dc, pair);
    pressed_arrow = arrow;
    play_menu_selection();
}

void ChooseSideDialog::on_own_release(int x, int y)
{
    // The mark is cleared first, so one press gives at most one step. Pressing left_up and
    // releasing over left_down, or beside the arrows, changes nothing.
    const Arrow pressed = pressed_arrow;
    pressed_arrow = Arrow::none;
    if (pressed != Arrow::none && arrow_at(x, y) == pressed && may_move(pressed)) step(pressed);
    if (network_game && main_window) application_support(*main_window).load_settings(settings_file());
    // Drawn even when no step was made, because the pressed picture has to go in that case too.
    draw_text_to_screen();
    draw_arrows_to_screen();
}

// ---- commands ----

void ChooseSideDialog::on_command(int32_t command_id)
{
    // Back closes before the side is set, so the options keep the side they had.
    if (command_id == first_button_command + back_button) {
        close_dialog(went_back);
        return;
    }
    if (command_id != first_button_command && command_id != first_button_command + 1)
        return; // Enter does nothing; after Escape the loop ends with 2 and the side stays as it was
    // The computer gets the side the player did not take: the Axis button passes false, the Allied
    // button true. Without options the dialog still closes with its result.
    if (const auto o = options()) o->set_axis_ai(command_id == first_button_command + 1);
    close_dialog(command_id == first_button_command ? 1 : 2);
}

} // namespace qvk
