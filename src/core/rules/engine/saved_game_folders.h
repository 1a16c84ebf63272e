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

class Options;

using TextOfKey = std::function<std::string(std::string_view key)>;

// The save folder of the options' play mode, relative to the program folder; the first of `ai`, `hotseat`,
// `email` and `network` that is set decides. None when none is set.
std::optional<std::string> save_folder_of_play_mode(const Options& options, const TextOfKey& text);

// The autosave's file name within a save folder.
std::string autosave_file_name(const TextOfKey& text);

} // namespace qvk
