#pragma once
// Where saved games live: every folder under the program folder, named by localised texts.
//   against the computer  "#SAVE="
//   hotseat               "#MULTIPLAYER=" \ "#SAVED_GAME_TEXT_2="
//   e-mail                "#MULTIPLAYER=" \ "#SAVED_GAME_TEXT_3="
//   network               "#MULTIPLAYER=" \ "#SAVED_GAME_TEXT_4="
// and the autosave in each is "#AUTOSAVE=" + ".sav".
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qvk {

class Campaign;
class Date;
class Options;

using TextOfKey = std::function<std::string(std::string_view key)>;

// The save folder of the options' play mode, relative to the program folder; the first of `ai`, `hotseat`,
// `email` and `network` that is set decides. None when none is set.
std::optional<std::string> save_folder_of_play_mode(const Options& options, const TextOfKey& text);

// The e-mail folder, relative to the program folder.
std::string email_save_folder(const TextOfKey& text);

// The autosave's file name within a save folder.
std::string autosave_file_name(const TextOfKey& text);

// The file an e-mail game's turn is stored in, within the e-mail folder: named by the campaign, the side to
// move, the game's date and the game's tag ("Europe 1939 - Allied Turn - 1939-09-15 - 3f9a12bc.sav"), so that
// the two sides' turns, successive turns and the turns of two games of one campaign never take each other's
// place. A game begun before games had tags has none, and its files no tag. The campaign's name comes with the
// campaign: whatever in it could lead out of the folder becomes "_".
std::string email_turn_file_name(const Campaign& campaign, const std::string& game_tag, const TextOfKey& text);

// A date as the names of the turn files and the record of opened turns write it: "1939-09-15".
std::string file_date_text(const Date& date);

// The tag of an e-mail game, new for each game: eight hexadecimal digits drawn at random.
std::string new_email_game_tag();
// The tag in the name of an e-mail turn's file; empty when the name has none.
std::string email_game_tag_of_file(std::string_view file_name);

} // namespace qvk
