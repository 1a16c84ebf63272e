// The play modes on the real window object, with the player's answers given in code: the multiplayer menu
// of the main menu, and a game between people started with the sides' passwords.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "fixtures/player_window.h"
#include "model/campaign.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "shell/program_folder.h"
#include "support/options.h"

namespace qvk {
namespace {

struct PeopleWindow : fixtures::PlayerWindow {
    using PlayerWindow::PlayerWindow;
    MultiplayerDialog::Choice menu_choice = MultiplayerDialog::back;
    std::deque<std::optional<std::string>> typed;  // the lines the people type, in order
    std::vector<std::string> prompts;              // what they were asked, in order
    std::vector<std::string> notices;              // the titles and last lines of the information boxes

    MultiplayerDialog::Choice run_multiplayer_dialog() override { return menu_choice; }
    std::optional<std::string> ask_for_text(const std::string& title, const std::string& prompt, bool, const std::string& warning,
                                            const std::string&) override
    {
        prompts.push_back(title + " | " + prompt + (warning.empty() ? "" : " | " + warning));
        if (typed.empty()) return std::nullopt;
        std::optional<std::string> line = typed.front();
        typed.pop_front();
        return line;
    }
    void show_information_message(const std::string& title, const std::string&, const std::string&,
                                  const std::string& line_3) override
    {
        notices.push_back(title + " | " + line_3);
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
    void press_main_menu_button(int32_t n)
    {
        const Rect button = window.main_menu_button_rectangle(n);
        window.on_left_button_down(0, button.left + 10, button.top + 10);
        window.on_left_button_up(0, button.left + 10, button.top + 10);
    }

    testing::ProgramFolder folder;
    PeopleWindow window{folder.game_path()};
};

TEST_F(PlayModes, AHotseatGameStartsWithBothSidesPasswordsKeptAsHashes)
{
    window.menu_choice = MultiplayerDialog::hotseat;
    window.typed = {std::string("axis secret"), std::string("")};  // the Allies keep no password
    press_main_menu_button(3);
    ASSERT_TRUE(window.game);
    const Options& options = *window.game->options;
    EXPECT_TRUE(options.hotseat);
    EXPECT_FALSE(options.ai);
    EXPECT_FALSE(window.ai_turn);
    EXPECT_EQ(window.prompts, (std::vector<std::string>{"Password: Axis | Choose a password for this side:",
                                                        "Password: Allies | Choose a password for this side:"}));
    ASSERT_TRUE(options.axis_password);
    EXPECT_EQ(options.axis_password->find("axis secret"), std::string::npos);
    EXPECT_TRUE(password_matches(options.axis_password, "axis secret"));
    EXPECT_FALSE(password_matches(options.axis_password, "axis secreT"));
    EXPECT_FALSE(options.allied_password);
}

TEST_F(PlayModes, AnEmailGameAsksOnlyTheFirstMoverForItsPassword)
{
    window.menu_choice = MultiplayerDialog::email;
    window.typed = {std::string("first")};
    press_main_menu_button(3);
    ASSERT_TRUE(window.game);
    const Options& options = *window.game->options;
    EXPECT_TRUE(options.email);
    EXPECT_FALSE(options.ai);
    ASSERT_EQ(window.prompts.size(), 1u);
    const bool axis_first = window.game->campaign->axis_turn;
    EXPECT_TRUE(password_matches(axis_first ? options.axis_password : options.allied_password, "first"));
    EXPECT_FALSE(axis_first ? options.allied_password : options.axis_password);
}

} // namespace
} // namespace qvk
