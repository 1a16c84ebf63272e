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
class Options;

using TextOfKey = std::function<std::string(std::string_view key)>;

// The save folder of the options' play mode, relative to the program folder; the first of `ai`, `hotseat`,
// `email` and `network` that is set decides. None when none is set.
std::optional<std::string> save_folder_of_play_mode(const Options& options, const TextOfKey& text);

// The autosave's file name within a save folder.
std::string autosave_file_name(const TextOfKey& text);

// The file an e-mail game's turn is stored in, within the e-mail folder: named by the campaign, the side to
// move and the game's date ("Europe 1939 - Allied Turn - 1939-09-15.sav"), so that the two sides' turns and
// successive turns never take each other's place. The campaign's name comes with the campaign: whatever in
// it could lead out of the folder becomes "_".
std::string email_turn_file_name(const Campaign& campaign, const TextOfKey& text);

} // namespace qvk
