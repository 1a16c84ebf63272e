/*
 * Turns the icon choice into platform style flags and hands the box to the platform's
 * three-argument message_box.
 */
#include "window/message_box.h"

#include "platform/message_box.h"

namespace qvk {

// The owner window is ignored.
void MessageBox::show(const StrategyGameWindow*, const std::string& text, const std::string& title, MessageBoxIcon icon)
{
    int style = MessageBoxStyle::ok |
                (icon == MessageBoxIcon::stop ? MessageBoxStyle::icon_hand : MessageBoxStyle::icon_information);
    message_box(text, title, style);
}

MessageBox& message_box()
{
    static MessageBox box;
    return box;
}

} // namespace qvk
