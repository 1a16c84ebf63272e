// The play options of one game: which rules are on, what the player may do, who the computer plays and how
// hard, the play-mode flags and each side's password, kept only as a salted one-way hash. The rules object
// holds the game's record as `options`; a saved game stores it with the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/stored_class.h"

namespace qvk {

class Options : public Stored {
public:
    // The sides' passwords as password_hash made them; none when the side has no password.
    std::optional<std::string> axis_password;
    std::optional<std::string> allied_password;

    bool fog_of_war = false;
    bool weather = false;
    bool undo_moves = false;
    bool allow_changes = false; // option changes made during a game take effect on it
    bool production_delay = false;
    bool soft_build_limits = false;
    bool ai = false; // the computer plays one side ...
    bool hotseat = false;
    bool email = false;
    bool network = false;
    bool axis_ai = false; // ... the Axis when true, the Allies when false
    bool research = false;
    bool diplomacy = false;
    bool railheads = false;                 // kept and stored; the campaign's own flag governs the rules
    bool home_builds = false;               // kept and stored; the campaign's own flag governs the rules
    int32_t difficulty = 0;                 // -2 to 2
    float computer_experience_bonus = 0.0f; // 0.0 to 2.0 in steps of 0.5

    void set_ai(bool value) { ai = value; }
    void set_axis_ai(bool value) { axis_ai = value; }
    void set_fog_of_war(bool value) { fog_of_war = value; }
    void set_weather(bool value) { weather = value; }
    void set_undo_moves(bool value) { undo_moves = value; }
    void set_allow_changes(bool value) { allow_changes = value; }
    void set_production_delay(bool value) { production_delay = value; }
    void set_soft_build_limits(bool value) { soft_build_limits = value; }
    void set_research(bool value) { research = value; }
    void set_diplomacy(bool value) { diplomacy = value; }
    void set_difficulty(int32_t value) { difficulty = value; }
    void set_computer_experience_bonus(float value) { computer_experience_bonus = value; }

    // Whether the computer plays the Axis, or the Allies.
    bool computer_plays_axis() const { return ai && axis_ai; }
    bool computer_plays_allies() const { return ai && !axis_ai; }

    QVK_STORED_CLASS(Options)
};

// The salted one-way hash of a password, as the options keep it (a slow password hash: checking a guess
// costs real time and memory). Throws Failure when the hash cannot be made.
std::string password_hash(std::string_view password);

// True when the typed password is the one whose hash is kept. A side without a password accepts anything.
bool password_matches(const std::optional<std::string>& hash, std::string_view typed);

} // namespace qvk
