// The connection of a network game: writing messages and graphs to the other side, taking what comes from
// it, the turn clock, and the end of a game whose connection is gone.
//
// Everything that comes from the other side is outside input: each graph passes the receiver's size limit
// and the hardened reader before it is looked at, then the checks of its kind (network_turns.cpp). A fault
// of any of them closes the connection and ends the game as it stood, with the multiplayer autosave kept.
#include <chrono>

#include "platform/clock.h"
#include "platform/message_loop.h"
#include "platform/socket_stream.h"
#include "sound/sound.h"
#include "support/draw_text_routines.h"
#include "support/failure.h"
#include "support/network_messages.h"
#include "support/options.h"
#include "support/socket_sink.h"
#include "support/stored_graph.h"
#include "support/turn_clock.h"
#include "window/main_window.h"

namespace qvk {

namespace {

// A graph whose bytes stop coming for this long is taken for a lost connection.
constexpr auto longest_silence_inside_a_graph = std::chrono::seconds(60);
// What one tick reads and takes at most, so that a flood cannot hold the screen: the timers, the keys and
// a closed connection are seen between two ticks whatever the other side sends. Bytes are read only once
// the graphs already come in are taken, so what waits is never more than a graph and a read.
constexpr int reads_per_tick = 64;
constexpr int graphs_per_tick = 256;

} // namespace

void MainWindow::write_to_connection(const Stored& graph)
{
    if (!connection || !connection->is_open()) throw Failure("There is no connection to the other player.");
    SocketSink sink(*connection);
    store_graph(graph, sink);
}

bool MainWindow::network_send(const std::function<void()>& body)
{
    if (network_lost) return false;
    try {
        body();
        return true;
    } catch (const std::exception& failure) {
        lose_network_game(failure.what());
        return false;
    }
}

void MainWindow::send_network_message(const Message& message, ColorRef color, bool echo)
{
    if (network_send([&] { write_to_connection(message); }) && echo) draw_chat_text_to_screen(message.text(), color);
}

void MainWindow::lose_network_game(const std::string& reason)
{
    if (network_lost) return;
    network_lost = true;
    network_lost_text = reason;
    if (connection) connection->close();
    // The end itself comes on the next tick that no handler is under way for.
    set_timer(2, 50);
}

void MainWindow::close_network_connection()
{
    kill_timer(2);
    connection.reset();
    server_in_socket.reset();
    receiver.reset();
    network_game.reset();
    network_replay_list.wipe_out();
    master_clock.reset();
    play_clock.reset();
    network_started = false;
    paused_by_me = paused_by_peer = false;
    chat_entry.reset();
}

void MainWindow::poll_network()
{
    // Only between handlers: what comes in may change or end the game, which a handler that runs a dialog
    // or a wait still holds.
    if (message_dispatch_depth() > 1) return;
    if (network_lost) {
        const std::string reason = network_lost_text;
        network_lost = false;
        network_lost_text.clear();
        if (initialized) return_to_main_menu(false);
        close_network_connection();
        show_information_message(localized_text("#NETWORK_ERROR_4="), localized_text("#NETWORK_ERROR_3="), "", reason);
        return;
    }
    if (!connection) return;
    if (!take_network_graphs()) return;
    if (game && master_clock) {
        play_clock = time_of_day_now();
        if (network_started) {
            const Time left = network_time_remaining();
            if (left.minute() == 0 && left.second() == 0) end_network_turn_on_time();
        }
    }
}

bool MainWindow::take_network_graphs()
{
    holding_chat_lines = true;
    try {
        if (!receiver) throw Failure("Nothing receives from the other player.");
        uint8_t buffer[65536];
        int graphs = 0;
        int reads = 0;
        while (connection && !network_lost && graphs < graphs_per_tick) {
            if (const std::shared_ptr<Stored> graph = receiver->next_graph()) {
                ++graphs;
                take_network_graph(graph);
                continue;
            }
            if (reads++ == reads_per_tick) break;
            const std::optional<size_t> got = connection->read_some(buffer, sizeof buffer, 0);
            if (!got) break;
            if (*got == 0) throw Failure(localized_text("#NETWORK_TEXT_16="));
            receiver->take({buffer, *got});
        }
        if (receiver && receiver->graph_under_way() &&
            std::chrono::steady_clock::now() - receiver->under_way_since() > longest_silence_inside_a_graph)
            throw Failure("The other player stopped in the middle of a message.");
    } catch (const std::exception& failure) {
        lose_network_game(failure.what());
    }
    holding_chat_lines = false;
    if (held_chat_lines && initialized) show_chat_lines();
    return connection && !network_lost;
}

Time MainWindow::network_time_remaining() { return turn_time_left(play_time, master_clock, play_clock); }

} // namespace qvk
