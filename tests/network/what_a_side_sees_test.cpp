// What a side is shown while the other side moves or hands the turn over, in each game between people:
// the same short game is played twice, once as it is and once with what the watching side's fog hides of
// the other side changed (its powers' MPP, its hidden units' strengths and action points), and every frame
// the watching person is shown must be one of the frames the plain game showed, and the other way round.
#include <gtest/gtest.h>

#include "fixtures/build_folders.h"
#include "fixtures/rules_game.h"
#include "model/campaign.h"
#include "model/turn_file.h"
#include "peer_program.h"
#include "platform/file_system.h"
#include "platform/socket_stream.h"
#include "support/options.h"
#include "support/stored_graph.h"

namespace qvk {
namespace what_a_side_sees_test {

using testing::change_hidden_secrets;
using testing::frames_of;
using testing::free_port;
using testing::PeerProcess;
using testing::PeerWindow;
using testing::ProgramFolder;

constexpr Alignment axis = Alignment::axis, allies = Alignment::allied;

void set_up_folder(ProgramFolder& folder)
{
    folder.set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
    folder.set_line("qvk.ini", "#WEATHER=", "#WEATHER= 0");
}

// The frames only one run showed, as pictures in build/screens/what_a_side_sees/ named by the mode, the run
// and the watcher.
void keep_odd_frames(const ProgramFolder& folder, const std::set<std::string>& frames,
                     const std::set<std::string>& others, const std::string& name, const std::string& watcher)
{
    const std::filesystem::path kept =
        std::filesystem::path(qvk::fixtures::build_folder()) / "screens" / "what_a_side_sees";
    std::filesystem::create_directories(kept);
    for (const std::string& frame : frames)
        if (!others.count(frame))
            std::filesystem::copy_file(folder.path() / ("frame " + watcher + " " + frame + ".png"),
                                       kept / (name + " " + watcher + " " + frame + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
}

// Both runs showed frames, and the same ones.
void expect_same_frames(const ProgramFolder& plain, const ProgramFolder& changed, const std::string& watcher,
                        const std::string& mode, const std::string& logs)
{
    const std::set<std::string> a = frames_of(plain, watcher), b = frames_of(changed, watcher);
    EXPECT_GE(a.size(), 2u) << watcher << "\n" << logs;
    EXPECT_EQ(a, b) << watcher << " saw " << a.size() << " and " << b.size() << " frames\n" << logs;
    if (a == b) return;
    keep_odd_frames(plain, a, b, mode + " plain", watcher);
    keep_odd_frames(changed, b, a, mode + " changed", watcher);
}

// ---- hotseat: the Axis moves and ends its turn, the screen is handed over, the Allies give their password ----

// `secrets`: neutral for none, else the side whose hidden facts change (hidden from the other side) before the move.
void play_hotseat(PeerWindow& peer, Alignment secrets)
{
    peer.menu_choice = MultiplayerDialog::hotseat;
    peer.typed = {"pass", "pass", "pass", "pass"}; // each side chooses one and types it again
    peer.on_menu_command(10);
    if (!peer.game) return peer.note("no game");
    // The Axis moves; the Allies' fog as the turn began is the one the screen hides from them later.
    peer.game->calculate_ai_fog_of_war(true);
    const std::optional<PeerWindow::Plan> plan = peer.find_plan(false);
    if (!plan) return peer.note("no move");
    Campaign& campaign = *peer.game->campaign;
    if (secrets == allies)
        peer.note("changed " + std::to_string(change_hidden_secrets(campaign, allies, campaign.fog_of_war_map)));
    if (secrets == axis)
        peer.note("changed " +
                  std::to_string(change_hidden_secrets(campaign, axis, campaign.ai_fog_of_war_map, plan->unit)));
    // The Axis person looks at the screen until the Allied password is asked; the Allied person from then on.
    peer.watcher = "axis";
    peer.frame_shown();
    peer.typed = {"pass"};
    peer.on_ask = [](PeerWindow& p) {
        p.frame_shown();
        p.watcher = "allies";
    };
    if (!peer.move_by_presses(plan->unit, plan->destination)) return peer.note("no move");
    peer.on_menu_command(15);
    peer.watcher.clear();
    peer.note(peer.game && !peer.game->campaign->axis_turn ? "Allies to move" : "no hand-over");
}

TEST(WhatASideSees, HotseatTheHandOverShowsNeitherSideWhatItsFogHides)
{
    ProgramFolder plain, axis_changed, allies_changed;
    std::string logs;
    const std::pair<ProgramFolder*, Alignment> runs[] = {
        {&plain, Alignment::neutral}, {&axis_changed, axis}, {&allies_changed, allies}};
    for (auto [folder, secrets] : runs) {
        set_up_folder(*folder);
        PeerProcess run(*folder, [secrets = secrets](PeerWindow& peer) {
            play_hotseat(peer, secrets);
            post_quit_message(0);
        });
        EXPECT_EQ(run.wait_for_exit(std::chrono::seconds(120)), 0) << run.log();
        EXPECT_NE(run.log().find("Allies to move"), std::string::npos) << run.log();
        logs += run.log();
    }
    EXPECT_EQ(logs.find("changed 0"), std::string::npos) << logs;
    expect_same_frames(plain, allies_changed, "axis", "hotseat", logs);
    expect_same_frames(plain, axis_changed, "allies", "hotseat", logs);
}

// ---- e-mail: the Allies open the Axis turn, see its moves played back and start their own ----

std::string only_saved_game(const ProgramFolder& folder)
{
    std::string found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "Multiplayer" / "Email"))
        if (entry.path().extension() == ".sav") found = entry.path().filename().string();
    return found;
}

// The fog the rules work out on a campaign: of the side to move, or of the side that watches it move.
Map<Fog> fog_as_worked_out(const std::shared_ptr<Campaign>& campaign, bool watching)
{
    const std::unique_ptr<Game> game = fixtures::game_of(deep_copy(campaign));
    game->options->set_fog_of_war(true);
    if (watching) {
        game->calculate_ai_fog_of_war(true);
        return game->campaign->ai_fog_of_war_map;
    }
    game->calculate_fog_of_war(true);
    return game->campaign->fog_of_war_map;
}

TEST(WhatASideSees, EmailTheOpenedTurnShowsOnlyWhatTheOpeningSideSees)
{
    ProgramFolder first_folder;
    set_up_folder(first_folder);
    PeerProcess first(first_folder, [](PeerWindow& peer) {
        peer.menu_choice = MultiplayerDialog::email;
        peer.typed = {"first pass", "first pass"};
        peer.on_menu_command(10);
        if (peer.game) testing::move_and_end_turn(peer);
        post_quit_message(0);
    });
    ASSERT_EQ(first.wait_for_exit(), 0) << first.log();
    const std::optional<testing::Move> move = testing::move_in(first.log(), "moved ");
    ASSERT_TRUE(move) << first.log();
    const std::string name = only_saved_game(first_folder);
    const TurnReading sent = read_turn_file(first_folder.game_path() + "Multiplayer\\Email\\" + name);
    ASSERT_TRUE(sent.turn && sent.turn->last_campaign) << sent.refusal;
    ASSERT_FALSE(sent.turn->campaign->axis_turn);

    // The same turn, with what the Allies may not see of the Axis changed, on the game as the turn began and
    // as it ended.
    SavedGame& changed = *sent.turn;
    const int before =
        change_hidden_secrets(*changed.last_campaign, axis, fog_as_worked_out(changed.last_campaign, true), move->from);
    const int after =
        change_hidden_secrets(*changed.campaign, axis, fog_as_worked_out(changed.campaign, false), move->to);
    EXPECT_GT(before, 0);
    EXPECT_GT(after, 0);

    ProgramFolder plain, secrets_changed;
    std::string logs = first.log();
    for (ProgramFolder* folder : {&plain, &secrets_changed}) {
        set_up_folder(*folder);
        std::filesystem::create_directories(folder->path() / "Multiplayer" / "Email");
        const std::string path = folder->game_path() + "Multiplayer\\Email\\" + name;
        if (folder == &plain)
            std::filesystem::copy_file(first_folder.path() / "Multiplayer" / "Email" / name,
                                       file_system::native_path(path));
        else
            write_turn_file(path, changed);
        PeerProcess second(*folder, [path](PeerWindow& peer) {
            peer.menu_choice = MultiplayerDialog::continue_game;
            peer.chosen_saved_game = path;
            peer.typed = {"second pass", "second pass"};
            peer.watcher = "allies";
            peer.on_menu_command(10);
            peer.watcher.clear();
            peer.note(peer.game && !peer.game->campaign->axis_turn ? "Allies to move" : "not opened");
            post_quit_message(0);
        });
        EXPECT_EQ(second.wait_for_exit(), 0) << second.log();
        EXPECT_NE(second.log().find("Allies to move"), std::string::npos) << second.log();
        logs += second.log();
    }
    expect_same_frames(plain, secrets_changed, "allies", "email", logs);
}

// ---- network: the joined side (the Allies) waits while the host moves and ends its turn ----

void host_script(PeerWindow& peer, int port, bool secrets)
{
    switch (peer.step) {
    case 0:
        peer.note("hosting");
        if (!peer.host_network_game_on_port(port)) return;
        peer.start_new_game(MainWindow::PlayMode::network);
        peer.step = 1;
        return;
    case 1:
        if (!peer.initialized || !peer.network_started || peer.playing_replay) return;
        if (const std::optional<PeerWindow::Plan> plan = peer.find_plan(false);
            plan && peer.move_by_presses(plan->unit, plan->destination)) {
            peer.note("moved");
            // What the turn carries to the Allies of the Axis that they may not see.
            peer.game->calculate_ai_fog_of_war(true);
            Campaign& campaign = *peer.game->campaign;
            if (secrets) change_hidden_secrets(campaign, axis, campaign.ai_fog_of_war_map, plan->destination);
        }
        peer.on_menu_command(15);
        peer.step = 2;
        return;
    case 2:
        if (!peer.initialized) post_quit_message(0);
        return;
    }
}

bool hosting(const std::filesystem::path& host_folder)
{
    std::ifstream in(host_folder / "peer.log");
    for (std::string line; std::getline(in, line);)
        if (line == "hosting") return true;
    return false;
}

void joined_script(PeerWindow& peer, int port, bool secrets, const std::filesystem::path& host_folder)
{
    switch (peer.step) {
    case 0:
        // Only once the host listens: a refused try would put a message of its own on this side's screen.
        if (!hosting(host_folder) || !peer.join_network_game_at("127.0.0.1", port)) return;
        peer.watcher = "allies";
        peer.step = 1;
        return;
    case 1:
        // The Axis to move: the Allies wait, and see only what their fog lets them.
        if (!peer.game || !peer.initialized) return;
        if (secrets) {
            // The host's move, found as the host finds it, brings its unit into view.
            const std::optional<PeerWindow::Plan> plan = peer.find_plan(false);
            const std::optional<MapPosition> moving = plan ? std::optional(plan->unit) : std::nullopt;
            peer.note("changed " + std::to_string(change_hidden_secrets(*peer.game->campaign, axis,
                                                                        peer.fog_map_in_force(), moving)));
        }
        peer.draw_map_layers_on_map_surface();
        peer.draw_reset_buffer_dc();
        peer.draw_client_buffer_to_screen();
        peer.draw_all_game_menu_buttons_to_screen();
        peer.step = 2;
        return;
    case 2:
        if (!peer.network_started || peer.playing_replay || !peer.game || peer.game->campaign->axis_turn) return;
        peer.watcher.clear();
        peer.note("Allies to move");
        peer.on_menu_command(29);
        post_quit_message(0);
        return;
    }
}

TEST(WhatASideSees, NetworkTheWaitingSideSeesOnlyWhatItsFogLetsIt)
{
    ProgramFolder plain_host, plain_joined, changed_host, changed_joined;
    std::string logs;
    const std::tuple<ProgramFolder*, ProgramFolder*, bool> runs[] = {{&plain_host, &plain_joined, false},
                                                                     {&changed_host, &changed_joined, true}};
    for (auto [host_folder, joined_folder, secrets] : runs) {
        set_up_folder(*host_folder);
        set_up_folder(*joined_folder);
        const int port = free_port();
        PeerProcess host(*host_folder,
                         [port, secrets = secrets](PeerWindow& peer) { host_script(peer, port, secrets); });
        PeerProcess joined(*joined_folder, [port, secrets = secrets, host = host_folder->path()](PeerWindow& peer) {
            joined_script(peer, port, secrets, host);
        });
        EXPECT_EQ(joined.wait_for_exit(std::chrono::seconds(120)), 0) << joined.log();
        host.wait_for_exit(std::chrono::seconds(30));
        EXPECT_NE(joined.log().find("Allies to move"), std::string::npos) << host.log() << joined.log();
        logs += host.log() + joined.log();
    }
    EXPECT_EQ(logs.find("changed 0"), std::string::npos) << logs;
    expect_same_frames(plain_joined, changed_joined, "allies", "network", logs);
}

} // namespace what_a_side_sees_test
} // namespace qvk
