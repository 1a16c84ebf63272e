// Opening a saved game on the window: the rules object from the saved game's campaign and options, the
// window's lists from the saved game, and the game screen built as for a new game; then the turn it was
// saved in goes on, the computer's or the person's. The saved game read from its file is handed over: its
// campaigns, options and lists become the rules object's and the window's without being copied again.
#include <utility>

#include "model/campaign.h"
#include "model/saved_game.h"
#include "rules/turn/game_opening.h"
#include "window/main_window.h"

namespace qvk {

void MainWindow::show_saved_game(SavedGame& saved, std::shared_ptr<Campaign> campaign_shown)
{
    std::unique_ptr<Game> opened =
        game_of_saved_game(saved, std::move(campaign_shown), *this, program_folder(), debug_ai);
    rebuild_opened_game(*opened);
    show_opened_game(std::move(opened), saved);
}

void MainWindow::show_opened_game(std::unique_ptr<Game> opened, const SavedGame& saved)
{
    draw_main_screen_text_to_screen("");
    draw_small_message_popup_to_screen(localized_text("#LOADING="), false);
    change_cursot_to_wait();
    set_game(std::move(opened));
    take_display_settings();

    show_main_screen = false;
    show_game = true;
    build_game_screen();
    const Campaign& campaign = *game->campaign;
    if (campaign.center_position) center_map_on_map_position(*campaign.center_position, false);
    reset_turn_lists();
    set_game_menu_at_start();
    start_game_screen_timers();
    master_play_time = saved.master_play_time;
    play_time = saved.play_time;
}

void MainWindow::open_saved_game(SavedGame& saved, bool at_turn_start)
{
    show_saved_game(saved, std::move(saved.campaign));
    open_turn_on_screen(at_turn_start);
}

} // namespace qvk
