// Message boxes: a title, a text and buttons, shown even before the game window is shown.
// Headless (no display) the box is written to the standard error and answered with its first button;
// tests answer boxes themselves through a responder.
#pragma once

#include <functional>
#include <string>

namespace qvk {

// Style flags with the values the game passes.
struct MessageBoxStyle {
    static constexpr int ok = 0x00;
    static constexpr int ok_cancel = 0x01;
    static constexpr int yes_no = 0x04;
    static constexpr int icon_hand = 0x10;
    static constexpr int icon_question = 0x20;
    static constexpr int icon_exclamation = 0x30;
    static constexpr int icon_information = 0x40;
};

// Answers with the standard result of the pressed button: 1 OK, 2 cancel, 6 yes, 7 no.
// While the game window is on the screen the box is drawn by the layer over it (a system box could hide
// behind a full-screen window); before that it is the system's own box.
int message_box(const std::string& text, const std::string& title, int style = MessageBoxStyle::ok);

// The box drawn over the game window with a loop of its own: Enter answers the first button, Escape the
// last, a click the button clicked. Other windows' timers and paints go on meanwhile.
int message_box_over_window(const std::string& text, const std::string& title, int style = MessageBoxStyle::ok);

struct MessageBoxRequest {
    std::string text;
    std::string title;
    int style = 0;
};
using MessageBoxResponder = std::function<int(const MessageBoxRequest&)>;

// Replaces the system box (an empty responder brings it back).
void set_message_box_responder(MessageBoxResponder responder);

} // namespace qvk
