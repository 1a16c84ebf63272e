// A player's program in a child process: the real window object in its own program folder, with the
// player's answers given in code (the sample campaign, the side, yes to every question, the lines typed and
// the menu and saved-game choices queued by the test) and a script that plays it, step by step, whenever no
// handler is under way. Each program notes what it shows (information boxes, chat lines) and what its
// script saw in peer.log, which the test reads.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "dialogs/setup/choose_side_dialog.h"
#include "dialogs/setup/multiplayer_dialog.h"
#include "fixtures/player_window.h"
#include "model/campaign.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "shell/program_folder.h"
#include "support/stored_graph.h"

namespace qvk::testing {

struct PeerWindow : fixtures::PlayerWindow {
    using PlayerWindow::PlayerWindow;

    static constexpr int script_timer = 9;
    int turn_minutes = 0; // the turn timer the host chooses
    int step = 0;         // where the script stands
    std::function<void(PeerWindow&)> script;
    std::deque<std::string> typed;                                   // the lines the player types, in order
    MultiplayerDialog::Choice menu_choice = MultiplayerDialog::back; // the multiplayer menu's answer
    std::string chosen_saved_game;                                   // the saved game the list answers

    void note(const std::string& line) { std::ofstream("peer.log", std::ios::app) << line << "\n"; }
    void run_choose_side_dialog() override
    {
        PlayerWindow::run_choose_side_dialog();
        choose_side_dialog().master_play_time_minutes = turn_minutes;
    }
    void show_information_message(const std::string& title, const std::string& line_1, const std::string& line_2,
                                  const std::string& line_3) override
    {
        note("info " + title + " | " + line_1 + " | " + line_3 + (line_2.empty() ? "" : " | " + line_2));
    }
    std::optional<std::string> ask_for_text(const std::string& title, const std::string&, bool,
                                            const std::string& warning, const std::string&) override
    {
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
            // The program's own time runs on a test clock: its waits (splashes, animations, pauses of the
            // end of turn) pass at once and an idle loop goes straight to its next timer, while what comes
            // from the other program still takes the time it takes.
            clock::set_test_clock(1000, clock::LocalTime{2026, 12, 27, 10, 0, 0});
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
    // The exit code once the program ended by itself, -1 when it had to be ended after the time-out.
    int wait_for_exit(std::chrono::seconds timeout = std::chrono::seconds(60))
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
