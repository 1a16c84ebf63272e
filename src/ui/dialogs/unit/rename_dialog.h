// A new name for the selected unit, typed on the dialog's own line with an underscore as the caret. OK
// checks the name and stores it: a name another unit of the same country and kind bears, or that the
// country's build list holds for the kind, is refused with a warning and the old name comes back. The build
// list follows the rename, so that it holds each name once.
//
//     RenameDialog dialog;
//     dialog.run_dialog(main_window);  // the unit at last_unit_position_selected
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dialogs/game_dialog.h"
#include "dialogs/messages/message_box_dialog.h"
#include "window/input/shared_dialog.h"

namespace qvk {

class Unit;

class RenameDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t { rename_ok_button, rename_cancel_button };

    RenameDialog() : GameDialog("rename_dialog", layout) {}

    static constexpr size_t longest_name = 20;

    std::shared_ptr<Unit> unit;
    std::string typed; // the name as typed so far
    // The line shown: the typed name and the caret.
    std::string name() const { return typed + "_"; }

    // What typing a character does to the name: printable characters other than "*" (the mark of a
    // destroyed unit's name) are appended up to the longest name, Backspace takes the last one off.
    static std::string typed_with(const std::string& typed, int character);

    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override
    {
        return {localized_text("#OK="), localized_text("#CMD_CANCEL=")};
    }
    Rect rename_text_rectangle() const;

    InformationMessageDialog& information_message_dialog() const { return information_message_dialog_.instance(); }

protected:
    void setup_own_parts() override;
    bool paint_suppressed() const override;
    void draw_own_parts_to_screen() override;
    void on_char_down(int character) override;
    void on_command(int32_t command_id) override;

private:
    Rect relative(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
    void draw_name_to_screen();
    // The typed name taken, or refused with the warning.
    void confirm_name();

    mutable SharedDialog<InformationMessageDialog> information_message_dialog_;
};

} // namespace qvk
