// A line of text typed by the player: a saved game's name, or a side's password (shown as stars). A title,
// a prompt, the line being typed, an optional warning under it, and two buttons, OK and back. Enter is OK,
// Escape is back; Backspace takes the last character away.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/setup/labelled_buttons_dialog.h"

namespace qvk {

class TextEntryDialog : public LabelledButtonsDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t { entry, entry_ok_button, entry_cancel_button };

    TextEntryDialog() : LabelledButtonsDialog("text_entry_dialog", layout) {}

    static constexpr size_t longest_text = 40;

    // The text typed, or none when the player went back.
    std::optional<std::string> activate_dialog(Window& window, const std::string& title, const std::string& prompt,
                                               bool hidden, const std::string& warning,
                                               const std::string& initial_text = "");

    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override;
    Rect entry_rectangle() const { return part_rectangle(Part::entry); }
    // The line as shown: the text, or a star for each character of a hidden one, and the caret.
    std::string shown_text() const;

    void on_char_down(int character) override;

    std::string title;
    std::string prompt;
    std::string warning;
    std::string typed;
    bool hidden = false;

protected:
    void draw_own_parts_to_screen() override;
    void on_command(int32_t command_id) override;

private:
    void draw_entry_to_screen();
};

} // namespace qvk
