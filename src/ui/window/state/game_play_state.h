// The game in play: the rules object, the sound object, the campaigns kept for undo and error reports, the
// summaries of the turn and the actions recorded for replay.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/campaign.h"
#include "model/replay_struct.h"
#include "rules/game.h"
#include "support/stored_containers.h"

namespace qvk {

class Sound;

struct GamePlayState {
    std::unique_ptr<Game> game;   // the rules object; none before a game is started or loaded
    std::shared_ptr<Sound> sound; // made at start-up
    std::shared_ptr<Campaign> original_campaign;
    std::shared_ptr<Campaign> last_campaign;
    LinkedList<std::string> losses_summary_list;
    LinkedList<std::string> activity_summary_list; // texts of the turn, shown in its summary
    LinkedList<std::string> research_summary_list;
    LinkedList<std::string> victory_summary_list;
    LinkedList<std::string> missed_splash_list;            // messages, each ending with its flag's country id
    LinkedList<std::shared_ptr<ReplayStruct>> replay_list; // the recorded actions of the turn
    int32_t reloads_count = 0;
    bool reset_reloads_count = false;
    bool last_turn_summary = false;
};

} // namespace qvk
