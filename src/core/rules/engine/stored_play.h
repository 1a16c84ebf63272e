// A game in play stored as its play mode stores it: the autosave as a turn begins, and in an e-mail game the
// turn just ended, for the other player. The window and a headless game both store this way.
#pragma once

#include <memory>
#include <string>

#include "model/map_position.h"
#include "rules/engine/saved_game_folders.h"
#include "support/stored_containers.h"

namespace qvk {

class Game;
class SavedGame;
struct PlayRecord;

// What is stamped on a stored game and where it goes: the program folder, the texts that name the save
// folders, the calendar date and version, the tile in the middle of the person's view (the game opens there
// again) and the play times.
struct PlayStamp {
    std::string program_folder;
    TextOfKey text;
    Date today;
    std::string version;
    MapPosition view_centre;
    Time master_play_time;
    Time play_time;
};

// The game as it stands, as a saved game: copies of the game's campaign (centred on the view), of the kept
// campaigns, the options and the record's lists.
std::shared_ptr<SavedGame> saved_game_of_play(const Game& game, const PlayRecord& play, const PlayStamp& stamp);

// The save folder of the game's play mode, as a game path.
std::string play_mode_folder(const Game& game, const PlayStamp& stamp);

// The saved game written into the folder (made when missing) under the file name; a failure throws.
void store_saved_game_file(const std::string& folder, const std::string& file_name, const SavedGame& saved);

// The play mode's autosave, as the turn begins.
void store_autosave(const Game& game, const PlayRecord& play, const PlayStamp& stamp);

// The turn just ended stored in the e-mail folder for the other player: the game after it, the game it began
// with and its recorded actions, which then leave the record.
void store_email_turn(const Game& game, PlayRecord& play, const PlayStamp& stamp);

} // namespace qvk
