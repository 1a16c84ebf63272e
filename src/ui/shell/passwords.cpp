// The sides' passwords in a game between people. A password keeps a turn from the other person at the same
// screen or in the mail; only its salted one-way hash is kept with the game.
#include "dialogs/setup/text_entry_dialog.h"
#include "model/campaign.h"
#include "support/options.h"
#include "window/main_window.h"

namespace qvk {

std::optional<std::string> MainWindow::ask_for_text(const std::string& title, const std::string& prompt, bool hidden,
                                                    const std::string& warning, const std::string& initial)
{
    change_cursor_to_default();
    return text_entry_dialog_.instance().activate_dialog(*this, title, prompt, hidden, warning, initial);
}

std::string MainWindow::side_name(bool axis) const { return localized_text(axis ? "#AXIS=" : "#ALLIES="); }

bool MainWindow::choose_side_password(Options& options, bool axis)
{
    // Typed twice, so that a slip of a finger cannot lock a side out of its own game: the second line must
    // be the first, or the side chooses again. Nothing typed (or going back) leaves the side without one.
    const std::string title = localized_text("#PASSWORD_DIALOG_TEXT_1=") + ": " + side_name(axis);
    std::optional<std::string> hash;
    std::string warning;
    bool went_back = false;
    for (;;) {
        const std::optional<std::string> typed =
            ask_for_text(title, localized_text("#PASSWORD_DIALOG_TEXT_3="), true, warning);
        went_back = !typed;
        if (!typed || typed->empty()) break;
        const std::optional<std::string> again =
            ask_for_text(title, localized_text("#PASSWORD_DIALOG_TEXT_2="), true, "");
        if (again == typed) {
            hash = password_hash(*typed);
            break;
        }
        warning = again ? localized_text("#PASSWORD_DIALOG_TEXT_4=") : std::string();
    }
    (axis ? options.axis_password : options.allied_password) = hash;
    return !went_back;
}

bool MainWindow::side_gives_password(const Options& options, bool axis)
{
    const std::optional<std::string>& hash = axis ? options.axis_password : options.allied_password;
    if (!hash) return true;
    std::string warning;
    for (;;) {
        const std::optional<std::string> typed =
            ask_for_text(localized_text("#PASSWORD_DIALOG_TEXT_1=") + ": " + side_name(axis),
                         localized_text("#PASSWORD_DIALOG_TEXT_2="), true, warning);
        if (!typed) return false;
        if (password_matches(hash, *typed)) return true;
        warning = localized_text("#PASSWORD_DIALOG_TEXT_4=");
    }
}

} // namespace qvk
