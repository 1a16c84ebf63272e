// The sides' passwords in a game between people. A password keeps a turn from the other person at the same
// screen or in the mail; only its salted one-way hash is kept with the game. The questions go to the view: the
// window's text entry, or the answers a headless game gives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qvk {

class Options;

class PasswordView {
public:
    virtual ~PasswordView() = default;
    // A line the player types: none when the player went back. A hidden line shows stars; the warning stands
    // under the line.
    virtual std::optional<std::string> ask_for_text(const std::string& title, const std::string& prompt, bool hidden,
                                                    const std::string& warning, const std::string& initial = "") = 0;
    // A keyed text of the player's language.
    virtual std::string password_text(std::string_view key) const = 0;
};

// The side may choose a password, typed twice; none typed leaves it without one. False when the player went
// back from the first question (the side keeps none).
bool choose_side_password(Options& options, bool axis, PasswordView& view);

// The passwords of a new game between people: at one screen both sides choose theirs, the Axis first (going
// back from the Allied choice returns to the Axis one); by e-mail the side that moves first, the other side when
// it opens its first turn. False when the player went back from the first choice: the game does not start.
bool choose_new_game_passwords(Options& options, bool axis_moves_first, PasswordView& view);

// The side to move proves it is itself: true when it has no password or typed its own (a wrong one is refused
// and asked again); false when the player went back.
bool side_gives_password(const Options& options, bool axis, PasswordView& view);

} // namespace qvk
