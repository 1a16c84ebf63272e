/*
 * Builds the data folder in one pass: it reads the source tables, writes pictures, sounds,
 * settings and templates, copies the texts, then writes the campaign and checks the result. The
 * order matters, because the campaign folder's name comes from the copied texts and the check
 * needs the files in place. An exception ends the run and leaves what was already written.
 */
#include "data_folder.h"

#include "bitmaps.h"
#include "campaign_files.h"
#include "countries.h"
#include "interface.h"
#include "picture.h"
#include "rule_tables.h"
#include "sample_map.h"
#include "text_files.h"
#include "waves.h"

#include "platform/file_system.h"
#include "support/support_files.h"
#include "support/text_directory_file_support.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace qvk::sample {

namespace fs = std::filesystem;

void write_data_folder(const std::string& target, const Sources& sources)
{
    // The game reads a backslash in a path as a folder separator, so it could not find such a folder.
    if (fs::absolute(target).string().find('\\') != std::string::npos)
        throw std::runtime_error("the data folder " + fs::absolute(target).string() + " holds a backslash");
    // Creates the subfolder when it is first asked for and returns its path; an existing one is
    // kept.
    auto folder = [&target](const char* name) {
        fs::path p = fs::path(target) / name;
        fs::create_directories(p);
        return p.string();
    };
    // All tables are read before the first folder is made, so a malformed table stops the run with
    // nothing written.
    const auto countries = read_countries(sources.sample_data + "/countries.txt");
    const auto rules = read_rule_tables(sources.sample_data + "/units.txt", sources.sample_data + "/rules.txt");
    const auto map = read_sample_map(sources.sample_data + "/map", countries);

    write_bitmaps(folder("Bitmaps"), countries);
    write_interface(folder("Interface"), countries);

    std::vector<std::string> waves;
    // The names come from the list of support files, so the sounds written follow that list. Only
    // entries that start with "Sound\" count, and the folder part is dropped.
    for (const std::string& entry : ApplicationSupportFileInfo::application_support_files())
        if (entry.rfind("Sound\\", 0) == 0) waves.push_back(std::string(file_system::file_name_part(entry)));
    write_sounds(folder("Sound"), waves);

    write_inf_files(folder("Inf"), rules);
    write_templates(folder("Templates"), sources.sample_data + "/templates");

    // The texts and settings come from the game's own data folder. A settings file already there is the
    // player's, and stays.
    for (const char* name : {"localization.txt", "qvk.ini"}) {
        // The source must exist even when the target already has its own qvk.ini, since this test
        // comes before the skip.
        fs::path from = fs::path(sources.game_data) / name;
        if (!fs::exists(from)) throw std::runtime_error("missing " + from.string());
        // The string_view makes this compare the text; two plain char pointers would compare
        // addresses.
        if (name == std::string_view("qvk.ini") && fs::exists(fs::path(target) / name)) continue;
        const std::string text = file_system::read_file(file_system::game_path(from));
        write_bytes((fs::path(target) / name).string(), text.data(), text.size());
    }

    const SampleData data{countries, rules, map};
    write_sprite_data_files(folder("Snf"), data);
    // The campaigns folder is named by the game's texts.
    const std::string texts = file_system::game_path(fs::absolute(fs::path(target) / "localization.txt"));
    // Reads the copy in the target, so the loop above must have run. Without a value for the key
    // the folder is called "Campaigns".
    const std::string campaigns = file_key_text("#CAMPAIGNS=", texts).value_or("Campaigns");
    write_campaign((fs::path(target) / campaigns).string(), data);

    ApplicationSupportFileInfo check;
    std::string base = file_system::game_path(fs::absolute(target));
    // The check gets the folder with a closing backslash, added only when it is not there yet.
    if (base.empty() || base.back() != '\\') base += '\\';
    if (!check.verify_application_support_files(base)) throw std::runtime_error(check.last_support_file_error_string);
}

} // namespace qvk::sample
