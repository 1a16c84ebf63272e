// Opening a saved game on the window: the rules object from the saved game's campaign and options, the
// window's lists from the saved game, and the game screen built as for a new game; then the turn it was
// saved in goes on, the computer's or the person's.
#include "model/campaign.h"
#include "model/saved_game.h"
#include "support/options.h"
#include "support/stored_graph.h"
#include "window/main_window.h"

namespace qvk {

void MainWindow::show_saved_game(const SavedGame& saved, const std::shared_ptr<Campaign>& campaign_shown)
{
    draw_main_screen_text_to_screen("");
    draw_small_message_popup_to_screen(localized_text("#LOADING="), false);
    change_cursot_to_wait();
    set_game(Game::load_sprite_data_files(deep_copy(campaign_shown), deep_copy(saved.options), program_folder()));
    game->set_debug_ai(debug_ai);
    // A turn played back is watched by the side not to move: from the first frame on, the map shows what
    // that side's units see on the game as the turn began, not the fog the file brought.
    if (playing_replay) game->calculate_ai_fog_of_war(true);
    Campaign& campaign = *game->campaign;
    original_campaign = saved.original_campaign ? deep_copy(saved.original_campaign) : nullptr;
    last_campaign = saved.last_campaign ? deep_copy(saved.last_campaign) : nullptr;
    losses_summary_list = saved.losses_summary_list;
    activity_summary_list = saved.activity_summary_list;
    research_summary_list = saved.research_summary_list;
    victory_summary_list = saved.victory_summary_list;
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

void MainWindow::open_saved_game(const SavedGame& saved)
{
    show_saved_game(saved, saved.campaign);
    open_turn_on_screen();
}

} // namespace qvk
