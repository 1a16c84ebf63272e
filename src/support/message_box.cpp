/*
 * Turns each message into a request for the installed presenter, or shows it through SDL when none
 * is set.
 */
#include "support/message_box.h"

#include <SDL.h>

#include <utility>

namespace qvk {

void MessageBox::show(const StrategyGameWindow*, const std::string& text, const std::string& title,
                      MessageBoxIcon icon)
{
    MessageBoxRequest request{text, title, icon};
    if (presenter_) {
        presenter_(request);
        return;
    }
    Uint32 flags = icon == MessageBoxIcon::stop ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    // SDL allows this call even before SDL_Init, so start-up failures can be shown; it blocks
    // until the box is closed.
    SDL_ShowSimpleMessageBox(flags, title.c_str(), text.c_str(), nullptr);
}

void MessageBox::set_presenter(std::function<void(const MessageBoxRequest&)> presenter)
{
    presenter_ = std::move(presenter);
}

MessageBox& message_box()
{
    static MessageBox box;
    return box;
}

} // namespace qvk
