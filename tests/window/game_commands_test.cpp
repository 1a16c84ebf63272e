// The game-wide commands and the selection bookkeeping on a window that records what it draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_loop.h"
#include "shell/program_folder.h"
#include "window/main_window.h"

namespace qvk {
namespace game_commands_test {

// The tests here drive the window without a screen or a player: each drawing override adds a word
// to `calls` in the order it was asked for, and the question box answers at once with `answer`. A
// test sets flags on the window, sends a command id through `on_menu_command` or clears the
// selection, then reads the flags, the recorded calls and, for the grid, the settings file on
// disk.
struct RecordingMainWindow : MainWindow {
    explicit RecordingMainWindow(const std::string& folder) : MainWindow(folder)
    {
        load_localized_texts(folder + "localization.txt");
        load_settings(folder + "qvk.ini");
        support_file_path();
    }
    std::vector<std::string> calls;
    // With 7 the quit command leaves the game running; the quit test changes it to 6 to let the
    // game go.
    int32_t answer = 7;
    std::string question;

    void draw_map_layers_on_map_surface() override { calls.push_back("layers"); }
    void draw_map_to_screen() override { calls.push_back("map"); }
    void draw_all_game_menu_buttons_to_screen() override { calls.push_back("buttons"); }
    void draw_message_text_to_screen(const std::string& text) override { calls.push_back("message " + text); }
    // Only the title and the last line are kept, joined by " / ", which is the form the quit test
    // compares.
    int32_t show_question_message(const std::string& title, const std::string&, const std::string&,
                                  const std::string& line_3) override
    {
        question = title + " / " + line_3;
        return answer;
    }
};

// The message state lives outside the window, so it is reset on both sides of each test to keep
// one test from leaking into the next. `folder` must stay declared before `window`: the window's
// constructor reads files from it, and members are built in order of declaration.
struct GameCommands : ::testing::Test {
    void SetUp() override { reset_message_state_for_tests(); }
    void TearDown() override { reset_message_state_for_tests(); }
    testing::ProgramFolder folder;
    RecordingMainWindow window{folder.game_path()};
};

TEST_F(GameCommands, ClearingTheSelectionKeepsTheListsOfAMovedUnitUntilItsMoveIsCommitted)
{
    for (bool moved : {false, true}) {
        window.unit_position_selected = window.selected_unit_is_moveable = true;
        window.unit_moved = moved;
        window.unit_movement_list.extend(std::make_shared<MapEdge>());
        // A weight other than 0 makes both results visible: it stays 3 for the moved unit and
        // drops to 0 otherwise.
        window.unit_controlled_movement_weight = 3;
        window.placing_new_unit = window.operating_unit = window.unloading_unit = true;
        window.unit_operate_list.extend(std::make_shared<MapPosition>(1, 2));
        window.resource_position_selected = window.terrain_position_selected = true;
        // The return page (1) and the current page (3) differ, so the reset is seen to go back to
        // the stored one.
        window.last_game_menu_buttons_offset = 1;
        window.game_menu_buttons_offset = 3;

        window.reset_lists_and_flags();
        EXPECT_FALSE(window.unit_position_selected);
        EXPECT_EQ(window.selected_unit_is_moveable, moved);
        EXPECT_EQ(window.unit_movement_list.is_empty(), !moved);
        EXPECT_EQ(window.unit_controlled_movement_weight, moved ? 3 : 0);
        EXPECT_FALSE(window.placing_new_unit || window.operating_unit || window.unloading_unit);
        EXPECT_TRUE(window.unit_operate_list.is_empty());
        EXPECT_FALSE(window.resource_position_selected || window.terrain_position_selected);
        EXPECT_EQ(window.game_menu_buttons_offset, 1);
        // After the pass with `moved` set the reset has left the edge in the list, so it is
        // emptied by hand.
        window.unit_movement_list.wipe_out();
    }
}

TEST_F(GameCommands, TheGridSwitchWritesTheSettingAndRedrawsTheMap)
{
    // The window read the settings when it was built, so the changed line counts only after the
    // reload below.
    folder.set_line("qvk.ini", "#GRID=", "#GRID= 0");
    window.load_settings(folder.game_path() + "qvk.ini");
    window.on_menu_command(23);
    EXPECT_TRUE(window.grid);
    EXPECT_NE(folder.read("qvk.ini").find("#GRID= 1"), std::string::npos);
    EXPECT_EQ(window.setting_value("#GRID="), 1.0f);
    // The whole list is compared, so the order counts too: the layers are redrawn before the map
    // is put on the screen.
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"layers", "map", "buttons", "message Show or hide the map grid (G)"}));
    window.on_menu_command(23);
    EXPECT_FALSE(window.grid);
    EXPECT_NE(folder.read("qvk.ini").find("#GRID= 0"), std::string::npos);
}

TEST_F(GameCommands, HiddenUnitsShowTheirOwnMenuPageAndStopTheFlashing)
{
    // The hidden units' page 4 does not replace this return page, which is how the second command
    // finds its way back to 1.
    window.last_game_menu_buttons_offset = 1;
    // The flashing has to run beforehand, or the check that hiding stops it would pass without
    // proving anything.
    window.start_unit_flashing();
    window.on_menu_command(24);
    EXPECT_TRUE(window.temporarily_hiding_units);
    EXPECT_EQ(window.game_menu_buttons_offset, 4);
    EXPECT_FALSE(window.unit_flash_timer.started);
    window.on_menu_command(24);
    EXPECT_FALSE(window.temporarily_hiding_units);
    EXPECT_EQ(window.game_menu_buttons_offset, 1);
    EXPECT_TRUE(window.unit_flash_timer.started);
}

// Unlike the hidden units' page, these two pages are stored as the return page as well.
TEST_F(GameCommands, TheGameMenuPagesSwitchAndRemainTheReturnPage)
{
    window.on_menu_command(22);
    EXPECT_EQ(window.game_menu_buttons_offset, 1);
    EXPECT_EQ(window.last_game_menu_buttons_offset, 1);
    window.on_menu_command(32);
    EXPECT_EQ(window.game_menu_buttons_offset, 0);
    EXPECT_EQ(window.last_game_menu_buttons_offset, 0);
}

TEST_F(GameCommands, QuittingAsksFirstAndOnYesDropsTheGameForTheMainMenu)
{
    window.initialized = window.show_game = true;
    window.unit_position_selected = true;
    // Timer 4 drives the unit flashing, so a refused quit must leave it running and an accepted
    // one must remove it.
    window.set_timer(4, 500);
    window.on_menu_command(29);
    EXPECT_EQ(window.question, "Quit Game / " + window.localized_text("#QUIT_TEXT_2="));
    EXPECT_TRUE(window.show_game);
    EXPECT_TRUE(window.unit_flash_timer.started);

    window.answer = 6;
    window.on_menu_command(29);
    EXPECT_FALSE(window.initialized || window.show_game || window.unit_position_selected);
    EXPECT_TRUE(window.show_main_screen);
    EXPECT_FALSE(window.game);
    EXPECT_FALSE(window.has_timer(4));
    EXPECT_TRUE(window.main_screen_bitmap && window.main_menu_buttons_dc && window.credits_bitmap);
    EXPECT_FALSE(window.splash_1_bitmap); // the splash screens are shown once a run
    EXPECT_EQ(window.last_button_down, -1);
}

TEST_F(GameCommands, IdsOutsideTheTableDoNothing)
{
    // `calls` is not emptied between the ids, so after a failure the first id reported is the one
    // that drew something.
    for (int id : {0, 7, 72, 1000}) {
        window.on_menu_command(id);
        EXPECT_TRUE(window.calls.empty()) << id;
    }
}

} // namespace game_commands_test
} // namespace qvk
