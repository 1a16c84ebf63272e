/*
 * Shows a modal box through SDL and returns the DialogResult of the chosen button. A responder,
 * once set, answers in its place and no box appears. Otherwise the style is turned into buttons
 * and an icon, and where no box can be shown the text goes to the standard error with a default
 * answer.
 */
#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/window_system.h"

namespace qvk {
namespace {

// An empty responder, the state at the start, means that real boxes are shown.
MessageBoxResponder& responder()
{
    static MessageBoxResponder r;
    return r;
}

} // namespace

void set_message_box_responder(MessageBoxResponder r)
{
    responder() = std::move(r);
}

int message_box(const std::string& text, const std::string& title, int style)
{
    if (responder())
        return responder()(MessageBoxRequest{text, title, style});

    std::vector<SDL_MessageBoxButtonData> buttons;
    // The low four bits of the style choose the buttons and the next four the icon. The order of
    // the buttons counts: the first is the answer without a display, the last the answer to a box
    // closed without a button.
    if ((style & 0x0F) == MessageBoxStyle::yes_no) {
        buttons.push_back({SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, DialogResult::yes, "Yes"});
        buttons.push_back({SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, DialogResult::no, "No"});
    } else if ((style & 0x0F) == MessageBoxStyle::ok_cancel) {
        buttons.push_back({SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, DialogResult::ok, "OK"});
        buttons.push_back({SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, DialogResult::cancel, "Cancel"});
    } else {
        buttons.push_back({SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                           DialogResult::ok, "OK"});
    }
    uint32_t flags = SDL_MESSAGEBOX_INFORMATION;
    if ((style & 0xF0) == MessageBoxStyle::icon_hand)
        flags = SDL_MESSAGEBOX_ERROR;
    if ((style & 0xF0) == MessageBoxStyle::icon_exclamation)
        flags = SDL_MESSAGEBOX_WARNING;

    TopLevelWindow* top = WindowSystem::get().top_window();
    SDL_MessageBoxData data{};
    data.flags = flags;
    // A hidden or missing main window cannot be the parent, so the box then stands alone.
    data.window = top && top->is_visible() ? top->sdl_window() : nullptr;
    data.title = title.c_str();
    data.message = text.c_str();
    data.numbuttons = static_cast<int>(buttons.size());
    data.buttons = buttons.data();

    // A box may be needed before SDL's video has started; the environment then tells which driver
    // is asked for.
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : SDL_getenv("SDL_VIDEODRIVER");
    bool headless = driver && std::string(driver) == "dummy";
    int pressed = -1;
    if (!headless && SDL_ShowMessageBox(&data, &pressed) == 0)
        return pressed >= 0 ? pressed : buttons.back().buttonid; // closed without a button: the escape answer
    // No display: the text goes to the standard error and the first button answers.
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    return buttons.front().buttonid;
}

} // namespace qvk
