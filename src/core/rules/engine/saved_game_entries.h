// The saved games a player may pick: every ".sav" file of the save folders, with what the list shows of
// each (its name, the game's date and side to move, the day it was saved). A file that does not read as a
// sound saved game is listed as damaged, so the player can still delete it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/engine/saved_game_folders.h"
#include "support/stored_containers.h"

namespace qvk {

struct SavedGameEntry {
    std::string path;       // the file's game path
    std::string folder;     // its save folder, relative to the program folder
    std::string name;       // the file name without ".sav"
    bool readable = false;  // the rest is known only for a file that reads as a saved game
    Date game_date;         // the campaign's date in the game
    bool axis_turn = false; // the side to move
    Date date_stamp;        // the day it was saved
};

// The save folders: against the computer, then the hotseat, e-mail and network folders (relative to the
// program folder); with `multiplayer_only` the last three alone.
std::vector<std::string> save_folders(const TextOfKey& text, bool multiplayer_only);

// The saved games of the folders, folder by folder, each sorted by name.
std::vector<SavedGameEntry> list_saved_games(const std::string& program_folder,
                                             const std::vector<std::string>& folders);

// A name the player typed for a saved game, as its file name: the name trimmed and ".sav" added; none when
// the trimmed name is empty or could mean anything but a file inside its folder.
std::optional<std::string> saved_game_file_name(const std::string& typed);

} // namespace qvk
