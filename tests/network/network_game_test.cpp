// Two programs play a network game over the loopback, through a relay in the test that passes every byte
// on and can cut the connection. The host takes the Axis, a turn timer of five minutes and moves first.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "model/campaign.h"
#include "model/campaign_check.h"
#include "model/saved_game.h"
#include "peer_program.h"
#include "platform/socket_stream.h"
#include "support/options.h"
#include "support/storage.h"
#include "support/stored_graph.h"

namespace qvk {
namespace {

using testing::PeerWindow;
using testing::PeerProcess;
using testing::ProgramFolder;

// Passes the bytes between the joined side and the host until one of them closes or the test cuts.
class Relay {
public:
    explicit Relay(int host_port) : host_port_(host_port), listener_(0) {}
    ~Relay()
    {
        cut();
        if (thread_.joinable()) thread_.join();
    }
    int port() const { return listener_.port(); }
    // Takes the joined side's connection, connects to the host and relays from then on.
    bool start()
    {
        joined_ = listener_.accept(30000);
        if (!joined_) return false;
        // The host listens once its program is up.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!host_) {
            try {
                host_ = SocketStream::connect("127.0.0.1", host_port_);
            } catch (const std::exception&) {
                if (std::chrono::steady_clock::now() > deadline) return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        thread_ = std::thread([this] { relay(); });
        return true;
    }
    void cut() { cut_ = true; }

private:
    void relay()
    {
        char buffer[65536];
        while (!cut_) {
            bool moved = false;
            for (auto [from, to] : {std::pair{joined_.get(), host_.get()}, std::pair{host_.get(), joined_.get()}}) {
                std::optional<size_t> got;
                try {
                    got = from->read_some(buffer, sizeof buffer, 0);
                    if (got && *got == 0) cut_ = true;
                    if (got && *got > 0) to->write(buffer, *got);
                } catch (const std::exception&) {
                    cut_ = true;
                }
                moved = moved || (got && *got > 0);
            }
            if (!moved) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        joined_->close();
        host_->close();
    }

    int host_port_;
    SocketListener listener_;
    std::unique_ptr<SocketStream> joined_;
    std::unique_ptr<SocketStream> host_;
    std::thread thread_;
    std::atomic<bool> cut_ = false;
};

int free_port()
{
    SocketListener probe(0);
    return probe.port();
}

std::shared_ptr<SavedGame> kept_turn(const ProgramFolder& folder)
{
    return checked_saved_game(retrieve_stored_object(folder.game_path() + "Multiplayer\\Network\\Autosave Turn.sav"));
}

struct NetworkGame : ::testing::Test {
    NetworkGame()
    {
        for (ProgramFolder* folder : {&host_folder, &joined_folder}) {
            // The whole map is seen and no weather or sound comes in, so that the game runs the same each time.
            folder->set_line("qvk.ini", "#FOG_OF_WAR=", "#FOG_OF_WAR= 0");
            folder->set_line("qvk.ini", "#WEATHER=", "#WEATHER= 0");
            folder->set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
        }
    }
    ProgramFolder host_folder;
    ProgramFolder joined_folder;
    int host_port = free_port();
};

// The host's side: it listens, chooses the game and plays its turns as the steps say.
void host_script(PeerWindow& peer, int port)
{
    auto turn_open = [&] { return peer.initialized && peer.network_started && !peer.playing_replay; };
    switch (peer.step) {
    case 0:
        if (!peer.host_network_game_on_port(port)) return;
        peer.start_new_game(MainWindow::PlayMode::network);
        peer.note("game chosen");
        peer.step = 1;
        return;
    case 1:  // turn 1: a chat line, and the turn ended
        if (!turn_open()) return;
        peer.note("host turn 1");
        peer.type_chat_line("hello from the host");
        peer.on_menu_command(15);
        peer.step = 2;
        return;
    case 2:  // turn 2: a pause, which the other side lets go on
        if (!turn_open()) return;
        peer.note("host turn 2");
        peer.on_key_down('P', 0);
        peer.note(peer.paused_by_me ? "paused" : "no pause");
        peer.step = 3;
        return;
    case 3:
        if (peer.paused_by_me || !turn_open()) return;
        peer.note("resumed");
        peer.on_menu_command(15);
        peer.step = 4;
        return;
    case 4:  // turn 3 opens after two whole turns each way: the host leaves
        if (!turn_open()) return;
        peer.note("host turn 3");
        peer.on_menu_command(29);
        peer.step = 5;
        return;
    case 5:
        if (peer.initialized) return;
        peer.note("host at the main menu");
        post_quit_message(0);
        return;
    }
}

void joined_script(PeerWindow& peer, int port)
{
    auto turn_open = [&] { return peer.initialized && peer.network_started && !peer.playing_replay; };
    switch (peer.step) {
    case 0:
        if (peer.join_network_game_at("127.0.0.1", port)) peer.step = 1;
        return;
    case 1:
        if (!turn_open() || !peer.chat_seen("hello from the host")) return;
        peer.note("joined turn 1");
        peer.type_chat_line("hello from the joined side");
        peer.on_menu_command(15);
        peer.step = 2;
        return;
    case 2:
        if (!peer.paused_by_peer) return;
        peer.note("pause seen");
        peer.on_key_down('P', 0);
        peer.step = 3;
        return;
    case 3:
        if (!turn_open()) return;
        peer.note("joined turn 2");
        peer.on_menu_command(15);
        peer.step = 4;
        return;
    case 4:
        if (peer.initialized) return;
        peer.note("joined at the main menu");
        post_quit_message(0);
        return;
    }
}

TEST_F(NetworkGame, TwoWholeTurnsEachWayWithChatAPauseAndTheHostLeaving)
{
    const int port = host_port;
    PeerProcess host(host_folder, [port](PeerWindow& peer) { host_script(peer, port); },
                     [](PeerWindow& peer) { peer.turn_minutes = 5; });
    Relay relay(port);
    const int relay_port = relay.port();
    PeerProcess joined(joined_folder, [relay_port](PeerWindow& peer) { joined_script(peer, relay_port); });
    ASSERT_TRUE(relay.start());

    ASSERT_TRUE(joined.wait_for("joined at the main menu", std::chrono::seconds(120)))
        << "host:\n" << host.log() << "\njoined:\n" << joined.log();
    EXPECT_EQ(host.wait_for_exit(), 0) << host.log();
    EXPECT_EQ(joined.wait_for_exit(), 0) << joined.log();
    const std::string h = host.log(), j = joined.log();
    for (const char* line : {"host turn 1", "host turn 2", "paused", "resumed", "host turn 3", "host at the main menu",
                             "chat hello from the host", "chat hello from the joined side"})
        EXPECT_NE(h.find(line), std::string::npos) << line << "\n" << h;
    for (const char* line : {"joined turn 1", "pause seen", "joined turn 2", "chat hello from the host",
                             "chat hello from the joined side", "chat A pause has been requested.",
                             "info Network Error | The connection to the other player was lost. | A player has left the game."})
        EXPECT_NE(j.find(line), std::string::npos) << line << "\n" << j;
    EXPECT_EQ(h.find("no pause"), std::string::npos);

    // Both sides keep the same game of the last whole turn: the start of the host's third turn.
    const auto host_kept = kept_turn(host_folder), joined_kept = kept_turn(joined_folder);
    ASSERT_TRUE(host_kept && joined_kept);
    EXPECT_TRUE(same_graph(*host_kept->campaign, *joined_kept->campaign));
    EXPECT_TRUE(host_kept->campaign->axis_turn);
}

TEST_F(NetworkGame, AConnectionCutInTheMiddleOfATurnSendsBothSidesToTheMainMenuWithTheLastWholeTurnKept)
{
    const int port = host_port;
    PeerProcess host(host_folder, [port](PeerWindow& peer) {
        if (peer.step == 0) {
            if (!peer.host_network_game_on_port(port)) return;
            peer.start_new_game(MainWindow::PlayMode::network);
            peer.step = 1;
        } else if (peer.step == 1 && peer.initialized && peer.network_started) {
            peer.on_menu_command(15);
            peer.note("host turn ended");
            peer.step = 2;
        } else if (peer.step == 2 && !peer.initialized) {
            peer.note("host at the main menu");
            post_quit_message(0);
        }
    });
    Relay relay(port);
    const int relay_port = relay.port();
    PeerProcess joined(joined_folder, [relay_port](PeerWindow& peer) {
        if (peer.step == 0 && peer.join_network_game_at("127.0.0.1", relay_port)) {
            peer.step = 1;
        } else if (peer.step == 1 && peer.initialized && peer.network_started) {
            peer.note("joined turn open");
            peer.step = 2;
        } else if (peer.step == 2 && !peer.initialized) {
            peer.note("joined at the main menu");
            post_quit_message(0);
        }
    });
    ASSERT_TRUE(relay.start());
    ASSERT_TRUE(joined.wait_for("joined turn open")) << host.log() << "\n" << joined.log();
    relay.cut();
    ASSERT_TRUE(host.wait_for("host at the main menu")) << host.log();
    ASSERT_TRUE(joined.wait_for("joined at the main menu")) << joined.log();
    for (const PeerProcess* side : {&host, &joined})
        EXPECT_NE(side->log().find("info Network Error | The connection to the other player was lost."), std::string::npos)
            << side->log();
    EXPECT_EQ(host.wait_for_exit(), 0);
    EXPECT_EQ(joined.wait_for_exit(), 0);

    // The game of the last whole turn, the start of the joined side's turn, stays on both sides and reads back
    // as a network game that can be taken up again.
    const auto host_kept = kept_turn(host_folder), joined_kept = kept_turn(joined_folder);
    ASSERT_TRUE(host_kept && joined_kept);
    EXPECT_TRUE(host_kept->options->network);
    EXPECT_TRUE(same_graph(*host_kept->campaign, *joined_kept->campaign));
    EXPECT_FALSE(host_kept->campaign->axis_turn);
}

} // namespace
} // namespace qvk
