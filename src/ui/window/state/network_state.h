// Network play: the game and actions received from the other side, the sockets, the chat lines and the
// turn clock.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/replay_struct.h"
#include "model/saved_game.h"
#include "platform/color.h"
#include "platform/socket_stream.h"
#include "support/graph_receiver.h"
#include "support/stored_containers.h"

namespace qvk {

// One line of the chat (and, on the start screens, of the debug list) in its colour.
struct ChatStruct {
    std::string string;
    ColorRef color = 0;
    friend bool operator==(const ChatStruct&, const ChatStruct&) = default;
};

struct NetworkState {
    std::shared_ptr<SavedGame> network_game; // the other side's turn, once it has arrived
    LinkedList<std::shared_ptr<ReplayStruct>> network_replay_list;
    std::unique_ptr<SocketStream> client_socket;
    std::unique_ptr<SocketListener> server_in_socket;
    std::unique_ptr<SocketStream> server_out_socket;
    bool poll = false;
    std::shared_ptr<SocketStream> connection; // the open connection the messages are sent on
    std::vector<ChatStruct> chat_list;        // at most 6 lines
    // While the lines that came in one poll are taken, they are shown once at its end: a stream of chat
    // must not cost a redraw of the map and a chat sound a line.
    bool holding_chat_lines = false;
    bool held_chat_lines = false;
    std::optional<Time> master_clock; // times of day, or none
    std::optional<Time> play_clock;
    Time master_play_time; // durations, held as a time of day
    Time play_time;
    int32_t max_to_poll = 0;
    int32_t relative_minute = 0;
    int32_t relative_second = 0;
    bool network_started = false;
    bool network_timer_buffer_was_playing = false;

    // The receiving side: the graphs coming in, the end of a game whose connection failed (shown and left
    // once no handler is under way), the pauses, and the chat line being typed.
    std::unique_ptr<GraphReceiver> receiver;
    bool network_lost = false;
    std::string network_lost_text;
    // The game the other side's turn began on, as this side handed it over, and every action of that turn so
    // far: what the game the turn sends is checked against.
    std::shared_ptr<Campaign> other_turn_start;
    LinkedList<std::shared_ptr<ReplayStruct>> other_turn_actions;
    bool paused_by_me = false;             // this side asked for the pause and waits for the other to release it
    bool paused_by_peer = false;           // the other side asked for a pause
    std::optional<std::string> chat_entry; // the chat line being typed, while command 26 runs

    // The main screen while a network game waits for the other player: the host until it joins, the joined
    // side until the host's game comes. Escape gives up either wait.
    bool awaiting_hosts_game = false;
    bool network_wait_given_up = false;
};

} // namespace qvk
