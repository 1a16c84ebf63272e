#pragma once
#include "model/campaign.h"
#include "model/replay_struct.h"
#include "support/options.h"
#include "support/stored_containers.h"
#include <memory>
#include <string>

namespace qvk {

// What a saved game holds, stored and read back whole.
class SavedGame : public Stored {
public:
    std::shared_ptr<Campaign> campaign;
    std::shared_ptr<Campaign> original_campaign;
    std::shared_ptr<Campaign> last_campaign;
    std::shared_ptr<Options> options;
    Date date_stamp; // the calendar date of saving
    std::string version;
    LinkedList<std::string> losses_summary_list;
    LinkedList<std::string> activity_summary_list;
    LinkedList<std::string> research_summary_list;
    LinkedList<std::string> victory_summary_list;
    LinkedList<std::shared_ptr<ReplayStruct>> replay_list;
    Time master_play_time;
    Time play_time;
    bool reset_reloads_count = false;
    int reloads_count = 0;

    void set_reloads_count(int value) { reloads_count = value; }
    void set_reset_reloads_count(bool value) { reset_reloads_count = value; }

    QVK_STORED_CLASS(SavedGame)
};

// Fills a new saved game; the arguments are taken as they are (callers pass deep copies).
std::shared_ptr<SavedGame> make_saved_game(
    std::shared_ptr<Campaign> campaign, std::shared_ptr<Campaign> original_campaign,
    std::shared_ptr<Campaign> last_campaign, std::shared_ptr<Options> options, Date date_stamp, std::string version,
    LinkedList<std::string> losses_summary_list, LinkedList<std::string> activity_summary_list,
    LinkedList<std::string> research_summary_list, LinkedList<std::string> victory_summary_list, int reloads_count,
    bool reset_reloads_count, LinkedList<std::shared_ptr<ReplayStruct>> replay_list, Time master_play_time,
    Time play_time);

} // namespace qvk
