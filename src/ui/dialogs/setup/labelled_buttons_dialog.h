// A dialog whose buttons carry words: the button sheets are blank, so the dialog writes each button's
// label centred on it, into the buffer with the buttons and again on the screen whenever the mouse has
// drawn a button afresh (under the mouse, pressed, let go).
#pragma once

#include <string>
#include <vector>

#include "dialogs/game_dialog.h"

namespace qvk {

class LabelledButtonsDialog : public GameDialog {
public:
    using GameDialog::GameDialog;

    // The labels, one for each of button_rectangles, in the same order.
    virtual std::vector<std::string> button_labels() const = 0;

protected:
    // A localised text of the main window (the key itself without one, in tests).
    std::string text(const std::string& key) const;
    void draw_labels(DeviceContext& dc);
    void draw_own_parts_to_buffer() override { draw_labels(*client_buffer_dc); }
    void on_own_move(int, int) override { draw_labels_to_screen(); }
    void on_own_press(int, int) override { draw_labels_to_screen(); }
    void on_own_release(int, int) override { draw_labels_to_screen(); }
    void draw_labels_to_screen()
    {
        if (client_dc) draw_labels(*client_dc);
    }
    // A text line centred across the dialog's picture, `top` pixels below its top.
    void draw_centred_line(const std::string& line, int32_t top, ColorRef color, bool large);
};

} // namespace qvk
