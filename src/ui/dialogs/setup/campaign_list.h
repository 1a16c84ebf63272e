// The rows of the campaign selection: one for each campaign file of the campaigns folder, in five groups
// (campaigns, scenarios, the campaigns that form a group of their own, custom campaigns, custom
// scenarios), with the texts of the row and of the information box below the list.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qvk {

class ApplicationSupport;
class Campaign;

struct CampaignRow {
    bool scenario = false;   // the group's scenario flag: the name is drawn in gold, else light gold
    std::string name;        // the file name without ".cgn"
    std::string date;        // "September 1, 1939" or, with the international date format, "1. September 1939"
    std::string description; // with the custom prefix, or the read-error text for a file that is unreadable
    std::string info_1;      // how the turn length goes
    std::string info_2;      // how the date advances
    std::string info_3;      // the days of a turn, or how income follows the turn length
    std::string info_4;      // which side moves first
    std::string author;
};

// The folder of the campaign files: the program folder and the text of "#CAMPAIGNS=" (no final backslash).
std::string campaigns_folder(const ApplicationSupport& window);
// The support folder of a campaign: the campaigns folder, "\_", the name and a backslash.
std::string campaign_folder(const ApplicationSupport& window, const std::string& name);
// The campaign file of that name, read whole and checked; none when it cannot be read, holds no campaign
// or fails the checks of outside data.
std::shared_ptr<Campaign> read_campaign_file(const ApplicationSupport& window, const std::string& name);

// Every entry of the campaigns folder whose name ends exactly in ".cgn" (the name before it not empty)
// gives its rows, in the order of the groups; a campaign that forms a group of its own also stands in its
// ordinary group. A file the reader refuses stands last, with the read-error text, so the player sees
// that it is there but cannot start it. A missing folder gives no row.
std::vector<CampaignRow> set_campaign_lists(const ApplicationSupport& window);

// The texts of a readable campaign's row. The month names come from the texts, the date's form from
// "#INTERNATIONAL_DATE_FORMAT=", and the first-side line from the campaign's own localization.txt when
// its campaign.ini switches its texts on and the file has the key.
CampaignRow campaign_row(const ApplicationSupport& window, const std::string& name, const Campaign& campaign,
                         bool scenario);
CampaignRow unreadable_campaign_row(const ApplicationSupport& window, const std::string& name);

// The custom prefix's mark and the read-error text, by which the list tells such rows apart.
bool is_custom_row(const ApplicationSupport& window, const CampaignRow& row);
bool is_read_error_row(const ApplicationSupport& window, const CampaignRow& row);

// The twelve month names, 1 to 12, looked up anew at each call.
std::vector<std::string> month_names(const ApplicationSupport& window);

} // namespace qvk
