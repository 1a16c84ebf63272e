/*
 * Turns the working folder into a game path and checks that a folder holds its required files. The
 * checks join folder and file name without adding a separator, so the folder must already end with
 * a backslash. A failed check stores its message in the object; a successful one leaves any
 * earlier message there.
 */
#include "support/support_files.h"

#include <filesystem>

#include "platform/file_system.h"

namespace qvk {

const std::string& execution_path()
{
    // If the lambda throws, the static stays uninitialized and the next call tries again.
    static const std::string path = [] {
        std::error_code error;
        const std::filesystem::path working_folder = std::filesystem::current_path(error);
        if (error) throw FileError("execution_path: the working folder could not be read (" + error.message() + ")");
        return execution_path_of(working_folder.string());
    }();
    return path;
}

std::string execution_path_of(std::string_view working_folder)
{
    // Every game path would read the backslash as a separator and name a folder that does not exist.
    if (working_folder.find('\\') != std::string_view::npos) {
        throw FileError("The program folder " + std::string(working_folder) +
                        " holds a backslash in its path, which the game cannot use: start it from a folder "
                        "whose path has none");
    }
    std::string path = file_system::game_path(std::filesystem::path(working_folder));
    if (path.empty() || path.back() != '\\') path += '\\';
    return path;
}

std::string_view last_folder_component(std::string_view folder)
{
    // The search starts before the final backslash: in "\a\1939\" it runs back from index 6, finds
    // index 2 and leaves "1939\". The size test keeps the subtraction from wrapping below zero.
    const size_t before_last = folder.size() < 2 ? std::string_view::npos : folder.rfind('\\', folder.size() - 2);
    return before_last == std::string_view::npos ? folder : folder.substr(before_last + 1);
}

std::string SupportFileInfo::first_missing_file(std::string_view folder) const
{
    // The virtual call picks the list of the derived class, so both checks share this loop.
    for (const std::string& file : support_files()) {
        if (!file_system::exists(std::string(folder) + file)) return file;
    }
    // Callers take an empty result as success, so a list must not contain an empty name.
    return {};
}

bool ApplicationSupportFileInfo::verify_application_support_files(std::string_view base_folder)
{
    const std::string missing = first_missing_file(base_folder);
    if (missing.empty()) return true;
    last_support_file_error_string = "Could not find " + missing;
    return false;
}

const std::vector<std::string>& CampaignSupportFileInfo::campaign_support_files()
{
    static const std::vector<std::string> files = {"campaign.ini"};
    return files;
}

bool CampaignSupportFileInfo::verify_campaign_support_files(std::string_view campaign_folder)
{
    const std::string missing = first_missing_file(campaign_folder);
    if (missing.empty()) return true;
    // The folder component keeps its final backslash, so the file name can follow directly.
    last_support_file_error_string = "Could not find " + std::string(last_folder_component(campaign_folder)) + missing;
    return false;
}

} // namespace qvk
