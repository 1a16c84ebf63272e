// The tray icon on the ticks of timer 4: it blinks between the game's two icons while the window waits in the
// background, holds the game's own icon while the other side's moves play or a network turn is not open, and
// shows the game's own icon once the window is in front again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/player_window.h"
#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "shell/program_folder.h"
#include "support/options.h"

namespace qvk {
namespace tray_icon_blink_test {

constexpr int own = GameWindow::class_icon;
constexpr int green = GameWindow::class_icon_green;

struct TrayIconBlink : ::testing::Test {
    void SetUp() override
    {
        reset_message_state_for_tests();
        window.initialized = true;
        window.tray_icon.emplace();
        window.tray_icon->set_icon(own);
        window.tray_icon->add();
    }
    void TearDown() override { reset_message_state_for_tests(); }
    // The icon shown in the notification area after each of `ticks` ticks of timer 4.
    std::vector<int> shown_after_ticks(int ticks)
    {
        std::vector<int> shown;
        for (int k = 0; k < ticks; ++k) {
            window.on_timer(4);
            shown.push_back(window.tray_icon->shown_icon());
        }
        return shown;
    }
    testing::ProgramFolder folder;
    fixtures::PlayerWindow window{folder.game_path()};
};

TEST_F(TrayIconBlink, InTheBackgroundTheIconBlinksUnlessTheOtherSidesMovesPlay)
{
    ASSERT_FALSE(window.active()) << "a window never shown is in the background";
    EXPECT_EQ(shown_after_ticks(3), (std::vector<int>{green, own, green}));
    // Another timer's tick leaves the blink as it is.
    window.on_timer(1);
    EXPECT_EQ(window.tray_icon->shown_icon(), green);

    window.playing_replay = true;
    EXPECT_EQ(shown_after_ticks(2), (std::vector<int>{own, own}));
    window.playing_replay = false;

    // A network game blinks only once its turn is open.
    window.set_game(fixtures::game_of(fixtures::small_campaign()));
    window.game->options->network = true;
    window.network_started = false;
    EXPECT_EQ(shown_after_ticks(2), (std::vector<int>{own, own}));
    window.network_started = true;
    EXPECT_EQ(shown_after_ticks(2), (std::vector<int>{green, own}));

    // Without a game on the screen nothing blinks.
    window.initialized = false;
    EXPECT_EQ(shown_after_ticks(2), (std::vector<int>{own, own}));
}

TEST_F(TrayIconBlink, InFrontTheIconIsTheGamesOwn)
{
    set_message_box_responder([](const MessageBoxRequest&) { return 1; });
    ASSERT_TRUE(fixtures::open_on_main_menu(window));
    window.set_focus();
    ASSERT_TRUE(window.active()) << "this display gives the window no focus";
    window.initialized = true;
    window.tray_icon->set_icon(green);
    window.tray_icon->modify();
    EXPECT_EQ(shown_after_ticks(2), (std::vector<int>{own, own}));
    window.destroy();
    set_message_box_responder({});
}

} // namespace tray_icon_blink_test
} // namespace qvk
