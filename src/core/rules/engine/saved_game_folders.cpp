#include "rules/engine/saved_game_folders.h"

#include "support/options.h"

namespace qvk {

std::optional<std::string> save_folder_of_play_mode(const Options& options, const TextOfKey& text)
{
    if (options.ai) return text("#SAVE=");
    const char* mode_key = options.hotseat   ? "#SAVED_GAME_TEXT_2="
                           : options.email   ? "#SAVED_GAME_TEXT_3="
                           : options.network ? "#SAVED_GAME_TEXT_4="
                                             : nullptr;
    if (!mode_key) return std::nullopt;
    return text("#MULTIPLAYER=") + "\\" + text(mode_key);
}

std::string autosave_file_name(const TextOfKey& text) { return text("#AUTOSAVE=") + ".sav"; }

} // namespace qvk
