// Whether the player can see the turn's messages: the real window, headless, is shown and has the keys
// only between the system's giving it the focus and taking it away.
#include <gtest/gtest.h>

#include "shell/program_window.h"

namespace qvk {
namespace window_focus_test {

using WindowFocus = testing::ProgramWindowTest<MainWindow>;

TEST_F(WindowFocus, TheMessagesAreShownOnlyWhileTheWindowIsShownAndHasTheKeys)
{
    EXPECT_TRUE(window.visible_with_focus());
    test_input::focus_lost();
    run_until_idle();
    EXPECT_FALSE(window.visible_with_focus()) << "another program has the keys";
    test_input::focus_gained();
    run_until_idle();
    EXPECT_TRUE(window.visible_with_focus());
}

} // namespace window_focus_test
} // namespace qvk
