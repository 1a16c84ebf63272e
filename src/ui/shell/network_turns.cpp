// The turns of a network game: what a side sends while it moves and when its turn ends, what it does with
// what the other side sends, the pause and the chat.
//
// What travels, each a stored graph of its own: after each committed action the turn's actions so far (a
// list of replay records), played at once on the waiting side; at the end of the turn the saved game after
// the end of turn, whose replay list holds the actions since the last list; and the messages (a pause
// request, a chat line or a player's leaving, and the synchronisation that the side taking a turn sends,
// which also lets a paused game go on). The side to move is the one whose `axis_ai` is not its own: each
// side's options name the other side as the one played elsewhere.
#include <algorithm>

#include "model/campaign.h"
#include "model/campaign_check.h"
#include "model/turn_file.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "rules/engine/saved_game_folders.h"
#include "sound/sound.h"
#include "support/draw_text_routines.h"
#include "support/failure.h"
#include "support/network_messages.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "support/storage.h"
#include "support/stored_graph.h"
#include "support/turn_clock.h"
#include "window/input/menu_command_ids.h"
#include "window/main_window.h"

namespace qvk {

namespace {

// A message text longer than this is refused; a line the player types is kept shorter.
constexpr size_t longest_message_text = 200;
constexpr size_t longest_chat_line = 60;
// The other player's chat lines stand out from this side's own.
constexpr ColorRef peer_chat_color = rgb(255, 255, 160);

// A text from the other side as it may be shown: printable characters only.
std::string shown_text(const std::string& text)
{
    std::string shown;
    for (char c : text) shown.push_back(c >= 32 && c <= 126 ? c : '?');
    return shown;
}

} // namespace

// ---- the sending side ----

std::shared_ptr<SavedGame> MainWindow::network_saved_game(const Time& time_left)
{
    const clock::LocalTime today = clock::local_time();
    return make_saved_game(deep_copy(game->campaign), nullptr, nullptr, deep_copy(game->options),
                           Date(today.year, today.month, today.day), version_text(), losses_summary_list,
                           activity_summary_list, research_summary_list, victory_summary_list, reloads_count,
                           reset_reloads_count, *deep_copy(replay_list), master_play_time, time_left);
}

void MainWindow::store_network_autosave(const SavedGame& saved, bool whole_turn)
{
    const std::string folder = program_folder() + localized_text("#MULTIPLAYER=");
    const std::string network_folder = folder + "\\" + localized_text("#SAVED_GAME_TEXT_4=");
    try {
        file_system::make_folder(folder);
        file_system::make_folder(network_folder);
    } catch (const FileError&) {
        // The store below reports the folder it cannot write into.
    }
    const std::string autosave = localized_text("#AUTOSAVE=");
    store(*this, saved, network_folder + "\\" + autosave + ".sav");
    if (whole_turn)
        store(*this, saved, network_folder + "\\" + autosave + " " + localized_text("#SAVED_GAME_TEXT_19=") + ".sav");
}

void MainWindow::save_multiplayer_turn()
{
    // The actions so far go to the other side and are done with; the autosave is written whether or not
    // they could be sent, so a lost connection keeps the game as it stands.
    network_send([&] { write_to_connection(replay_list); });
    replay_list.wipe_out();
    store_network_autosave(*network_saved_game(network_time_remaining()), false);
}

void MainWindow::hand_over_network_turn()
{
    // The game after the end of turn, with the actions since the last list, goes to the other side; the
    // autosaves hold it without them, as the other side keeps it.
    std::shared_ptr<SavedGame> turn = network_saved_game(master_play_time);
    network_started = false;
    master_clock.reset();
    play_clock.reset();
    network_send([&] { write_to_connection(*turn); });
    replay_list.wipe_out();
    turn->replay_list.wipe_out();
    store_network_autosave(*turn, true);
    wait_for_other_turn();
    stop_unit_flashing(true);
    reset_lists_and_flags();
    draw_map_layers_on_map_surface();
    draw_reset_buffer_dc();
    draw_client_buffer_to_screen();
    draw_all_game_menu_buttons_to_screen();
    draw_status_text_to_screen(localized_text("#NETWORK_TEXT_12="));
}

void MainWindow::wait_for_other_turn()
{
    other_turn_start = deep_copy(game->campaign);
    other_turn_actions.wipe_out();
}

void MainWindow::end_network_turn_on_time()
{
    draw_chat_text_to_screen(localized_text("#NETWORK_TEXT_17="), soft_grey_font_color);
    if (unit_moved) commit_last_unit_moved();
    stop_unit_flashing(true);
    master_clock.reset();
    handle_end_turn();
}

// ---- the receiving side ----

void MainWindow::take_network_graph(const std::shared_ptr<Stored>& graph)
{
    if (const auto message = std::dynamic_pointer_cast<Message>(graph)) {
        const std::string text = message->text();
        if (text.size() > longest_message_text) throw Failure("The other player sent a message too long to show.");
        if (std::dynamic_pointer_cast<PauseMessage>(message)) {
            if (!ends_with_tag(text, pause_request_tag()))
                throw Failure("The other player sent a pause request without its tag.");
            paused_by_peer = true;
            draw_chat_text_to_screen(localized_text("#NETWORK_TEXT_8="), soft_grey_font_color);
        } else if (std::dynamic_pointer_cast<SynchronizationMessage>(message)) {
            if (paused_by_me) release_network_pause();
        } else if (std::dynamic_pointer_cast<TextMessage>(message)) {
            std::string name;
            if (ends_with_tag(text, terminate_tag(), &name)) {
                const std::string who = name.empty() ? localized_text("#NETWORK_TEXT_16=")
                                                     : shown_text(name) + " " + localized_text("#NETWORK_TEXT_5=");
                lose_network_game(who);
            } else {
                draw_chat_text_to_screen(shown_text(text), peer_chat_color);
            }
        } else {
            throw Failure("The other player sent a message of no kind the game knows.");
        }
        return;
    }
    if (const auto turn = std::dynamic_pointer_cast<SavedGame>(graph)) {
        try {
            check_saved_game(*turn);
        } catch (...) {
            release_graph(*turn);
            throw;
        }
        if (!turn->options || !turn->options->network || turn->options->ai)
            throw Failure("The other player sent a game that is not a network game.");
        return take_network_turn(turn);
    }
    if (const auto actions = std::dynamic_pointer_cast<LinkedList<std::shared_ptr<ReplayStruct>>>(graph))
        return play_network_actions(std::move(*actions));
    throw Failure("The other player sent a " + graph->stored_type().text() + ", which no network game holds.");
}

void MainWindow::refuse_network_actions(const LinkedList<std::shared_ptr<ReplayStruct>>& actions) const
{
    // Each record is checked against the game as it stands here before any of them is played.
    if (actions.count() > most_turn_replay_records)
        throw Failure("The other player sent more moves than a turn holds.");
    const std::string refusal = replay_list_refusal(*game->campaign, actions);
    if (!refusal.empty()) throw Failure("The other player sent a move that cannot be played: " + refusal);
}

void MainWindow::play_network_actions(LinkedList<std::shared_ptr<ReplayStruct>> actions)
{
    // Only while this side waits, on the game the other side's turn began with.
    if (!game || !initialized || network_started)
        throw Failure("The other player sent moves while it was not its turn.");
    refuse_network_actions(actions);
    for (const auto& action : actions) other_turn_actions.extend(deep_copy(action));
    playing_replay = true;
    replay_list = std::move(actions);
    animate_replay_list();
    replay_list.wipe_out();
    playing_replay = false;
}

void MainWindow::take_network_turn(const std::shared_ptr<SavedGame>& turn)
{
    // The side that was elsewhere for the sender is this one.
    turn->options->set_axis_ai(!turn->options->axis_ai);
    // A decided war is not passed on: its last turn still names the side that sent it, and this side opens
    // its outcome.
    const bool this_side_moves = (turn->campaign->axis_turn != turn->options->axis_ai) != turn->campaign->game_over;
    if (game && initialized && (network_started || !this_side_moves))
        throw Failure("The other player sent a game while it was not its turn.");
    if (!game || !initialized) return open_network_game_screen(turn);

    refuse_network_actions(turn->replay_list);
    const Alignment this_side =
        turn->options->axis_ai ? PoliticalAlignmentConstants::allied : PoliticalAlignmentConstants::axis;
    std::string changed = other_side_turn_refusal(*game->campaign, *turn->campaign, this_side);
    if (changed.empty()) {
        // The sender's own forces, against the game its turn began on and every action it sent.
        LinkedList<std::shared_ptr<ReplayStruct>> actions = other_turn_actions;
        for (const auto& action : turn->replay_list) actions.extend(action);
        const Alignment sender = this_side == PoliticalAlignmentConstants::axis ? PoliticalAlignmentConstants::allied
                                                                                : PoliticalAlignmentConstants::axis;
        changed = own_side_turn_refusal(other_turn_start ? *other_turn_start : *game->campaign, actions,
                                        *turn->campaign, sender);
    }
    if (!changed.empty()) throw Failure("The other player sent a game that cannot come from its turn: " + changed);
    // 1. The other side's actions since its last list.
    playing_replay = true;
    replay_list = turn->replay_list;
    animate_replay_list();
    // 3-7. The clock waits for the new turn; the other side's game is the game now.
    network_started = false;
    master_clock.reset();
    play_clock.reset();
    master_play_time = turn->master_play_time;
    play_time = master_play_time;
    change_cursot_to_wait();
    set_game(Game::load_sprite_data_files(turn->campaign, turn->options, program_folder()));
    losses_summary_list = turn->losses_summary_list;
    activity_summary_list = turn->activity_summary_list;
    research_summary_list = turn->research_summary_list;
    victory_summary_list = turn->victory_summary_list;
    playing_replay = false;
    replay_list.wipe_out();
    turn->replay_list.wipe_out();
    // 8-9. The game of the last whole turn is kept.
    store_network_autosave(*turn, true);
    // 10. The pictures of the side to move.
    initialize_side_dependent_pictures();
    // 12. The other side learns that the turn has arrived.
    send_network_message(SynchronizationMessage(""), soft_grey_font_color, false);
    if (network_lost) return;
    // 13-14. A fresh selection and the first page of the game menu.
    clear_selection_lists();
    game_menu_buttons_offset = last_game_menu_buttons_offset = 0;
    update_game_menu_tool_tips();
    open_network_turn();
    change_cursor_to_default();
}

void MainWindow::open_network_turn()
{
    if (game->campaign->game_over) {
        // 16. The war is decided: the whole map is seen and nothing moves any more.
        network_started = true;
        disable_game_menu_buttons();
        if (game->options->fog_of_war) game->options->set_fog_of_war(false);
        game->calculate_axis_action_points();
        game->calculate_allied_action_points();
        game->calculate_unit_strikes();
        reset_war_map_surface();
        draw_map_layers_on_map_surface();
        draw_reset_buffer_dc();
        draw_client_buffer_to_screen();
        draw_all_game_menu_buttons_to_screen();
        handle_splash_summaries();
        tell_war_is_over();
        return;
    }
    // 15. The turn opens, with its clock when the game has one.
    if (master_play_time.minute() != 0) master_clock = time_of_day_now();
    network_started = true;
    start_unit_flashing();
    draw_map_layers_on_map_surface();
    draw_reset_buffer_dc();
    draw_client_buffer_to_screen();
    draw_all_game_menu_buttons_to_screen();
    draw_chat_text_to_screen(localized_text("#NETWORK_TEXT_14="), soft_grey_font_color);
    handle_splash_summaries();
    if (active()) {
        handle_unit_intelligence_reports();
        open_turn_scripts();
        on_menu_command(MenuCommandIds::new_units);
    } else {
        new_units_dialog_skipped = true;
    }
}

// ---- the pause ----

void MainWindow::request_network_pause()
{
    if (sound_effects && sound && sound->is_timer_playing()) {
        network_timer_buffer_was_playing = true;
        sound->stop_all_sounds();
    }
    send_network_message(PauseMessage(localized_text("#NETWORK_TEXT_8=") + pause_request_tag()), soft_grey_font_color,
                         false);
    draw_chat_text_to_screen(localized_text("#NETWORK_TEXT_8="), soft_grey_font_color);
    play_time = network_time_remaining();
    master_clock.reset();
    play_clock.reset();
    network_started = false;
    paused_by_me = true;
    if (!playing_replay) {
        game_menu_buttons_offset = 6;
        last_button_highlighted = -1;
        update_game_menu_tool_tips();
        draw_all_game_menu_buttons_to_screen();
    }
    draw_chat_text_to_screen(localized_text("#NETWORK_TEXT_9="), soft_grey_font_color);
    change_cursot_to_wait();
}

void MainWindow::release_network_pause()
{
    if (paused_by_peer) {
        // This side lets the other go on.
        paused_by_peer = false;
        send_network_message(SynchronizationMessage(""), soft_grey_font_color, false);
        return;
    }
    // The other side let this side go on: the clock runs again from the time that was left.
    paused_by_me = false;
    master_clock = time_of_day_now();
    play_clock = master_clock;
    network_started = true;
    game_menu_buttons_offset = last_game_menu_buttons_offset = 0;
    update_game_menu_tool_tips();
    draw_all_game_menu_buttons_to_screen();
    draw_chat_text_to_screen(localized_text("#NETWORK_TEXT_14="), soft_grey_font_color);
    start_unit_flashing();
    change_cursor_to_default();
}

// ---- the chat ----

void MainWindow::start_chat_entry()
{
    if (!game || !game->options->network || !connection) return;
    chat_entry = std::string();
    draw_message_text_to_screen(localized_text("#NETWORK_TEXT_18="));
}

bool MainWindow::chat_entry_takes(int character)
{
    if (!chat_entry) return false;
    constexpr int enter = 13, escape = 27, backspace = 8;
    std::string& line = *chat_entry;
    if (character == enter || character == escape) {
        const std::string typed = line;
        chat_entry.reset();
        draw_message_text_to_screen("");
        if (character == enter && !typed.empty()) {
            const std::string text = profile_name.empty() ? typed : shown_text(profile_name) + ": " + typed;
            send_network_message(TextMessage(text.substr(0, longest_message_text)), soft_grey_font_color, true);
        }
        return true;
    }
    if (character == backspace && !line.empty())
        line.pop_back();
    else if (character >= 32 && character <= 126 && line.size() < longest_chat_line)
        line.push_back(static_cast<char>(character));
    draw_message_text_to_screen(line + "_");
    return true;
}

} // namespace qvk
