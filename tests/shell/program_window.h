// The real window over a program folder of its own: no sound, no fog of war, no weather, every message box
// answered with its first button; made and shown on the main menu as after the splash screens, on the test
// clock (the game's waits pass at once).
#pragma once

#include <gtest/gtest.h>

#include "fixtures/player_window.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "shell/program_folder.h"

namespace qvk::testing {

template <class TestWindow = fixtures::PlayerWindow>
class ProgramWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_message_state_for_tests();
        set_message_box_responder([](const MessageBoxRequest&) { return 1; });
        folder.set_line("qvk.ini", "#FOG_OF_WAR=", "#FOG_OF_WAR= 0");
        folder.set_line("qvk.ini", "#WEATHER=", "#WEATHER= 0");
        folder.set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
        ASSERT_TRUE(fixtures::open_on_main_menu(window));
    }
    void TearDown() override
    {
        window.destroy();
        set_message_box_responder({});
        reset_message_state_for_tests();
    }

    clock::ScopedTestClock test_clock{10000};
    ProgramFolder folder;
    TestWindow window{folder.game_path()};
};

} // namespace qvk::testing
