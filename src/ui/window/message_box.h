// The one message box of the program: a modal box with a text, a title, an OK button and an icon.
// The loggers and the start-up's error boxes show their boxes through it; tests answer boxes through the
// platform's message-box responder.
#pragma once

#include <string>

namespace qvk {

class StrategyGameWindow;

enum class MessageBoxIcon { stop, information };

class MessageBox {
public:
    // Shows the box over the window (or over no window) and waits until it is closed.
    void show(const StrategyGameWindow* owner, const std::string& text, const std::string& title, MessageBoxIcon icon);
};

// The shared box, made at its first use and kept to the end of the program.
MessageBox& message_box();

} // namespace qvk
