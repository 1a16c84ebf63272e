// Two programs play a network game over the loopback, through a relay in the test that passes every byte
// on and can cut the connection. The host takes the Axis, a turn timer of five minutes and moves first.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "fixtures/sample_campaign.h"
#include "model/campaign.h"
#include "model/campaign_check.h"
#include "model/saved_game.h"
#include "peer_program.h"
#include "platform/file_system.h"
#include "platform/socket_stream.h"
#include "support/options.h"
#include "support/storage.h"
#include "support/stored_graph.h"

namespace qvk {
namespace network_game_test {

using testing::PeerWindow;
using testing::free_port;
using testing::PeerProcess;
using testing::campaign_digest;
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

std::shared_ptr<SavedGame> kept_turn(const ProgramFolder& folder)
{
    return checked_saved_game(retrieve_stored_object(folder.game_path() + "Multiplayer\\Network\\Autosave Turn.sav"));
}

// The side to move, the date and the number of units of a campaign.
std::string game_facts(const Campaign& campaign)
{
    int units = 0;
    for (const auto& unit : campaign.unit_map.cells()) units += unit != nullptr;
    return std::string(campaign.axis_turn ? "Axis" : "Allies") + " to move on " + std::to_string(campaign.date.year()) +
           "-" + std::to_string(campaign.date.month()) + "-" + std::to_string(campaign.date.day()) + " with " +
           std::to_string(units) + " units";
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
    case 1: // turn 1: a chat line, and the turn ended
        if (!turn_open()) return;
        peer.note("host turn 1");
        peer.type_chat_line("hello from the host");
        peer.on_menu_command(15);
        peer.step = 2;
        return;
    case 2: // turn 2: a pause, which the other side lets go on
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
    case 4: // turn 3 opens after two whole turns each way: the host leaves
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
    PeerProcess host(
        host_folder, [port](PeerWindow& peer) { host_script(peer, port); },
        [](PeerWindow& peer) { peer.turn_minutes = 5; });
    Relay relay(port);
    const int relay_port = relay.port();
    PeerProcess joined(joined_folder, [relay_port](PeerWindow& peer) { joined_script(peer, relay_port); });
    ASSERT_TRUE(relay.start());

    ASSERT_TRUE(joined.wait_for("joined at the main menu", std::chrono::seconds(120))) << "host:\n"
                                                                                       << host.log() << "\njoined:\n"
                                                                                       << joined.log();
    EXPECT_EQ(host.wait_for_exit(), 0) << host.log();
    EXPECT_EQ(joined.wait_for_exit(), 0) << joined.log();
    const std::string h = host.log(), j = joined.log();
    for (const char* line : {"host turn 1", "host turn 2", "paused", "resumed", "host turn 3", "host at the main menu",
                             "chat hello from the host", "chat hello from the joined side"})
        EXPECT_NE(h.find(line), std::string::npos) << line << "\n" << h;
    for (const char* line :
         {"joined turn 1", "pause seen", "joined turn 2", "chat hello from the host", "chat hello from the joined side",
          "chat A pause has been requested.",
          "info Network Error | The connection to the other player was lost. | A player has left the game."})
        EXPECT_NE(j.find(line), std::string::npos) << line << "\n" << j;
    EXPECT_EQ(h.find("no pause"), std::string::npos);

    // Both sides keep the same game of the last whole turn: the start of the host's third turn.
    const auto host_kept = kept_turn(host_folder), joined_kept = kept_turn(joined_folder);
    ASSERT_TRUE(host_kept && joined_kept);
    EXPECT_TRUE(same_graph(*host_kept->campaign, *joined_kept->campaign));
    EXPECT_TRUE(host_kept->campaign->axis_turn);
}

bool logged(const std::filesystem::path& log, const std::string& text)
{
    std::ifstream in(log);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return all.find(text) != std::string::npos;
}

// The game of the last whole turn a side keeps, as its log names it.
std::string kept_game_facts(PeerWindow& peer)
{
    const std::shared_ptr<SavedGame> kept =
        checked_saved_game(retrieve_stored_object(peer.program_folder() + "Multiplayer\\Network\\Autosave Turn.sav"));
    if (!kept) return "no kept game";
    return campaign_digest(*kept->campaign) + " " + game_facts(*kept->campaign);
}

TEST_F(NetworkGame, AConnectionCutInTheMiddleOfATurnLeavesTheLastWholeTurnOnBothSidesAndOneSideHostsItAgain)
{
    const int port = host_port, second_port = free_port();
    const std::filesystem::path joined_log = joined_folder.path() / "peer.log";
    // The first host takes the Axis and moves first; after the cut it joins the game the other side hosts,
    // once that side has been asked for its port.
    PeerProcess host(host_folder, [port, second_port, joined_log](PeerWindow& peer) {
        if (peer.step == 0) {
            if (!peer.host_network_game_on_port(port)) return;
            peer.start_new_game(MainWindow::PlayMode::network);
            peer.step = 1;
        } else if (peer.step == 1 && peer.initialized && peer.network_started) {
            peer.on_menu_command(15);
            peer.note("host turn ended");
            peer.step = 2;
        } else if (peer.step == 2 && !peer.initialized) {
            peer.note("host at the main menu, kept " + kept_game_facts(peer));
            peer.step = 3;
        } else if (peer.step == 3 && logged(joined_log, "asked Host a Network Game") &&
                   peer.join_network_game_at("127.0.0.1", second_port)) {
            peer.step = 4;
        } else if (peer.step == 4 && peer.initialized && peer.network_started) {
            peer.note("host's continued turn: " + game_facts(*peer.game->campaign));
            peer.on_menu_command(29);
            peer.step = 5;
        } else if (peer.step == 5 && !peer.initialized) {
            post_quit_message(0);
        }
    });
    Relay relay(port);
    const int relay_port = relay.port();
    // The side that joined first hosts its kept game again from the multiplayer menu's continue.
    PeerProcess joined(joined_folder, [relay_port, second_port](PeerWindow& peer) {
        if (peer.step == 0 && peer.join_network_game_at("127.0.0.1", relay_port)) {
            peer.step = 1;
        } else if (peer.step == 1 && peer.initialized && peer.network_started) {
            peer.note("joined turn open");
            peer.step = 2;
        } else if (peer.step == 2 && !peer.initialized) {
            peer.note("joined at the main menu, kept " + kept_game_facts(peer));
            peer.menu_choice = MultiplayerDialog::continue_game;
            peer.chosen_saved_game = peer.program_folder() + "Multiplayer\\Network\\Autosave Turn.sav";
            peer.typed = {std::to_string(second_port)};
            peer.on_menu_command(10);
            peer.step = 3;
        } else if (peer.step == 3 && peer.initialized && peer.network_started) {
            peer.note("joined's continued turn: " + game_facts(*peer.game->campaign));
            peer.on_menu_command(15);
            peer.step = 4;
        } else if (peer.step == 4 && !peer.initialized) {
            post_quit_message(0);
        }
    });
    ASSERT_TRUE(relay.start());
    ASSERT_TRUE(joined.wait_for("joined turn open")) << host.log() << "\n" << joined.log();
    relay.cut();
    ASSERT_TRUE(host.wait_for("host at the main menu")) << host.log();
    ASSERT_TRUE(joined.wait_for("joined at the main menu")) << joined.log();
    for (const PeerProcess* side : {&host, &joined})
        EXPECT_NE(side->log().find("info Network Error | The connection to the other player was lost."),
                  std::string::npos)
            << side->log();
    EXPECT_EQ(joined.wait_for_exit(), 0) << joined.log();
    EXPECT_EQ(host.wait_for_exit(), 0) << host.log();
    const std::string h = host.log(), j = joined.log();

    // The game of the last whole turn, the start of the joined side's turn, stayed the same on both sides.
    auto logged_after = [](const std::string& log, const std::string& key) {
        const size_t at = log.find(key);
        return at == std::string::npos ? std::string()
                                       : log.substr(at + key.size(), log.find('\n', at) - at - key.size());
    };
    const std::string kept = logged_after(j, "joined at the main menu, kept ");
    EXPECT_EQ(logged_after(h, "host at the main menu, kept "), kept);
    EXPECT_NE(kept.find("Allies to move"), std::string::npos) << kept;
    // Hosted again, it goes on where it stopped: the Allies' turn on the side that played them, then the
    // Axis' turn on the other.
    EXPECT_EQ(logged_after(j, "joined's continued turn: "), kept.substr(kept.find(' ') + 1)) << j;
    EXPECT_NE(logged_after(h, "host's continued turn: ").find("Axis to move"), std::string::npos) << h;
    const auto host_kept = kept_turn(host_folder), joined_kept = kept_turn(joined_folder);
    ASSERT_TRUE(host_kept && joined_kept);
    EXPECT_TRUE(host_kept->options->network);
    EXPECT_TRUE(same_graph(*host_kept->campaign, *joined_kept->campaign));
    EXPECT_TRUE(host_kept->campaign->axis_turn);
}

// What the side that waits has on its screen, as the map drawing and the info bar read it: its own units,
// the other side's units it does not spot, and its own units that the moving side does not spot.
std::string waiting_view(PeerWindow& peer)
{
    const Campaign& c = *peer.game->campaign;
    const Map<Fog>& shown = peer.fog_map_in_force();
    int own = 0, own_shown = 0, own_named = 0, own_unseen_by_mover = 0, other = 0, other_hidden = 0;
    for (int32_t x = 0; x < peer.map_width; ++x)
        for (int32_t y = 0; y < peer.map_height; ++y) {
            const Unit* u = c.unit_map.item(x, y).get();
            if (!u) continue;
            if (peer.game->enemy_unit(*u)) { // the waiting side's own: the side to move is the other
                ++own;
                own_shown += shown.item(x, y) != Fog::hidden;
                own_named += u->name.empty() || peer.info_bar_texts(x, y).middle.rfind(u->name, 0) == 0;
                own_unseen_by_mover += c.fog_of_war_map.item(x, y) == Fog::hidden;
            } else {
                ++other;
                other_hidden += shown.item(x, y) == Fog::hidden;
            }
        }
    return "own " + std::to_string(own) + " shown " + std::to_string(own_shown) + " named " +
           std::to_string(own_named) + " unseen by the mover " + std::to_string(own_unseen_by_mover) + " | other " +
           std::to_string(other) + " hidden " + std::to_string(other_hidden);
}

// "own N shown N named N unseen by the mover M | other K hidden H" with M > 0 and 0 < H < K.
void expect_own_view(const std::string& log, const std::string& who)
{
    const size_t at = log.find(who + " waits: ");
    ASSERT_NE(at, std::string::npos) << log;
    int own = 0, shown = 0, named = 0, unseen = 0, other = 0, hidden = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + at + who.size() + 8,
                          "own %d shown %d named %d unseen by the mover %d | other %d hidden %d", &own, &shown, &named,
                          &unseen, &other, &hidden),
              6)
        << log;
    EXPECT_GT(own, 0) << who;
    EXPECT_EQ(shown, own) << who << ": every own unit is on the map";
    EXPECT_EQ(named, own) << who << ": the info bar names every own unit";
    EXPECT_GT(unseen, 0) << who << ": the moving side's view would hide some of them";
    EXPECT_GT(hidden, 0) << who << ": the other side's unspotted units stay hidden";
    EXPECT_LT(hidden, other) << who;
}

TEST_F(NetworkGame, WithFogOfWarTheSideThatWaitsSeesTheMapAsItsOwnUnitsSeeIt)
{
    for (ProgramFolder* folder : {&host_folder, &joined_folder})
        folder->set_line("qvk.ini", "#FOG_OF_WAR=", "#FOG_OF_WAR= 1");
    const int port = host_port;
    // The host moves first: the joined side waits from the start (and says when it has looked), the host
    // once its turn has ended.
    PeerProcess host(host_folder, [port](PeerWindow& peer) {
        if (peer.step == 0) {
            if (!peer.host_network_game_on_port(port)) return;
            peer.start_new_game(MainWindow::PlayMode::network);
            peer.step = 1;
        } else if (peer.step == 1 && peer.initialized && peer.network_started && peer.chat_seen("looked")) {
            peer.on_menu_command(15);
            peer.note("host waits: " + waiting_view(peer));
            peer.step = 2;
        } else if (peer.step == 2 && peer.initialized && peer.network_started) {
            peer.on_menu_command(29);
            peer.step = 3;
        } else if (peer.step == 3 && !peer.initialized) {
            post_quit_message(0);
        }
    });
    Relay relay(port);
    const int relay_port = relay.port();
    PeerProcess joined(joined_folder, [relay_port](PeerWindow& peer) {
        if (peer.step == 0 && peer.join_network_game_at("127.0.0.1", relay_port)) {
            peer.step = 1;
        } else if (peer.step == 1 && peer.initialized && !peer.network_started) {
            peer.note("joined waits: " + waiting_view(peer));
            peer.type_chat_line("looked");
            peer.step = 2;
        } else if (peer.step == 2 && peer.initialized && peer.network_started) {
            peer.on_menu_command(15);
            peer.step = 3;
        } else if (peer.step == 3 && !peer.initialized) {
            post_quit_message(0);
        }
    });
    ASSERT_TRUE(relay.start());
    EXPECT_EQ(joined.wait_for_exit(), 0) << joined.log();
    EXPECT_EQ(host.wait_for_exit(), 0) << host.log();
    expect_own_view(joined.log(), "joined");
    expect_own_view(host.log(), "host");
}

// A land unit of the side to move goes next to an enemy and attacks it, as the player does it with the mouse;
// the turn then ends. Notes what happened.
void attack_and_end_turn(PeerWindow& peer, const std::string& who)
{
    const std::optional<PeerWindow::Plan> plan = peer.find_plan(false);
    if (plan && peer.move_by_presses(plan->unit, plan->destination)) {
        const int32_t before = peer.unit_at(plan->enemy) ? peer.unit_at(plan->enemy)->strength : 0;
        peer.center_map_on_map_position(plan->enemy, true);
        if (const std::optional<Point> at = peer.mouse_map_position(plan->enemy)) {
            peer.reset_last_map_position();
            peer.on_mouse_move(0, at->x, at->y);
            peer.on_left_button_down(0, at->x, at->y);
            peer.on_left_button_up(0, at->x, at->y);
        }
        const Unit* enemy = peer.unit_at(plan->enemy);
        if (!enemy || enemy->strength < before) peer.note(who + " attacked");
    }
    peer.on_menu_command(15);
}

// Three whole turns each way, each with a move and an attack where a unit can reach an enemy, and the
// end-of-turn scripts of the sample campaign: no turn of the other side is refused on either side.
TEST_F(NetworkGame, ThreeTurnsEachWayWithCombatAreTakenWholeOnBothSides)
{
    const int port = host_port;
    constexpr int turns = 3;
    PeerProcess host(host_folder, [port](PeerWindow& peer) {
        const bool turn_open = peer.initialized && peer.network_started && !peer.playing_replay;
        if (peer.step == 0) {
            if (!peer.host_network_game_on_port(port)) return;
            peer.start_new_game(MainWindow::PlayMode::network);
            peer.step = 1;
        } else if (peer.step >= 1 && peer.step <= turns && turn_open) {
            peer.note("host turn " + std::to_string(peer.step));
            attack_and_end_turn(peer, "host");
            ++peer.step;
        } else if (peer.step == turns + 1 && turn_open) {
            peer.note("host turn " + std::to_string(peer.step));
            peer.on_menu_command(29);
            peer.step = turns + 2;
        } else if (peer.step == turns + 2 && !peer.initialized) {
            post_quit_message(0);
        }
    });
    Relay relay(port);
    const int relay_port = relay.port();
    PeerProcess joined(joined_folder, [relay_port](PeerWindow& peer) {
        const bool turn_open = peer.initialized && peer.network_started && !peer.playing_replay;
        if (peer.step == 0) {
            if (peer.join_network_game_at("127.0.0.1", relay_port)) peer.step = 1;
        } else if (peer.step >= 1 && peer.step <= turns && turn_open) {
            peer.note("joined turn " + std::to_string(peer.step));
            attack_and_end_turn(peer, "joined");
            ++peer.step;
        } else if (peer.step == turns + 1 && !peer.initialized) {
            peer.note("joined at the main menu");
            post_quit_message(0);
        }
    });
    ASSERT_TRUE(relay.start());
    ASSERT_TRUE(joined.wait_for("joined at the main menu", std::chrono::seconds(240))) << "host:\n"
                                                                                       << host.log() << "\njoined:\n"
                                                                                       << joined.log();
    EXPECT_EQ(host.wait_for_exit(), 0) << host.log();
    EXPECT_EQ(joined.wait_for_exit(), 0) << joined.log();
    const std::string h = host.log(), j = joined.log();
    EXPECT_NE(h.find("host turn 4"), std::string::npos) << h;
    EXPECT_NE(j.find("joined turn 3"), std::string::npos) << j;
    EXPECT_NE(h.find("host attacked"), std::string::npos) << h;
    EXPECT_NE(j.find("joined attacked"), std::string::npos) << j;
    // The only end is the host's leaving.
    EXPECT_EQ(h.find("cannot"), std::string::npos) << h;
    EXPECT_EQ(j.find("cannot"), std::string::npos) << j;
    EXPECT_NE(j.find("info Network Error | The connection to the other player was lost. | A player has left the game."),
              std::string::npos)
        << j;
    const auto host_kept = kept_turn(host_folder), joined_kept = kept_turn(joined_folder);
    ASSERT_TRUE(host_kept && joined_kept);
    EXPECT_TRUE(same_graph(*host_kept->campaign, *joined_kept->campaign));
}

// The host's turn on the campaign's end date decides the war: the host sees the outcome once its last turn
// has gone to the other side, and the other side sees it as that turn opens; neither can end a turn any
// more, and each goes back to the main menu.
TEST_F(NetworkGame, TheTurnThatEndsTheWarShowsItsOutcomeOnBothSides)
{
    // The host's campaign begins on its last date with Paris in Axis hands, so that the host's first turn decides the war.
    {
        const std::string file = host_folder.game_path() + "Campaigns\\Europe 1939.cgn";
        auto campaign = checked_campaign(retrieve_stored_object(file));
        ASSERT_TRUE(campaign);
        campaign->set_date(campaign->end_date);
        fixtures::hand_paris_to_the_axis(*campaign);
        MemorySink sink;
        store_graph(*campaign, sink);
        std::filesystem::remove(host_folder.own_folder("Campaigns") / "Europe 1939.cgn");
        file_system::write_file(file, std::string(sink.bytes.begin(), sink.bytes.end()));
    }
    const int port = host_port;
    auto ended = [](PeerWindow& peer) {
        const Campaign& c = *peer.game->campaign;
        return std::string(c.game_over ? "over" : "going on") + ", end turn " +
               (peer.game_menu_buttons_state_array[1] == 4 ? "off" : "on");
    };
    PeerProcess host(host_folder, [port, ended](PeerWindow& peer) {
        if (peer.step == 0) {
            if (!peer.host_network_game_on_port(port)) return;
            peer.start_new_game(MainWindow::PlayMode::network);
            peer.step = 1;
        } else if (peer.step == 1 && peer.initialized && peer.network_started && !peer.playing_replay) {
            peer.on_menu_command(15);
            peer.note("host after its last turn: " + ended(peer));
            peer.step = 2;
        } else if (peer.step == 2 && peer.chat_seen("seen the end")) {
            peer.on_menu_command(29);
            peer.step = 3;
        } else if (peer.step == 3 && !peer.initialized) {
            peer.note("host at the main menu");
            post_quit_message(0);
        }
    });
    Relay relay(port);
    const int relay_port = relay.port();
    PeerProcess joined(joined_folder, [relay_port, ended](PeerWindow& peer) {
        if (peer.step == 0 && peer.join_network_game_at("127.0.0.1", relay_port)) {
            peer.step = 1;
        } else if (peer.step == 1 && peer.initialized && peer.network_started && peer.game->campaign->game_over) {
            peer.note("joined on the decided game: " + ended(peer));
            peer.type_chat_line("seen the end");
            peer.step = 2;
        } else if (peer.step == 2 && !peer.initialized) {
            peer.note("joined at the main menu");
            post_quit_message(0);
        }
    });
    ASSERT_TRUE(relay.start());
    EXPECT_EQ(joined.wait_for_exit(std::chrono::seconds(120)), 0) << host.log() << "\n" << joined.log();
    EXPECT_EQ(host.wait_for_exit(), 0) << host.log();
    const std::string h = host.log(), j = joined.log();
    const std::string victory = "victory " + fixtures::axis_holds_to_the_end + "\n";
    for (const auto& [log, line] :
         {std::pair{h, "host after its last turn: over, end turn off"}, std::pair{h, "host at the main menu"},
          std::pair{j, "joined on the decided game: over, end turn off"}, std::pair{j, "joined at the main menu"}})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    for (const std::string& log : {h, j}) {
        const size_t shown = log.find(victory);
        EXPECT_NE(shown, std::string::npos) << log;
        EXPECT_EQ(log.find(victory, shown + 1), std::string::npos) << "shown once\n" << log;
    }
}
} // namespace network_game_test
} // namespace qvk
