// A stored game taken up again.
#include "rules/turn/game_opening.h"

#include <utility>

#include "model/campaign.h"
#include "model/saved_game.h"
#include "rules/engine/play_record.h"
#include "rules/game.h"
#include "rules/supply/unit_supply_calculations.h"
#include "rules/turn/convoy_lists.h"
#include "support/stored_graph.h"

namespace qvk {

std::unique_ptr<Game> game_of_saved_game(SavedGame& saved, std::shared_ptr<Campaign> campaign, PlayRecord& play,
                                         const std::string& program_folder, bool debug_ai)
{
    // A stored campaign that is the one played on (the turn's start, played back) is copied as it was read,
    // before the game changes it; the others are taken over.
    auto taken = [&](std::shared_ptr<Campaign>& part) {
        return part == campaign ? deep_copy(part) : std::exchange(part, nullptr);
    };
    play.last_campaign = taken(saved.last_campaign);
    play.original_campaign = taken(saved.original_campaign);
    std::unique_ptr<Game> game =
        Game::load_sprite_data_files(std::move(campaign), std::move(saved.options), program_folder);
    game->set_debug_ai(debug_ai);
    play.losses_summary_list = std::move(saved.losses_summary_list);
    play.activity_summary_list = std::move(saved.activity_summary_list);
    play.research_summary_list = std::move(saved.research_summary_list);
    play.victory_summary_list = std::move(saved.victory_summary_list);
    play.replay_list.wipe_out();
    play.missed_splash_list.wipe_out();
    play.reloads_count = saved.reloads_count;
    play.reset_reloads_count = saved.reset_reloads_count;
    return game;
}

void rebuild_opened_game(Game& game)
{
    rebuild_convoy_event_lists(game, false);
    game.calculate_naval_connection_map(true);
    UnitSupplyCalculations(game).calculate_map_supply(game.campaign->axis_turn);
}

} // namespace qvk
