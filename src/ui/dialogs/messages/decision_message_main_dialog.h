// A scripted decision put to a person: the decision picture over the whole game screen with the event's
// text in lines and a Yes and a No button, and one of the event's sounds from the campaign's Media folder.
// It answers 6 for Yes (or Enter), 7 for No, 2 after Escape; it changes nothing in the game.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/game_dialog.h"

namespace qvk {

// The lines of a decision's text: "%N" breaks a line (a blank right before it is left out); otherwise a
// line takes at most 95 characters, broken after the last blank within them, and a longer word is cut.
std::vector<std::string> decision_message_lines(std::string_view message);

class DecisionMessageMainDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t { yes_button, no_button, message_line };

    DecisionMessageMainDialog() : GameDialog("decision_message_dialog", layout) {}

    static constexpr int32_t yes_result = 6;
    static constexpr int32_t no_result = 7;
    static constexpr int32_t line_step = 17; // pixels from one text line to the next

    // `parent` is the main window; `image` is not shown by this dialog; `sounds` are the event's
    // comma-separated wave names. Returns the answer.
    int32_t activate_dialog(Window& parent, const std::string& message, const std::string& image,
                            const std::string& sounds);

    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override
    {
        return {localized_text("#YES_BUTTON="), localized_text("#NO_BUTTON=")};
    }
    Rect yes_button_rectangle() const { return part_rectangle(Part::yes_button); }
    Rect no_button_rectangle() const { return part_rectangle(Part::no_button); }
    Rect message_line_rectangle() const { return part_rectangle(Part::message_line); } // the first line's place

    std::string message;
    std::vector<std::string> sound_list;

protected:
    // Always the side's pictures: B while the Axis moves, A otherwise.
    std::optional<std::string> picture_file_path(std::string_view file_name) const override;
    void setup_own_parts() override;
    void draw_own_parts_to_screen() override { draw_message_to_screen(); }
    void on_command(int32_t command_id) override;

private:
    void draw_message_to_screen();
    Size picture_size() const;
};

} // namespace qvk
