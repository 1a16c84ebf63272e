// The sides' passwords, asked through the view.
#include "rules/engine/side_passwords.h"

#include "support/options.h"

namespace qvk {

namespace {

std::string password_title(const PasswordView& view, bool axis)
{
    return view.password_text("#PASSWORD_DIALOG_TEXT_1=") + ": " + view.password_text(axis ? "#AXIS=" : "#ALLIES=");
}

} // namespace

bool choose_side_password(Options& options, bool axis, PasswordView& view)
{
    // Typed twice, so that a slip of a finger cannot lock a side out of its own game: the second line must
    // be the first, or the side chooses again. Nothing typed (or going back) leaves the side without one.
    const std::string title = password_title(view, axis);
    std::optional<std::string> hash;
    std::string warning;
    bool went_back = false;
    for (;;) {
        const std::optional<std::string> typed =
            view.ask_for_text(title, view.password_text("#PASSWORD_DIALOG_TEXT_3="), true, warning);
        went_back = !typed;
        if (!typed || typed->empty()) break;
        const std::optional<std::string> again =
            view.ask_for_text(title, view.password_text("#PASSWORD_DIALOG_TEXT_2="), true, "");
        if (again == typed) {
            hash = password_hash(*typed);
            break;
        }
        warning = again ? view.password_text("#PASSWORD_DIALOG_TEXT_4=") : std::string();
    }
    (axis ? options.axis_password : options.allied_password) = hash;
    return !went_back;
}

bool choose_new_game_passwords(Options& options, bool axis_moves_first, PasswordView& view)
{
    if (options.email) return choose_side_password(options, axis_moves_first, view);
    if (!options.hotseat) return true;
    for (;;) {
        if (!choose_side_password(options, true, view)) return false;
        if (choose_side_password(options, false, view)) return true;
    }
}

bool side_gives_password(const Options& options, bool axis, PasswordView& view)
{
    const std::optional<std::string>& hash = axis ? options.axis_password : options.allied_password;
    if (!hash) return true;
    std::string warning;
    for (;;) {
        const std::optional<std::string> typed = view.ask_for_text(
            password_title(view, axis), view.password_text("#PASSWORD_DIALOG_TEXT_2="), true, warning);
        if (!typed) return false;
        if (password_matches(hash, *typed)) return true;
        warning = view.password_text("#PASSWORD_DIALOG_TEXT_4=");
    }
}

} // namespace qvk
