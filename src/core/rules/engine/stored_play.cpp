// A game in play stored as its play mode stores it.
#include "rules/engine/stored_play.h"

#include "model/saved_game.h"
#include "model/turn_file.h"
#include "platform/file_system.h"
#include "rules/engine/play_record.h"
#include "rules/game.h"
#include "support/stored_graph.h"

namespace qvk {

std::shared_ptr<SavedGame> saved_game_of_play(const Game& game, const PlayRecord& play, const PlayStamp& stamp)
{
    // The game opens again on the person's view: the tile in its middle is kept as the campaign's centre.
    std::shared_ptr<Campaign> campaign = deep_copy(game.campaign);
    // Set on the copy, so storing a game does not move the centre of the campaign in play.
    campaign->center_position = std::make_shared<MapPosition>(stamp.view_centre);
    // The original and the last campaign may be absent and are then handed on as null.
    return make_saved_game(std::move(campaign), play.original_campaign ? deep_copy(play.original_campaign) : nullptr,
                           play.last_campaign ? deep_copy(play.last_campaign) : nullptr, deep_copy(game.options),
                           stamp.today, stamp.version, play.losses_summary_list, play.activity_summary_list,
                           play.research_summary_list, play.victory_summary_list, play.reloads_count,
                           play.reset_reloads_count, play.replay_list, stamp.master_play_time, stamp.play_time);
}

std::string play_mode_folder(const Game& game, const PlayStamp& stamp)
{
    // The program folder is joined without a separator, so it must bring its own at the end.
    // Options with no play mode set fall back to the "#SAVE=" folder.
    return stamp.program_folder + save_folder_of_play_mode(*game.options, stamp.text).value_or(stamp.text("#SAVE="));
}

void store_saved_game_file(const std::string& folder, const std::string& file_name, const SavedGame& saved)
{
    // Comes before the write, which needs the folder to be there.
    file_system::make_folder(folder);
    write_turn_file(folder + "\\" + file_name, saved);
}

void store_autosave(const Game& game, const PlayRecord& play, const PlayStamp& stamp)
{
    store_saved_game_file(play_mode_folder(game, stamp), autosave_file_name(stamp.text),
                          *saved_game_of_play(game, play, stamp));
}

// The folder follows the options, so it is the e-mail one only when neither `ai` nor `hotseat` is
// set before `email`.
void store_email_turn(const Game& game, PlayRecord& play, const PlayStamp& stamp)
{
    store_saved_game_file(play_mode_folder(game, stamp),
                          email_turn_file_name(*game.campaign, play.email_game_tag, stamp.text),
                          *saved_game_of_play(game, play, stamp));
    // Wiped only after the file is written: if the write throws, the recorded actions are still in
    // the record for another try.
    play.replay_list.wipe_out();
}

} // namespace qvk
