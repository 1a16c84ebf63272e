// The turns of e-mail games a program has opened, so that a turn opens once: opened again, its moves could be
// played until the dice please, and an old first turn would let a side choose its password anew. Kept in a
// small text file of the e-mail folder, a line for each game and side: the game's tag, the side, and the date
// of the latest turn that side opened ("3f9a12bc axis 1939-09-15"). A game without a tag is kept by its
// campaign's name.
#pragma once

#include <optional>
#include <string>

#include "support/stored_containers.h"

namespace qvk {

// The file within the e-mail folder.
inline constexpr const char* opened_email_turns_file_name = "Opened Turns.txt";

// The date of the latest turn of the game the side opened from the folder; none when it opened none there (or
// the file cannot be read).
std::optional<Date> last_opened_email_turn(const std::string& email_folder, const std::string& game, bool axis);

// The side opened the game's turn of the date: kept in the folder's file (made with the folder when missing).
// Throws FileError when the file cannot be written.
void note_opened_email_turn(const std::string& email_folder, const std::string& game, bool axis, const Date& date);

} // namespace qvk
