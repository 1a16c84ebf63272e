#include "platform/popup_menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/tool_tip.h"
#include "platform/tray_icon.h"

namespace qvk {
namespace popup_menu_test {

// The unit menu's shape: items, a separator, a sub-menu with two modes and Cancel.
struct UnitMenu {
    PopupMenu mode;
    PopupMenu menu;
    UnitMenu()
    {
        mode.append_string(49, "Hunt");
        mode.append_string(50, "Silent");
        menu.append_string(34, "Reinforce");
        menu.append_string(42, "Disband", MenuFlags::grayed);
        menu.append_separator();
        menu.append_popup(mode, "Mode");
        menu.append_string(61, "Cancel");
    }
};

TEST(PopupMenuModel, StatesAreFoundByCommandInSubMenusAndByPosition)
{
    UnitMenu m;
    EXPECT_EQ(m.menu.item_count(), 5);
    EXPECT_EQ(m.menu.menu_state(42), MenuFlags::grayed);
    EXPECT_EQ(m.menu.menu_state(99), -1);
    EXPECT_EQ(m.menu.menu_state(3, MenuFlags::by_position), MenuFlags::popup);
    EXPECT_EQ(m.menu.menu_state(2, MenuFlags::by_position), MenuFlags::separator);

    EXPECT_EQ(m.menu.check_item(50, MenuFlags::checked), MenuFlags::unchecked); // reaches the sub-menu
    EXPECT_EQ(m.mode.menu_state(50), MenuFlags::checked);
    EXPECT_EQ(m.menu.check_item(50, MenuFlags::unchecked), MenuFlags::checked);
    EXPECT_EQ(m.menu.enable_item(42, MenuFlags::enabled), MenuFlags::grayed);
    EXPECT_EQ(m.menu.menu_state(42), 0);
    EXPECT_EQ(m.menu.enable_item(3, MenuFlags::by_position | MenuFlags::grayed), 0);
    EXPECT_EQ(m.menu.menu_state(3, MenuFlags::by_position), MenuFlags::popup | MenuFlags::grayed);
    EXPECT_EQ(m.menu.enable_item(77, MenuFlags::grayed), -1); // not in the menu: left alone

    // Removing the sub-menu's item keeps the sub-menu for the next build.
    EXPECT_TRUE(m.menu.remove_by_position(3));
    EXPECT_FALSE(m.menu.remove_by_position(9));
    EXPECT_EQ(m.menu.menu_state(49), -1);
    EXPECT_EQ(m.mode.item_count(), 2);
}

class PopupMenuTracking : public ::testing::Test {
protected:
    struct Commands : TopLevelWindow {
        std::vector<int> ids;
        void on_menu_command(int id) override { ids.push_back(id); }
    };
    void SetUp() override
    {
        reset_message_state_for_tests();
        window.create("menu", 0, 0, 400, 300);
        window.show();
        run_until_idle();
    }
    void TearDown() override
    {
        window.destroy();
        reset_message_state_for_tests();
    }
    clock::ScopedTestClock test_clock{5000};
    Commands window;
    UnitMenu m;
};

// The first item's row of a menu opened at (100, 100): rows of 20 pixels below a 2-pixel border.
constexpr int first_row_y = 112;
constexpr int second_row_y = 132;

TEST_F(PopupMenuTracking, AClickOnAnItemChoosesItAndPostsTheCommandAfterwards)
{
    test_input::mouse_move(110, first_row_y);
    test_input::left_click(110, first_row_y);
    EXPECT_EQ(track_popup_menu(m.menu, window, Point{100, 100}), 34);
    EXPECT_TRUE(window.ids.empty()); // the command arrives after the menu has closed
    run_until_idle();
    EXPECT_EQ(window.ids, (std::vector<int>{34}));
}

TEST_F(PopupMenuTracking, GreyItemsAndSeparatorsCannotBeChosenAndAPressOutsideDismisses)
{
    test_input::left_click(110, second_row_y); // "Disband", grey
    test_input::left_click(110, 145);          // the separator
    test_input::left_button_down(390, 290);    // outside the menu
    EXPECT_EQ(track_popup_menu(m.menu, window, Point{100, 100}), 0);
    run_until_idle();
    EXPECT_TRUE(window.ids.empty());
}

TEST_F(PopupMenuTracking, TheKeyboardWalksIntoSubMenusAndEscapeCloses)
{
    // Down to "Reinforce", past the grey item (it can be highlighted), the separator is skipped.
    for (int i = 0; i < 3; ++i) test_input::key_press(VirtualKey::down);
    test_input::key_press(VirtualKey::right); // opens "Mode"
    test_input::key_press(VirtualKey::down);
    test_input::key_press(VirtualKey::down); // "Silent"
    test_input::key_press(VirtualKey::enter);
    EXPECT_EQ(track_popup_menu(m.menu, window, Point{100, 100}), 50);

    test_input::key_press(VirtualKey::escape);
    EXPECT_EQ(track_popup_menu(m.menu, window, Point{100, 100}), 0);
}

TEST_F(PopupMenuTracking, TheMenuIsDrawnOverTheScreenAndGoneAfterwards)
{
    struct Check : Window {
        TopLevelWindow* top = nullptr;
        uint32_t during = 0;
        void on_timer(int) override
        {
            kill_timer(1);
            during = top->capture().pixel(150, 105);
            test_input::key_press(VirtualKey::escape);
        }
    } check;
    check.top = &window;
    check.set_timer(1, 10);
    track_popup_menu(m.menu, window, Point{100, 100});
    EXPECT_EQ(check.during, rgb(240, 240, 240)); // the menu's face over the black screen
    EXPECT_EQ(window.capture().pixel(150, 105), black);
}

TEST_F(PopupMenuTracking, TimersOfTheOwnerRunWhileTheMenuIsOpen)
{
    struct Ticking : Window {
        int ticks = 0;
        void on_timer(int) override
        {
            if (++ticks == 3) test_input::key_press(VirtualKey::escape);
        }
    } ticking;
    ticking.set_timer(4, 500);
    track_popup_menu(m.menu, window, Point{100, 100});
    EXPECT_EQ(ticking.ticks, 3);
}

TEST_F(PopupMenuTracking, AToolTipShowsAfterThePointerRestsAndHidesWhenItLeaves)
{
    ToolTip tip(window);
    tip.add_tool(Rect{10, 10, 60, 40}, "End the turn");
    test_input::mouse_move(20, 20);
    run_until_idle();
    EXPECT_FALSE(tip.is_shown());
    clock::advance(ToolTip::initial_delay - 1);
    run_until_idle();
    EXPECT_FALSE(tip.is_shown());
    clock::advance(1);
    run_until_idle();
    EXPECT_EQ(tip.shown_text(), "End the turn");
    test_input::mouse_move(100, 100);
    run_until_idle();
    EXPECT_FALSE(tip.is_shown());

    // A press hides it until the pointer has left the tool; a switched-off control shows nothing.
    test_input::mouse_move(20, 20);
    test_input::left_click(20, 20);
    run_until_idle();
    clock::advance(ToolTip::initial_delay);
    run_until_idle();
    EXPECT_FALSE(tip.is_shown());
    // An open menu takes the pointer: the tip goes.
    test_input::mouse_move(100, 100);
    test_input::mouse_move(20, 20);
    run_until_idle();
    clock::advance(ToolTip::initial_delay);
    run_until_idle();
    ASSERT_TRUE(tip.is_shown());
    test_input::mouse_move(21, 21);
    test_input::key_press(VirtualKey::escape);
    track_popup_menu(m.menu, window, Point{100, 100});
    EXPECT_FALSE(tip.is_shown());

    tip.activate(false);
    test_input::mouse_move(100, 100);
    test_input::mouse_move(20, 20);
    run_until_idle();
    clock::advance(ToolTip::initial_delay);
    run_until_idle();
    EXPECT_FALSE(tip.is_shown());
}

// The screen counts as drawn when its pixels differ from those it had when last presented, not when the same
// pixels are drawn again, and a tool tip drawn over it when presented is none of its drawing.
TEST_F(PopupMenuTracking, TheScreenCountsAsDrawnWhenItsPixelsDifferFromThoseLastPresented)
{
    ToolTip tip(window);
    tip.add_tool(Rect{10, 10, 60, 40}, "End the turn");
    for (const bool tip_shown : {false, true}) {
        if (tip_shown) {
            test_input::mouse_move(20, 20);
            run_until_idle();
            clock::advance(ToolTip::initial_delay);
        }
        run_until_idle();
        ASSERT_EQ(tip.is_shown(), tip_shown);
        EXPECT_FALSE(window.drawn_since_presented()) << "tip shown " << tip_shown;
        const ColorRef colour = tip_shown ? rgb(4, 5, 6) : rgb(1, 2, 3);
        window.get_dc().fill_rect(Rect{200, 150, 210, 160}, colour);
        EXPECT_TRUE(window.drawn_since_presented()) << "tip shown " << tip_shown;
        present_screen(true);
        EXPECT_FALSE(window.drawn_since_presented()) << "tip shown " << tip_shown;
        window.get_dc().fill_rect(Rect{200, 150, 210, 160}, colour);
        EXPECT_FALSE(window.drawn_since_presented()) << "the same pixels again, tip shown " << tip_shown;
        EXPECT_EQ(window.capture().pixel(205, 155), colour);
    }
}

// A box over the visible window: drawn by the layer, answered by its keys or a click on its button.
TEST_F(PopupMenuTracking, AMessageBoxOverTheWindowIsDrawnAndAnsweredByKeysAndClicks)
{
    test_input::key_press(VirtualKey::escape);
    EXPECT_EQ(message_box_over_window("Quit the game?", "Question", MessageBoxStyle::yes_no), DialogResult::no);
    test_input::key_press(VirtualKey::enter);
    EXPECT_EQ(message_box_over_window("Quit the game?", "Question", MessageBoxStyle::yes_no), DialogResult::yes);

    // While it is open: find its button on the screen and click it.
    struct Clicker : Window {
        TopLevelWindow* top = nullptr;
        bool title_seen = false;
        void on_timer(int) override
        {
            kill_timer(1);
            Bitmap shown = top->capture();
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    if (shown.pixel(x, y) == rgb(0, 84, 166)) title_seen = true;
                    if (shown.pixel(x, y) == rgb(225, 225, 225)) {
                        test_input::left_click(x + 2, y + 2);
                        return;
                    }
                }
        }
    } clicker;
    clicker.top = &window;
    clicker.set_timer(1, 10);
    EXPECT_EQ(message_box_over_window("The turn has ended.", "Information", MessageBoxStyle::ok), DialogResult::ok);
    EXPECT_TRUE(clicker.title_seen);
    EXPECT_EQ(window.capture().pixel(200, 150), black); // gone again
    EXPECT_TRUE(window.has_focus());
}

TEST(MessageBox, ATestResponderAnswersAndSeesTheBox)
{
    std::vector<MessageBoxRequest> seen;
    set_message_box_responder([&](const MessageBoxRequest& r) {
        seen.push_back(r);
        return 7;
    });
    EXPECT_EQ(message_box("Quit?", "QVK-MRL", MessageBoxStyle::yes_no | MessageBoxStyle::icon_question), 7);
    set_message_box_responder(nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "QVK-MRL");
    EXPECT_EQ(seen[0].text, "Quit?");
}

TEST(MessageBox, HeadlessItIsAnsweredWithItsFirstButtonBeforeAnyWindowExists)
{
    EXPECT_EQ(message_box("Could not find x", "QVK-MRL", MessageBoxStyle::icon_hand), 1);
    EXPECT_EQ(message_box("Sure?", "Q", MessageBoxStyle::yes_no), 6);
}

} // namespace popup_menu_test
} // namespace qvk

namespace qvk {
namespace popup_menu_test {

TEST(TrayIcon, ShowsTheIconSetAtTheLastAddOrModify)
{
    TrayIcon tray;
    tray.set_icon(101);
    EXPECT_FALSE(tray.modify()); // not added yet
    EXPECT_TRUE(tray.add());
    EXPECT_FALSE(tray.add());
    tray.set_icon(105);
    EXPECT_EQ(tray.shown_icon(), 101);
    EXPECT_TRUE(tray.modify());
    EXPECT_EQ(tray.shown_icon(), 105);
    EXPECT_TRUE(tray.remove());
    EXPECT_FALSE(tray.shown());
    EXPECT_FALSE(tray.remove());
}

} // namespace popup_menu_test
} // namespace qvk
