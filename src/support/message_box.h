// The one message box of the program: a modal box with a text, a title, an OK button and an icon.
// The loggers and the start-up's error boxes show their boxes through it.
#pragma once

#include <functional>
#include <string>

namespace qvk {

class StrategyGameWindow;

enum class MessageBoxIcon { stop, information };

struct MessageBoxRequest {
    std::string text;
    std::string title;
    MessageBoxIcon icon = MessageBoxIcon::stop;
};

class MessageBox {
public:
    // Shows the box owned by the window (or by no window) and waits until it is closed.
    void show(const StrategyGameWindow* owner, const std::string& text, const std::string& title,
              MessageBoxIcon icon);

    // Tests replace how boxes are shown; an empty function restores the real box.
    void set_presenter(std::function<void(const MessageBoxRequest&)> presenter);

private:
    std::function<void(const MessageBoxRequest&)> presenter_;
};

// The shared box, made at its first use and kept to the end of the program.
MessageBox& message_box();

} // namespace qvk
