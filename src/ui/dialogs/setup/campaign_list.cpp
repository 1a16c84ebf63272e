/*
 * Builds the rows of the campaign list from the .cgn files in the campaigns folder.
 * set_campaign_lists reads the files, takes the campaigns group by group, has campaign_row turn
 * each into display text, and puts files that could not be read last. is_custom_row and
 * is_read_error_row later recognise a row by the text placed in its description, so the functions
 * that make rows and those that test them must keep using the same texts.
 */
#include "dialogs/setup/campaign_list.h"

#include <array>
#include <functional>

#include "model/campaign.h"
#include "model/campaign_check.h"
#include "platform/file_system.h"
#include "support/application_support.h"
#include "support/storage.h"
#include "support/stored_graph.h"
#include "support/text_directory_file_support.h"

namespace qvk {

namespace {

constexpr std::string_view campaign_file_type = ".cgn";

// The name must be longer than the ending, so a file called just .cgn is refused (4 > 4 is false).
// The ending is compared with case, so A.CGN is not listed.
bool is_campaign_file_name(const file_system::FolderEntry& entry)
{
    const std::string& name = entry.name;
    return !entry.is_folder && name.size() > campaign_file_type.size() && name.ends_with(campaign_file_type) &&
           file_system::is_plain_file_name(name);
}

// The first-side line from the campaign's own texts, when its campaign.ini is in order, switches its texts
// on, and its localization.txt has the key.
std::optional<std::string> custom_first_side_text(const std::string& folder, const std::string& key)
{
    // Each check that fails returns nothing, and campaign_row then falls back on the program's own
    // text for the same key.
    CampaignSupportFileInfo support;
    if (!support.verify_campaign_support_files(folder)) return std::nullopt;
    CampaignSettingsText settings;
    // File names are appended directly, so the folder must already end in a backslash, as
    // campaign_folder returns it.
    const std::string ini = folder + "campaign.ini";
    if (!settings.verify_settings_file(ini)) return std::nullopt;
    settings.load_settings(ini);
    const std::string texts = folder + "localization.txt";
    // The checks run from left to right, so the file is searched for the key only when it exists.
    if (!settings.setting_is_on("#CUSTOM_LOCALIZATION=") || !file_system::exists(texts) || !file_has_key(key, texts))
        return std::nullopt;
    return file_key_text(key, texts);
}

} // namespace

// No backslash is added at the end; the functions that build on this path put in their own.
std::string campaigns_folder(const ApplicationSupport& window)
{
    return window.program_folder() + window.localized_text("#CAMPAIGNS=");
}

// For the name north this gives the campaigns folder followed by \_north\, with the closing
// backslash that custom_first_side_text relies on.
std::string campaign_folder(const ApplicationSupport& window, const std::string& name)
{
    return campaigns_folder(window) + "\\_" + name + "\\";
}

// The name comes without its ending. It is checked before it is joined to the folder, so a name
// that is not a plain file name gives null before any file is opened. set_campaign_lists shows a
// null result as an unreadable row.
std::shared_ptr<Campaign> read_campaign_file(const ApplicationSupport& window, const std::string& name)
{
    if (!file_system::is_plain_file_name(name + std::string(campaign_file_type))) return nullptr;
    return checked_campaign(retrieve_stored_object(campaigns_folder(window) + "\\" + name + ".cgn"));
}

// January comes first, so month m is found at index m - 1.
std::vector<std::string> month_names(const ApplicationSupport& window)
{
    static const char* const keys[] = {
        "#JANUARY=", "#FEBRUARY=", "#MARCH=",     "#APRIL=",   "#MAY=",      "#JUNE=",
        "#JULY=",    "#AUGUST=",   "#SEPTEMBER=", "#OCTOBER=", "#NOVEMBER=", "#DECEMBER="};
    std::vector<std::string> names;
    for (const char* key : keys) names.push_back(window.localized_text(key));
    return names;
}

// The scenario mark comes from the caller's group and is not read from the campaign here. The name
// is the file's name without its ending, and it also leads to the campaign's own support folder.
CampaignRow campaign_row(const ApplicationSupport& window, const std::string& name, const Campaign& campaign,
                         bool scenario)
{
    auto text = [&](std::string_view key) { return window.localized_text(key); };
    CampaignRow row;
    row.scenario = scenario;
    row.name = name;

    const std::vector<std::string> months = month_names(window);
    const int32_t month = campaign.date.month();
    // A month outside 1 to 12 gives an empty name; month 0 would otherwise become a huge index
    // after the cast.
    const std::string month_name = month >= 1 && month <= 12 ? months[static_cast<size_t>(month - 1)] : "";
    const std::string day = std::to_string(campaign.date.day());
    const std::string year = std::to_string(campaign.date.year());
    // With English month names, day 6 of month 6 in 1944 reads "6. June 1944" when the setting is
    // 1 and "June 6, 1944" otherwise.
    row.date = window.setting_whole_number("#INTERNATIONAL_DATE_FORMAT=") == 1 ? day + ". " + month_name + " " + year
                                                                               : month_name + " " + day + ", " + year;

    // The bracketed text is what is_custom_row searches for, so its form must be changed in both
    // places together.
    row.description = campaign.c ? "[" + text("#SELECT_CAMPAIGN_TEXT_3=") + "] - " + campaign.description_text
                                 : campaign.description_text;

    // A campaign without an economy is described with the default values of Economy, so the lines
    // below need no further test for null.
    const Economy economy = campaign.economy ? *campaign.economy : Economy{};
    row.info_1 =
        text("#SELECT_CAMPAIGN_TEXT_8=") + " " + text(economy.seasonal ? "#ECONOMY_TEXT_2=" : "#ECONOMY_TEXT_3=");
    row.info_2 =
        text("#SELECT_CAMPAIGN_TEXT_9=") + " " + text(economy.alternate ? "#ECONOMY_TEXT_6=" : "#ECONOMY_TEXT_7=");
    // This line changes its meaning with the economy: a seasonal one tells whether it is
    // normalized, any other gives its turn length as a number.
    row.info_3 = economy.seasonal
                     ? text("#SELECT_CAMPAIGN_TEXT_10=") + " " +
                           text(economy.normalized ? "#SELECT_CAMPAIGN_TEXT_4=" : "#SELECT_CAMPAIGN_TEXT_5=")
                     : text("#SELECT_CAMPAIGN_TEXT_11=") + " " + std::to_string(economy.turn_length);

    const std::string first_side = campaign.axis_turn ? "#SELECT_CAMPAIGN_TEXT_6=" : "#SELECT_CAMPAIGN_TEXT_7=";
    row.info_4 = custom_first_side_text(campaign_folder(window, name), first_side).value_or(text(first_side));
    row.author = text("#SELECT_CAMPAIGN_TEXT_12=") + " " + campaign.author;
    return row;
}

// Only the name and the error text are filled in, the latter being what is_read_error_row looks
// for. The other fields keep their defaults.
CampaignRow unreadable_campaign_row(const ApplicationSupport& window, const std::string& name)
{
    CampaignRow row;
    row.name = name;
    row.description = window.localized_text("#FILE_READ_ERROR=");
    return row;
}

// The text is sought anywhere in the description, brackets included, and in the window's current
// language, so the row must have been made with the same texts.
bool is_custom_row(const ApplicationSupport& window, const CampaignRow& row)
{
    return row.description.find("[" + window.localized_text("#SELECT_CAMPAIGN_TEXT_3=") + "]") != std::string::npos;
}

bool is_read_error_row(const ApplicationSupport& window, const CampaignRow& row)
{
    const std::string& error = window.localized_text("#FILE_READ_ERROR=");
    // An empty search text is found in every string, so without the first test a missing error
    // text would mark all rows as unreadable.
    return !error.empty() && row.description.find(error) != std::string::npos;
}

std::vector<CampaignRow> set_campaign_lists(const ApplicationSupport& window)
{
    // Each file is read once; the groups are then taken from what was read.
    struct Listed {
        std::string name;
        // Null when the file could not be read; such an entry is skipped by the groups and picked
        // up by the loop after them.
        std::shared_ptr<Campaign> campaign;
    };
    std::vector<Listed> listed;
    for (const file_system::FolderEntry& entry : file_system::list_folder(campaigns_folder(window)))
        if (is_campaign_file_name(entry)) {
            // Cuts the four characters of the ending, so north.cgn becomes north, the form that
            // read_campaign_file expects.
            std::string name = entry.name.substr(0, entry.name.size() - campaign_file_type.size());
            std::shared_ptr<Campaign> campaign = read_campaign_file(window, name);
            listed.push_back({std::move(name), std::move(campaign)});
        }

    struct Group {
        std::function<bool(const Campaign&)> holds;
        bool scenario;
    };
    // The order of the groups is the order of the rows, and within a group the folder's order is
    // kept. While t is not set, exactly one group holds a campaign: scenario and c both set, for
    // instance, fails the first four and meets the last.
    const std::array<Group, 5> groups = {{
        {[](const Campaign& c) { return !c.scenario && !c.c; }, false},
        {[](const Campaign& c) { return c.scenario && !c.c && !c.t; }, true},
        {[](const Campaign& c) { return c.t; }, true},
        {[](const Campaign& c) { return c.c && !c.scenario; }, false},
        {[](const Campaign& c) { return c.c && c.scenario; }, true},
    }};
    // All rows are made before the campaigns are released at the end, because campaign_row still
    // reads from them.
    std::vector<CampaignRow> rows;
    for (const Group& group : groups)
        for (const Listed& file : listed)
            if (file.campaign && group.holds(*file.campaign))
                rows.push_back(campaign_row(window, file.name, *file.campaign, group.scenario));
    // Files that could not be read still get a row, after all the groups, so they do not vanish
    // from the list.
    for (const Listed& file : listed)
        if (!file.campaign) rows.push_back(unreadable_campaign_row(window, file.name));
    // What was read for the list is not kept: the chosen campaign is read again when it is confirmed.
    for (Listed& file : listed)
        if (file.campaign) release_graph(*file.campaign);
    return rows;
}

} // namespace qvk
