// Passing the turn between people. At one screen (hotseat) no map shows until the side to move has given its
// password; by e-mail the end of the turn stores the turn for the other player and goes back to the main
// menu, and opening the turn plays the other side's moves back before the person takes over.
#include <malloc.h>

#include <chrono>

#include "model/campaign.h"
#include "model/turn_file.h"
#include "platform/file_system.h"
#include "rules/engine/saved_game_folders.h"
#include "support/draw_text_routines.h"
#include "support/options.h"
#include "support/stored_graph.h"
#include "window/input/menu_command_ids.h"
#include "window/main_window.h"

namespace qvk {

namespace {

Date today()
{
    using namespace std::chrono;
    const year_month_day d{floor<days>(system_clock::now())};
    return Date(int32_t(d.year()), int32_t(unsigned(d.month())), int32_t(unsigned(d.day())));
}

} // namespace

std::string MainWindow::play_mode_folder() const { return qvk::play_mode_folder(*game, play_stamp()); }

MapPosition MainWindow::kept_view_centre() const
{
    MapView view = map_view();
    if (person_view_offsets) {
        view.map_offset_x = person_view_offsets->x;
        view.map_offset_y = person_view_offsets->y;
    }
    return view_centre(view);
}

PlayStamp MainWindow::play_stamp() const
{
    return {program_folder(), text_of_key(), today(), version_text(), kept_view_centre(), master_play_time, play_time};
}

std::shared_ptr<SavedGame> MainWindow::saved_game_of_window() const
{
    return saved_game_of_play(*game, *this, play_stamp());
}

bool MainWindow::store_saved_game(const std::string& folder, const std::string& file_name)
{
    return stored([&] { store_saved_game_file(folder, file_name, *saved_game_of_window()); });
}

bool MainWindow::stored(const std::function<void()>& store)
{
    try {
        store();
        return true;
    } catch (const std::exception& failure) {
        show_information_message(localized_text("#SAVED_GAME_TEXT_6="), localized_text("#SAVED_GAME_TEXT_17="),
                                 failure.what(), "");
        return false;
    }
}

void MainWindow::store_autosave()
{
    stored([&] { qvk::store_autosave(*game, *this, play_stamp()); });
}

void MainWindow::open_person_turn()
{
    const Options& options = *game->options;
    if (options.email) {
        send_email_turn();
        return;
    }
    store_autosave();
    // The room the computer's turn and the autosave kept, the cells its scrolls over the map cut from the
    // sheets, and what they freed, go back to the system: the person's turn needs little of it.
    release_kept_form();
    forget_learnt_runs();
    malloc_trim(0);
    if (options.hotseat) {
        if (!active()) {
            hotseat_password_dialog_skipped = true;
            return;
        }
        on_menu_command(MenuCommandIds::hand_over_hotseat_turn);
        if (!initialized) return; // the person went back to the main menu
    }
    start_person_turn_on_screen();
}

void MainWindow::send_email_turn()
{
    // The turn goes to the other player; this program's part of the game ends here.
    email_turn_to_store = true;
    if (active()) {
        on_menu_command(MenuCommandIds::save);
        on_menu_command(MenuCommandIds::return_to_main_menu_after_saved_turn);
    } else {
        email_save_game_dialog_skipped = true;
    }
}

void MainWindow::hand_over_decided_game()
{
    const Options& options = *game->options;
    if (options.email) {
        // The last turn goes to the other player like every turn, the outcome with it.
        send_email_turn();
    } else if (options.network) {
        // The other side has the last turn's summaries and the outcome with the turn it was sent; this side
        // sees the outcome alone.
        for (auto* list : {&losses_summary_list, &activity_summary_list, &research_summary_list}) list->wipe_out();
        handle_splash_summaries();
        tell_war_is_over();
    } else {
        // Loaded by its name from the list of saved games, the game shows its outcome.
        store_autosave();
        tell_war_is_over();
    }
}

bool MainWindow::run_put_off_hand_over()
{
    if (new_units_dialog_skipped) {
        // The turn opened while the window was in the background: its reports and new units now.
        new_units_dialog_skipped = false;
        handle_unit_intelligence_reports();
        open_turn_scripts();
        on_menu_command(MenuCommandIds::new_units);
        return true;
    }
    if (hotseat_password_dialog_skipped) {
        hotseat_password_dialog_skipped = false;
        on_menu_command(MenuCommandIds::hand_over_hotseat_turn);
        if (initialized) start_person_turn_on_screen();
        return true;
    }
    if (email_save_game_dialog_skipped) {
        email_save_game_dialog_skipped = false;
        on_menu_command(MenuCommandIds::save);
        on_menu_command(MenuCommandIds::return_to_main_menu_after_saved_turn);
        return true;
    }
    return false;
}

void MainWindow::draw_hand_over_screen()
{
    // Black, with only the side to move named: nothing of the map for the person who may still look.
    const Rect whole = client_rect();
    client_buffer_dc->fill_rect(whole, black_color);
    draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc,
                           localized_text(game->campaign->axis_turn ? "#SAVED_GAME_TEXT_7=" : "#SAVED_GAME_TEXT_8="),
                           Rect{0, whole.bottom / 2 - 140, whole.right, whole.bottom / 2 - 110}, text_centred,
                           arial_16_semibold_font(), white_color, black_color, true, false, false);
    client_dc->bit_blt(0, 0, whole.right, whole.bottom, *client_buffer_dc, 0, 0, SRCCOPY);
}

void MainWindow::hand_over_hotseat_turn()
{
    stop_unit_flashing(true);
    password_dialog_popped_up = true;
    draw_hand_over_screen();
    const bool axis = game->campaign->axis_turn;
    // A side without a password is told its turn, so that its map waits for its own player too.
    if (!(axis ? game->options->axis_password : game->options->allied_password))
        show_information_message(localized_text(axis ? "#SAVED_GAME_TEXT_7=" : "#SAVED_GAME_TEXT_8="), "", "",
                                 localized_text("#HOTSEAT_HAND_OVER_TEXT="));
    const bool given = side_gives_password(*game->options, axis);
    password_dialog_popped_up = false;
    if (!given) {
        // The game waits in the hotseat folder's autosave, written as the turn began.
        return_to_main_menu(false);
        return;
    }
    draw_reset_buffer_dc();
    draw_client_buffer_to_screen();
    draw_map_to_screen();
    draw_all_game_menu_buttons_to_screen();
    start_unit_flashing();
}

void MainWindow::store_email_turn()
{
    email_turn_to_store = false;
    stored([&] { qvk::store_email_turn(*game, *this, play_stamp()); });
}

void MainWindow::open_email_turn(const std::shared_ptr<SavedGame>& turn)
{
    switch (qvk::open_email_turn(*turn, *this, program_folder(), debug_ai)) {
    case EmailTurnOpened::refused: invalidate(); return;
    case EmailTurnOpened::person_turn: start_person_turn_on_screen(); break;
    case EmailTurnOpened::decided_game: tell_war_is_over(); break;
    }
    change_cursor_to_default();
}

void MainWindow::email_turn_refused(const std::string& refusal)
{
    // As a file that cannot be read: said so, and the main menu as it was.
    show_information_message(localized_text("#SAVED_GAME_TEXT_5="), localized_text("#SAVED_GAME_TEXT_16="), refusal,
                             "");
}

void MainWindow::email_game_opened(std::unique_ptr<Game> opened, const SavedGame& turn, bool played_back)
{
    // A turn played back is watched from its first frame on as the side that opens it sees it.
    if (played_back) playing_replay = true;
    show_opened_game(std::move(opened), turn);
}

void MainWindow::email_game_after_replay(std::unique_ptr<Game> after)
{
    playing_replay = false;
    set_game(std::move(after));
    initialize_side_dependent_pictures();
    reset_war_map_surface();
}

void MainWindow::email_game_shown()
{
    invalidate();
    update_window();
}

} // namespace qvk
