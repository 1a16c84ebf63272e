// The game's own message boxes: an information box with an OK button and a question box with a yes and a
// no button, each shown over the main window or over the dialog that opens it. A heading and either one
// line or two lines of message; the picture follows the two-line message's length.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/game_dialog.h"
#include "platform/color.h"

namespace qvk {

class MessageBoxDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t { okay_button, yes_button, no_button };

    enum class Kind { information, question };

    // Results: OK, yes, no (and 2 after Escape).
    static constexpr int32_t ok_result = 1;
    static constexpr int32_t yes_result = 6;
    static constexpr int32_t no_result = 7;

    // `window` is the window or dialog the box covers. An empty text is a line left out: a one-line
    // message goes in message_3, a two-line message in message_1 and message_2; a two-line message with a
    // third line under it (where a saved turn lies) gives all three.
    int32_t activate_dialog(Window& window, ColorRef text_color, const std::string& title, const std::string& message_1,
                            const std::string& message_2, const std::string& message_3);

    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override;
    Rect title_rectangle() const { return text_row(20); }
    Rect message_1_rectangle() const { return text_row(55); }
    // Between the two lines of a two-line message, or under them when both are given.
    Rect message_3_rectangle() const { return text_row(two_lines() ? 101 : 70); }
    Rect message_2_rectangle() const { return text_row(81); }

    // 1 for a one-line message, 3 when a line of the two (or the third under them) has 65 characters or
    // more, else 2.
    int picture_number() const;

    std::string title;
    std::string message_1;
    std::string message_2;
    std::string message_3;
    ColorRef text_color = white;

protected:
    MessageBoxDialog(std::string dialog_name, Kind kind) : GameDialog(std::move(dialog_name), layout), kind_(kind) {}

    std::string dialog_bitmap_name() const override;
    void setup_own_parts() override;
    void draw_own_parts_to_screen() override;
    void on_command(int32_t command_id) override;

private:
    Rect text_row(int32_t top) const;
    bool two_lines() const { return !message_1.empty() && !message_2.empty(); }
    Kind kind_;
};

// Shown over a dialog, for the dialogs' warnings, errors and questions.
class InformationMessageDialog : public MessageBoxDialog {
public:
    InformationMessageDialog() : MessageBoxDialog("information_message_dialog", Kind::information) {}
};
class QuestionMessageDialog : public MessageBoxDialog {
public:
    QuestionMessageDialog() : MessageBoxDialog("question_message_dialog", Kind::question) {}
};
// Shown over the main window, for its notices and confirmations.
class InformationMessageMainDialog : public MessageBoxDialog {
public:
    InformationMessageMainDialog() : MessageBoxDialog("information_message_main_dialog", Kind::information) {}
};
class QuestionMessageMainDialog : public MessageBoxDialog {
public:
    QuestionMessageMainDialog() : MessageBoxDialog("question_message_main_dialog", Kind::question) {}
};

} // namespace qvk
