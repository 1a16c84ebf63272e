// Two programs play an e-mail game. Each keeps its own program folder; a turn is the file one program
// stores in its e-mail folder, which the test carries, as the mail would, into the other program's e-mail
// folder, where the other program opens it from the multiplayer menu, gives its side's password, plays
// the other side's moves back and plays on.
#include <gtest/gtest.h>

#include <cstdio>

#include "model/campaign.h"
#include "model/turn_file.h"
#include "peer_program.h"
#include "support/options.h"

namespace qvk {
namespace {

using testing::PeerProcess;
using testing::PeerWindow;
using testing::ProgramFolder;

const char* const turn_file = "Multiplayer\\Email\\Autosave.sav";

std::filesystem::path turn_file_of(const ProgramFolder& folder)
{
    return folder.path() / "Multiplayer" / "Email" / "Autosave.sav";
}

// The mail: the turn one program stored is the one the other finds in its own e-mail folder.
void mail(const ProgramFolder& from, const ProgramFolder& to)
{
    std::filesystem::create_directories(turn_file_of(to).parent_path());
    std::filesystem::copy_file(turn_file_of(from), turn_file_of(to), std::filesystem::copy_options::overwrite_existing);
}

struct Move {
    MapPosition from, to;
};

std::string logged_move(const Move& move)
{
    return std::to_string(move.from.x) + " " + std::to_string(move.from.y) + " to " + std::to_string(move.to.x) + " " +
           std::to_string(move.to.y);
}

// The move a program's log names after `key`.
std::optional<Move> move_in(const std::string& log, const std::string& key)
{
    const size_t at = log.find(key);
    Move move;
    if (at == std::string::npos || std::sscanf(log.c_str() + at + key.size(), "%d %d to %d %d", &move.from.x,
                                               &move.from.y, &move.to.x, &move.to.y) != 4)
        return std::nullopt;
    return move;
}

// How many records the turn a program's log names holds.
std::string records_of(const std::string& log)
{
    const size_t with = log.find(" with ", log.find("moved "));
    return with == std::string::npos ? "?" : log.substr(with + 6, log.find(' ', with + 6) - with - 6);
}

// A unit of the side to move goes next to an enemy, then the turn ends (and is stored for the other player).
void move_and_end_turn(PeerWindow& peer)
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

// The other side's move as the program shows it after the replay.
std::string replayed(PeerWindow& peer, const Move& move)
{
    const bool there = peer.unit_at(move.to) && !peer.unit_at(move.from);
    return std::to_string(peer.replayed_records) + " records played back, " +
           std::to_string(peer.replay_refusals.count()) + " refused, " +
           (there ? "the move is on the map, " : "the move is not on the map, ") +
           (peer.game->campaign->axis_turn ? "Axis" : "Allies") + " to move";
}

// Opens the turn in the e-mail folder from the multiplayer menu's continue, with the lines typed.
void open_mailed_turn(PeerWindow& peer, std::deque<std::string> typed)
{
    peer.menu_choice = MultiplayerDialog::continue_game;
    peer.chosen_saved_game = peer.program_folder() + turn_file;
    peer.typed = std::move(typed);
    peer.on_menu_command(10);
}

TEST(EmailGame, TwoProgramsHandTheTurnsOverThroughTheMailWithPasswordsAndReplays)
{
    ProgramFolder first_folder, second_folder;
    for (ProgramFolder* folder : {&first_folder, &second_folder})
        folder->set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");

    // The first program starts the game by e-mail, with the first mover's password, and plays its turn.
    PeerProcess first(first_folder, [](PeerWindow& peer) {
        peer.menu_choice = MultiplayerDialog::email;
        peer.typed = {"first pass"};
        peer.on_menu_command(10);
        if (peer.game) move_and_end_turn(peer);
        post_quit_message(0);
    });
    ASSERT_EQ(first.wait_for_exit(), 0) << first.log();
    const std::string first_log = first.log();
    const std::optional<Move> first_move = move_in(first_log, "moved ");
    ASSERT_TRUE(first_move) << first_log;
    EXPECT_NE(first_log.find("info Turn Saved"), std::string::npos) << first_log;
    EXPECT_NE(first_log.find("at the main menu"), std::string::npos) << first_log;
    const TurnReading sent = read_turn_file(first_folder.game_path() + turn_file);
    ASSERT_TRUE(sent.turn) << sent.refusal;
    EXPECT_FALSE(sent.turn->campaign->axis_turn) << "the Allies move next";
    EXPECT_FALSE(sent.turn->replay_list.is_empty());

    // The second program opens it: its side chooses a password, the first side's move is played back, and
    // it plays its own turn.
    mail(first_folder, second_folder);
    const Move m1 = *first_move;
    PeerProcess second(second_folder, [m1](PeerWindow& peer) {
        open_mailed_turn(peer, {"second pass"});
        if (peer.game) {
            peer.note("opened: " + replayed(peer, m1));
            const Options& options = *peer.game->options;
            peer.note(password_matches(options.axis_password, "first pass") &&
                              password_matches(options.allied_password, "second pass")
                          ? "both passwords kept"
                          : "passwords lost");
            move_and_end_turn(peer);
        }
        post_quit_message(0);
    });
    ASSERT_EQ(second.wait_for_exit(), 0) << second.log();
    const std::string second_log = second.log();
    EXPECT_NE(second_log.find("opened: " + records_of(first_log) +
                              " records played back, 0 refused, the move is on the map, "
                              "Allies to move"),
              std::string::npos)
        << second_log;
    EXPECT_NE(second_log.find("both passwords kept"), std::string::npos) << second_log;
    const std::optional<Move> second_move = move_in(second_log, "moved ");
    ASSERT_TRUE(second_move) << second_log;
    EXPECT_NE(second_log.find("at the main menu"), std::string::npos) << second_log;

    // The answer goes back: the first program, started again, is refused a wrong password, then plays the
    // second side's move back and has its turn.
    mail(second_folder, first_folder);
    const Move m2 = *second_move;
    PeerProcess again(first_folder, [m2](PeerWindow& peer) {
        open_mailed_turn(peer, {"second pass", "first pass"});
        if (peer.game) peer.note("opened: " + replayed(peer, m2));
        post_quit_message(0);
    });
    ASSERT_EQ(again.wait_for_exit(), 0) << again.log();
    const std::string again_log = again.log();
    const size_t asked = again_log.find("asked Password: Axis\n");
    EXPECT_NE(asked, std::string::npos) << again_log;
    EXPECT_NE(again_log.find("asked Password: Axis | The password is not correct.", asked), std::string::npos)
        << again_log;
    EXPECT_NE(again_log.find("opened: " + records_of(second_log) +
                             " records played back, 0 refused, the move is on the map, "
                             "Axis to move"),
              std::string::npos)
        << again_log;
}

} // namespace
} // namespace qvk
