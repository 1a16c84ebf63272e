/*
 * Runs a modal dialog that covers its opener: it finds the main window, loads the pictures, paints
 * through an off-screen buffer and turns mouse input into button commands. setup_dialog creates
 * the device contexts and bitmaps that painting and button drawing need, and on_destroy gives them
 * back. The mouse handlers share last_button_highlighted and last_button_down, where -1 stands for
 * no button. A derived dialog joins in through hooks for its own parts, called after the common
 * work in set-up, painting and mouse handling.
 */
#include "dialogs/game_dialog.h"

#include <stdexcept>

#include "platform/bmp_io.h"
#include "platform/file_system.h"
#include "platform/raster_ops.h"
#include "rules/game.h"
#include "sound/sound.h"
#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "support/support_files.h"
#include "window/dialog_host.h"
#include "window/state/display_option_state.h"
#include "window/state/display_state.h"
#include "window/state/game_play_state.h"
#include "window/state/gdi_buffer_state.h"
#include "window/state/main_menu_state.h"
#include "window/state/window_groups.h"

namespace qvk {

GameDialog::GameDialog(std::string dialog_name, const DialogLayout& layout)
    : dialog_name_(std::move(dialog_name)), layout_(layout)
{}

int32_t GameDialog::run_dialog(Window& opener)
{
    // The main window is taken from the opener, or from the opening dialog's own main_window, so a
    // dialog opened from a dialog from a dialog still reaches it. With any other opener it stays
    // null, and the methods below have to allow for that.
    parent_window = &opener;
    if (MainWindow* window = main_window_of(opener))
        main_window = window;
    else if (auto* dialog = dynamic_cast<GameDialog*>(&opener))
        main_window = dialog->main_window;
    else
        main_window = nullptr;
    // Set before the dialog runs, because the picture loaders put it in front of the path of each
    // file.
    execution_path = main_window ? application_support(*main_window).program_folder() : qvk::execution_path();
    return run_modal(opener);
}

ErrorReporter* GameDialog::error_reporter() const
{
    return main_window ? &window_error_reporter(*main_window) : nullptr;
}

int32_t GameDialog::return_button_menu_constant(int32_t index) const
{
    const auto count = static_cast<int32_t>(button_rectangles().size());
    // With three buttons, index 2 gives first_button_command + 2, while 3 or -1 gives 0, the
    // answer for no button.
    return index >= 0 && index < count ? first_button_command + index : 0;
}

Point GameDialog::dialog_origin() const
{
    const int32_t bw = dialog_bitmap ? dialog_bitmap->width() : 0;
    const int32_t bh = dialog_bitmap ? dialog_bitmap->height() : 0;
    // Both widths are halved separately, just as place_dialog_part does it, so that parts stay on
    // the picture to the pixel. A client 800 wide and a picture 301 wide give 400 - 150 = 250,
    // where halving the difference would give 249. Without a picture the origin is the client's
    // middle.
    return Point{client_width() / 2 - bw / 2, client_height() / 2 - bh / 2};
}

Rect GameDialog::part_rectangle(int32_t part) const
{
    // A number outside the layout's table raises a Failure that names the dialog, instead of
    // reading past the table.
    if (part < 0 || static_cast<size_t>(part) >= layout_.parts.size())
        throw Failure("the dialog " + dialog_name_ + " has no part " + std::to_string(part));
    const Size picture = dialog_bitmap ? Size{dialog_bitmap->width(), dialog_bitmap->height()} : Size{};
    // Worked out anew at each call from the current client size, so a rectangle taken while the
    // window is still 1 by 1 is of no use after the first paint.
    return place_dialog_part(layout_.parts[static_cast<size_t>(part)], Size{client_width(), client_height()}, picture);
}

// ---- pictures ---------------------------------------------------------------------------------------------

std::optional<std::string> GameDialog::picture_file_path(std::string_view file_name) const
{
    if (!main_window) return std::nullopt;
    const ApplicationSupport& files = application_support(*main_window);
    const std::unique_ptr<Game>& game = game_play_state(*main_window).game;
    // On the main screen, or without a game or campaign, the common interface path is used. The
    // order of the tests matters: game is known to exist before its campaign is read.
    if (main_menu_state(*main_window).show_main_screen || !game || !game->campaign)
        return files.interface_file_path(file_name);
    // During a campaign the side whose turn it is decides the set: b for the axis turn, a
    // otherwise. The same file name can thus give another picture on the next turn.
    return game->campaign->axis_turn ? files.interface_b_file_path(file_name) : files.interface_a_file_path(file_name);
}

BitmapPtr GameDialog::load_dialog_picture(std::string_view file_name) const
{
    std::optional<std::string> path = picture_file_path(file_name);
    if (!path) throw Failure("No picture " + std::string(file_name) + " in the Interface folders");
    return load_bmp(file_system::native_path(execution_path + *path));
}

// Always takes the common interface path, whoever's turn it is, where load_dialog_picture may
// choose a side's own.
BitmapPtr GameDialog::load_interface_picture(std::string_view file_name) const
{
    std::optional<std::string> path =
        main_window ? application_support(*main_window).interface_file_path(file_name) : std::nullopt;
    if (!path) throw Failure("No picture " + std::string(file_name) + " in the Interface folder");
    return load_bmp(file_system::native_path(execution_path + *path));
}

const DeviceContext* GameDialog::parent_buffer_dc() const
{
    // An opening dialog is asked for its own buffer, so what a nested dialog gets is that dialog's
    // picture and not the main window's. Null means the opener has no buffer at present, and the
    // caller has to test for it.
    if (auto* dialog = dynamic_cast<const GameDialog*>(parent_window))
        return dialog->client_buffer_dc ? &*dialog->client_buffer_dc : nullptr;
    // main_window is tested first: if it and the opener's main window were both null, the
    // comparison alone would hold and the next line would read through a null pointer.
    if (main_window && main_window_of(*parent_window) == main_window) {
        const std::optional<DeviceContext>& buffer = gdi_buffer_state(*main_window).client_buffer_dc;
        return buffer ? &*buffer : nullptr;
    }
    return nullptr;
}

// ---- sounds -----------------------------------------------------------------------------------------------

std::string GameDialog::localized_text(std::string_view key) const
{
    return main_window ? application_support(*main_window).localized_text(key) : std::string();
}

bool GameDialog::sound_effects_on() const
{
    // Also true only if a sound object exists, which is why the two play methods can use it
    // without a test of their own.
    return main_window && display_option_state(*main_window).sound_effects && game_play_state(*main_window).sound;
}

void GameDialog::play_button_click()
{
    if (sound_effects_on()) game_play_state(*main_window).sound->play_button_click_sound();
}

void GameDialog::play_menu_selection()
{
    if (sound_effects_on()) game_play_state(*main_window).sound->play_menu_selection_sound();
}

// ---- set-up and paint -------------------------------------------------------------------------------------

void GameDialog::setup_dialog()
{
    guarded("setup_dialog", [&] {
        move_window(0, 0, 1, 1); // nothing shows before the first paint
        client_dc = get_dc();
        client_buffer_dc = DeviceContext();
        // The buffer takes the opener's client size, since the dialog itself is 1 by 1 at this
        // moment; on_paint later stretches the dialog to that same size.
        client_buffer_bitmap =
            create_compatible_bitmap(*client_dc, parent_window->client_width(), parent_window->client_height());
        client_buffer_dc->select_bitmap(client_buffer_bitmap);
        dialog_bitmap = load_dialog_bitmap();
        buttons_sprite_dc = DeviceContext();
        buttons_sprite_bitmap = load_dialog_picture(buttons_sprite_name());
        buttons_sprite_dc->select_bitmap(buttons_sprite_bitmap);
        const Size cell = button_size();
        buttons_sprite_array =
            SpriteArray(buttons_sprite_bitmap->width(), buttons_sprite_bitmap->height(), cell.width, cell.height);
        // Comes after the pictures, the buffer and the sprite cells, so a derived dialog's own
        // set-up can rely on them.
        setup_own_parts();
        last_button_down = -1;
        last_button_highlighted = -1;
    });
}

void GameDialog::on_paint()
{
    guarded("on_paint", [&] {
        const int32_t width = parent_window->client_width();
        const int32_t height = parent_window->client_height();
        move_window(0, 0, width, height); // from now on the dialog covers its opener exactly
        // Without a buffer, before set-up or after on_destroy, the paint ends here, ahead of the
        // first use of the device contexts.
        if (paint_suppressed() || !client_buffer_dc) return;
        change_dialog_cursor_to_wait();
        if (const DeviceContext* backdrop = backdrop_dc())
            client_buffer_dc->bit_blt(0, 0, width, height, *backdrop, 0, 0, SRCCOPY);
        const Point origin = dialog_origin();
        draw_bitmap(*client_buffer_dc, dialog_bitmap, origin.x, origin.y, dialog_bitmap->width(),
                    dialog_bitmap->height());
        const auto buttons = static_cast<int32_t>(button_rectangles().size());
        // The sprite numbers used in this class are 1 for a button at rest, 2 for highlighted, 3
        // for pressed and 4 for disabled.
        for (int32_t i = 0; i < buttons; ++i) draw_button_sprite_to_buffer(i, button_disabled(i) ? 4 : 1);
        draw_own_parts_to_buffer();
        // The picture is put together in the buffer, backdrop first and own parts last, and
        // reaches the screen in one copy. Parts drawn straight to the screen have to follow, or
        // this copy would cover them.
        client_dc->bit_blt(0, 0, client_width(), client_height(), *client_buffer_dc, 0, 0, SRCCOPY);
        draw_own_parts_to_screen();
        change_dialog_cursor_to_default();
    });
}

DialogButtonSprites GameDialog::button_sprites()
{
    // Reads through all three device contexts, so no button may be drawn before setup_dialog or
    // after on_destroy.
    return DialogButtonSprites{*client_dc, *client_buffer_dc, *buttons_sprite_dc, buttons_sprite_array,
                               button_rectangles()};
}

void GameDialog::draw_button_sprite_to_screen(int32_t i, int32_t k)
{
    const DialogButtonSprites sprites = button_sprites();
    qvk::draw_button_sprite_to_screen(sprites, i, k);
    // The label goes on after the sprite, which would otherwise paint over it; each change of a
    // button's state therefore draws its text again.
    draw_button_label(*client_dc, sprites.button_rectangles, i);
}

void GameDialog::draw_button_sprite_to_buffer(int32_t i, int32_t k)
{
    const DialogButtonSprites sprites = button_sprites();
    qvk::draw_button_sprite_to_buffer(sprites, i, k);
    draw_button_label(*client_buffer_dc, sprites.button_rectangles, i);
}

void GameDialog::draw_button_label(DeviceContext& dc, const std::vector<Rect>& buttons, int32_t i)
{
    const std::vector<std::string> labels = button_labels();
    // There may be fewer labels than buttons; a button without one shows its sprite alone.
    if (i < 0 || i >= static_cast<int32_t>(labels.size()) || i >= static_cast<int32_t>(buttons.size())) return;
    constexpr TextFormat one_line_centred = 37; // across and down, on one line
    draw_text_in_rectangle(dc, *client_buffer_dc, labels[size_t(i)], buttons[size_t(i)], one_line_centred,
                           arial_14_semibold_font(), light_grey_font_color, black_color, true, false, false);
}

// ---- the mouse --------------------------------------------------------------------------------------------

void GameDialog::on_mouse_move(int /*keys*/, int x, int y)
{
    guarded("on_mouse_move", [&] {
        const std::vector<Rect> buttons = button_rectangles();
        // The button left first, then the one entered: a move straight from one button onto the next
        // highlights the next (and says what it does) at once.
        if (last_button_highlighted != -1 && !point_in_rectangle(buttons[last_button_highlighted], x, y)) {
            // A disabled button keeps its sprite 4; drawing 1 here would make it look usable.
            if (!button_disabled(last_button_highlighted)) draw_button_sprite_to_screen(last_button_highlighted, 1);
            last_button_down = -1; // leaving a button forgets its press
            last_button_highlighted = -1;
            on_button_left();
        }
        // Runs only while no button is highlighted and stops at the first hit, so moving about
        // within one button neither redraws it nor reports it again.
        for (int32_t i = 0; last_button_highlighted == -1 && i < static_cast<int32_t>(buttons.size()); ++i)
            if (point_in_rectangle(buttons[i], x, y)) {
                if (!button_disabled(i)) draw_button_sprite_to_screen(i, 2);
                // A disabled button is recorded and reported as well, though its sprite does not
                // change, so on_button_highlighted can be called for a button that cannot be
                // pressed.
                last_button_highlighted = i;
                on_button_highlighted(i);
            }
        on_own_move(x, y);
    });
}

void GameDialog::on_left_button_down(int /*keys*/, int x, int y)
{
    guarded("on_left_button_down", [&] {
        const std::vector<Rect> buttons = button_rectangles();
        for (int32_t i = 0; i < static_cast<int32_t>(buttons.size()); ++i)
            if (point_in_rectangle(buttons[i], x, y) && !button_disabled(i)) {
                draw_button_sprite_to_screen(i, 3);
                // Only the press is remembered; the command waits for the release, and leaving the
                // button in between cancels it.
                last_button_down = i;
                play_button_click();
            }
        // Called for each press, even one that has just hit a button, so the derived dialog has to
        // test the point itself.
        on_own_press(x, y);
    });
}

void GameDialog::on_left_button_up(int /*keys*/, int x, int y)
{
    guarded("on_left_button_up", [&] {
        if (last_button_down != -1) {
            const int32_t pressed = last_button_down;
            draw_button_sprite_to_screen(pressed, 1);
            // Cleared before the command runs, with the index kept in pressed, because the command
            // may close this dialog or run another one and must not find a button still held down.
            last_button_down = -1;
            last_button_highlighted = -1;
            // The release counts only over the button that was pressed; anywhere else the button
            // just returns to rest.
            if (point_in_rectangle(button_rectangles()[pressed], x, y))
                on_menu_command(return_button_menu_constant(pressed));
        }
        last_button_down = -1;
        // With no button marked as highlighted, the next mouse move over one highlights and
        // reports it afresh, even if the pointer never left it.
        last_button_highlighted = -1;
        if (exists() && !ending()) // the command may have closed the dialog
            on_own_release(x, y);
    });
}

void GameDialog::on_left_button_double_click(int keys, int x, int y)
{
    on_left_button_down(keys, x, y); // the second click of a double click presses again
}

// ---- commands and closing ---------------------------------------------------------------------------------

void GameDialog::on_menu_command(int command_id)
{
    guarded("on_menu_command", [&] { on_command(command_id); });
}

void GameDialog::close_dialog(int32_t result)
{
    // The window shrinks first, so the dialog disappears before its pictures are given up; the
    // result is handed over last, after the clean-up.
    move_window(0, 0, 1, 1);
    on_destroy();
    end_dialog(result);
}

// Shrinks and releases as close_dialog does but does not call end_dialog, so no result is given
// here.
void GameDialog::release_on_escape()
{
    move_window(0, 0, 1, 1);
    on_destroy();
}

void GameDialog::draw_highlight_frame(DeviceContext& dc, const Rect& r)
{
    const Pen before = dc.select_pen(Pen::solid(bright_yellow_font_color));
    dc.move_to(r.left, r.top);
    // GDI leaves out a line's last point, so a line to r.right ends at r.right - 1, where the
    // right edge is drawn. A rectangle from (10, 20) to (50, 40) gets its sides at x 10 and 49 and
    // its lines at y 20 and 40, the lower one just below the rectangle's last row.
    dc.line_to(r.right, r.top);
    dc.move_to(r.left, r.bottom);
    dc.line_to(r.right, r.bottom);
    dc.move_to(r.left, r.top);
    dc.line_to(r.left, r.bottom);
    dc.move_to(r.right - 1, r.top);
    dc.line_to(r.right - 1, r.bottom);
    // The caller's pen goes back in, so later drawing on this device context does not turn yellow.
    dc.select_pen(before);
}

void GameDialog::draw_title_line(const std::string& text)
{
    // Does nothing unless the main screen is showing and both its device contexts exist, so a
    // dialog may call it during a game as well.
    if (main_window && main_menu_state(*main_window).show_main_screen && display_state(*main_window).client_dc &&
        gdi_buffer_state(*main_window).client_buffer_dc)
        DialogHost(*main_window).draw_main_screen_text_to_screen(text);
}

void GameDialog::on_destroy()
{
    // The derived dialog lets go of its own things first, while the common device contexts and
    // bitmaps still exist.
    release_own_resources();
    delete_dialog_dcs_and_bitmaps();
}

void GameDialog::delete_dialog_dcs_and_bitmaps()
{
    // The device contexts go before the bitmaps that were selected into them. Resetting an empty
    // member does nothing, so a second call changes nothing.
    client_dc.reset();
    client_buffer_dc.reset();
    buttons_sprite_dc.reset();
    client_buffer_bitmap.reset();
    dialog_bitmap.reset();
    buttons_sprite_bitmap.reset();
}

} // namespace qvk
