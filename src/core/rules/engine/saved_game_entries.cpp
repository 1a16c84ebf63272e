#include "rules/engine/saved_game_entries.h"

#include "model/campaign.h"
#include "model/turn_file.h"
#include "platform/file_system.h"

namespace qvk {

namespace {
constexpr std::string_view extension = ".sav";

bool ends_with_extension(const std::string& name)
{
    return name.size() > extension.size() &&
           name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
}
} // namespace

std::vector<std::string> save_folders(const TextOfKey& text, bool multiplayer_only)
{
    std::vector<std::string> folders;
    if (!multiplayer_only) folders.push_back(text("#SAVE="));
    for (const char* mode : {"#SAVED_GAME_TEXT_2=", "#SAVED_GAME_TEXT_3=", "#SAVED_GAME_TEXT_4="})
        folders.push_back(text("#MULTIPLAYER=") + "\\" + text(mode));
    return folders;
}

std::vector<SavedGameEntry> list_saved_games(const std::string& program_folder, const std::vector<std::string>& folders)
{
    std::vector<SavedGameEntry> entries;
    for (const std::string& folder : folders)
        for (const file_system::FolderEntry& file : file_system::list_folder(program_folder + folder)) {
            if (file.is_folder || !ends_with_extension(file.name)) continue;
            SavedGameEntry entry;
            entry.folder = folder;
            entry.path = program_folder + folder + "\\" + file.name;
            entry.name = file.name.substr(0, file.name.size() - extension.size());
            // Saved games of the multiplayer folders may come from the other player: the turn's reader
            // with its limits reads them all.
            const TurnReading read = read_turn_file(entry.path);
            if (read.turn) {
                entry.readable = true;
                entry.game_date = read.turn->campaign->date;
                entry.axis_turn = read.turn->campaign->axis_turn;
                entry.date_stamp = read.turn->date_stamp;
            }
            entries.push_back(std::move(entry));
        }
    return entries;
}

std::optional<std::string> saved_game_file_name(const std::string& typed)
{
    const size_t first = typed.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const std::string name = typed.substr(first, typed.find_last_not_of(' ') - first + 1) + std::string(extension);
    if (!file_system::is_plain_file_name(name)) return std::nullopt;
    return name;
}

} // namespace qvk
