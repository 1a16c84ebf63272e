// The display settings: the mode list the device's modes give, the selection that follows qvk.ini, rows
// and arrows that never read past the list, a mode too large for the desktop forcing full screen, the
// switches written in the one form, and arrows that forget an earlier opening's press.
#include "dialogs/setup/settings_dialog.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "dialogs/setup/setting_lines.h"
#include "dialogs/setup/video_modes.h"
#include "fixtures/build_folders.h"
#include "platform/keys.h"
#include "platform/png_io.h"

namespace qvk::testing {
namespace settings_dialog_test {

// A settings dialog over a device with the modes a test gives.
class ModesSettingsDialog : public SettingsDialog {
public:
    // Has to be filled before the dialog opens.
    std::vector<DisplayMode> modes;

protected:
    // Replaces the query to the device, so the list is the same on every machine.
    std::vector<DisplayMode> offered_display_modes() const override { return modes; }
};

// Opens the settings over a chosen mode list and compares what the dialog selects with what it
// writes to the settings. The desktop is fixed at 1280x1024, and a mode larger than that forces
// full screen.
class SettingsTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        window.original_screen_width = 1280;
        window.original_screen_height = 1024;
    }
    int32_t run(const std::function<void()>& input, bool then_escape = true)
    {
        return play(dialog, input, then_escape, [&] { return dialog.activate_dialog(window); });
    }
    // Decides which mode is selected at the next opening, so it has to run first. A size missing
    // from the list leaves nothing selected.
    void configure(int width, int height, int bits)
    {
        set_line("#WINDOW_WIDTH=", "#WINDOW_WIDTH= " + std::to_string(width));
        set_line("#WINDOW_HEIGHT=", "#WINDOW_HEIGHT= " + std::to_string(height));
        set_line("#BIT_DEPTH=", "#BIT_DEPTH= " + std::to_string(bits));
    }
    // Makes modes that all differ, so a mode's text tells its place: the first is 1024x768x32, the
    // second 1088x816x32. A count of 0 gives an empty list.
    static std::vector<DisplayMode> modes(int count)
    {
        std::vector<DisplayMode> list;
        for (int i = 0; i < count; ++i) list.push_back(DisplayMode{1024 + 64 * i, 768 + 48 * i, 32});
        return list;
    }
    // Uses the form of the list's entries, so the two can be compared as text.
    std::string mode_in_file() const
    {
        return std::to_string(window.setting_whole_number("#WINDOW_WIDTH=")) + "x" +
               std::to_string(window.setting_whole_number("#WINDOW_HEIGHT=")) + "x" +
               std::to_string(window.setting_whole_number("#BIT_DEPTH="));
    }

    Scripted<ModesSettingsDialog> dialog;
};

TEST(VideoModes, TheListKeepsLargeEnoughModesSixteenBitsFirst)
{
    // The least size is 1024x768 and the least depth 16 bits. One pixel less in either direction,
    // as in 1023x768 and 1024x767, drops a mode, and so do 8 bits.
    const std::vector<DisplayMode> offered = {{1024, 768, 32}, {800, 600, 16},  {1280, 1024, 16}, {1023, 768, 16},
                                              {1024, 767, 32}, {1024, 768, 16}, {1600, 1200, 24}, {1024, 768, 8}};
    // Within the 16-bit group and within the rest, the offered order stays: 32 bits stand before
    // 24 here because they were offered first.
    EXPECT_EQ(video_mode_list_of(offered),
              (std::vector<std::string>{"1280x1024x16", "1024x768x16", "1024x768x32", "1600x1200x24"}));
    // The result counts from 1, and the depth has to match as well as the size.
    EXPECT_EQ(matching_video_mode(video_mode_list_of(offered), 1024, 768, 32), 3);
    EXPECT_FALSE(matching_video_mode(video_mode_list_of(offered), 1024, 768, 24));
    for (const char* bad : {"", "1024", "1024x768", "axbxc", "1024x768x32x", "1024x-x32"})
        EXPECT_FALSE(video_mode_entry(bad)) << bad;
}

TEST(VideoModes, OnlyModesTheScreenShowsWholeAreOffered)
{
    const std::vector<DisplayMode> offered = {{1024, 768, 16}, {1280, 800, 32},  {1280, 1024, 32},
                                              {1366, 768, 32}, {1920, 1080, 32}, {3840, 2160, 32}};
    struct Case {
        DisplayMode desktop;
        std::vector<std::string> listed;
    };
    // Width and height must both fit: a 1366x768 desktop drops 1280x800 for its height alone. On
    // 800x600 no mode would fit, and then the whole list is offered instead of an empty one.
    const Case cases[] = {
        {{1024, 768, 32}, {"1024x768x16"}},
        {{1366, 768, 32}, {"1024x768x16", "1366x768x32"}},
        {{1920, 1080, 32}, {"1024x768x16", "1280x800x32", "1280x1024x32", "1366x768x32", "1920x1080x32"}},
        {{800, 600, 32}, {"1024x768x16", "1280x800x32", "1280x1024x32", "1366x768x32", "1920x1080x32", "3840x2160x32"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(video_mode_list_of(modes_within_desktop(offered, c.desktop)), c.listed) << c.desktop.width;
}
TEST_F(SettingsTest, TheConfiguredModeIsSelectedAndShownInTheLastRowBelowTheFirstPage)
{
    dialog.modes = modes(12);
    // Gives 1536x1152. The list shows six rows, so item 9 in the last row means an offset of 9 - 6
    // = 3.
    configure(1024 + 64 * 8, 768 + 48 * 8, 32); // the ninth mode
    run([&] {
        EXPECT_EQ(dialog.video_mode_offset, 3);
        EXPECT_EQ(dialog.last_item_selected, 6);
        EXPECT_EQ(dialog.selected_item(), 9);
    });
}

TEST_F(SettingsTest, RowsAndArrowsNeverReadPastTheList)
{
    struct Case {
        const char* what;
        int count;
        bool configured; // the settings name a listed mode (the first)
        std::function<void(SettingsDialog&)> input;
        // The item selected at the end, counted from 1 through the whole list, or nothing.
        std::optional<int32_t> selected;
    };
    // The row number is captured by value because the returned function runs after this call has
    // ended.
    auto row = [](int k) { return [k](SettingsDialog& d) { click(d.video_mode_highlight_rectangle(k)); }; };
    auto down = [](SettingsDialog& d) { click(d.down_arrow_rectangle()); };
    auto up = [](SettingsDialog& d) { click(d.up_arrow_rectangle()); };
    const Case cases[] = {
        {"an empty row of a short list", 3, true, row(5), 1},
        {"a listed row of a short list", 3, true, row(3), 3},
        {"a row of an empty list", 0, false, row(1), std::nullopt},
        {"the arrows of an empty list", 0, false,
         [&](SettingsDialog& d) {
             down(d);
             up(d);
         },
         std::nullopt},
        {"no mode matches: a row still chooses", 4, false, row(2), 2},
        {"no mode matches: the arrows do nothing", 4, false, down, std::nullopt},
        {"down past the last", 2, true,
         [&](SettingsDialog& d) {
             down(d);
             down(d);
             down(d);
         },
         2},
        {"up past the first", 2, true, up, 1},
    };
    // One dialog object serves all the cases, so a selection left by one case must not show in the
    // next: the arrows without a matching mode follow a case that ended on item 2 and still expect
    // nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.modes = modes(c.count);
        // 640x480 is never in the list, whose modes start at 1024x768, so it stands for settings
        // that match no mode.
        configure(c.configured ? 1024 : 640, c.configured ? 768 : 480, 32);
        const std::string before = mode_in_file();
        run([&] { c.input(dialog); });
        EXPECT_EQ(dialog.selected_item(), c.selected);
        // A selected item must be the mode in the settings; without a selection they must be
        // untouched. Item 1 is entry 0 of the list.
        if (c.selected && c.count > 0)
            EXPECT_EQ(mode_in_file(), dialog.video_mode_list[static_cast<size_t>(*c.selected - 1)]);
        else
            EXPECT_EQ(mode_in_file(), before);
        EXPECT_TRUE(window.logged.empty());
    }
}

TEST_F(SettingsTest, AModeLargerThanTheDesktopForcesFullScreenAndAFittingOneFreesIt)
{
    dialog.modes = {{1024, 768, 32}, {1600, 1200, 32}};
    configure(1024, 768, 32);
    set_line("#FULL_SCREEN=", "#FULL_SCREEN= 0");
    std::vector<std::pair<bool, bool>> seen; // enabled, checked
    run([&] {
        auto note = [&] { seen.emplace_back(dialog.full_screen_enabled, dialog.full_screen_checked); };
        // 1600x1200 is larger than the 1280x1024 desktop, so the switch is checked and locked.
        click(dialog.video_mode_highlight_rectangle(2));
        dialog.then(note);
        click(dialog.full_screen_switch_rectangle()); // disabled: nothing
        click(dialog.video_mode_highlight_rectangle(1));
        dialog.then(note);
    });
    // Going back to a fitting mode unlocks the switch but leaves it checked, so the setting ends
    // at 1 although it began at 0.
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{false, true}, {true, true}}));
    EXPECT_EQ(window.setting_whole_number("#FULL_SCREEN="), 1);
    EXPECT_EQ(mode_in_file(), "1024x768x32");
}

TEST_F(SettingsTest, TheSwitchesWriteTheirLinesInTheOneForm)
{
    dialog.modes = modes(2);
    configure(1024, 768, 32);
    // The line must still be read as on, and the click must write it back with the blank.
    set_line("#TOOL_TIPS=", "#TOOL_TIPS=1"); // a hand-edited line without its blank
    set_line("#FULL_SCREEN=", "#FULL_SCREEN= 0");
    run([&] {
        EXPECT_TRUE(dialog.tool_tips_checked);
        click(dialog.tool_tips_switch_rectangle());
        click(dialog.full_screen_switch_rectangle());
    });
    // The line breaks on both sides make sure that the whole line matches, with nothing before or
    // after it.
    EXPECT_NE(folder.read("qvk.ini").find("\n#TOOL_TIPS= 0\n"), std::string::npos);
    EXPECT_NE(folder.read("qvk.ini").find("\n#FULL_SCREEN= 1\n"), std::string::npos);
    EXPECT_FALSE(dialog.tool_tips_checked);
    // The switch takes effect in the window at once, not only in the file.
    EXPECT_FALSE(window.tool_tips);
}

TEST_F(SettingsTest, AnArrowPressLeftOverFromAnEarlierOpeningIsForgotten)
{
    dialog.modes = modes(8);
    configure(1024, 768, 32);
    run([&] {
        const Point down = centre(dialog.down_arrow_rectangle());
        test_input::left_button_down(down.x, down.y);
        test_input::left_button_up(down.x - 200, down.y); // released elsewhere: still held
    });
    // Confirms that the press really was left over; otherwise the check in the second opening
    // would prove nothing.
    EXPECT_TRUE(dialog.down_arrow_down);
    Bitmap seen(0, 0);
    run([&] {
        // Read before any input of this opening, so it is the opening itself that clears the
        // press.
        EXPECT_FALSE(dialog.down_arrow_down);
        click(dialog.down_arrow_rectangle());
        dialog.then([&] { seen = *dialog.screen(); });
    });
    // The stray press moved nothing, so the one real click goes from item 1 to item 2.
    EXPECT_EQ(dialog.selected_item(), 2);
    std::filesystem::create_directories(std::filesystem::path(qvk::fixtures::build_folder()) / "screens");
    save_png(seen, std::filesystem::path(qvk::fixtures::build_folder()) / "screens" / "settings_dialog.png");
}

// A long mode's text reaches past the list box; when the list moves, a shorter text in its row keeps none of
// it: the list stepped up to its top shows what a list opened at its top shows.
TEST_F(SettingsTest, AMovedListKeepsNothingOfTheLongerTextsItShowedBefore)
{
    // The longest text, 1280x1024x16, is item 6. With the list at its end it stands in row 4, and
    // at the top that row holds the shorter 1280x800x16.
    dialog.modes = {{1024, 768, 16}, {1152, 864, 16},  {1280, 768, 16}, {1280, 800, 16},
                    {1280, 960, 16}, {1280, 1024, 16}, {1024, 768, 24}, {1024, 768, 32}};
    Rect rows{};
    // Returns the screen as it is after the input and notes the area of rows 1 to 6 while the
    // dialog is still open.
    auto list_seen = [&](const std::function<void()>& input) {
        Bitmap seen(0, 0);
        run([&] {
            input();
            dialog.then([&] {
                seen = *dialog.screen();
                rows = {dialog.video_mode_row_rectangle(1).left, dialog.video_mode_row_rectangle(1).top,
                        dialog.video_mode_row_rectangle(6).right, dialog.video_mode_row_rectangle(6).bottom};
            });
        });
        return seen;
    };
    configure(1024, 768, 32);
    const Bitmap stepped = list_seen([&] {
        // The configured mode is item 8, since the 16-bit modes come first, so seven steps lead to
        // item 1.
        for (int i = 0; i < 7; ++i) click(dialog.up_arrow_rectangle());
    });
    EXPECT_EQ(mode_in_file(), "1024x768x16");
    // The steps have written item 1 to the settings, so this opening starts at the top with the
    // same selection, and the two pictures can be compared pixel by pixel.
    const Bitmap opened = list_seen([] {});
    ASSERT_FALSE(rows.empty());
    // If the rows ended inside the box, no text could be left beside it and the comparison would
    // pass without testing anything.
    EXPECT_GT(rows.right, dialog.video_mode_box_rectangle().right) << "the texts' rows end inside the box";
    int differing = 0;
    for (int y = rows.top; y < rows.bottom; ++y)
        for (int x = rows.left; x < rows.right; ++x) differing += stepped.pixel(x, y) != opened.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels of earlier texts stay beside the list";
}

} // namespace settings_dialog_test
} // namespace qvk::testing
