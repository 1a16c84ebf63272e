/*
 * Finds the program's pictures and sounds by file name, and lets a campaign put its own files in
 * their place. The lists are filled from the names of the required and optional support files,
 * then single entries are rewritten to point into the campaign's folder. Because a rewritten entry
 * keeps its file name, look-ups by name work the same before and after. A campaign's changes stay
 * in the lists and texts until support_file_path builds them again, so that call belongs before
 * the next campaign is applied.
 */
#include "support/application_support.h"

#include "platform/file_system.h"

namespace qvk {
namespace {

bool ends_with(std::string_view text, std::string_view end)
{
    // The length is compared first because size_t cannot go negative: for "a" and ".bmp" the
    // subtraction would wrap and substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::vector<std::string> support_files_in(std::string_view folder_text, std::string_view extension)
{
    std::vector<std::string> list;
    // Required files come before optional ones, and this order counts, since a look-up by name
    // takes the first match.
    for (const auto* files : {&ApplicationSupportFileInfo::application_support_files(),
                              &ApplicationSupportFileInfo::optional_application_support_files()}) {
        for (const std::string& file : *files)
            if (file.find(folder_text) != std::string::npos && ends_with(file, extension)) list.push_back(file);
    }
    return list;
}

// Points every entry named like a file of the campaign's sub-folder at that file. The new entry is the
// campaigns folder text, the campaign folder's last component and the sub-folder's path
// ("Campaigns\1939\Bitmaps\tile_sprites.bmp"), relative to the program folder.
void replace_with_campaign_files(std::vector<std::string>& path_list, std::string_view campaigns_text,
                                 std::string_view campaign_folder, std::string_view sub_folder,
                                 std::string_view extension)
{
    const std::string prefix = std::string(campaigns_text) + "\\" +
                               std::string(last_folder_component(campaign_folder)) + std::string(sub_folder) + "\\";
    // No backslash is added between the two parts, so the campaign folder must bring its own at
    // the end.
    const std::string folder = std::string(campaign_folder) + std::string(sub_folder);

    for (const file_system::FolderEntry& entry : file_system::list_folder(folder)) {
        if (!ends_with(entry.name, extension)) continue;
        for (std::string& path : path_list) {
            // Names must match exactly, upper and lower case included. Every entry of that name is
            // changed, not just the first, and a campaign file that matches no entry is ignored
            // rather than added.
            if (file_system::file_name_part(path) == entry.name) path = prefix + entry.name;
        }
    }
}

} // namespace

std::optional<std::string> ApplicationSupport::check_and_load_start_up_files()
{
    const std::string& folder = program_folder_;
    if (!verify_application_support_files(folder)) return last_support_file_error_string;
    try {
        // The file name is joined straight to the folder, which therefore has to end with a
        // backslash. Each file is verified before it is loaded, and a failure here leaves the
        // settings unloaded.
        const std::string texts = folder + "localization.txt";
        if (!verify_localization_file(texts)) return last_localization_text_error_string;
        load_localized_texts(texts);
        const std::string settings = folder + "qvk.ini";
        if (!verify_settings_file(settings)) return last_settings_text_error_string;
        load_settings(settings);
    } catch (const FileError& failure) {
        // A texts or settings file that is there but cannot be read, or is larger than the game reads.
        return std::string(failure.what());
    }
    return std::nullopt;
}

void ApplicationSupport::support_file_path()
{
    bitmap_path_list = support_files_in("Bitmaps\\", ".bmp");
    interface_path_list = support_files_in("Interface\\", ".bmp");
    interface_a_path_list = support_files_in("Interface\\A\\", ".bmp");
    interface_b_path_list = support_files_in("Interface\\B\\", ".bmp");
    sound_path_list = support_files_in("Sound\\", ".wav");
    // Texts that a campaign has overridden are brought back by this second load.
    load_localized_texts(program_folder_ + "localization.txt");
}

std::optional<std::string> ApplicationSupport::interface_file_path(std::string_view file_name) const
{
    return path_with_file_name(interface_path_list, file_name);
}

std::optional<std::string> ApplicationSupport::interface_a_file_path(std::string_view file_name) const
{
    return path_with_file_name(interface_a_path_list, file_name);
}

std::optional<std::string> ApplicationSupport::interface_b_file_path(std::string_view file_name) const
{
    return path_with_file_name(interface_b_path_list, file_name);
}

void ApplicationSupport::apply_campaign_support_files(std::string_view campaign_folder,
                                                      const CampaignSettingsText& settings)
{
    // The campaigns folder name is itself a localized text, so localization.txt must have been
    // loaded before this call.
    const std::string& campaigns = localized_text("#CAMPAIGNS=");
    if (settings.setting_is_on("#CUSTOM_BITMAPS=")) {
        replace_with_campaign_files(bitmap_path_list, campaigns, campaign_folder, "Bitmaps", ".bmp");
    }
    if (settings.setting_is_on("#CUSTOM_INTERFACE=")) {
        // The three interface lists hold their own strings, so a path changed in one does not
        // change in the others and each needs its own call.
        replace_with_campaign_files(interface_path_list, campaigns, campaign_folder, "Interface", ".bmp");
        replace_with_campaign_files(interface_a_path_list, campaigns, campaign_folder, "Interface\\A", ".bmp");
        replace_with_campaign_files(interface_b_path_list, campaigns, campaign_folder, "Interface\\B", ".bmp");
    }
    if (settings.setting_is_on("#CUSTOM_SOUND=")) {
        replace_with_campaign_files(sound_path_list, campaigns, campaign_folder, "Sound", ".wav");
    }
    if (settings.setting_is_on("#CUSTOM_LOCALIZATION=")) {
        apply_campaign_localized_texts(std::string(campaign_folder) + "localization.txt");
    }
}

std::optional<std::string> path_with_file_name(const std::vector<std::string>& path_list, std::string_view file_name)
{
    for (const std::string& path : path_list) {
        if (file_system::file_name_part(path) == file_name) return path;
    }
    return std::nullopt;
}

} // namespace qvk
