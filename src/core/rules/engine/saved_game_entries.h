// The saved games a player may pick: every ".sav" file of the save folders, with what the list shows of
// each (its name, the game's date and side to move, the day it was saved). A file that does not read as a
// sound saved game is listed as damaged, so the player can still delete it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/engine/saved_game_folders.h"
#include "support/stored_containers.h"

namespace qvk {

struct SavedGameEntry {
    std::string path;       // the file's game path
    std::string folder;     // its save folder, relative to the program folder
    std::string name;       // the file name without ".sav"
    bool read = true;       // false while the file waits to be read (see list_saved_game_files)
    bool readable = false;  // the rest is known only for a file that reads as a saved game
    Date game_date;         // the campaign's date in the game
    bool axis_turn = false; // the side to move
    Date date_stamp;        // the day it was saved
    // When its file was last written (the oldest time when that is unknown).
    std::filesystem::file_time_type written = std::filesystem::file_time_type::min();
};

// The save folders: against the computer, then the hotseat, e-mail and network folders (relative to the
// program folder); with `multiplayer_only` the last three alone.
std::vector<std::string> save_folders(const TextOfKey& text, bool multiplayer_only);

// What the list showed of the saved games it read, kept by each file's path with its size and time of last
// writing: a file listed again unchanged is not read again. Whether a file is sound is known only from the
// whole file, so a file new to the list, or changed since, is read whole once.
class SavedGameListing {
public:
    SavedGameListing() = default;
    // With the texts that name the save folders, a game that its play mode keeps in another folder (a game at
    // one screen put into the e-mail folder) is not one of its folder's games: it is listed as one that cannot
    // be loaded, and can only be deleted.
    explicit SavedGameListing(TextOfKey text) : text_(std::move(text)) {}

    // The files read whole so far.
    int64_t files_read() const { return files_read_; }

private:
    struct Kept {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        SavedGameEntry entry;
    };
    std::map<std::string, Kept> kept_;
    int64_t files_read_ = 0;
    TextOfKey text_;

    friend std::vector<SavedGameEntry> list_saved_game_files(const std::string&, const std::vector<std::string>&,
                                                             SavedGameListing&);
    friend void read_saved_game_entry(SavedGameEntry&, SavedGameListing&);
};

// The saved games of the folders, the game saved last first (files written at the same time in the order of
// their folders, then by name), at once: a file the listing knows unchanged is listed from what it kept, any
// other by its name alone, not read yet (`read` false, and not readable until read_saved_game_entry has read
// it). The listing forgets the files of these folders that are gone.
std::vector<SavedGameEntry> list_saved_game_files(const std::string& program_folder,
                                                  const std::vector<std::string>& folders, SavedGameListing& listing);
// Reads the file of an entry not read yet whole and fills in what the list shows of it; the listing keeps it.
void read_saved_game_entry(SavedGameEntry& entry, SavedGameListing& listing);

// The saved games of the folders with every file read: list_saved_game_files, then each entry not read yet.
std::vector<SavedGameEntry> list_saved_games(const std::string& program_folder, const std::vector<std::string>& folders,
                                             SavedGameListing& listing);
// The same with a listing of its own: every file read whole.
std::vector<SavedGameEntry> list_saved_games(const std::string& program_folder,
                                             const std::vector<std::string>& folders);

// A name the player typed for a saved game, as its file name: the name trimmed and ".sav" added; none when
// the trimmed name is empty or could mean anything but a file inside its folder.
std::optional<std::string> saved_game_file_name(const std::string& typed);

} // namespace qvk
