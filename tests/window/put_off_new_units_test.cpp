// A turn that opened while the window was in the background keeps its new units for later: the next paint
// with the window back offers them (the dialog when a unit of the side to move is due, else the button
// switched off), once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "platform/message_loop.h"
#include "shell/program_folder.h"
#include "window/main_window.h"

namespace qvk {
namespace put_off_new_units_test {

struct NewUnitsWindow : MainWindow {
    explicit NewUnitsWindow(const std::string& folder) : MainWindow(folder)
    {
        load_localized_texts(folder + "localization.txt");
        load_settings(folder + "qvk.ini");
        support_file_path();
    }
    std::vector<std::string> calls;
    std::shared_ptr<Unit> run_new_units_dialog() override
    {
        calls.push_back("new units dialog");
        return nullptr; // closed without placing
    }
    void draw_all_game_menu_buttons_to_screen() override { calls.push_back("buttons"); }
};

struct PutOffNewUnits : ::testing::Test {
    void SetUp() override { reset_message_state_for_tests(); }
    void TearDown() override { reset_message_state_for_tests(); }
    testing::ProgramFolder folder;
    NewUnitsWindow window{folder.game_path()};
};

TEST_F(PutOffNewUnits, TheNextPaintOffersTheTurnsNewUnitsOnce)
{
    // The small campaign's German sub is due on 1 June 1940; the Axis moves.
    const struct {
        Date date;
        bool dialog;
    } cases[] = {{Date(1940, 5, 31), false}, {Date(1940, 6, 1), true}};
    for (const auto& c : cases) {
        auto campaign = fixtures::small_campaign();
        campaign->set_axis_turn(true);
        campaign->set_date(c.date);
        window.set_game(fixtures::game_of(campaign));
        window.calls.clear();
        window.game_menu_buttons_state_array[3] = 0;
        window.new_units_dialog_skipped = true;

        EXPECT_TRUE(window.run_put_off_hand_over());
        EXPECT_FALSE(window.new_units_dialog_skipped);
        const std::vector<std::string> offered =
            c.dialog ? std::vector<std::string>{"buttons", "new units dialog", "buttons"}
                     : std::vector<std::string>{"buttons"};
        EXPECT_EQ(window.calls, offered) << c.dialog;
        EXPECT_EQ(window.game_menu_buttons_state_array[3], c.dialog ? 0 : 4) << "the place button";

        // Nothing is left for the paint after that.
        window.calls.clear();
        EXPECT_FALSE(window.run_put_off_hand_over());
        EXPECT_TRUE(window.calls.empty());
    }
}

} // namespace put_off_new_units_test
} // namespace qvk
