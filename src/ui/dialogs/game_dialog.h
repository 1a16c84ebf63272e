// The base of every hand-drawn dialog: a blank modal box that lies exactly over the client area of the
// window or dialog that opened it, shows that opener's picture as its backdrop with its own background
// picture centred on it, and draws its buttons, texts, arrows and switches itself.
//
// One opening: run_dialog → setup_dialog (drawing objects made, the box 1 × 1 at the opener's corner) →
// on_paint (the box over the opener) → mouse and commands → close_dialog (1 × 1, objects let go, the loop
// ended with the result) or Escape (ended with 2, objects let go when the window goes).
//
// Buttons are numbered from 0 and drawn from the dialog's button sheet with their words: sprite 1 normal, 2 under the
// mouse, 3 pressed, 4 not usable now. A press is forgotten when the mouse leaves its button; a release inside the pressed
// button issues its command, 40001 + its number. A dialog states its look and the places of its parts in its
// table (dialogs/dialog_layout.h), its commands and its further rectangles by overriding the hooks below;
// everything else is here once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "dialogs/dialog_layout.h"
#include "dialogs/modal_dialog.h"
#include "platform/bitmap.h"
#include "platform/device_context.h"
#include "platform/rect.h"
#include "support/drawing_routines.h"
#include "support/failure.h"
#include "support/sprite_array.h"

namespace qvk {

class MainWindow;

class GameDialog : public ModalDialog {
public:
    // The dialog's class name in lower case ("choose_side_dialog"): the start of its failure texts.
    // Its table gives its look and the places of its parts; a dialog without one draws no picture of its own.
    explicit GameDialog(std::string dialog_name, const DialogLayout& layout = no_layout);
    ~GameDialog() override = default;

    // The standard commands and results of a dialog.
    static constexpr int32_t ok_command = 1;     // Enter
    static constexpr int32_t cancel_command = 2; // Escape, or the close command
    static constexpr int32_t first_button_command = 40001;

    // Runs one opening over the opener (the main window, or the dialog that opens this one) and returns
    // when it has ended, with the dialog's result (result_id). The main window is found through the opener.
    int32_t run_dialog(Window& opener);

    // ---- the platform's messages ----
    void setup_dialog() override;
    void on_paint() override;
    void on_mouse_move(int keys, int x, int y) override;
    void on_left_button_down(int keys, int x, int y) override;
    void on_left_button_up(int keys, int x, int y) override;
    void on_left_button_double_click(int keys, int x, int y) override;
    void on_menu_command(int command_id) override;
    void on_destroy() override;

    // ---- what every dialog answers ----
    // Its buttons' rectangles, from 0, built anew from the current client and picture sizes.
    virtual std::vector<Rect> button_rectangles() const = 0;
    // 40001 for button 0, 40002 for button 1 … for each button the dialog has; 0 for any other index.
    virtual int32_t return_button_menu_constant(int32_t index) const;

    // The centred picture's top-left corner: each half taken by itself, truncating toward zero.
    Point dialog_origin() const;
    // The place of a part of the dialog's table (its number, or its name in the dialog's `Part`) over the
    // current client and picture sizes.
    Rect part_rectangle(int32_t part) const;
    template <class Part>
    requires std::is_enum_v<Part> Rect part_rectangle(Part part)
    const { return part_rectangle(static_cast<int32_t>(part)); }
    // The corner of a part where a picture of its own size is drawn (a pair of arrows, a switch).
    template <class Part>
    requires std::is_enum_v<Part> Point part_corner(Part part)
    const
    {
        const Rect place = part_rectangle(part);
        return Point{place.left, place.top};
    }

    // The words on its buttons, one for each of button_rectangles in the same order; none by default.
    virtual std::vector<std::string> button_labels() const { return {}; }

    // Sprite k of the button sheet at button i, on the screen or into the buffer, with the button's word
    // centred on it: the sheets are blank, one picture for every button of a look.
    void draw_button_sprite_to_screen(int32_t i, int32_t k);
    void draw_button_sprite_to_buffer(int32_t i, int32_t k);

    // Ends the opening: the box shrinks to 1 × 1, every drawing object goes, the loop ends with `result`.
    void close_dialog(int32_t result);
    // Escape: the box shrinks and its drawing objects go here; the loop then ends with 2 by itself.
    void release_on_escape();
    // Lets the base's DCs and bitmaps go; each is only let go when present. The sprite array stays.
    void delete_dialog_dcs_and_bitmaps();

    // A picture of the Interface folders, found by picture_file_path; fails with its name when missing.
    BitmapPtr load_dialog_picture(std::string_view file_name) const;
    // A picture of the plain Interface folder whatever the screen (switches, check marks).
    BitmapPtr load_interface_picture(std::string_view file_name) const;

    // The window object, when the opener is the main window or a dialog opened from it; none in tests.
    MainWindow* main_window = nullptr;
    Window* parent_window = nullptr; // the opener, whose picture is the backdrop

    std::optional<DeviceContext> client_dc;
    std::optional<DeviceContext> client_buffer_dc;
    std::optional<DeviceContext> buttons_sprite_dc;
    BitmapPtr dialog_bitmap;
    BitmapPtr client_buffer_bitmap;
    BitmapPtr buttons_sprite_bitmap;
    SpriteArray buttons_sprite_array;
    std::string execution_path;
    int32_t last_button_down = -1;
    int32_t last_button_highlighted = -1;

protected:
    // ---- what a dialog states: its pictures, by default as its table's look says ----
    virtual std::string dialog_bitmap_name() const { return std::string(layout_.look.bitmap_name); }
    std::string buttons_sprite_name() const { return std::string(layout_.look.buttons_sprite_name); }
    Size button_size() const { return layout_.look.button_size; }
    // The path of a picture of the Interface folders, relative to the program folder: on the main
    // screen or without a game the Interface list, else the list of the side to move (B for the Axis,
    // A for the Allies). A dialog that keeps to one list says so here. None when the list lacks the name.
    virtual std::optional<std::string> picture_file_path(std::string_view file_name) const;
    // The background picture; a dialog that shows a picture named by its opener loads it here.
    virtual BitmapPtr load_dialog_bitmap() const { return load_dialog_picture(dialog_bitmap_name()); }

    // ---- what a dialog adds to the steps of the base (each does nothing unless the dialog says) ----
    virtual void setup_own_parts() {}                       // its further pictures, lists and state
    virtual bool paint_suppressed() const { return false; } // e.g. while a dialog it opened is up
    // A button that may not be used now: drawn in sprite 4, never highlighted or pressed (its hover text
    // still shows).
    virtual bool button_disabled(int32_t /*button*/) const { return false; }
    virtual void draw_own_parts_to_buffer() {}                // after the buttons, into the buffer
    virtual void draw_own_parts_to_screen() {}                // texts and arrows, each restoring its place first
    virtual void on_button_highlighted(int32_t /*button*/) {} // e.g. its hover text
    virtual void on_button_left() {}                          // e.g. the title line again
    virtual void on_own_move(int /*x*/, int /*y*/) {}         // after the buttons: e.g. a held arrow left
    virtual void on_own_press(int /*x*/, int /*y*/) {}        // arrows, switches, lists under the point
    virtual void on_own_release(int /*x*/, int /*y*/) {}
    virtual void on_command(int32_t /*command_id*/) {} // the dialog's commands; Escape comes as 2
    virtual void release_own_resources() {}            // its own DCs and bitmaps, before the base's

    // The yellow frame of a selected row, one pixel wide: its bottom line lies on the next row's first line.
    static void draw_highlight_frame(DeviceContext& dc, const Rect& row);
    // The title or a button's hint in the main screen's text line, while the main screen shows.
    void draw_title_line(const std::string& text);

    // The opener's back buffer: the main window's or the opening dialog's.
    const DeviceContext* parent_buffer_dc() const;
    // The picture a paint starts from, copied into the buffer; none keeps the buffer's backdrop.
    virtual const DeviceContext* backdrop_dc() { return parent_buffer_dc(); }
    bool sound_effects_on() const;
    // The program's text of the key, in the window's language; empty without a main window.
    std::string localized_text(std::string_view key) const;
    void play_button_click();
    void play_menu_selection();

    // Runs a routine of the dialog: a failure is reported as "<dialog>: <routine>" through the main window,
    // which ends the program; without a main window it passes on.
    template <class Body>
    decltype(auto) guarded(std::string_view routine, Body&& body)
    {
        if (!error_reporter()) return std::forward<Body>(body)();
        return guarded_window(*error_reporter(), dialog_name_ + ": " + std::string(routine), std::forward<Body>(body));
    }

private:
    DialogButtonSprites button_sprites();
    void draw_button_label(DeviceContext& dc, const std::vector<Rect>& buttons, int32_t i);
    ErrorReporter* error_reporter() const;

    static constexpr DialogLayout no_layout{};

    std::string dialog_name_;
    const DialogLayout& layout_;
};

} // namespace qvk
