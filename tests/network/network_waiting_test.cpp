// The main screen while a network game waits for the other player: the host until somebody joins, the
// joined side until the host has chosen the game. The message stands in the middle of the main screen
// through paints and a mouse over the menu, the help line says how to stop, and Escape stops waiting. The
// pictures are kept in build/screens/.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "fixtures/build_folders.h"
#include "peer_program.h"
#include "platform/keys.h"
#include "platform/png_io.h"
#include "platform/socket_stream.h"

namespace qvk {
namespace network_waiting_test {

using testing::free_port;
using testing::PeerProcess;
using testing::PeerWindow;
using testing::ProgramFolder;

// The main screen as the program shows it after a paint, kept in its folder under the name.
void keep_screen(PeerWindow& peer, const std::string& name)
{
    peer.invalidate();
    peer.update_window();
    save_png(*peer.screen(), name + ".png");
}

// The screen while waiting as it stands (the mouse has been over the menu), and after a paint.
void keep_waiting_screens(PeerWindow& peer)
{
    save_png(*peer.screen(), "waiting.png");
    keep_screen(peer, "waiting_painted");
    peer.note("waiting: " + peer.network_wait_text());
}

struct Shots {
    BitmapPtr menu, waiting, waiting_painted, after;
};

Shots shots_of(const ProgramFolder& folder, const std::string& name)
{
    const std::filesystem::path screens = std::filesystem::path(qvk::fixtures::build_folder()) / "screens";
    std::filesystem::create_directories(screens);
    Shots shots{load_png(folder.path() / "menu.png"), load_png(folder.path() / "waiting.png"),
                load_png(folder.path() / "waiting_painted.png"), load_png(folder.path() / "after.png")};
    if (shots.waiting) save_png(*shots.waiting, screens / ("network_" + name + "_waiting.png"));
    return shots;
}

int differing(const Bitmap& a, const Bitmap& b, const Rect& box)
{
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++count;
    return count;
}

// The message box in the middle and the help line at the foot: shown while waiting, gone after.
void expect_wait_shown_then_gone(const Shots& shots, const std::string& log)
{
    ASSERT_TRUE(shots.menu && shots.waiting && shots.waiting_painted && shots.after) << log;
    const int w = shots.menu->width(), h = shots.menu->height();
    const Rect middle{w / 2 - 150, h / 2 - 30, w / 2 + 150, h / 2 + 30};
    const Rect help{w / 2 - 511, h / 2 + 361, w / 2 + 509, h / 2 + 379};
    for (const BitmapPtr& waiting : {shots.waiting, shots.waiting_painted}) {
        const char* when = waiting == shots.waiting ? " (as drawn)\n" : " (after a paint)\n";
        EXPECT_GT(differing(*shots.menu, *waiting, middle), 500) << "no message in the middle" << when << log;
        int white = 0;
        for (int y = middle.top; y < middle.bottom; ++y)
            for (int x = middle.left; x < middle.right; ++x)
                if (waiting->pixel(x, y) == rgb(255, 255, 255)) ++white;
        EXPECT_GT(white, 100) << "the message has no words" << when << log;
        EXPECT_GT(differing(*shots.menu, *waiting, help), 100) << "the help line says nothing new" << when << log;
    }
    EXPECT_EQ(differing(*shots.waiting, *shots.waiting_painted, help), 0) << "the mouse took the help line\n" << log;
    EXPECT_EQ(differing(*shots.menu, *shots.after, middle), 0) << "the message stays after the wait\n" << log;
}

TEST(NetworkWaiting, TheHostSaysItWaitsForTheOtherPlayerUntilEscape)
{
    ProgramFolder folder;
    folder.set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
    const int port = free_port();
    PeerProcess host(folder, [port](PeerWindow& peer) {
        keep_screen(peer, "menu");
        // The person moves the mouse over the menu and presses Escape while the host waits.
        const Rect button = peer.main_menu_button_rectangle(1);
        test_input::mouse_move(button.left + 10, button.top + 10);
        test_input::character(CharacterCode::escape);
        peer.before_key = [](PeerWindow& p) {
            p.before_key = nullptr;
            keep_waiting_screens(p);
        };
        peer.note(peer.host_network_game_on_port(port) ? "hosted" : "gave up");
        peer.note(peer.server_in_socket ? "still listening" : "not listening");
        keep_screen(peer, "after");
        post_quit_message(0);
    });
    ASSERT_EQ(host.wait_for_exit(std::chrono::seconds(60)), 0) << host.log();
    const std::string log = host.log();
    EXPECT_NE(log.find("waiting: Waiting for the other player to join..."), std::string::npos) << log;
    EXPECT_NE(log.find("gave up\nnot listening"), std::string::npos) << log;
    expect_wait_shown_then_gone(shots_of(folder, "host"), log);
    // Nobody can join a game that gave up.
    EXPECT_THROW(SocketStream::connect("127.0.0.1", port), std::exception);
}

TEST(NetworkWaiting, TheJoinedSideSaysTheHostChoosesUntilEscapeLetsTheHostGo)
{
    ProgramFolder folder;
    folder.set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
    SocketListener host(0); // the host as far as the joined side sees it: it answers, and chooses for ever
    const int port = host.port();
    PeerProcess joined(folder, [port](PeerWindow& peer) {
        if (peer.step == 0) {
            keep_screen(peer, "menu");
            peer.note(peer.join_network_game_at("127.0.0.1", port) ? "joined" : "not joined");
            peer.step = 1;
            return;
        }
        const Rect button = peer.main_menu_button_rectangle(1);
        peer.on_mouse_move(0, button.left + 10, button.top + 10);
        keep_waiting_screens(peer);
        peer.on_char_down(CharacterCode::escape);
        peer.note(peer.connection ? "still connected" : "let go");
        keep_screen(peer, "after");
        post_quit_message(0);
    });
    std::unique_ptr<SocketStream> other = host.accept(30000);
    ASSERT_TRUE(other) << joined.log();
    ASSERT_EQ(joined.wait_for_exit(std::chrono::seconds(60)), 0) << joined.log();
    const std::string log = joined.log();
    EXPECT_NE(log.find("joined\nwaiting: The other player is choosing the options."), std::string::npos) << log;
    EXPECT_NE(log.find("let go"), std::string::npos) << log;
    // The host hears that the other player left (a message), then the connection ends.
    size_t heard = 0;
    uint8_t buffer[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        const std::optional<size_t> got = other->read_some(buffer, sizeof buffer, 100);
        if (got && *got == 0) break;
        if (got) heard += *got;
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the connection stayed open";
    }
    EXPECT_GT(heard, 0u);
    expect_wait_shown_then_gone(shots_of(folder, "joined"), log);
}

} // namespace network_waiting_test
} // namespace qvk
