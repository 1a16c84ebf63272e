// A new game from the main menu prepares the campaign's scripted events: the global variables are drawn, the
// decisions start unanswered, and the events meant for another way of playing the sides are dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/popup_event.h"
#include "fixtures/player_window.h"
#include "model/campaign.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "shell/program_folder.h"

namespace qvk {
namespace new_game_scripts_test {

// The sample campaign with three popups far in the future, one for any game, one for a game in which the
// computer plays the Axis, one in which it plays the Allies. The person's side moves first, so that the
// new game opens on the person's turn.
struct NewGameWindow : fixtures::PlayerWindow {
    using PlayerWindow::PlayerWindow;
    CampaignChoice select_campaign() override
    {
        CampaignChoice choice = PlayerWindow::select_campaign();
        choice.campaign->axis_started = player_takes_axis;
        choice.campaign->set_axis_turn(player_takes_axis);
        for (int32_t ai : {0, 1, 2}) {
            auto popup = std::make_shared<PopupEvent>();
            auto variable = std::make_shared<GlobalVariableStruct>();
            variable->make_global_variable(1, 1, 100);
            auto link = std::make_shared<LinkStruct>();
            link->make_link(0, 0);
            popup->make_game_event({}, "ai " + std::to_string(ai), "", "", "", 100, true, 0, ai, 0, variable, link);
            popup->date = Date(1945, 12, 1);
            choice.campaign->popup_event_list.extend(popup);
        }
        return choice;
    }

    std::vector<std::string> popups_left() const
    {
        std::vector<std::string> names;
        for (const auto& event : game->campaign->popup_event_list)
            if (event->date == Date(1945, 12, 1)) names.push_back(event->name);
        return names;
    }
};

struct NewGameScripts : ::testing::Test {
    void SetUp() override
    {
        reset_message_state_for_tests();
        set_message_box_responder([](const MessageBoxRequest&) { return 1; });
        folder.set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
        // Without weather no storm at sea touches the computer's first turn.
        folder.set_line("qvk.ini", "#WEATHER=", "#WEATHER= 0");
    }
    void TearDown() override
    {
        set_message_box_responder({});
        reset_message_state_for_tests();
    }
    // The splashes' delays and the computer's shown waits pass at once.
    clock::ScopedTestClock test_clock;
    testing::ProgramFolder folder;
};

TEST_F(NewGameScripts, TheVariablesAreDrawnAndTheEventsOfOtherSetUpsDropped)
{
    const struct {
        const char* how;
        bool player_takes_axis;
        std::vector<std::string> left;
    } cases[] = {
        {"the computer plays the Allies", true, {"ai 0", "ai 2"}},
        {"the computer plays the Axis", false, {"ai 0", "ai 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        NewGameWindow window{folder.game_path()};
        window.make();
        ASSERT_TRUE(window.runable);
        window.show();
        window.show_splash_1 = false;
        window.show_main_screen = true;
        window.player_takes_axis = c.player_takes_axis;
        window.on_menu_command(8);
        ASSERT_TRUE(window.game);
        EXPECT_EQ(window.popups_left(), c.left);

        const Campaign& campaign = *window.game->campaign;
        ASSERT_EQ(campaign.global_variables_array.lower(), 1);
        ASSERT_EQ(campaign.global_variables_array.upper(), 10);
        for (int32_t v = 1; v <= 10; ++v) {
            EXPECT_GE(campaign.global_variables_array.item(v), 1);
            EXPECT_LE(campaign.global_variables_array.item(v), 100);
        }
        ASSERT_EQ(campaign.decision_variables_array.lower(), 1);
        ASSERT_EQ(campaign.decision_variables_array.upper(), 100);
        for (int32_t d = 1; d <= 100; ++d) EXPECT_EQ(campaign.decision_variables_array.item(d), 0);
        window.destroy();
    }
}

} // namespace new_game_scripts_test
} // namespace qvk
