// What the game window shows for a fired scripted event: a decision in the decision dialog, a popup in the
// splash message, each with the event's pictures and sounds.
#include "dialogs/messages/decision_message_main_dialog.h"
#include "dialogs/splash/splash_message_dialog.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "splash_fixture.h"

namespace qvk::testing {
namespace event_dialogs_test {

using EventDialogs = SplashTest;

// The key is pressed before the dialog is opened, because show_decision_message comes back only
// with the answer. The dialog object stays with the window, so its message and sounds can still be
// read after it has closed.
TEST_F(EventDialogs, ADecisionIsAskedInTheDecisionDialogWithTheEventsSounds)
{
    const struct {
        const char* how;
        int key, code;
        int32_t answer;
    } cases[] = {
        {"Enter answers yes", VirtualKey::enter, CharacterCode::enter, DecisionMessageMainDialog::yes_result},
        {"Escape answers neither", VirtualKey::escape, CharacterCode::escape, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        test_input::key_press(c.key, c.code);
        const int32_t answer = window.show_decision_message("Does Spain join?%NThe Allies watch.", {"tanks.bmp"},
                                                            {"horn.wav", "horn.wav"});
        EXPECT_EQ(answer, c.answer);
        const DecisionMessageMainDialog& dialog = window.decision_message_main_dialog();
        // The %N in the text reaches the message field as it was given, not turned into a line
        // break there.
        EXPECT_EQ(dialog.message, "Does Spain join?%NThe Allies watch.");
        // The same sound named twice stays twice in the list, in order.
        EXPECT_EQ(dialog.sound_list, (std::vector<std::string>{"horn.wav", "horn.wav"}));
    }
}

// Pictures and sounds vary apart from each other: none of either, one of each, then two pictures
// without a sound.
TEST_F(EventDialogs, APopupIsTheSplashMessageWithTheEventsPictureAndSound)
{
    const struct {
        std::vector<std::string> images, sounds;
    } cases[] = {
        {{}, {}},
        {{"tanks.bmp"}, {"horn.wav"}},
        {{"tanks.bmp", "ships.bmp"}, {}},
    };
    for (const auto& c : cases) {
        // The space key is pressed before the call, so that the splash has its key waiting and the
        // loop can go on.
        test_input::key_press(VirtualKey::space, ' ');
        window.show_event_splash_message(5000, "Italy enters the war", 9, c.images, c.sounds);
        const SplashMessageDialog& splash = window.splash_message_dialog();
        EXPECT_EQ(splash.message, "Italy enters the war");
        EXPECT_EQ(splash.country_id, 9);
        EXPECT_EQ(splash.image_list, c.images);
        // The third case has no sounds and follows one with horn.wav, so a list carried over from
        // the popup before would show here.
        EXPECT_EQ(splash.sound_list, c.sounds);
    }
}

} // namespace event_dialogs_test
} // namespace qvk::testing
