/*
 * Builds the list of saved games in two steps that share one listing. The first walks the folders
 * and takes each unchanged file's entry from the listing, leaving new or changed files as unread
 * entries; the second reads such a file whole and completes both the caller's entry and the kept
 * one. The kept map, keyed by path, links the steps, so a result is reused only when the same
 * listing is passed to both and again next time.
 */
#include "rules/engine/saved_game_entries.h"

#include <algorithm>

#include "model/campaign.h"
#include "model/turn_file.h"
#include "platform/file_system.h"
#include "support/stored_graph.h"

namespace qvk {

namespace {
constexpr std::string_view extension = ".sav";

bool ends_with_extension(const std::string& name)
{
    // The name must be longer than the extension, so a file called just ".sav" (4 characters
    // against 4) is left out and no entry gets an empty name.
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

std::vector<SavedGameEntry> list_saved_game_files(const std::string& program_folder,
                                                  const std::vector<std::string>& folders, SavedGameListing& listing)
{
    std::vector<SavedGameEntry> entries;
    std::map<std::string, SavedGameListing::Kept> kept;
    for (const std::string& folder : folders)
        for (const file_system::FolderEntry& file : file_system::list_folder(program_folder + folder)) {
            if (file.is_folder || !ends_with_extension(file.name)) continue;
            const std::string path = program_folder + folder + "\\" + file.name;
            // The size and time are taken before the file is read: a file written again while it is read
            // differs from them at the next listing and is read again then.
            const std::filesystem::path native = file_system::native_path(path);
            std::error_code size_error, time_error;
            const std::uintmax_t size = std::filesystem::file_size(native, size_error);
            const std::filesystem::file_time_type written = std::filesystem::last_write_time(native, time_error);
            // A file whose size or time cannot be had is never kept, so it is read anew with every
            // full listing.
            const bool known = !size_error && !time_error;
            const auto was = listing.kept_.find(path);
            // The folder must match too, because whether an entry is readable was judged against
            // its folder.
            if (known && was != listing.kept_.end() && was->second.size == size && was->second.written == written &&
                was->second.entry.folder == folder) {
                // The kept entry may itself still be unread, when it was listed before but never
                // read; it is then handed out unread again.
                entries.push_back(was->second.entry);
                kept.insert(*was);
                continue;
            }
            SavedGameEntry entry;
            entry.folder = folder;
            entry.path = path;
            entry.name = file.name.substr(0, file.name.size() - extension.size());
            if (!time_error) entry.written = written;
            entry.read = false;
            // Kept as it is listed; read_saved_game_entry fills the kept entry in.
            if (known) kept[path] = SavedGameListing::Kept{size, written, entry};
            entries.push_back(std::move(entry));
        }
    // The files of other folders stay known; those of these folders are known as this listing found them.
    for (auto& [path, other] : listing.kept_)
        if (std::find(folders.begin(), folders.end(), other.entry.folder) == folders.end())
            kept.insert({path, std::move(other)});
    // Files of the listed folders that were not met this time are dropped here, since only the new
    // map survives.
    listing.kept_ = std::move(kept);
    // A file of unknown time carries the oldest time and so sorts last.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SavedGameEntry& a, const SavedGameEntry& b) { return a.written > b.written; });
    return entries;
}

void read_saved_game_entry(SavedGameEntry& entry, SavedGameListing& listing)
{
    if (entry.read) return;
    // Saved games of the multiplayer folders may come from the other player: the turn's reader with its
    // limits reads them all.
    const TurnReading read = read_turn_file(entry.path);
    ++listing.files_read_;
    // Set before the outcome is looked at: a damaged file counts as read and stays unreadable, and
    // is not tried again until its size or time changes.
    entry.read = true;
    if (read.turn) {
        const TextOfKey& text = listing.text_;
        const std::optional<std::string> own_folder =
            text ? save_folder_of_play_mode(*read.turn->options, text) : std::nullopt;
        // When no own folder is known, because the listing has no texts or the play mode yields
        // none, the folder is not held against the game.
        entry.readable = !own_folder || *own_folder == entry.folder;
        entry.game_date = read.turn->campaign->date;
        entry.axis_turn = read.turn->campaign->axis_turn;
        entry.date_stamp = read.turn->date_stamp;
        release_graph(*read.turn);
    }
    // Only a kept entry still waiting is filled in; a path the listing does not hold is not added.
    if (const auto kept = listing.kept_.find(entry.path); kept != listing.kept_.end() && !kept->second.entry.read)
        kept->second.entry = entry;
}

std::vector<SavedGameEntry> list_saved_games(const std::string& program_folder, const std::vector<std::string>& folders,
                                             SavedGameListing& listing)
{
    std::vector<SavedGameEntry> entries = list_saved_game_files(program_folder, folders, listing);
    for (SavedGameEntry& entry : entries) read_saved_game_entry(entry, listing);
    return entries;
}

std::vector<SavedGameEntry> list_saved_games(const std::string& program_folder, const std::vector<std::string>& folders)
{
    // This listing starts empty and without texts, so nothing is reused and the check of a game's
    // own folder does not apply.
    SavedGameListing listing;
    return list_saved_games(program_folder, folders, listing);
}

std::optional<std::string> saved_game_file_name(const std::string& typed)
{
    const size_t first = typed.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    // Only outer spaces go: "  my game " has its first letter at 2 and its last at 8, so 7
    // characters are taken, giving "my game.sav".
    const std::string name = typed.substr(first, typed.find_last_not_of(' ') - first + 1) + std::string(extension);
    if (!file_system::is_plain_file_name(name)) return std::nullopt;
    return name;
}

} // namespace qvk
