// The program's support services as the window holds them: its texts, its settings, the check of its
// support files, and the five lists through which every bitmap, interface picture and sound is found.
// The window chain inherits this from its initialisation window on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/localization_text.h"
#include "support/settings_text.h"
#include "support/support_files.h"

namespace qvk {

class ApplicationSupport : public ApplicationText, public ApplicationSettingsText, public ApplicationSupportFileInfo {
public:
    // The program folder is execution_path; tests give another folder (a game path ending with a backslash).
    ApplicationSupport() : ApplicationSupport(execution_path()) {}
    explicit ApplicationSupport(std::string program_folder) : program_folder_(std::move(program_folder)) {}

    const std::string& program_folder() const { return program_folder_; }

    // The start-up checks on the program folder, in order: the support files, localization.txt (then
    // loaded), qvk.ini (then loaded). Gives the message of the first failed check, to be shown to the
    // player before the program ends, or none when everything is in place. A texts or settings file that
    // cannot be read, or is larger than the game reads, gives the text of its failure.
    std::optional<std::string> check_and_load_start_up_files();

    // Builds the five path lists anew from the required files, dropping every campaign replacement, then
    // loads the program's own texts again.
    void support_file_path();

    // The first entry of the list whose file-name part is exactly the name, or none.
    std::optional<std::string> interface_file_path(std::string_view file_name) const;
    std::optional<std::string> interface_a_file_path(std::string_view file_name) const;
    std::optional<std::string> interface_b_file_path(std::string_view file_name) const;

    // A campaign's own support files: for each switch of its campaign.ini that is on, the campaign's
    // Bitmaps, Interface (with A and B) and Sound pictures and sounds replace the entries of the same file
    // name, in place; with "#CUSTOM_LOCALIZATION=" on, its localization.txt overrides the texts, folder
    // names excepted. The campaign folder is a game path ending with a backslash.
    void apply_campaign_support_files(std::string_view campaign_folder, const CampaignSettingsText& settings);

    // Paths relative to the program folder; the caller puts execution_path before them.
    std::vector<std::string> bitmap_path_list;
    std::vector<std::string> interface_path_list; // Interface\, then Interface\A\, then Interface\B\ .
    std::vector<std::string> interface_a_path_list;
    std::vector<std::string> interface_b_path_list;
    std::vector<std::string> sound_path_list;

private:
    std::string program_folder_;
};

// The first entry of a path list whose file-name part (after the last backslash) is exactly the name, or
// none. Every file look-up in a path list goes through it.
std::optional<std::string> path_with_file_name(const std::vector<std::string>& path_list, std::string_view file_name);

} // namespace qvk
