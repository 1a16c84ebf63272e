// Back from a new game's choice of side or from its options: no game is started and the main menu is there
// again, ready for another choice.
#include <gtest/gtest.h>

#include "dialogs/setup/options_dialog.h"
#include "fixtures/player_window.h"
#include "shell/program_window.h"

namespace qvk {
namespace new_game_way_back_test {

// The player goes back at the step the test names.
struct TurningBackWindow : fixtures::PlayerWindow {
    using fixtures::PlayerWindow::PlayerWindow;
    bool back_at_side = false, back_at_options = false;
    int sides_asked = 0, options_asked = 0;
    bool run_choose_side_dialog() override
    {
        ++sides_asked;
        return !back_at_side && PlayerWindow::run_choose_side_dialog();
    }
    int32_t run_options_dialog() override
    {
        ++options_asked;
        return back_at_options ? OptionsDialog::went_back : PlayerWindow::run_options_dialog();
    }
};

struct NewGameWayBack : testing::ProgramWindowTest<TurningBackWindow> {
    void new_game()
    {
        const Rect button = window.main_menu_button_rectangle(1);
        window.on_left_button_down(0, button.left + 10, button.top + 10);
        window.on_left_button_up(0, button.left + 10, button.top + 10);
    }
};

TEST_F(NewGameWayBack, BackFromTheSideOrTheOptionsLeavesNoGameAndTheMainMenu)
{
    struct Case {
        const char* what;
        bool at_side, at_options;
        int options_asked;
    };
    for (const Case& c : {Case{"back from the side", true, false, 0}, Case{"back from the options", false, true, 1}}) {
        SCOPED_TRACE(c.what);
        window.back_at_side = c.at_side;
        window.back_at_options = c.at_options;
        window.sides_asked = window.options_asked = 0;
        new_game();
        EXPECT_EQ(window.sides_asked, 1);
        EXPECT_EQ(window.options_asked, c.options_asked);
        EXPECT_FALSE(window.game) << "a game was started";
        EXPECT_TRUE(window.show_main_screen);
        EXPECT_FALSE(window.show_game || window.initialized);
    }
    // Then a game all the way.
    window.back_at_side = window.back_at_options = false;
    new_game();
    EXPECT_TRUE(window.game && window.initialized && window.show_game);
}

} // namespace new_game_way_back_test
} // namespace qvk
