#include "rules/engine/saved_game_folders.h"

#include <cstdio>

#include "model/campaign.h"
#include "platform/file_system.h"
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

std::string email_turn_file_name(const Campaign& campaign, const TextOfKey& text)
{
    constexpr size_t longest_campaign_name = 64;
    std::string name = campaign.name.substr(0, longest_campaign_name);
    for (char& c : name)
        if (!file_system::is_plain_file_name(std::string_view(&c, 1))) c = '_';
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", int(campaign.date.year()), int(campaign.date.month()),
                  int(campaign.date.day()));
    const std::string side = text(campaign.axis_turn ? "#SAVED_GAME_TEXT_7=" : "#SAVED_GAME_TEXT_8=");
    const std::string file_name = (name.empty() ? "" : name + " - ") + side + " - " + date + ".sav";
    // The side's text is the game's own; a text file that makes it unfit for a file name still gets a file.
    return file_system::is_plain_file_name(file_name) ? file_name : std::string(date) + ".sav";
}

} // namespace qvk
