/*
 * Lets the player choose how many strength points to add to the selected unit and carries out the
 * purchase on OK. Set-up fetches the unit and the upper limit. A press arms an arrow or the max
 * button, and the release over the same control changes reinforce_value, from which strength,
 * experience and cost are worked out afresh for each redraw. The unit stays untouched until
 * on_command calls buy_reinforcement. The elite flag selects the background, the positions and the
 * rules for cost and limit, so activate_dialog sets it before the dialog runs.
 */
#include "dialogs/unit/reinforce_unit_dialog.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "dialogs/over_game_screen.h"
#include "dialogs/production/dialog_surface_recovery.h"
#include "dialogs/production/unit_card.h"
#include "dialogs/unit/unit_picture_pieces.h"
#include "dialogs/unit/unit_texts.h"
#include "model/campaign.h"
#include "model/replay_actions.h"
#include "model/unit.h"
#include "platform/raster_ops.h"
#include "rules/commits/unit_improvement_commit.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "support/options.h"
#include "window/dialog_host.h"
#include "window/panels/panel_texts.h"
#include "window/state/display_option_state.h"
#include "window/state/game_play_state.h"
#include "window/state/selection_state.h"
#include "window/state/sprite_sheet_state.h"
#include "window/state/surface_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart reinforce_unit_dialog_parts[] = {
    // The elite reinforcements' picture has its buttons a little further in and up.
    {ReinforceUnitDialog::Part::reinforce_ok_button, "reinforce_ok_button",
     Across::client_middle_plus_half,
     Down::picture_top,
     {-120, 68, -20, 104},
     {},
     "reinforcements"},
    {ReinforceUnitDialog::Part::reinforce_cancel_button, "reinforce_cancel_button",
     Across::client_middle_plus_half,
     Down::picture_top,
     {-120, 134, -20, 170},
     {},
     "reinforcements"},
    {ReinforceUnitDialog::Part::elite_ok_button, "elite_ok_button",
     Across::client_middle_plus_half,
     Down::picture_top,
     {-117, 65, -17, 101},
     {},
     "elite reinforcements"},
    {ReinforceUnitDialog::Part::elite_cancel_button, "elite_cancel_button",
     Across::client_middle_plus_half,
     Down::picture_top,
     {-117, 131, -17, 167},
     {},
     "elite reinforcements"},
};
// clang-format on
static_assert(parts_in_order<ReinforceUnitDialog::Part>(reinforce_unit_dialog_parts));

} // namespace

// One layout serves both kinds of reinforcement: dialog_bitmap_name() picks the background by the
// elite flag, and button_rectangles() takes the matching pair out of the four buttons in the
// table.
const DialogLayout ReinforceUnitDialog::layout{.look = {"", "small_menu_buttons.bmp", {100, 36}},
                                               .parts = reinforce_unit_dialog_parts};

namespace {

// The experience as the line shows it: one decimal, two when "%g" needs more than three characters.
std::string experience_digits(float experience)
{
    // Without this case the format below would show "0.0".
    if (experience == 0.0f) return "0";
    char digits[32];
    // The length of the short form decides the decimals: 1.5 has three characters and stays "1.5",
    // 2 becomes "2.0", while 1.25 has four and is written with two decimals as "1.25".
    std::snprintf(digits, sizeof digits, general_number(experience).size() > 3 ? "%.2f" : "%.1f",
                  static_cast<double>(experience));
    return digits;
}

} // namespace

int32_t ReinforceUnitDialog::activate_dialog(Window& window, bool elite)
{
    // The flag has to be in place before the dialog runs, since set-up reads it for the limit and
    // the layout reads it for nearly all positions.
    elite_reinforcements = elite;
    return run_dialog(window);
}

// ---- the purchase -------------------------------------------------------------------------------------------

int32_t ReinforceUnitDialog::cost() const
{
    // Nothing is cached: the price is asked of the game for the current reinforce_value each time,
    // so the line on the screen and the purchase use the same calculation.
    Game& game = *game_play_state(*main_window).game;
    return elite_reinforcements ? game.calculate_elite_reinforcement_cost(reinforce_value, *unit)
                                : game.calculate_reinforcement_cost(reinforce_value, *unit);
}

float ReinforceUnitDialog::experience_after() const
{
    // Elite points leave the experience as it is; normal ones take off the loss the game works out
    // for the chosen number of points.
    if (elite_reinforcements) return unit->experience;
    return unit->experience -
           game_play_state(*main_window).game->calculate_experience_point_loss(*unit, reinforce_value);
}

int32_t ReinforceUnitDialog::experience_loss_percent() const
{
    // Guards the division below for a unit without experience.
    if (unit->experience == 0.0f) return 0;
    const float loss = game_play_state(*main_window).game->calculate_experience_point_loss(*unit, reinforce_value);
    // The fraction is cut off, not rounded: a loss of 0.5 from an experience of 1.5 is 33.3 and
    // shows as 33, and a loss below one percent shows as 0.
    return static_cast<int32_t>(std::trunc(100.0f * loss / unit->experience));
}

void ReinforceUnitDialog::buy_reinforcement()
{
    const int32_t points = reinforce_value;
    if (points == 0) return; // nothing bought: nothing to pay, to record or to send
    MainWindow& w = *main_window;
    // The price is taken before the unit is reinforced, because cost() is calculated from the unit
    // and has to match what the dialog showed. The experience passed in the next call is likewise
    // worked out from the unit as it was, since arguments are evaluated before the call.
    const int32_t price = cost();
    reinforce_unit(*unit, points, experience_after());
    // The record identifies the unit by its map position and carries the number of points bought.
    DialogHost(w).record_action(ReplayAction::reinforcement, selection_state(w).last_unit_position_selected,
                                std::nullopt, points);
    if (game_play_state(w).game->options->network) DialogHost(w).save_multiplayer_turn();
    pay_for_reinforcement(*game_play_state(w).game, *unit, price);
}

// ---- layout -------------------------------------------------------------------------------------------------

Rect ReinforceUnitDialog::relative(int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    // Turns positions measured from the dialog's top left corner into the coordinates used for
    // drawing and for the mouse.
    const Point o = dialog_origin();
    return Rect{o.x + left, o.y + top, o.x + right, o.y + bottom};
}

Rect ReinforceUnitDialog::reinforce_arrows_rectangle() const
{
    // The size comes from the loaded arrow picture, so this and the rectangles below can only be
    // asked for after set-up has loaded it. The unit's picture and strength number are placed from
    // this rectangle too, and move along with it.
    const int32_t aw = arrows.small_arrows_bitmap->width(), ah = arrows.small_arrows_bitmap->height();
    return relative(29, arrows_top(), 29 + aw, 139 + ah);
}

Rect ReinforceUnitDialog::reinforce_max_button_rectangle() const
{
    // The button begins four pixels right of the arrows (33 against 29). Its size is that of the
    // pressed picture, which is drawn over this place and later wiped by copying the same
    // rectangle back from the buffer.
    const int32_t aw = arrows.small_arrows_bitmap->width();
    const int32_t mw = max_button_down_bitmap->width(), mh = max_button_down_bitmap->height();
    return relative(33 + aw, arrows_top(), 33 + aw + mw, arrows_top() + mh);
}

Rect ReinforceUnitDialog::reinforce_max_text_rectangle() const
{
    const int32_t aw = arrows.small_arrows_bitmap->width(), mw = max_button_down_bitmap->width();
    return relative(39 + aw + mw, arrows_top() + 7, 189 + aw + mw, arrows_top() + 24);
}

Rect ReinforceUnitDialog::reinforce_experience_loss_rectangle() const
{
    const int32_t ah = arrows.small_arrows_bitmap->height();
    return relative(29, 160 + ah, 329, 177 + ah);
}

Rect ReinforceUnitDialog::reinforce_cost_rectangle() const
{
    const int32_t ah = arrows.small_arrows_bitmap->height();
    // Without the experience line the cost stands ten pixels higher.
    return elite_reinforcements ? relative(29, 167 + ah, 329, 184 + ah) : relative(29, 177 + ah, 329, 194 + ah);
}

Rect ReinforceUnitDialog::reinforce_available_mpp_rectangle() const
{
    const int32_t ah = arrows.small_arrows_bitmap->height();
    return elite_reinforcements ? relative(29, 204 + ah, 329, 221 + ah) : relative(29, 208 + ah, 329, 225 + ah);
}

std::vector<Rect> ReinforceUnitDialog::button_rectangles() const
{
    // The order, OK and then cancel, must agree with button_labels() and with on_command, where
    // first_button_command is OK and the next number cancel.
    if (elite_reinforcements) return {part_rectangle(Part::elite_ok_button), part_rectangle(Part::elite_cancel_button)};
    return {part_rectangle(Part::reinforce_ok_button), part_rectangle(Part::reinforce_cancel_button)};
}

Rect ReinforceUnitDialog::reinforce_unit_text_rectangle() const
{
    // Half the arrow width is added because the unit is drawn around the middle of the arrows: the
    // text starts 58 pixels right of that middle (87 - 29).
    const int32_t half = arrows.small_arrows_bitmap->width() / 2;
    const int32_t top = elite_reinforcements ? 42 : 54;
    return relative(87 + half, top, 387 + half, top + 17);
}

Rect ReinforceUnitDialog::reinforce_experience_rectangle() const
{
    // Hangs directly below the name line, so the shift for elite reinforcements is inherited from
    // it.
    const Rect line = reinforce_unit_text_rectangle();
    return Rect{line.left, line.bottom, line.right, line.bottom + 17};
}

// ---- set-up and surfaces ------------------------------------------------------------------------------------

void ReinforceUnitDialog::setup_own_parts()
{
    MainWindow& w = *main_window;
    open_over_game_screen(*this);
    // The pictures are loaded ahead of any painting, since the rectangles are measured from them.
    max_button_down_bitmap = load_dialog_picture("max_button_down.bmp");
    arrows.load(*this);
    up_arrow_down = down_arrow_down = max_button_down = false;
    const MapPosition& at = selection_state(w).last_unit_position_selected;
    unit = game_play_state(w).game->campaign->unit_map.item(at.x, at.y);
    // Ends set-up here, as the methods for cost, experience and drawing use the unit without
    // checking it.
    if (!unit) throw Failure("No unit to reinforce");
    // Each run starts with nothing chosen, even when the same dialog object is run again.
    reinforce_value = 0;
    // The limit is worked out once per run, by the rule for the chosen kind. The arrows and the
    // max button keep reinforce_value between 0 and this number.
    max_points = elite_reinforcements ? game_play_state(w).game->calculate_max_elite_reinforcement_points(at)
                                      : game_play_state(w).game->calculate_max_reinforcement_points(at);
    // Drives the recovery of lost surfaces in on_timer; each branch of on_command stops it again.
    set_timer(surface_timer, surface_timer_period);
}

bool ReinforceUnitDialog::paint_suppressed() const { return paint_withheld(*this); }

void ReinforceUnitDialog::on_timer(int timer_id)
{
    guarded("on_timer", [&] {
        if (timer_id == surface_timer && dialog_tick_counts(*this)) recover_lost_surfaces_under(*this);
    });
}

void ReinforceUnitDialog::on_set_focus()
{
    guarded("on_set_focus", [&] { recover_on_focus(*this); });
}

// ---- painting -----------------------------------------------------------------------------------------------

void ReinforceUnitDialog::draw_own_parts_to_screen()
{
    // The unit must come before the texts. Its copy from the buffer reaches 85 pixels right of the
    // arrows' middle, while the name and experience start at 58, so drawing it later would wipe
    // their beginnings.
    draw_unit_to_screen();
    draw_unit_text_to_screen();
    draw_unit_experience_medals_to_screen();
    draw_max_points_to_screen();
    draw_experience_loss_to_screen();
    draw_cost_to_screen();
    draw_available_mpp_to_screen();
    draw_arrows_to_screen();
}

// The picture is put together in the buffer, under the texts that later restore their places from it, and
// copied to the screen; the strength number alone is written on the screen.
void ReinforceUnitDialog::draw_unit_to_screen()
{
    guarded("draw_unit_to_screen", [&] {
        const Rect a = reinforce_arrows_rectangle();
        const int32_t cx = a.left + arrows.small_arrows_bitmap->width() / 2;
        // Measured upwards from the arrows: with their top at 139 the counter starts at 64 and the
        // picture at 52 within the dialog; for elite reinforcements, with the top at 136, they
        // start at 56 and 44.
        const int32_t counter_top = a.top - (elite_reinforcements ? 80 : 75);
        const int32_t picture_top = a.top - (elite_reinforcements ? 9 : 4) - 83;
        UnitCard card(*this);
        card.draw_unit_counter_to_buffer(*unit, cx - 43, counter_top);
        card.draw_unit_picture_to_buffer(*unit, cx - 19, picture_top);
        // One rectangle covers both pieces, from the picture's top, which is the higher, to 64
        // pixels below the counter's top.
        const Rect picture{cx - 43, picture_top, cx + 85, counter_top + 64};
        client_dc->bit_blt(picture.left, picture.top, picture.width(), picture.height(), *client_buffer_dc,
                           picture.left, picture.top, SRCCOPY);
        // Follows the copy, which would otherwise cover the number.
        draw_unit_strength_to_screen();
    });
}

void ReinforceUnitDialog::draw_unit_strength_to_screen()
{
    guarded("draw_unit_strength_to_screen", [&] {
        MainWindow& w = *main_window;
        const Rect a = reinforce_arrows_rectangle();
        const int32_t x = a.left + arrows.small_arrows_bitmap->width() / 2 + 12;
        // The plate's height depends on the unit style and the kind of purchase.
        // draw_strength_value_to_screen() repeats this calculation, so a change to one has to be
        // made in both.
        const int32_t y = a.top - (display_option_state(w).three_d_units ? 44 : 50) - (elite_reinforcements ? 5 : 0);
        // The plate is drawn anew into the buffer and copied to the screen, which wipes the
        // previous number before the next one is written.
        UnitCard(*this).draw_sheet_piece_to_buffer(
            surface_state(w).strength_surface, sprite_sheet_state(w).strength_sprite_array,
            unit_card_colour_column(*unit, *game_play_state(w).game->campaign), x, y);
        client_dc->bit_blt(x, y, 18, 17, *client_buffer_dc, x, y, SRCCOPY);
        draw_strength_value_to_screen();
    });
}

void ReinforceUnitDialog::draw_strength_value_to_screen()
{
    guarded("draw_strength_value_to_screen", [&] {
        const Rect a = reinforce_arrows_rectangle();
        const int32_t cx = a.left + arrows.small_arrows_bitmap->width() / 2 + 12;
        const int32_t y =
            a.top - (display_option_state(*main_window).three_d_units ? 44 : 50) - (elite_reinforcements ? 5 : 0);
        // The strength as it would be after the purchase; the unit itself still has its old value.
        const int32_t s = unit->strength + reinforce_value;
        auto number = [&](const std::string& text, int32_t left, int32_t right) {
            draw_text_in_rectangle(*client_dc, *client_buffer_dc, text, Rect{left, y + 2, right, y + 17}, text_centred,
                                   arial_14_semibold_font(), charcoal_font_color, black_color, false, false, false);
        };
        // Two-digit numbers are set digit by digit in overlapping boxes 18 pixels wide, to bring
        // the digits close together. The two narrow ones of 11 stand five pixels apart, other
        // pairs six.
        if (s == 11) {
            number("1", cx - 1, cx + 17);
            number("1", cx + 4, cx + 22);
        } else if (s >= 10) {
            // Splitting off a fixed 1 works for 10 to 19: a strength of 8 with 4 points gives 12,
            // written as "1" and "2".
            number("1", cx - 2, cx + 16);
            number(std::to_string(s - 10), cx + 4, cx + 22);
        } else {
            number(std::to_string(s), cx + 1, cx + 19);
        }
    });
}

void ReinforceUnitDialog::text_line(const std::string& text, const Rect& r, ColorRef colour, bool restore)
{
    // With restore set, the background is first put back from the buffer. Lines whose text changes
    // with the choice need this, or new text would be written over the old; lines that stay the
    // same pass false.
    draw_text_in_rectangle(*client_dc, *client_buffer_dc, text, r, text_left, arial_14_semibold_font(), colour,
                           black_color, true, restore, false);
}

void ReinforceUnitDialog::draw_unit_text_to_screen()
{
    guarded("draw_unit_text_to_screen", [&] {
        text_line(unit_name_line(application_support(*main_window), *unit), reinforce_unit_text_rectangle(),
                  white_color, false);
    });
}

void ReinforceUnitDialog::draw_unit_experience_medals_to_screen()
{
    guarded("draw_unit_experience_medals_to_screen", [&] {
        const Rect r = reinforce_experience_rectangle();
        // Both forms, medals or number, show the experience left after the purchase, so they
        // change with every point chosen in a normal reinforcement.
        const float e = experience_after();
        if (display_option_state(*main_window).unit_experience_medals)
            draw_experience_medals(*main_window, *client_dc, *unit, e, r.left, r.top);
        else
            text_line(" " + localized_text("#EXPERIENCE=") + "=" + experience_digits(e), r, white_color, true);
    });
}

void ReinforceUnitDialog::draw_max_points_to_screen()
{
    guarded("draw_max_points_to_screen", [&] {
        text_line("( +" + std::to_string(max_points) + " " + localized_text("#REINFORCE_UNIT_DIALOG_TEXT_1=") + " )",
                  reinforce_max_text_rectangle(), white_color, false);
    });
}

void ReinforceUnitDialog::draw_experience_loss_to_screen()
{
    guarded("draw_experience_loss_to_screen", [&] {
        // Elite reinforcements cost no experience, so the line is left out and the cost line moves
        // up.
        if (elite_reinforcements) return;
        const int32_t percent = experience_loss_percent();
        text_line(localized_text("#REINFORCE_UNIT_DIALOG_TEXT_2=") + " = " + std::to_string(percent) + " %",
                  reinforce_experience_loss_rectangle(), percent == 0 ? medium_grey_font_color : white_color, true);
    });
}

void ReinforceUnitDialog::draw_cost_to_screen()
{
    guarded("draw_cost_to_screen", [&] {
        // A price of 0, as when no points are chosen, is shown in grey.
        const int32_t price = cost();
        text_line(localized_text("#REINFORCE_UNIT_DIALOG_TEXT_3=") + " = " + std::to_string(price) + " " +
                      localized_text("#MPP="),
                  reinforce_cost_rectangle(), price == 0 ? medium_grey_font_color : white_color, true);
    });
}

void ReinforceUnitDialog::draw_available_mpp_to_screen()
{
    guarded("draw_available_mpp_to_screen", [&] {
        // The amount the controller holds before paying. It does not depend on the choice, so
        // redraw_purchase() leaves it alone.
        const int32_t mpp = DialogHost(*main_window).country_record(unit->control_id).mpp;
        text_line(localized_text("#REINFORCE_UNIT_DIALOG_TEXT_4=") + " = " + std::to_string(mpp) + " " +
                      localized_text("#MPP="),
                  reinforce_available_mpp_rectangle(), white_color, false);
    });
}

void ReinforceUnitDialog::draw_arrows_to_screen()
{
    guarded("draw_arrows_to_screen", [&] {
        // The two conditions tell the pair which end of the range is reached; when max_points is 0
        // both hold at once.
        arrows.draw_pair(*client_dc, reinforce_arrows_rectangle(), reinforce_value == max_points, reinforce_value == 0);
    });
}

// ---- the mouse and the commands -----------------------------------------------------------------------------

void ReinforceUnitDialog::on_own_press(int x, int y)
{
    const Rect pair = reinforce_arrows_rectangle();
    // An arrow is armed only while its step stays in range. The value itself does not change until
    // the release.
    if (point_in_rectangle(arrows.up_arrow(pair), x, y) && reinforce_value < max_points) {
        arrows.draw_pressed_up(*client_dc, pair);
        up_arrow_down = true;
        play_menu_selection();
    }
    if (point_in_rectangle(arrows.down_arrow(pair), x, y) && reinforce_value > 0) {
        arrows.draw_pressed_down(*client_dc, pair);
        down_arrow_down = true;
        play_menu_selection();
    }
    const Rect max = reinforce_max_button_rectangle();
    // Unlike the arrows, this button can be pressed at the limit too; the release then just
    // restores its picture.
    if (point_in_rectangle(max, x, y)) {
        draw_bitmap(*client_dc, max_button_down_bitmap, max.left, max.top, max.width(), max.height());
        max_button_down = true;
        play_menu_selection();
    }
}

void ReinforceUnitDialog::redraw_purchase()
{
    // Redraws just the parts that depend on reinforce_value. The name, the limit and the available
    // MPP stay as first drawn.
    draw_unit_strength_to_screen();
    draw_unit_experience_medals_to_screen();
    draw_experience_loss_to_screen();
    draw_cost_to_screen();
}

void ReinforceUnitDialog::on_own_release(int x, int y)
{
    // The flags are copied and cleared first, so a release anywhere ends the press. Dragging off a
    // control before letting go therefore cancels it.
    const bool up = up_arrow_down, down = down_arrow_down, max = max_button_down;
    up_arrow_down = down_arrow_down = max_button_down = false;
    const Rect pair = reinforce_arrows_rectangle();
    // The press armed an arrow only within the range; the value is held in it all the same.
    if (up && point_in_rectangle(arrows.up_arrow(pair), x, y) && reinforce_value < max_points) {
        ++reinforce_value;
        redraw_purchase();
    } else if (down && point_in_rectangle(arrows.down_arrow(pair), x, y) && reinforce_value > 0) {
        --reinforce_value;
        redraw_purchase();
    }
    const Rect max_button = reinforce_max_button_rectangle();
    // Jumps to the limit in one step, and skips the redraw when the value is already there.
    if (max && point_in_rectangle(max_button, x, y) && reinforce_value != max_points) {
        reinforce_value = max_points;
        redraw_purchase();
    }
    // Done on every release, after the value has changed: the arrows lose their pressed look and
    // show whether an end of the range has now been reached. The max button gets its normal
    // picture back from the buffer in the same way.
    draw_arrows_to_screen();
    client_dc->bit_blt(max_button.left, max_button.top, max_button.width(), max_button.height(), *client_buffer_dc,
                       max_button.left, max_button.top, SRCCOPY);
}

void ReinforceUnitDialog::on_command(int32_t command_id)
{
    // The purchase happens on this path alone. With 0 points it does nothing, yet the dialog still
    // closes with 1; the cancel button closes with 2.
    if (command_id == ok_command || command_id == first_button_command) {
        buy_reinforcement();
        kill_timer(surface_timer);
        close_dialog(1);
    } else if (command_id == first_button_command + 1) {
        kill_timer(surface_timer);
        close_dialog(2);
    } else if (command_id == cancel_command) {
        kill_timer(surface_timer);
        release_on_escape();
    }
}

void ReinforceUnitDialog::release_own_resources()
{
    // After this the rectangles measured from these pictures can no longer be asked for.
    max_button_down_bitmap.reset();
    arrows.release();
}

} // namespace qvk
