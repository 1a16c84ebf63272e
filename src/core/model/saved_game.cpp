/*
 * Describes SavedGame for storage and assembles one from its parts. Both functions cover the same
 * fifteen fields, so a field added to the class needs a place in the description to be stored and
 * in make_saved_game to be filled.
 */
#include "model/saved_game.h"

namespace qvk {

const ClassDescription& SavedGame::description()
{
    static const ClassDescription d = describe<SavedGame>(
        "SAVED_GAME", attribute("campaign", &SavedGame::campaign),
        attribute("original_campaign", &SavedGame::original_campaign),
        attribute("last_campaign", &SavedGame::last_campaign), attribute("options", &SavedGame::options),
        attribute("date_stamp", &SavedGame::date_stamp), attribute("version", &SavedGame::version),
        attribute("losses_summary_list", &SavedGame::losses_summary_list),
        attribute("activity_summary_list", &SavedGame::activity_summary_list),
        attribute("research_summary_list", &SavedGame::research_summary_list),
        attribute("victory_summary_list", &SavedGame::victory_summary_list),
        attribute("replay_list", &SavedGame::replay_list), attribute("master_play_time", &SavedGame::master_play_time),
        attribute("play_time", &SavedGame::play_time),
        attribute("reset_reloads_count", &SavedGame::reset_reloads_count),
        attribute("reloads_count", &SavedGame::reloads_count));
    return d;
}

// Arguments are matched by position, and neighbours share or convert types, so a swap still
// compiles. The count comes before the flag here, the reverse of the class: passing false and 3
// the wrong way round would store a count of 0 and a flag of true.
std::shared_ptr<SavedGame> make_saved_game(
    std::shared_ptr<Campaign> campaign, std::shared_ptr<Campaign> original_campaign,
    std::shared_ptr<Campaign> last_campaign, std::shared_ptr<Options> options, Date date_stamp, std::string version,
    LinkedList<std::string> losses_summary_list, LinkedList<std::string> activity_summary_list,
    LinkedList<std::string> research_summary_list, LinkedList<std::string> victory_summary_list, int reloads_count,
    bool reset_reloads_count, LinkedList<std::shared_ptr<ReplayStruct>> replay_list, Time master_play_time,
    Time play_time)
{
    auto game = std::make_shared<SavedGame>();
    // Moving hands over the pointer, not a copy of the campaign, so a caller that keeps its own
    // pointer shares the object with the saved game.
    game->campaign = std::move(campaign);
    game->original_campaign = std::move(original_campaign);
    game->last_campaign = std::move(last_campaign);
    game->options = std::move(options);
    game->date_stamp = date_stamp;
    game->version = std::move(version);
    game->losses_summary_list = std::move(losses_summary_list);
    game->activity_summary_list = std::move(activity_summary_list);
    game->research_summary_list = std::move(research_summary_list);
    game->victory_summary_list = std::move(victory_summary_list);
    game->set_reloads_count(reloads_count);
    game->set_reset_reloads_count(reset_reloads_count);
    game->replay_list = std::move(replay_list);
    game->master_play_time = master_play_time;
    game->play_time = play_time;
    return game;
}

} // namespace qvk
