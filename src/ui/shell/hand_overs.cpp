// Passing the turn between people. At one screen (hotseat) no map shows until the side to move has given its
// password; by e-mail the end of the turn stores the turn for the other player and goes back to the main
// menu, and opening the turn plays the other side's moves back before the person takes over.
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
    // The side whose turn it now is proves itself before any map is shown; a side that opens its first turn
    // chooses its password.
    Options& options = *turn->options;
    // A decided war is not passed on: the side that did not move last opens its outcome.
    const bool decided = turn->campaign->game_over;
    const bool axis = turn->campaign->axis_turn != decided;
    // Going back from either question opens nothing of the turn.
    const bool proven = (axis ? options.axis_password : options.allied_password) ? side_gives_password(options, axis)
                                                                                 : choose_side_password(options, axis);
    if (!proven) {
        invalidate();
        return;
    }
    if (turn->last_campaign && !turn->replay_list.is_empty()) {
        // The other side's turn, played back on the game as it began and seen, from the first frame on,
        // as this side sees it.
        playing_replay = true;
        // The options again for the game after the replay: the rules object of the replay takes the turn's.
        std::shared_ptr<Options> options_after_replay = deep_copy(turn->options);
        show_saved_game(*turn, turn->last_campaign);
        invalidate();
        update_window();
        replay_list = turn->replay_list;
        animate_replay_list();
        replay_list.wipe_out();
        playing_replay = false;
        // Then the game as the other side left it, with this side to move.
        set_game(
            Game::load_sprite_data_files(std::move(turn->campaign), std::move(options_after_replay), program_folder()));
        game->set_debug_ai(debug_ai);
        game->calculate_naval_connection_map(true);
        game->calculate_map_supply(game->campaign->axis_turn);
        initialize_side_dependent_pictures();
        reset_war_map_surface();
    } else {
        // The turn opens on this side's own view as it sent its last turn (the turn's start keeps it), not
        // on the view of the side that sent this one; the game keeps the sender's, as after a replay, for the
        // turn's start that goes back to it.
        const std::shared_ptr<MapPosition> senders_view = turn->campaign->center_position;
        if (turn->last_campaign) turn->campaign->center_position = turn->last_campaign->center_position;
        show_saved_game(*turn, std::move(turn->campaign));
        game->campaign->center_position = senders_view;
    }
    last_campaign = deep_copy(game->campaign);
    ai_turn = playing_replay = false;
    invalidate();
    update_window();
    if (decided)
        show_decided_game();
    else
        start_person_turn_on_screen();
    change_cursor_to_default();
}

} // namespace qvk
