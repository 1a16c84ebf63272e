// What a game in play keeps besides the game itself: the campaigns kept for undo and error reports, the
// summaries of the turn and the actions recorded for the other player's replay. The window holds one, and so
// does a game nobody watches; the saved game is made of the game and its record (rules/engine/stored_play.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/campaign.h"
#include "model/replay_struct.h"
#include "support/stored_containers.h"

namespace qvk {

struct PlayRecord {
    std::shared_ptr<Campaign> original_campaign;
    std::shared_ptr<Campaign> last_campaign; // the game as the side's turn began, when the play mode keeps one
    LinkedList<std::string> losses_summary_list;
    LinkedList<std::string> activity_summary_list; // texts of the turn, shown in its summary
    LinkedList<std::string> research_summary_list;
    LinkedList<std::string> victory_summary_list;
    LinkedList<std::string> missed_splash_list;            // messages, each ending with its flag's country id
    LinkedList<std::shared_ptr<ReplayStruct>> replay_list; // the recorded actions of the turn
    int32_t reloads_count = 0;
    bool reset_reloads_count = false;
    bool last_turn_summary = false;
    // The tag that the turn files of an e-mail game share (rules/engine/saved_game_folders.h): drawn when the
    // game begins, then taken from the name of each turn's file as it opens; empty for a game without one.
    std::string email_game_tag;
};

} // namespace qvk
