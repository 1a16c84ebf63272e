/*
 * Edits a name for the selected unit and gives it to the unit on OK if the name is free. Set-up
 * copies the current name into typed, and each key goes through typed_with() and is shown at once.
 * The unit keeps its old name until confirm_name() has checked the new one; a refused name brings
 * up a warning, after which editing starts again from the unit's present name.
 */
#include "dialogs/unit/rename_dialog.h"

#include "dialogs/over_game_screen.h"
#include "model/campaign.h"
#include "model/transport.h"
#include "platform/raster_ops.h"
#include "rules/commits/unit_improvement_commit.h"
#include "rules/game.h"
#include "support/draw_text_routines.h"
#include "support/unit_ids.h"
#include "window/state/game_play_state.h"
#include "window/state/selection_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart rename_dialog_parts[] = {
    {RenameDialog::Part::rename_ok_button, "rename_ok_button", Across::client_middle, Down::client_middle_plus_half, {-110, -58, -10, -22}},
    {RenameDialog::Part::rename_cancel_button, "rename_cancel_button", Across::client_middle, Down::client_middle_plus_half, {10, -58, 110, -22}},
};
// clang-format on
static_assert(parts_in_order<RenameDialog::Part>(rename_dialog_parts));

} // namespace

const DialogLayout RenameDialog::layout{.look = {"rename_dialog.bmp", "small_menu_buttons.bmp", {100, 36}},
                                        .parts = rename_dialog_parts};

std::string RenameDialog::typed_with(const std::string& typed, int character)
{
    constexpr int backspace = 8;
    // Backspace is handled before the length check, so a name of full length can still be
    // shortened: "Abc" becomes "Ab", and an empty text stays empty.
    if (character == backspace) return typed.empty() ? typed : typed.substr(0, typed.size() - 1);
    // Accepts printable ASCII other than the asterisk. Control characters such as Enter (13),
    // codes above 0x7e and anything beyond longest_name leave the text unchanged.
    if (character < 0x20 || character > 0x7e || character == '*' || typed.size() >= longest_name) return typed;
    return typed + static_cast<char>(character);
}

// ---- layout -------------------------------------------------------------------------------------------------

Rect RenameDialog::relative(int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    const Point o = dialog_origin();
    return Rect{o.x + left, o.y + top, o.x + right, o.y + bottom};
}

std::vector<Rect> RenameDialog::button_rectangles() const
{
    return {part_rectangle(Part::rename_ok_button), part_rectangle(Part::rename_cancel_button)};
}

Rect RenameDialog::rename_text_rectangle() const
{
    // Without a loaded picture the width counts as 0 instead of reading a null pointer.
    const int32_t w = dialog_bitmap ? dialog_bitmap->width() : 0;
    // Halving and doubling rounds an odd width down to an even one: 401 gives 400.
    return relative(20, 60, 2 * (w / 2), 77);
}

// ---- set-up and painting ------------------------------------------------------------------------------------

void RenameDialog::setup_own_parts()
{
    open_over_game_screen(*this);
    const MapPosition& at = selection_state(*main_window).last_unit_position_selected;
    unit = game_play_state(*main_window).game->campaign->unit_map.item(at.x, at.y);
    // The later steps use the unit without checking it, so set-up stops here if the position is
    // empty.
    if (!unit) throw Failure("No unit to rename");
    // A longer existing name is cut, so typed starts within the limit that typed_with() keeps.
    typed = unit->name.substr(0, longest_name);
}

bool RenameDialog::paint_suppressed() const
{
    // The dialog holds back its painting while the warning box shows. exists() is asked first, so
    // the box is only queried once it has been made.
    return information_message_dialog_.exists() && information_message_dialog().is_visible();
}

void RenameDialog::draw_own_parts_to_screen() { draw_name_to_screen(); }

void RenameDialog::draw_name_to_screen()
{
    // The background is restored before writing, as a text shortened by backspace would otherwise
    // leave old letters behind.
    draw_text_in_rectangle(*client_dc, *client_buffer_dc, " " + name(), rename_text_rectangle(), text_left,
                           arial_14_semibold_font(), white_color, black_color, true, true, false);
}

void RenameDialog::on_char_down(int character)
{
    guarded("notify", [&] {
        // Keys are dropped while there is nothing to draw on or the window's area is a single
        // pixel wide or high.
        if (!client_dc || client_width() == 1 || client_height() == 1) return;
        typed = typed_with(typed, character);
        draw_name_to_screen();
    });
}

// ---- the commands -------------------------------------------------------------------------------------------

void RenameDialog::confirm_name()
{
    Game& game = *game_play_state(*main_window).game;
    // The check comes before the change, so a name that is refused never reaches the unit.
    if (unit_name_free(game, *unit, typed)) {
        rename_unit(game, *unit, typed);
        close_dialog(1);
        return;
    }
    // The box takes the dialog as it shows now for its backdrop.
    client_buffer_dc->bit_blt(0, 0, client_width(), client_height(), *client_dc, 0, 0, SRCCOPY);
    information_message_dialog().activate_dialog(*this, white_color, localized_text("#WARNING="), "", "",
                                                 localized_text("#RENAME_WARNING="));
    // The refused text is dropped in favour of the unit's current name, and the dialog is
    // repainted and stays open for another try.
    typed = unit->name.substr(0, longest_name);
    invalidate();
}

void RenameDialog::on_command(int32_t command_id)
{
    // OK does not close the dialog here, because confirm_name() keeps it open when the name is
    // refused.
    if (command_id == ok_command || command_id == first_button_command)
        confirm_name();
    else if (command_id == first_button_command + 1)
        close_dialog(1);
    else if (command_id == cancel_command)
        release_on_escape();
}

} // namespace qvk
