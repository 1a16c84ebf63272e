// Opening a saved game on the window: the rules object from the saved game's campaign and options, the
// window's lists from the saved game, and the game screen built as for a new game; then the turn it was
// saved in goes on, the computer's or the person's. The saved game read from its file is handed over: its
// campaigns, options and lists become the rules object's and the window's without being copied again.
#include <utility>

#include "model/campaign.h"
#include "model/saved_game.h"
#include "support/options.h"
#include "support/stored_graph.h"
#include "window/main_window.h"

namespace qvk {

void MainWindow::show_saved_game(SavedGame& saved, std::shared_ptr<Campaign> campaign_shown)
{
    draw_main_screen_text_to_screen("");
    draw_small_message_popup_to_screen(localized_text("#LOADING="), false);
    change_cursot_to_wait();
    // The saved game's other campaigns are taken over; one that is the campaign shown (the turn's start,
    // played back) is copied as it was read, before the game on the screen changes it.
    auto taken = [&](std::shared_ptr<Campaign>& part) {
        return part == campaign_shown ? deep_copy(part) : std::exchange(part, nullptr);
    };
    std::shared_ptr<Campaign> turn_start = taken(saved.last_campaign);
    std::shared_ptr<Campaign> original = taken(saved.original_campaign);
    set_game(Game::load_sprite_data_files(std::move(campaign_shown), std::move(saved.options), program_folder()));
    game->set_debug_ai(debug_ai);
    // A turn played back is watched by the side not to move: from the first frame on, the map shows what
    // that side's units see on the game as the turn began, not the fog the file brought.
    if (playing_replay) game->calculate_ai_fog_of_war(true);
    Campaign& campaign = *game->campaign;
    original_campaign = std::move(original);
    last_campaign = std::move(turn_start);
    losses_summary_list = std::move(saved.losses_summary_list);
    activity_summary_list = std::move(saved.activity_summary_list);
    research_summary_list = std::move(saved.research_summary_list);
    victory_summary_list = std::move(saved.victory_summary_list);
    replay_list.wipe_out();
    take_display_settings();

    show_main_screen = false;
    show_game = true;
    build_game_screen();
    // What the file does not hold: the convoys that sail and wait (their lists live in the rules object) and
    // the rules' work maps of the side to move. The fog of war, the units' facing and everything else of the
    // campaign stay as they were saved.
    rebuild_convoy_event_lists(false);
    game->calculate_naval_connection_map(true);
    game->calculate_map_supply(campaign.axis_turn);
    if (campaign.center_position) center_map_on_map_position(*campaign.center_position, false);
    reset_turn_lists();
    set_game_menu_at_start();
    start_game_screen_timers();
    reloads_count = saved.reloads_count;
    reset_reloads_count = saved.reset_reloads_count;
    master_play_time = saved.master_play_time;
    play_time = saved.play_time;
}

void MainWindow::open_saved_game(SavedGame& saved, bool at_turn_start)
{
    show_saved_game(saved, std::move(saved.campaign));
    open_turn_on_screen(at_turn_start);
}

} // namespace qvk
