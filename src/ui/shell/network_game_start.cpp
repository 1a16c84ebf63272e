// Setting up a network game: the host listens and waits for the other player, the other player joins by
// address and port, and the game the host chose reaches the joined side's screen.
#include "model/campaign.h"
#include "model/turn_file.h"
#include "platform/keys.h"
#include "platform/message_loop.h"
#include "platform/socket_stream.h"
#include "sound/sound.h"
#include "support/draw_text_routines.h"
#include "support/network_messages.h"
#include "support/options.h"
#include "support/turn_clock.h"
#include "window/input/game_menu_button_ids.h"
#include "window/main_window.h"

namespace qvk {

using B = GameMenuButtonIds;

namespace {

// How long the host waits at a time for the other player, between looks at the keys.
constexpr int accept_wait_ms = 50;

} // namespace

void MainWindow::start_network_connection(std::unique_ptr<SocketStream> socket)
{
    connection = std::move(socket);
    // Every graph the other side sends is held to the limit of a turn, far below the reader's own for files.
    receiver = std::make_unique<GraphReceiver>(largest_turn_bytes);
    network_lost = false;
    set_timer(2, network_poll_ms);
}

bool MainWindow::host_network_game_on_port(int port)
{
    awaiting_hosts_game = network_wait_given_up = false;
    try {
        server_in_socket = std::make_unique<SocketListener>(port);
    } catch (const std::exception& failure) {
        show_information_message(localized_text("#NETWORK_ERROR_4="), localized_text("#NETWORK_ERROR_1="), "",
                                 failure.what());
        return false;
    }
    // Waiting for the other player, said in the middle of the main screen (every paint says it again), until
    // it comes or the player presses Escape.
    change_cursot_to_wait();
    draw_network_wait_to_screen();
    std::unique_ptr<SocketStream> other;
    while (!other) {
        other = server_in_socket->accept(accept_wait_ms);
        take_pending_message();
        if (!other && (network_wait_given_up || is_key_down(VirtualKey::escape) || quit_requested())) {
            server_in_socket.reset();
            network_wait_given_up = false;
            change_cursor_to_default();
            invalidate();
            return false;
        }
    }
    // One game, one other player: nobody else may join.
    server_in_socket.reset();
    start_network_connection(std::move(other));
    invalidate();
    update_window();
    draw_main_screen_text_to_screen(localized_text("#NETWORK_TEXT_7="));
    change_cursor_to_default();
    return true;
}

bool MainWindow::join_network_game_at(const std::string& host, int port)
{
    awaiting_hosts_game = network_wait_given_up = false;
    draw_small_message_popup_to_screen(localized_text("#NETWORK_TEXT_2="), false);
    change_cursot_to_wait();
    std::unique_ptr<SocketStream> socket;
    try {
        socket = SocketStream::connect(host, port);
    } catch (const std::exception& failure) {
        change_cursor_to_default();
        invalidate();
        show_information_message(localized_text("#NETWORK_ERROR_4="), localized_text("#NETWORK_ERROR_2="), "",
                                 failure.what());
        return false;
    }
    start_network_connection(std::move(socket));
    // The game comes once the host has chosen it (network_turns.cpp takes it); till then the main screen
    // says what the host is doing.
    awaiting_hosts_game = true;
    draw_network_wait_to_screen();
    change_cursor_to_default();
    return true;
}

std::string MainWindow::network_wait_text() const
{
    if (!show_main_screen) return "";
    if (server_in_socket && !connection) return localized_text("#NETWORK_TEXT_1=");
    if (awaiting_hosts_game && connection && !initialized) return localized_text("#NETWORK_TEXT_13=");
    return "";
}

void MainWindow::draw_network_wait_to_screen()
{
    const std::string text = network_wait_text();
    if (text.empty()) return;
    draw_small_message_popup_to_screen(text, false);
    draw_main_screen_text_to_screen(localized_text("#NETWORK_WAIT_ESCAPE_HINT="));
}

void MainWindow::give_up_network_wait()
{
    if (server_in_socket && !connection) {
        // The host's wait loop sees it and stops listening.
        network_wait_given_up = true;
        return;
    }
    awaiting_hosts_game = false;
    send_network_message(TextMessage(terminate_text(profile_name)), soft_grey_font_color, false);
    close_network_connection();
    invalidate();
}

void MainWindow::begin_network_game()
{
    // The host's game, new or taken up again: the chat buttons, and the game to the other side, which
    // opens its turn when it moves. The side that waits sees the map as its own units see it.
    enable_chat_buttons();
    game->calculate_ai_fog_of_war(true);
    if (game->campaign->axis_turn == game->options->axis_ai) {
        hand_over_network_turn();
        return;
    }
    std::shared_ptr<SavedGame> start = network_saved_game(master_play_time);
    network_send([&] { write_to_connection(*start); });
    store_network_autosave(*start, true);
    if (master_play_time.minute() != 0) master_clock = time_of_day_now();
    network_started = true;
}

void MainWindow::enable_chat_buttons()
{
    game_menu_buttons_state_array[B::chat] = 0;
    game_menu_buttons_state_array[B::chat_during_replay] = 0;
    update_game_menu_tool_tips();
}

void MainWindow::open_network_game_screen(const std::shared_ptr<SavedGame>& turn)
{
    // The game screen as the start of a game makes it, for the game the host chose.
    awaiting_hosts_game = false;
    show_main_screen = false;
    show_game = true;
    if (sound && sound->enabled && sound_effects) sound->stop_intro_sound();
    set_game(Game::load_sprite_data_files(turn->campaign, turn->options, program_folder()));
    take_display_settings();
    master_play_time = turn->master_play_time;
    play_time = master_play_time;
    losses_summary_list = turn->losses_summary_list;
    activity_summary_list = turn->activity_summary_list;
    research_summary_list = turn->research_summary_list;
    victory_summary_list = turn->victory_summary_list;
    reloads_count = turn->reloads_count;
    reset_reloads_count = turn->reset_reloads_count;
    initialize_game_rect();
    initialize_map_rect();
    initialized = true;
    initialize_game_screen_resources();
    if (sound && sound->enabled && setting_is_on("#SOUND_EFFECTS=")) sound->initialize_all_sound_buffers();
    draw_map_on_mini_map_dc();
    map_offset_x = map_offset_y = 0;
    reset_last_map_position();
    verify_mirror_status_of_unit_map();
    if (game->campaign->center_position) center_map_on_map_position(*game->campaign->center_position, false);
    clear_selection_lists();
    missed_splash_list.wipe_out();
    replay_list.wipe_out();
    game_menu_buttons_offset = last_game_menu_buttons_offset = 0;
    set_game_menu_buttons_at_start();
    enable_chat_buttons();
    reset_war_map_surface();
    release_main_menu_bitmaps();
    draw_map_layers_on_map_surface();
    kill_timer(6);
    set_timer(1, 50);
    start_tray_icon_timer();
    turn->replay_list.wipe_out();
    store_network_autosave(*turn, true);
    invalidate();
    update_window();
    if (game->campaign->axis_turn != game->options->axis_ai) {
        send_network_message(SynchronizationMessage(""), soft_grey_font_color, false);
        if (!network_lost) open_network_turn();
        return;
    }
    network_started = false;
    wait_for_other_turn();
    draw_reset_buffer_dc();
    draw_client_buffer_to_screen();
    draw_all_game_menu_buttons_to_screen();
    draw_status_text_to_screen(localized_text("#NETWORK_TEXT_12="));
}

} // namespace qvk
