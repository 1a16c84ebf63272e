// The play modes on the real window object, with the player's answers given in code: the multiplayer menu
// of the main menu, and a game between people started with the sides' passwords.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/setup/multiplayer_dialog.h"
#include "fixtures/player_window.h"
#include "fixtures/sample_campaign.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "model/saved_game.h"
#include "model/turn_file.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "shell/program_folder.h"
#include "support/options.h"
#include "support/stored_graph.h"

namespace qvk {
namespace play_modes_test {

struct PeopleWindow : fixtures::PlayerWindow {
    using PlayerWindow::PlayerWindow;
    MultiplayerDialog::Choice menu_choice = MultiplayerDialog::back;
    std::deque<std::optional<std::string>> typed; // the lines the people type, in order
    std::vector<std::string> prompts;             // what they were asked, in order
    std::vector<std::string> notices;             // the titles and last lines of the information boxes
    std::vector<std::string> reasons;             // their second lines

    std::optional<std::string> chosen_saved_game; // what the saved-game list answers
    std::function<void()> on_ask;                 // looks at the screen while a line is asked
    std::function<void()> on_tell;                // looks at the screen while a box tells something

    MultiplayerDialog::Choice run_multiplayer_dialog() override { return menu_choice; }
    std::optional<std::string> run_saved_game_dialog(std::vector<SavedGameEntry>) override { return chosen_saved_game; }
    std::optional<std::string> ask_for_text(const std::string& title, const std::string& prompt, bool,
                                            const std::string& warning, const std::string&) override
    {
        if (on_ask) on_ask();
        prompts.push_back(title + " | " + prompt + (warning.empty() ? "" : " | " + warning));
        if (typed.empty()) return std::nullopt;
        std::optional<std::string> line = typed.front();
        typed.pop_front();
        return line;
    }
    void show_information_message(const std::string& title, const std::string&, const std::string& line_2,
                                  const std::string& line_3) override
    {
        if (on_tell) on_tell();
        notices.push_back(title + " | " + line_3);
        reasons.push_back(line_2);
    }
};

struct PlayModes : ::testing::Test {
    void SetUp() override
    {
        reset_message_state_for_tests();
        set_message_box_responder([](const MessageBoxRequest&) { return 1; });
        folder.set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
        ASSERT_TRUE(fixtures::open_on_main_menu(window));
    }
    void TearDown() override
    {
        if (window.exists()) window.destroy();
        reset_message_state_for_tests();
        set_message_box_responder({});
    }
    // An e-mail game whose first mover chooses the password "first".
    void start_email_game()
    {
        window.menu_choice = MultiplayerDialog::email;
        window.typed = {std::string("first"), std::string("first")};
        press_main_menu_button(3);
    }
    void press_main_menu_button(int32_t n)
    {
        const Rect button = window.main_menu_button_rectangle(n);
        window.on_left_button_down(0, button.left + 10, button.top + 10);
        window.on_left_button_up(0, button.left + 10, button.top + 10);
    }

    // The splashes' delays and the pauses of the end of a turn pass at once.
    clock::ScopedTestClock test_clock;
    testing::ProgramFolder folder;
    PeopleWindow window{folder.game_path()};
};

TEST_F(PlayModes, AHotseatGameStartsWithBothSidesPasswordsKeptAsHashes)
{
    window.menu_choice = MultiplayerDialog::hotseat;
    // The Axis types its password twice, the second time with a slip, and chooses again; the Allies keep
    // none.
    window.typed = {std::string("axis secret"), std::string("axis secrte"), std::string("axis secret"),
                    std::string("axis secret"), std::string("")};
    press_main_menu_button(3);
    ASSERT_TRUE(window.game);
    const Options& options = *window.game->options;
    EXPECT_TRUE(options.hotseat);
    EXPECT_FALSE(options.ai);
    EXPECT_FALSE(window.ai_turn);
    EXPECT_EQ(
        window.prompts,
        (std::vector<std::string>{
            "Password: Axis | Choose a password for this side:", "Password: Axis | Enter the password for this side:",
            "Password: Axis | Choose a password for this side: | The password is not correct.",
            "Password: Axis | Enter the password for this side:",
            "Password: Allies | Choose a password for this side:"}));
    EXPECT_TRUE(window.typed.empty());
    ASSERT_TRUE(options.axis_password);
    EXPECT_EQ(options.axis_password->find("axis secret"), std::string::npos);
    EXPECT_TRUE(password_matches(options.axis_password, "axis secret"));
    EXPECT_FALSE(password_matches(options.axis_password, "axis secreT"));
    EXPECT_FALSE(options.allied_password);
}

TEST_F(PlayModes, AnEmailGameAsksOnlyTheFirstMoverForItsPassword)
{
    window.menu_choice = MultiplayerDialog::email;
    window.typed = {std::string("first"), std::string("first")};
    press_main_menu_button(3);
    ASSERT_TRUE(window.game);
    const Options& options = *window.game->options;
    EXPECT_TRUE(options.email);
    EXPECT_FALSE(options.ai);
    ASSERT_EQ(window.prompts.size(), 2u); // chosen, and typed again
    const bool axis_first = window.game->campaign->axis_turn;
    EXPECT_TRUE(password_matches(axis_first ? options.axis_password : options.allied_password, "first"));
    EXPECT_FALSE(axis_first ? options.allied_password : options.axis_password);
}

// The other side's first turn by e-mail asks it to choose its password; going back from that question opens
// nothing of the turn, and the main menu stays.
TEST_F(PlayModes, BackAtTheChoiceOfAnEmailPasswordOpensNothingOfTheTurn)
{
    start_email_game();
    ASSERT_TRUE(window.game);
    const bool first_axis = window.game->campaign->axis_turn;
    window.on_menu_command(15);
    ASSERT_FALSE(window.game) << "the turn is stored for the other player";
    std::vector<std::filesystem::path> turn_files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "Multiplayer" / "Email"))
        turn_files.push_back(entry.path());
    ASSERT_EQ(turn_files.size(), 1u);
    const std::string path = file_system::game_path(turn_files.front());
    const std::string bytes = file_system::read_file(path);

    window.prompts.clear();
    window.menu_choice = MultiplayerDialog::continue_game;
    window.chosen_saved_game = path;
    window.typed = {std::nullopt};
    press_main_menu_button(3);
    const std::string other = first_axis ? "Allies" : "Axis";
    EXPECT_EQ(window.prompts, std::vector<std::string>{"Password: " + other + " | Choose a password for this side:"});
    EXPECT_FALSE(window.game) << "the turn opened after Back";
    EXPECT_TRUE(window.show_main_screen);
    EXPECT_FALSE(window.playing_replay);
    EXPECT_EQ(file_system::read_file(path), bytes) << "the turn file is left as it was";

    // Nothing typed is no password: the turn opens.
    window.typed = {std::string("")};
    press_main_menu_button(3);
    ASSERT_TRUE(window.game);
    EXPECT_EQ(window.game->campaign->axis_turn, !first_axis);
}

// ---- hand-overs and saved games ----

// The non-black pixels of the screen within the lower half of the map's rectangle (the hand-over names the
// side to move above it).
int lit_map_pixels(const MainWindow& w)
{
    const Bitmap& screen = *w.screen();
    int lit = 0;
    for (int y = (w.map_rect.top + w.map_rect.bottom) / 2; y < w.map_rect.bottom; ++y)
        for (int x = w.map_rect.left; x < w.map_rect.right; ++x)
            if (screen.pixel(x, y) != rgb(0, 0, 0)) ++lit;
    return lit;
}

TEST_F(PlayModes, AtAHotseatHandOverNoMapShowsUntilTheSideGivesItsPasswordAndAWrongOneIsRefused)
{
    window.menu_choice = MultiplayerDialog::hotseat;
    window.typed = {std::string("axis pass"), std::string("axis pass"), std::string("allied pass"),
                    std::string("allied pass")};
    press_main_menu_button(3);
    ASSERT_TRUE(window.game);
    const bool first_axis = window.game->campaign->axis_turn;
    std::vector<int> lit_while_asked;
    window.on_ask = [&] { lit_while_asked.push_back(lit_map_pixels(window)); };

    // The first turn ends; the other side is asked, types a wrong password, then its own.
    window.prompts.clear();
    window.typed = {std::string("wrong"), std::string(first_axis ? "allied pass" : "axis pass")};
    window.on_menu_command(15);
    ASSERT_TRUE(window.game) << "the game goes on";
    EXPECT_EQ(window.game->campaign->axis_turn, !first_axis);
    const std::string side = first_axis ? "Allies" : "Axis";
    EXPECT_EQ(window.prompts,
              (std::vector<std::string>{"Password: " + side + " | Enter the password for this side:",
                                        "Password: " + side +
                                            " | Enter the password for this side: | The password is not correct."}));
    EXPECT_EQ(lit_while_asked, (std::vector<int>{0, 0})) << "the map stays hidden while the password is asked";
    EXPECT_GT(lit_map_pixels(window), 1000) << "the map is shown once the password was given";
    EXPECT_TRUE(file_system::exists((folder.game_path() + "Multiplayer\\Hotseat\\Autosave.sav")));

    // The second turn ends; the first side gives its password at once.
    window.prompts.clear();
    window.typed = {std::string(first_axis ? "axis pass" : "allied pass")};
    window.on_menu_command(15);
    ASSERT_TRUE(window.game);
    EXPECT_EQ(window.game->campaign->axis_turn, first_axis);
    EXPECT_EQ(window.prompts.size(), 1u);

    // A side that goes back from the question leaves the game, which waits in the hotseat folder.
    window.typed = {std::nullopt};
    window.on_menu_command(15);
    EXPECT_FALSE(window.game);
    EXPECT_TRUE(window.show_main_screen);
    // And the main menu's continue button takes it up again at the hand-over's side.
    window.typed = {std::string(first_axis ? "allied pass" : "axis pass")};
    press_main_menu_button(4);
    ASSERT_TRUE(window.game);
    EXPECT_TRUE(window.game->options->hotseat);
    EXPECT_EQ(window.game->campaign->axis_turn, !first_axis);
}

// A side without a password still gets the hand-over: the black screen names it, and its map shows only once
// its player says so.
TEST_F(PlayModes, AtAHotseatHandOverASideWithoutAPasswordIsToldItsTurnBeforeItsMapShows)
{
    window.menu_choice = MultiplayerDialog::hotseat;
    window.typed = {std::string(""), std::string("")};
    press_main_menu_button(3);
    ASSERT_TRUE(window.game);
    ASSERT_FALSE(window.game->options->axis_password || window.game->options->allied_password);
    const bool first_axis = window.game->campaign->axis_turn;
    std::vector<int> lit_while_told;
    window.on_tell = [&] { lit_while_told.push_back(lit_map_pixels(window)); };
    window.notices.clear();
    window.prompts.clear();
    window.on_menu_command(15);
    ASSERT_TRUE(window.game);
    EXPECT_EQ(window.game->campaign->axis_turn, !first_axis);
    EXPECT_TRUE(window.prompts.empty()) << "no password is asked of a side without one";
    const std::string turn = first_axis ? "Allied Turn" : "Axis Turn";
    EXPECT_EQ(window.notices, std::vector<std::string>{turn + " | Press OK when this side's player is at the screen."});
    EXPECT_EQ(lit_while_told, std::vector<int>{0}) << "the map showed before the side's player said so";
    EXPECT_GT(lit_map_pixels(window), 1000) << "the map is shown after the hand-over";
}

TEST_F(PlayModes, ASavedGameReadBackIsTheGameSavedAndAskedBeforeItIsReplaced)
{
    window.menu_choice = MultiplayerDialog::back;
    press_main_menu_button(1);
    ASSERT_TRUE(window.game);
    window.typed = {std::string(" My game ")};
    window.on_menu_command(28);
    const std::string path = (folder.game_path() + "Save\\My game.sav");
    TurnReading saved = read_turn_file(path);
    ASSERT_TRUE(saved.turn) << saved.refusal;
    EXPECT_TRUE(same_graph(*saved.turn->campaign, *window.game->campaign));
    EXPECT_TRUE(same_graph(*saved.turn->options, *window.game->options));
    EXPECT_TRUE(window.questions.empty());

    // The same name again: the question comes first (answered yes here).
    window.typed = {std::string("My game")};
    window.on_menu_command(28);
    EXPECT_EQ(window.questions.size(), 1u);

    // Loaded from the main menu, it is the game that was saved.
    window.on_menu_command(30);
    ASSERT_FALSE(window.game);
    window.chosen_saved_game = path;
    press_main_menu_button(2);
    ASSERT_TRUE(window.game);
    EXPECT_TRUE(same_graph(*saved.turn->campaign, *window.game->campaign));
}

TEST_F(PlayModes, ATamperedEmailTurnIsRefusedWithItsReasonAndTheMainMenuStays)
{
    // A turn of the small campaign: a corps moved from (1, 0) to (2, 0).
    auto before = fixtures::small_campaign();
    auto options = std::make_shared<Options>();
    options->email = true;
    auto move = std::make_shared<ReplayStruct>();
    move->make(fixtures::position(1, 0), fixtures::position(2, 0), 0, 0, 4, 0, {}, nullptr, false, false);
    auto turn = make_saved_game(deep_copy(before), nullptr, before, options, Date(2026, 12, 27), "v1.00", {}, {}, {},
                                {}, 0, false, {move}, Time(), Time());
    const std::string good = turn_bytes(*turn);
    move->start_position = fixtures::position(4, 0); // no unit stands there
    const std::string missing_unit = turn_bytes(*turn);
    MemorySink campaign_only;
    store_graph(*before, campaign_only);
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"wrong class", std::string(campaign_only.bytes.begin(), campaign_only.bytes.end()),
         "the file holds no saved game"},
        {"truncated", good.substr(0, good.size() * 2 / 3), "the turn could not be read"},
        {"a record naming a missing unit", missing_unit, "replay record 1: no unit at 4,0"},
    };
    const std::string folder_path = (folder.game_path() + "Multiplayer\\Email");
    file_system::make_folder(folder_path);
    const std::string path = folder_path + "\\Autosave.sav";
    for (const Case& c : cases) {
        file_system::write_file(path, c.bytes);
        window.notices.clear();
        window.reasons.clear();
        window.typed = {std::string("pass")};
        window.menu_choice = MultiplayerDialog::continue_game;
        window.chosen_saved_game = path;
        press_main_menu_button(3);
        EXPECT_FALSE(window.game) << c.what;
        EXPECT_TRUE(window.show_main_screen) << c.what;
        EXPECT_TRUE(window.prompts.empty()) << c.what << ": no password is asked for a refused turn";
        EXPECT_EQ(window.notices, std::vector<std::string>{"Load Game | "}) << c.what;
        ASSERT_EQ(window.reasons.size(), 1u) << c.what;
        EXPECT_EQ(window.reasons[0].rfind(c.reason, 0), 0u) << c.what << ": " << window.reasons[0];
        EXPECT_EQ(file_system::read_file(path), c.bytes) << c.what << ": the file is left as it was";
        EXPECT_EQ(file_system::list_folder(folder_path).size(), 1u) << c.what << ": nothing else is written";
    }
}

// ---- the end of the war ----

// The outcome of the sample campaign played to its end date with Paris, Berlin and Rome in Axis hands.
const std::string& held_to_the_end = fixtures::axis_holds_to_the_end;
// The box after the outcome: its title and its way back.
const std::string war_is_over = "The War Is Over | Quit (Ctrl+Q) returns to the main menu.";

// The last turn of the war, by the campaign's end date, at one program: the end of the turn that decides it
// shows the outcome at once and hands nothing over; the game stays on the screen with the side that moved
// last, its turn buttons off and the whole map seen, and the main menu is one quit away.
TEST_F(PlayModes, TheTurnThatEndsTheWarShowsItsOutcomeAndTheWayBackToTheMainMenu)
{
    struct Case {
        const char* what;
        MultiplayerDialog::Choice choice;
        int32_t button; // of the main menu
        std::deque<std::optional<std::string>> typed;
    };
    const Case cases[] = {
        {"against the computer", MultiplayerDialog::back, 1, {}},
        {"hotseat",
         MultiplayerDialog::hotseat,
         3,
         {std::string("axis pass"), std::string("axis pass"), std::string("allied pass"), std::string("allied pass")}},
    };
    for (const Case& c : cases) {
        window.menu_choice = c.choice;
        window.typed = c.typed;
        press_main_menu_button(c.button);
        ASSERT_TRUE(window.game) << c.what;
        Campaign& campaign = *window.game->campaign;
        const bool side = campaign.axis_turn;
        campaign.set_date(campaign.end_date);
        fixtures::hand_paris_to_the_axis(campaign);
        window.prompts.clear();
        window.victories_shown.clear();
        window.notices.clear();
        window.on_menu_command(15);
        ASSERT_TRUE(window.game) << c.what << ": the decided game stays on the screen";
        EXPECT_TRUE(campaign.game_over) << c.what;
        EXPECT_EQ(window.victories_shown, std::vector<std::string>{held_to_the_end}) << c.what;
        EXPECT_EQ(window.notices, std::vector<std::string>{war_is_over}) << c.what;
        EXPECT_TRUE(window.prompts.empty()) << c.what << ": no turn is handed over";
        EXPECT_EQ(campaign.axis_turn, side) << c.what;
        EXPECT_EQ(window.game_menu_buttons_state_array[1], 4) << c.what;
        EXPECT_EQ(window.game_menu_buttons_state_array[3], 4) << c.what;
        EXPECT_FALSE(window.game->options->fog_of_war) << c.what;
        EXPECT_FALSE(window.ai_turn) << c.what;
        // Ending the turn again decides nothing more and shows nothing.
        window.on_menu_command(15);
        EXPECT_EQ(window.victories_shown.size(), 1u) << c.what;
        EXPECT_EQ(campaign.axis_turn, side) << c.what;
        // Quitting (the question answered yes) goes back to the main menu.
        window.on_menu_command(29);
        EXPECT_FALSE(window.game) << c.what;
        EXPECT_TRUE(window.show_main_screen) << c.what;
    }
}

TEST_F(PlayModes, ADecidedGameLoadedByItsNameShowsItsOutcomeAndContinueTakesUpNoFinishedGame)
{
    press_main_menu_button(1);
    ASSERT_TRUE(window.game);
    window.game->campaign->set_date(window.game->campaign->end_date);
    fixtures::hand_paris_to_the_axis(*window.game->campaign);
    window.on_menu_command(15);
    ASSERT_TRUE(window.game && window.game->campaign->game_over);
    window.typed = {std::string("The end")};
    window.on_menu_command(28);
    window.on_menu_command(30);
    ASSERT_FALSE(window.game);

    // Loaded by its name, the game shows its outcome and the way back to the main menu; nothing moves.
    window.notices.clear();
    window.victories_shown.clear();
    window.new_units_offered = 0;
    window.chosen_saved_game = folder.game_path() + "Save\\The end.sav";
    press_main_menu_button(2);
    ASSERT_TRUE(window.game);
    EXPECT_TRUE(window.game->campaign->game_over);
    EXPECT_EQ(window.victories_shown, std::vector<std::string>{held_to_the_end});
    EXPECT_EQ(window.notices, std::vector<std::string>{war_is_over});
    EXPECT_FALSE(window.ai_turn);
    EXPECT_EQ(window.game_menu_buttons_state_array[1], 4);
    EXPECT_EQ(window.game_menu_buttons_state_array[3], 4);
    EXPECT_EQ(window.new_units_offered, 0);
    window.on_menu_command(30);
    EXPECT_FALSE(window.game);

    // Continue takes up no finished game: with only the decided game's autosave, it says there is none.
    window.notices.clear();
    window.victories_shown.clear();
    press_main_menu_button(4);
    EXPECT_FALSE(window.game) << "Continue opened the finished game";
    EXPECT_TRUE(window.show_main_screen);
    EXPECT_TRUE(window.victories_shown.empty());
    EXPECT_EQ(window.notices,
              std::vector<std::string>{"Saved Games | The last game is over: there is no game to continue."});
}

// By e-mail the side whose turn decides the war sees the outcome, and its last turn goes to the other player
// like every turn; that player gives its password, sees the same outcome on the game as it ended, and goes
// back to the main menu from there.
TEST_F(PlayModes, AnEmailGameEndsForBothPlayers)
{
    start_email_game();
    ASSERT_TRUE(window.game);
    const bool first_axis = window.game->campaign->axis_turn;
    window.game->campaign->set_date(window.game->campaign->end_date);
    fixtures::hand_paris_to_the_axis(*window.game->campaign);
    window.on_menu_command(15);
    EXPECT_EQ(window.victories_shown, std::vector<std::string>{held_to_the_end});
    EXPECT_FALSE(window.game) << "the last turn is stored for the other player";
    EXPECT_TRUE(window.show_main_screen);
    // The one turn file in the e-mail folder, named by the campaign, the side and the date.
    std::vector<std::filesystem::path> turn_files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "Multiplayer" / "Email"))
        turn_files.push_back(entry.path());
    ASSERT_EQ(turn_files.size(), 1u);
    const std::string path = file_system::game_path(turn_files.front());
    const TurnReading sent = read_turn_file(path);
    ASSERT_TRUE(sent.turn) << sent.refusal;
    EXPECT_TRUE(sent.turn->campaign->game_over);
    EXPECT_EQ(sent.turn->campaign->axis_turn, first_axis);
    ASSERT_FALSE(sent.turn->victory_summary_list.is_empty());
    EXPECT_EQ(sent.turn->victory_summary_list.first(), held_to_the_end);

    window.victories_shown.clear();
    window.notices.clear();
    window.prompts.clear();
    window.menu_choice = MultiplayerDialog::continue_game;
    window.chosen_saved_game = path;
    window.typed = {std::string("second"), std::string("second")};
    press_main_menu_button(3);
    ASSERT_TRUE(window.game);
    const std::string other = first_axis ? "Allies" : "Axis";
    EXPECT_EQ(window.prompts,
              (std::vector<std::string>{"Password: " + other + " | Choose a password for this side:",
                                        "Password: " + other + " | Enter the password for this side:"}));
    EXPECT_TRUE(window.game->campaign->game_over);
    EXPECT_EQ(window.victories_shown, std::vector<std::string>{held_to_the_end});
    EXPECT_EQ(window.notices, std::vector<std::string>{war_is_over});
    EXPECT_EQ(window.game_menu_buttons_state_array[1], 4);
    EXPECT_EQ(window.new_units_offered, 0);
    window.on_menu_command(29);
    EXPECT_FALSE(window.game);
    EXPECT_TRUE(window.show_main_screen);
}
} // namespace play_modes_test
} // namespace qvk
