// Two programs play an e-mail game. Each keeps its own program folder; a turn is the file one program
// stores in its e-mail folder, which the test carries, as the mail would, into the other program's e-mail
// folder, where the other program opens it from the multiplayer menu, gives its side's password, plays
// the other side's moves back and plays on.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "model/campaign.h"
#include "model/turn_file.h"
#include "peer_program.h"
#include "platform/file_system.h"
#include "rules/engine/saved_game_folders.h"
#include "support/options.h"

namespace qvk {
namespace email_turns_test {

using testing::move_and_end_turn;
using testing::Move;
using testing::move_in;
using testing::PeerProcess;
using testing::PeerWindow;
using testing::ProgramFolder;
using testing::records_of;

// Where the program says it saved its turn, from its program folder, as its "Turn Saved" box names it
// (with the system's separators).
std::string saved_turn_shown_in(const std::string& log)
{
    const std::string key = "info Turn Saved | ";
    const size_t at = log.find(key);
    if (at == std::string::npos) return "";
    const size_t from = log.find(" | ", at + key.size());
    if (from == std::string::npos) return "";
    const size_t to = log.find(" | ", from + 3);
    return log.substr(from + 3, to == std::string::npos ? std::string::npos : to - from - 3);
}

// The same place as the game names its files.
std::string saved_turn_of(const std::string& log) { return file_system::game_path(saved_turn_shown_in(log)); }

std::filesystem::path native(const ProgramFolder& folder, const std::string& turn)
{
    return file_system::native_path(folder.game_path() + turn);
}

std::vector<char> bytes_of(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The mail: the turn one program stored is found, under the same name, in the other's e-mail folder.
void mail(const ProgramFolder& from, const ProgramFolder& to, const std::string& turn)
{
    std::filesystem::create_directories(native(to, turn).parent_path());
    std::filesystem::copy_file(native(from, turn), native(to, turn), std::filesystem::copy_options::overwrite_existing);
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
void open_mailed_turn(PeerWindow& peer, const std::string& turn, std::deque<std::string> typed)
{
    peer.menu_choice = MultiplayerDialog::continue_game;
    peer.chosen_saved_game = peer.program_folder() + turn;
    peer.typed = std::move(typed);
    peer.on_menu_command(10);
}

TEST(EmailGame, TwoProgramsHandFourTurnsOverThroughTheMailWithPasswordsAndReplays)
{
    ProgramFolder first_folder, second_folder;
    for (ProgramFolder* folder : {&first_folder, &second_folder})
        folder->set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
    std::vector<std::string> turns;            // each turn's file, as its box names it
    std::vector<std::vector<char>> turn_bytes; // and what it held as it was stored

    // The first program starts the game by e-mail, with the first mover's password, and plays its turn.
    PeerProcess first(first_folder, [](PeerWindow& peer) {
        peer.menu_choice = MultiplayerDialog::email;
        peer.typed = {"first pass", "first pass"};
        peer.on_menu_command(10);
        if (peer.game) move_and_end_turn(peer);
        post_quit_message(0);
    });
    ASSERT_EQ(first.wait_for_exit(), 0) << first.log();
    const std::string first_log = first.log();
    const std::optional<Move> first_move = move_in(first_log, "moved ");
    ASSERT_TRUE(first_move) << first_log;
    EXPECT_NE(first_log.find("at the main menu"), std::string::npos) << first_log;
    EXPECT_EQ(saved_turn_shown_in(first_log).rfind("Multiplayer/Email/", 0), 0u) << first_log;
    turns.push_back(saved_turn_of(first_log));
    turn_bytes.push_back(bytes_of(native(first_folder, turns[0])));
    const TurnReading sent = read_turn_file(first_folder.game_path() + turns[0]);
    ASSERT_TRUE(sent.turn) << sent.refusal << "\n" << first_log;
    EXPECT_FALSE(sent.turn->campaign->axis_turn) << "the Allies move next";
    EXPECT_FALSE(sent.turn->replay_list.is_empty());

    // The second program opens it: its side chooses a password, the first side's move is played back, and
    // it plays its own turn.
    mail(first_folder, second_folder, turns[0]);
    const Move m1 = *first_move;
    PeerProcess second(second_folder, [m1, turn = turns[0]](PeerWindow& peer) {
        open_mailed_turn(peer, turn, {"second pass", "second pass"});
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
    turns.push_back(saved_turn_of(second_log));
    turn_bytes.push_back(bytes_of(native(second_folder, turns[1])));

    // The answer goes back: the first program, started again, is refused a wrong password, then plays the
    // second side's move back and has its turn.
    mail(second_folder, first_folder, turns[1]);
    const Move m2 = *second_move;
    PeerProcess again(first_folder, [m2, turn = turns[1]](PeerWindow& peer) {
        open_mailed_turn(peer, turn, {"second pass", "first pass"});
        if (peer.game) {
            peer.note("opened: " + replayed(peer, m2));
            move_and_end_turn(peer);
        }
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
    // Each program folder's log goes on from its earlier run.
    turns.push_back(saved_turn_of(again_log.substr(first_log.size())));
    turn_bytes.push_back(bytes_of(native(first_folder, turns[2])));

    // And the fourth turn, the Allies' second.
    mail(first_folder, second_folder, turns[2]);
    PeerProcess fourth(second_folder, [turn = turns[2]](PeerWindow& peer) {
        open_mailed_turn(peer, turn, {"second pass"});
        if (peer.game) move_and_end_turn(peer);
        post_quit_message(0);
    });
    ASSERT_EQ(fourth.wait_for_exit(), 0) << fourth.log();
    const std::string fourth_log = fourth.log();
    turns.push_back(saved_turn_of(fourth_log.substr(second_log.size())));
    turn_bytes.push_back(bytes_of(native(second_folder, turns[3])));
    mail(second_folder, first_folder, turns[3]);

    // The four turns lie side by side in the first program's e-mail folder, each as it was stored: the side
    // to move alternates, the game's date goes on, and none took another's place; all four carry the game's
    // tag, which the first program drew.
    const std::string tag = email_game_tag_of_file(file_system::file_name_part(turns[0]));
    EXPECT_EQ(tag.size(), 8u) << turns[0];
    const std::set<std::string> names(turns.begin(), turns.end());
    EXPECT_EQ(names.size(), 4u) << first_log << second_log << again_log << fourth_log;
    for (size_t k = 0; k < turns.size(); ++k) {
        SCOPED_TRACE(turns[k]);
        EXPECT_FALSE(turn_bytes[k].empty());
        EXPECT_EQ(bytes_of(native(first_folder, turns[k])), turn_bytes[k]);
        const TurnReading kept = read_turn_file(first_folder.game_path() + turns[k]);
        ASSERT_TRUE(kept.turn) << kept.refusal;
        const Campaign& campaign = *kept.turn->campaign;
        EXPECT_EQ(campaign.axis_turn, k % 2 == 1);
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", int(campaign.date.year()), int(campaign.date.month()),
                      int(campaign.date.day()));
        EXPECT_EQ(turns[k], std::string("Multiplayer\\Email\\") + campaign.name + " - " +
                                (campaign.axis_turn ? "Axis Turn" : "Allied Turn") + " - " + date + " - " + tag +
                                ".sav");
    }
}

} // namespace email_turns_test
} // namespace qvk
