// The program folder of one self-played game.
#include "play_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/file_system.h"
#include "shipped_settings.h"
#include "support/support_files.h"
#include "support/text_directory_file_support.h"

namespace qvk::autoplay {

std::filesystem::path temporary_folder()
{
    try {
        return std::filesystem::temp_directory_path();
    } catch (const std::filesystem::filesystem_error& failure) {
        // getenv gives null for an unset variable, and a string must not be built from null.
        const char* named = std::getenv("TMPDIR");
        throw std::runtime_error("there is no folder for temporary files (" +
                                 (named ? "TMPDIR " + std::string(named) : std::string("/tmp")) +
                                 "): " + failure.code().message());
    }
}

PlayFolder::PlayFolder(const std::filesystem::path& data)
{
    // The process id keeps apart processes running at once, the count the games within one
    // process: the second folder of process 412 ends in _412_2.
    static int count = 0;
    path_ = temporary_folder() / ("qvk_autoplay_" + std::to_string(getpid()) + "_" + std::to_string(++count));
    try {
        make(data);
    } catch (const std::filesystem::filesystem_error& failure) {
        // No destructor runs when a constructor throws, so the half-made folder is removed here.
        // The error code keeps a failing removal from hiding the first failure.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
        const std::string file = failure.path1().empty() ? "" : " (" + failure.path1().string() + ")";
        throw std::runtime_error("the play folder " + path_.string() + " cannot be made: " + failure.code().message() +
                                 file);
    }
}

void PlayFolder::make(const std::filesystem::path& data)
{
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    // A relative link target would be resolved from the link's own folder, so the path is made
    // absolute first.
    const std::filesystem::path from = std::filesystem::absolute(data);
    std::filesystem::copy_file(from / "localization.txt", path_ / "localization.txt");
    // A set, since several support files share a folder and linking it a second time would throw.
    // Files named without a backslash add no folder.
    std::set<std::string> folders = {
        file_key_text("#CAMPAIGNS=", file_system::game_path(from / "localization.txt")).value_or("Campaigns")};
    for (const std::string& file : ApplicationSupportFileInfo::application_support_files())
        if (const size_t separator = file.find('\\'); separator != std::string::npos)
            folders.insert(file.substr(0, separator));
    // A folder the data lacks is left out, as a link to nothing could still be made.
    for (const std::string& folder : folders)
        if (std::filesystem::exists(from / folder))
            std::filesystem::create_directory_symlink(from / folder, path_ / folder);
    std::istringstream in(shipped_settings);
    std::ostringstream settings;
    for (std::string line; std::getline(in, line);)
        settings << (line.rfind("#SOUND_EFFECTS=", 0) == 0 ? "#SOUND_EFFECTS= 0" : line) << "\n";
    std::ofstream(path_ / "qvk.ini") << settings.str();
}

// remove_all deletes a symbolic link itself and does not follow it, so the linked data folders
// keep their files.
PlayFolder::~PlayFolder() { std::filesystem::remove_all(path_); }

std::string PlayFolder::game_path() const { return file_system::game_path(path_) + "\\"; }

} // namespace qvk::autoplay
