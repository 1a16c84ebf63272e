// The game menu's buttons: their rectangles beside the map, the commands they send and their tool tips.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/message_loop.h"
#include "window/input/game_menu_button_ids.h"
#include "window/main_window.h"

namespace qvk {
namespace game_menu_test {

// Buttons are numbered from 1 in pages of eight positions, so the array holds 1 + 7 * 8 = 57
// entries and the loops elsewhere start at index 1.
TEST(GameMenu, ButtonsStandRightOfTheMapAndEveryPageUsesTheSamePositions)
{
    MainWindow window;
    window.game_rect = {7, 21, 967, 661}; // the playing area at 1024 x 768
    const std::vector<Rect> rects = window.game_menu_buttons_rect_array();
    ASSERT_EQ(rects.size(), 57u);
    EXPECT_EQ(rects[1], (Rect{972, 19, 1021, 61}));
    // Positions are 46 pixels apart: 19 + 7 * 46 = 341 is the top of the eighth.
    EXPECT_EQ(rects[8], (Rect{972, 341, 1021, 383}));
    // Button n stands at position (n - 1) % 8 + 1 of its page. These six and button 27 all come to
    // position 3, on seven different pages, so they must share one rectangle.
    for (int n : {3, 11, 19, 35, 43, 51}) EXPECT_EQ(rects[27], rects[n]) << n;
    EXPECT_EQ(window.game_menu_buttons_rectangle(), (Rect{972, 19, 1021, 383}));
}

TEST(GameMenu, EachButtonSendsItsCommand)
{
    // The pairs sit where the numbering breaks: 9 to 15 run on from 23 to 29, but 16 jumps to 32.
    // Buttons on different pages may share a command, as 19 and 27 do with 25. Unused numbers such
    // as 18 and 56, and those outside 1 to 56, give 0.
    const std::pair<int, int> cases[] = {{1, 15},  {7, 21},  {8, 22},  {9, 23},  {15, 29}, {16, 32},
                                         {17, 33}, {18, 0},  {19, 25}, {27, 25}, {34, 24}, {44, 26},
                                         {47, 29}, {55, 29}, {56, 0},  {0, 0},   {57, 0}};
    for (auto [button, command] : cases) EXPECT_EQ(GameWindow::game_menu_button_command(button), command) << button;
}

TEST(GameMenu, TheNamedButtonsStandOnTheirPagesAndSendTheirCommands)
{
    using B = GameMenuButtonIds;
    struct Named {
        int32_t button, page, command;
    };
    const Named cases[] = {
        {B::end_turn, 0, 15},
        {B::purchase, 0, 16},
        {B::new_units, 0, 17},
        {B::map_and_messages, 0, 18},
        {B::research, 0, 19},
        {B::diplomacy, 0, 20},
        {B::reports, 0, 21},
        {B::second_page, 0, 22},
        {B::grid, 1, 23},
        {B::hide_units, 1, 24},
        {B::next_unit, 1, 25},
        {B::chat, 1, 26},
        {B::options, 1, 27},
        {B::save, 1, 28},
        {B::quit, 1, 29},
        {B::first_page, 1, 32},
        {B::undo_move, 2, 33},
        {B::next_unit_after_move, 2, 25},
        {B::next_unit_while_selected, 3, 25},
        {B::show_units, 4, 24},
        {B::chat_during_replay, 5, 26},
        {B::quit_during_replay, 5, 29},
        {B::quit_while_paused, 6, 29},
    };
    for (const Named& c : cases) {
        // The subtraction keeps the eighth button on its own page: (8 - 1) / 8 = 0, while (9 - 1)
        // / 8 = 1.
        EXPECT_EQ((c.button - 1) / 8, c.page) << c.button;
        EXPECT_EQ(GameWindow::game_menu_button_command(c.button), c.command) << c.button;
        EXPECT_EQ(selects_next_unit(c.button), c.command == 25) << c.button;
        // The quit button of page 1 sends 29 as well but must answer false here; only the quit
        // buttons of pages 5 and 6 answer true.
        EXPECT_EQ(quits_network_game(c.button), c.command == 29 && c.page >= 5) << c.button;
    }
}

TEST(GameMenu, SavingStartsDisabled)
{
    MainWindow window;
    // Button 14 is the save button, position 6 of page 1. State 4 is the disabled look in the
    // button sheet.
    for (int n = 1; n <= 56; ++n) EXPECT_EQ(window.game_menu_buttons_state_array[n], n == 14 ? 4 : 0) << n;
}

TEST(GameMenu, ToolTipsFollowThePageInOneControlForTheWindowsLife)
{
    reset_message_state_for_tests();
    MainWindow window;
    window.tool_tips = true;
    // Each count is the number of buttons in use on that page, so blank positions get no tool:
    // page 5 has only chat and quit, hence 2.
    const std::pair<int, int> pages[] = {{0, 8}, {1, 8}, {2, 2}, {3, 1}, {4, 1}, {5, 2}, {6, 1}};
    window.update_game_menu_tool_tips();
    // Kept only to compare addresses: a page change must refill this control, not replace it.
    const ToolTip* control = window.tool_tip.get();
    for (auto [page, tools] : pages) {
        window.game_menu_buttons_offset = page;
        window.update_game_menu_tool_tips();
        EXPECT_EQ(window.tool_tip.get(), control);
        EXPECT_EQ(window.tool_tip->tool_count(), tools) << "page " << page;
    }
    window.game_menu_buttons_offset = 5;
    window.update_game_menu_tool_tips();
    // Tool 7 follows position 7 of the current page: 5 * 8 + 7 = 47.
    EXPECT_EQ(window.tool_info_7.rect, window.game_menu_buttons_rect_array()[47]);
    window.tool_tips = false;
    window.update_game_menu_tool_tips();
    // Turning the tips off empties and deactivates the control but does not destroy it, so it can
    // still be read here.
    EXPECT_EQ(window.tool_tip->tool_count(), 0);
    EXPECT_FALSE(window.tool_tip->active());
}

} // namespace game_menu_test
} // namespace qvk

namespace qvk {
namespace game_menu_test {

// Records each command instead of carrying it out, so a test sees just what a key or click would
// send.
struct CommandRecorder : MainWindow {
    std::vector<int> commands;
    void on_menu_command(int id) override { commands.push_back(id); }
};

TEST(GameKeys, ShortcutsSendTheirButtonsCommandUnlessDisabledOrBusy)
{
    // A control character's code is its letter's place in the alphabet: E is the 5th, S the 19th,
    // Q the 17th.
    const int ctrl_e = 5, ctrl_s = 19, ctrl_q = 17;
    struct Case {
        int character;
        bool replay;
        std::vector<int> commands;
    };
    // Ctrl+S sends nothing because the save button is disabled in a new window, and Ctrl+E does
    // nothing during a replay, though Ctrl+Q still quits.
    const Case cases[] = {{ctrl_e, false, {15}}, {ctrl_e, true, {}}, {ctrl_s, false, {}}, {ctrl_q, true, {29}},
                          {'t', true, {26}},     {13, false, {18}},  {9, false, {21}},    {'x', false, {}}};
    for (const Case& c : cases) {
        CommandRecorder window;
        window.show_game = window.initialized = true;
        window.playing_replay = c.replay;
        window.on_char_down(c.character);
        EXPECT_EQ(window.commands, c.commands) << c.character;
    }
}

TEST(GameKeys, DebugSwitchesAddAndRemoveTheirLinesOnTheStartScreens)
{
    MainWindow window;
    window.main_window_width = 1024;
    window.main_window_height = 768;
    window.initialize_client_buffer_dc();
    window.initialize_debug_list_buffer_dc();
    window.on_key_down(VirtualKey::f1 + 1, 0);
    // The second press of F2 must clear the flag and take its line away again, which leaves the
    // line of F4 alone in the list.
    window.on_key_down(VirtualKey::f1 + 1, 0);
    window.on_key_down(VirtualKey::f1 + 3, 0);
    EXPECT_FALSE(window.debug_logs);
    EXPECT_TRUE(window.debug_ai);
    ASSERT_EQ(window.chat_list.size(), 1u);
    EXPECT_EQ(window.chat_list[0].string, "F4 - DEBUGAI");
    EXPECT_EQ(window.chat_list[0].color, rgb(220, 220, 220));
}

} // namespace game_menu_test
} // namespace qvk

namespace qvk {
namespace game_menu_test {

TEST(GameKeys, AGameMenuButtonSendsItsCommandWhenReleasedOverIt)
{
    for (bool over : {true, false}) {
        CommandRecorder window;
        window.show_game = true;
        window.game_rect = {7, 21, 967, 661};
        window.last_button_down = 9; // page 1, position 1: the grid
        // With this playing area the first position spans x 972 to 1021 and y 19 to 61, so (990,
        // 40) is on the button and (900, 40) is on the map.
        window.on_left_button_up(0, over ? 990 : 900, 40);
        EXPECT_EQ(window.commands, over ? std::vector<int>{23} : std::vector<int>{});
        // The pressed button is forgotten even when the release misses it, or a later release
        // could still fire it.
        EXPECT_EQ(window.last_button_down, -1);
    }
}

} // namespace game_menu_test
} // namespace qvk
