// Where the game finds its files, and the files it needs to run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvk {

// The program folder: the working folder when first asked, as a game path ending with a backslash
// ("\home\player\qvk\"). Computed once and kept for the whole run; every path to a support file, the
// settings, the texts, the logs and the saved games starts with it, so the program is started with its
// own folder as the working folder. Throws qvk::FileError when the working folder cannot be read or its path
// holds a backslash.
const std::string& execution_path();

// The program folder for a given working folder (native form): separators become backslashes and a final
// backslash is added when there is none. A working folder whose path holds a backslash cannot be named
// so: it throws qvk::FileError, naming the folder as it is.
std::string execution_path_of(std::string_view working_folder);

// The last component of a folder with its final backslash ("1939\" for "...\Campaigns\1939\"): the text
// after the backslash that stands before the final one, the whole folder when there is none.
std::string_view last_folder_component(std::string_view folder);

// The check that the files a folder needs are there.
class SupportFileInfo {
public:
    virtual ~SupportFileInfo() = default;

    // The required files, relative to the checked folder, in the order they are checked.
    virtual const std::vector<std::string>& support_files() const = 0;

    std::string last_support_file_error_string;

protected:
    // The first required file missing under the folder, or an empty text when all are there.
    std::string first_missing_file(std::string_view folder) const;
};

// The 380 files the program needs in its own folder.
class ApplicationSupportFileInfo : public SupportFileInfo {
public:
    const std::vector<std::string>& support_files() const override { return application_support_files(); }
    static const std::vector<std::string>& application_support_files();
    // The files the game shows where they are and does without where they are not (the credits' logo).
    static const std::vector<std::string>& optional_application_support_files();

    // True when every required file exists under the base folder (a game path ending with a backslash).
    // Otherwise false, and the error string names the first missing file in list order:
    // "Could not find Bitmaps\activation_sprites.bmp".
    bool verify_application_support_files(std::string_view base_folder);
};

// The one file a campaign folder needs: its campaign.ini.
class CampaignSupportFileInfo : public SupportFileInfo {
public:
    const std::vector<std::string>& support_files() const override { return campaign_support_files(); }
    static const std::vector<std::string>& campaign_support_files();

    // True when campaign.ini exists in the campaign folder (a game path ending with a backslash).
    // Otherwise false with "Could not find " and the folder's last component: "Could not find 1939\campaign.ini".
    bool verify_campaign_support_files(std::string_view campaign_folder);
};

} // namespace qvk
