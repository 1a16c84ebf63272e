// A player's program in a child process: the real window object in its own program folder, with the
// player's answers given in code (the sample campaign, the side, yes to every question, the lines typed and
// the menu and saved-game choices queued by the test) and a script that plays it, step by step, whenever no
// handler is under way. Each program notes what it shows (information boxes, chat lines) and what its
// script saw in peer.log, which the test reads.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "dialogs/setup/choose_side_dialog.h"
#include "dialogs/setup/multiplayer_dialog.h"
#include "fixtures/player_window.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/unit.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/png_io.h"
#include "platform/socket_stream.h"
#include "shell/program_folder.h"
#include "support/stored_graph.h"

namespace qvk::testing {

// A free port for a test's game to host on. The probe gives its port back before the game listens, so two
// tests running at once could be handed the same one and reach each other's games: each port handed out is
// claimed by a lock on a file named after it, held until this test's process ends, and a port another test
// holds is passed over.
inline int free_port()
{
    static std::vector<int> claims;
    for (;;) {
        const int port = SocketListener(0).port();
        const std::filesystem::path claim =
            std::filesystem::temp_directory_path() / ("qvk-test-port-" + std::to_string(port));
        const int descriptor = open(claim.c_str(), O_RDWR | O_CREAT, 0600);
        if (descriptor < 0) return port;
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            claims.push_back(descriptor);
            return port;
        }
        close(descriptor);
    }
}

struct PeerWindow : fixtures::PlayerWindow {
    using PlayerWindow::PlayerWindow;

    static constexpr int script_timer = 9;
    int turn_minutes = 0; // the turn timer the host chooses
    int step = 0;         // where the script stands
    std::function<void(PeerWindow&)> script;
    std::deque<std::string> typed;                                   // the lines the player types, in order
    MultiplayerDialog::Choice menu_choice = MultiplayerDialog::back; // the multiplayer menu's answer
    std::string chosen_saved_game;                                   // the saved game the list answers
    std::function<void(PeerWindow&)> on_ask;                         // runs as a line is asked

    void note(const std::string& line) { std::ofstream("peer.log", std::ios::app) << line << "\n"; }
    bool run_choose_side_dialog() override
    {
        PlayerWindow::run_choose_side_dialog();
        choose_side_dialog().master_play_time_minutes = turn_minutes;
        return true;
    }
    void show_information_message(const std::string& title, const std::string& line_1, const std::string& line_2,
                                  const std::string& line_3) override
    {
        frame_shown();
        note("info " + title + " | " + line_1 + " | " + line_3 + (line_2.empty() ? "" : " | " + line_2));
    }
    std::optional<std::string> ask_for_text(const std::string& title, const std::string&, bool,
                                            const std::string& warning, const std::string&) override
    {
        if (on_ask) on_ask(*this);
        frame_shown();
        note("asked " + title + (warning.empty() ? "" : " | " + warning));
        if (typed.empty()) return std::nullopt;
        std::string line = typed.front();
        typed.pop_front();
        return line;
    }
    MultiplayerDialog::Choice run_multiplayer_dialog() override { return menu_choice; }
    std::optional<std::string> run_saved_game_dialog(std::vector<SavedGameEntry> entries) override
    {
        for (const SavedGameEntry& entry : entries)
            if (entry.path == chosen_saved_game) return entry.path;
        note("not listed " + chosen_saved_game);
        return std::nullopt;
    }
    void draw_chat_text_to_screen(const std::string& text, ColorRef color) override
    {
        note("chat " + text);
        MainWindow::draw_chat_text_to_screen(text, color);
    }
    void show_splash_victory_summary(int32_t delay, const LinkedList<std::string>& texts) override
    {
        note("victory " + texts.first());
        PlayerWindow::show_splash_victory_summary(delay, texts);
    }
    // The frames the person at this program is shown, while `watcher` names that person: a digest of each
    // screen, taken wherever the program itself stops on a picture for the person (it waits, paints, puts a
    // question or a message), in "frames <watcher>.log". Not on timer ticks: what a tick catches depends on
    // when the other program's messages arrived, not on what this one chose to show.
    std::string watcher;
    void frame_shown()
    {
        if (watcher.empty() || !client_dc || !client_dc->bitmap()) return;
        const Pixels& pixels = client_dc->bitmap()->pixels();
        const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(ColorRef));
        const std::string digest = std::to_string(std::hash<std::string_view>()(bytes));
        std::ofstream("frames " + watcher + ".log", std::ios::app) << digest << "\n";
        // Each frame once as a picture, for a person to compare when two runs differ.
        const std::string picture = "frame " + watcher + " " + digest + ".png";
        if (!std::filesystem::exists(picture)) save_png(*client_dc->bitmap(), picture);
    }
    void wait_milliseconds(int32_t milliseconds) override
    {
        frame_shown();
        MainWindow::wait_milliseconds(milliseconds);
    }
    void on_paint() override
    {
        MainWindow::on_paint();
        frame_shown();
    }
    int replayed_records = 0; // the other side's records played back, as the replay counts them on screen
    void draw_working_text_to_screen(const std::string& text) override
    {
        if (animating_replay) ++replayed_records;
        MainWindow::draw_working_text_to_screen(text);
    }
    void on_timer(int timer_id) override
    {
        MainWindow::on_timer(timer_id);
        if (timer_id == script_timer && message_dispatch_depth() <= 1 && script) script(*this);
    }
    std::function<void(PeerWindow&)> before_key; // looks at the screen as a key comes, before it is handled
    void on_char_down(int character) override
    {
        if (before_key) before_key(*this);
        MainWindow::on_char_down(character);
    }
    // Types a line into the chat as the keys give it: T, the characters, Enter.
    void type_chat_line(const std::string& line)
    {
        on_char_down('T');
        for (char c : line) on_char_down(c);
        on_char_down(13);
    }
    bool chat_seen(const std::string& text) const
    {
        for (const ChatStruct& line : chat_list)
            if (line.string.find(text) != std::string::npos) return true;
        return false;
    }
};

struct Move {
    MapPosition from, to;
};

inline std::string logged_move(const Move& move)
{
    return std::to_string(move.from.x) + " " + std::to_string(move.from.y) + " to " + std::to_string(move.to.x) + " " +
           std::to_string(move.to.y);
}

// The move a program's log names after `key`.
inline std::optional<Move> move_in(const std::string& log, const std::string& key)
{
    const size_t at = log.find(key);
    Move move;
    if (at == std::string::npos || std::sscanf(log.c_str() + at + key.size(), "%d %d to %d %d", &move.from.x,
                                               &move.from.y, &move.to.x, &move.to.y) != 4)
        return std::nullopt;
    return move;
}

// How many records the turn a program's log names holds.
inline std::string records_of(const std::string& log)
{
    const size_t with = log.find(" with ", log.find("moved "));
    return with == std::string::npos ? "?" : log.substr(with + 6, log.find(' ', with + 6) - with - 6);
}

// A unit of the side to move goes next to an enemy, then the turn ends (and is stored for the other player).
inline void move_and_end_turn(PeerWindow& peer)
{
    const std::optional<PeerWindow::Plan> plan = peer.find_plan(false);
    if (!plan || !peer.move_by_presses(plan->unit, plan->destination)) {
        peer.note("no move");
        return;
    }
    peer.note("moved " + logged_move({plan->unit, plan->destination}) + " with " +
              std::to_string(peer.replay_list.count()) + " records");
    peer.on_menu_command(15);
    peer.note(peer.game ? "the game stayed" : "at the main menu");
}

// The side of a unit's country, neutral when it has none.
inline Alignment side_of(const Campaign& campaign, const Unit& unit)
{
    const auto& countries = campaign.country_array;
    return countries.valid_index(unit.country_id) && countries.item(unit.country_id)
               ? countries.item(unit.country_id)->alignment
               : Alignment::neutral;
}

// Changes what the viewer's fog hides of the other side, so that a screen which shows any of it shows
// something else: the MPP of the other side's powers, and the strength and action points of its units on
// tiles the viewer does not see whole (1 hidden, 2 seen without strength). The unit at `moving`, which the
// other side's move brings into view, stays as it is. Answers how many units were changed.
inline int change_hidden_secrets(Campaign& campaign, Alignment other_side, const Map<Fog>& viewer_fog,
                                 std::optional<MapPosition> moving = std::nullopt)
{
    for (const auto& country : campaign.country_array.items())
        if (country && country->alignment == other_side) country->set_mpp(country->mpp + 37);
    int changed = 0;
    for (int32_t y = 0; y < campaign.unit_map.height(); ++y)
        for (int32_t x = 0; x < campaign.unit_map.width(); ++x) {
            Unit* unit = campaign.unit_map.item(x, y).get();
            if (!unit || side_of(campaign, *unit) != other_side || viewer_fog.item(x, y) == Fog::full_view) continue;
            if (moving && *moving == MapPosition(x, y)) continue;
            unit->set_strength(unit->strength > 1 ? unit->strength - 1 : unit->strength + 1);
            unit->set_action_points(unit->action_points > 0 ? 0 : 2);
            ++changed;
        }
    return changed;
}

// The frame digests a program noted for a watcher, each once.
inline std::set<std::string> frames_of(const ProgramFolder& folder, const std::string& watcher)
{
    std::ifstream in(folder.path() / ("frames " + watcher + ".log"));
    std::set<std::string> frames;
    for (std::string line; std::getline(in, line);) frames.insert(line);
    return frames;
}

// A short digest of a campaign's stored form, to tell two programs' campaigns apart by their logs.
inline std::string campaign_digest(const Campaign& campaign)
{
    const std::vector<uint8_t> bytes = uncompressed_stream(campaign);
    return std::to_string(std::hash<std::string>()(std::string(bytes.begin(), bytes.end())));
}

// A player's program running in a child process.
class PeerProcess {
public:
    // Forks: the child runs the window in `folder` with the script until the script posts quit; `set_up`
    // gives the window its answers first.
    PeerProcess(const ProgramFolder& folder, std::function<void(PeerWindow&)> script,
                const std::function<void(PeerWindow&)>& set_up = {})
        : folder_(folder.path())
    {
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ != 0) return;
        int code = 92;
        try {
            if (::chdir(folder_.c_str()) != 0) std::_Exit(90);
            reset_message_state_for_tests();
            set_message_box_responder([](const MessageBoxRequest&) { return 1; });
            // The program's own time runs on a test clock: its waits (animations, pauses of the end of
            // turn) pass at once, while what comes from the other program still takes the time it takes.
            // Waiting for it, the loop lets the game's time run ten times as fast as the real time, not
            // faster: the turn's five minutes last longer than the other program takes to answer even on
            // a loaded machine, and a waiting program leaves the processor to the other.
            clock::set_test_clock(1000, clock::LocalTime{2026, 12, 27, 10, 0, 0});
            pace_test_clock_by_real_time(10);
            PeerWindow peer(folder.game_path());
            peer.script = std::move(script);
            if (set_up) set_up(peer);
            peer.make();
            if (!peer.runable) std::_Exit(93);
            peer.show();
            peer.show_splash_1 = peer.show_splash_2 = false;
            peer.show_main_screen = true;
            peer.set_timer(PeerWindow::script_timer, 20);
            code = run_message_loop();
            peer.note(std::string("exit ") + std::to_string(code));
            peer.destroy();
        } catch (const std::exception& failure) {
            std::ofstream("peer.log", std::ios::app) << "failed " << failure.what() << "\n";
            code = 91;
        }
        std::fflush(nullptr);
        std::_Exit(code);
    }
    ~PeerProcess()
    {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    std::string log() const
    {
        std::ifstream in(folder_ / "peer.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Waits until the log holds the text; false after the time-out.
    bool wait_for(const std::string& text, std::chrono::seconds timeout = std::chrono::seconds(60)) const
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            if (log().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // The exit code once the program ended by itself, -1 when it had to be ended after the time-out. The
    // time-out only catches a peer that hangs: an instrumented peer on a loaded machine can take over a
    // minute to play its part, and two waits in a row still end within the suite's limit per test.
    int wait_for_exit(std::chrono::seconds timeout = std::chrono::seconds(150))
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

private:
    std::filesystem::path folder_;
    pid_t pid_ = -1;
    bool ended_ = false;
};

} // namespace qvk::testing
