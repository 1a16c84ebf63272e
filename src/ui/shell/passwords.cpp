// The line a player types, for the sides' passwords (rules/engine/side_passwords.h) and a saved game's name.
#include "dialogs/setup/text_entry_dialog.h"
#include "window/main_window.h"

namespace qvk {

std::optional<std::string> MainWindow::ask_for_text(const std::string& title, const std::string& prompt, bool hidden,
                                                    const std::string& warning, const std::string& initial)
{
    change_cursor_to_default();
    return text_entry_dialog_.instance().activate_dialog(*this, title, prompt, hidden, warning, initial);
}

} // namespace qvk
