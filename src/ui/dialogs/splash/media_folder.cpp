/*
 * Finds the media files that a campaign's events name. event_file_names cuts an event's text into
 * names, campaign_media_folder builds the folder's path, and listed_media_files looks the names up
 * there, giving either every path or none.
 */
#include "dialogs/splash/media_folder.h"

#include "platform/file_system.h"
#include "rules/game.h"

namespace qvk {

namespace {

std::string_view trimmed_view(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // At least one character is not blank here, so the last one is found too: " a b " gives
    // positions 1 and 3, hence the three characters "a b".
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool ends_with(std::string_view text, std::string_view end)
{
    // The length is compared first, as the subtraction would wrap for a text shorter than its
    // ending.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

std::vector<std::string> event_file_names(std::string_view text)
{
    std::vector<std::string> names;
    text = trimmed_view(text);
    if (text.empty()) return names;
    for (;;) {
        const size_t comma = text.find(',');
        // Without a comma the count is npos and substr takes the rest. "a.bmp," gives "a.bmp" and
        // then an empty name.
        names.emplace_back(trimmed_view(text.substr(0, comma)));
        if (comma == std::string_view::npos) return names;
        text.remove_prefix(comma + 1);
    }
}

bool is_safe_campaign_name(std::string_view name)
{
    // Two dots are refused anywhere in the name, so "a..b" fails as well.
    return file_system::is_plain_file_name(name) && name.find("..") == std::string_view::npos;
}

std::optional<std::string> campaign_media_folder(const Game* game, const TextOfKey& text,
                                                 std::string_view execution_path)
{
    if (!game || !game->campaign || !is_safe_campaign_name(game->campaign->name)) return std::nullopt;
    return std::string(execution_path) + text("#CAMPAIGNS=") + "\\_" + game->campaign->name + "\\Media\\";
}

std::optional<std::vector<std::string>> listed_media_files(std::string_view folder,
                                                           const std::vector<std::string>& names,
                                                           std::string_view extension)
{
    // Checked before the names, so that an empty list in a missing folder gives none, not an empty
    // result.
    if (!file_system::is_folder(folder)) return std::nullopt;
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        std::optional<std::string> path;
        if (ends_with(name, extension)) path = file_system::listed_file_in_folder(folder, name);
        // One missing file rejects the whole list, so the paths returned always match the names
        // one for one.
        if (!path) return std::nullopt;
        paths.push_back(*path);
    }
    return paths;
}

} // namespace qvk
