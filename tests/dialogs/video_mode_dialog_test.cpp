// The display mode asked at start-up: the stored settings repaired when they name no usable mode, a mode
// chosen and written, full screen forced for a mode larger than the desktop, and a typed profile name that
// can never take the place of another setting.
#include "dialogs/setup/video_mode_dialog.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "dialogs/setup/setting_lines.h"
#include "fixtures/build_folders.h"
#include "platform/keys.h"
#include "platform/png_io.h"
#include "support/text_directory_file_support.h"

namespace qvk::testing {
namespace video_mode_dialog_test {

// Replaces the list of offered modes with a fixed one, so that the results do not depend on the
// display of the machine running the test.
class ModesVideoModeDialog : public VideoModeDialog {
public:
    std::vector<DisplayMode> modes;

protected:
    std::vector<DisplayMode> offered_display_modes() const override { return modes; }
};

class VideoModeTest : public DialogTest {
protected:
    // The desktop is 1280x1024, and the three modes are one smaller, one equal and one larger than
    // it. The order matters: the first mode is the last resort for a repair, and the third is
    // clicked by its row number.
    void SetUp() override
    {
        DialogTest::SetUp();
        window.original_screen_width = 1280;
        window.original_screen_height = 1024;
        dialog.modes = {{1024, 768, 16}, {1280, 1024, 32}, {1600, 1200, 32}};
    }
    // Plays the given input and then accepts with Enter, so each run ends with the settings
    // written. Checks on the file belong after run() returns.
    int32_t run(const std::function<void()>& input)
    {
        // Enter: the dialog has no cancel.
        return play(
            dialog,
            [input] {
                input();
                test_input::key_press(VirtualKey::enter, CharacterCode::enter);
            },
            false, [&] { return dialog.activate_dialog(window); });
    }
    // Returns the raw text behind the key, including the space written before numbers, which is
    // why the expected values look like " 1". A missing line gives "(none)" and so differs from an
    // empty value.
    std::string value(const char* key) const
    {
        return key_line_value(key, folder.game_path("qvk.ini")).value_or("(none)");
    }

    Scripted<ModesVideoModeDialog> dialog;
};

TEST_F(VideoModeTest, StoredSettingsThatNameNoUsableModeAreRepaired)
{
    struct Case {
        const char* what;
        int width, height, bits;
        const char* full_screen;
        int width_after, height_after, bits_after;
        const char* full_screen_after;
    };
    // 800x600 at 32 bits is not offered, but the desktop's size is offered at 32 bits and is
    // taken. 640x480 asks for 24 bits, which no listed mode has, so the first mode is taken with
    // its own 16 bits. Both repairs also turn full screen on, while the listed mode keeps its 0.
    const Case cases[] = {
        {"a listed mode stays", 1024, 768, 16, "#FULL_SCREEN= 0", 1024, 768, 16, " 0"},
        {"the desktop's size first", 800, 600, 32, "#FULL_SCREEN= 0", 1280, 1024, 32, " 1"},
        {"then the first mode", 640, 480, 24, "#FULL_SCREEN= 0", 1024, 768, 16, " 1"},
    };
    // The same dialog object serves all three cases, so each activation has to read the settings
    // from the file again rather than keep the previous choice.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_line("#WINDOW_WIDTH=", "#WINDOW_WIDTH= " + std::to_string(c.width));
        set_line("#WINDOW_HEIGHT=", "#WINDOW_HEIGHT= " + std::to_string(c.height));
        set_line("#BIT_DEPTH=", "#BIT_DEPTH= " + std::to_string(c.bits));
        set_line("#FULL_SCREEN=", c.full_screen);
        // No input besides Enter: whatever changes in the file comes from the repair alone.
        run([] {});
        EXPECT_EQ(value("#WINDOW_WIDTH="), " " + std::to_string(c.width_after));
        EXPECT_EQ(value("#WINDOW_HEIGHT="), " " + std::to_string(c.height_after));
        EXPECT_EQ(value("#BIT_DEPTH="), " " + std::to_string(c.bits_after));
        EXPECT_TRUE(dialog.selected);
        EXPECT_EQ(value("#FULL_SCREEN="), c.full_screen_after);
    }
}

TEST_F(VideoModeTest, AModeLargerThanTheDesktopForcesFullScreen)
{
    set_line("#FULL_SCREEN=", "#FULL_SCREEN= 0");
    set_line("#WINDOW_WIDTH=", "#WINDOW_WIDTH= 1024");
    set_line("#WINDOW_HEIGHT=", "#WINDOW_HEIGHT= 768");
    set_line("#BIT_DEPTH=", "#BIT_DEPTH= 16");
    // Declared outside the input so that the picture copied while the dialog is open can be saved
    // after it has closed.
    Bitmap seen(0, 0);
    run([&] {
        // Rows count from 1, so row 3 is 1600x1200, larger than the 1280x1024 desktop. Choosing it
        // turns full screen on and disables the box.
        click(dialog.mode_row_rectangle(3));
        dialog.then([&] { EXPECT_FALSE(dialog.full_screen_enabled); });
        click(dialog.full_screen_box_rectangle()); // cannot be unchecked now
        dialog.then([&] { seen = *dialog.screen(); });
    });
    EXPECT_EQ(value("#WINDOW_WIDTH="), " 1600");
    EXPECT_EQ(value("#FULL_SCREEN="), " 1");
    std::filesystem::create_directories(std::filesystem::path(qvk::fixtures::build_folder()) / "screens");
    save_png(seen, std::filesystem::path(qvk::fixtures::build_folder()) / "screens" / "video_mode_dialog.png");
}

// The settings file marks a key with "#" and keeps one setting per line. A name without "#" and
// line breaks therefore cannot be read as another setting.
TEST_F(VideoModeTest, AProfileNameKeepsToPrintableCharactersWithoutAKeySign)
{
    EXPECT_EQ(VideoModeDialog::profile_name_of("Anna"), "Anna");
    // Only the "#" goes; the equals sign and the space are kept.
    EXPECT_EQ(VideoModeDialog::profile_name_of("#FULL_SCREEN= 1"), "FULL_SCREEN= 1");
    EXPECT_EQ(VideoModeDialog::profile_name_of("a\nb\rc\td"), "abcd");
    // Longer names are cut to 20 characters.
    EXPECT_EQ(VideoModeDialog::profile_name_of(std::string(30, 'x')), std::string(20, 'x'));

    // Typed into the dialog: "#" and a line break are dropped, and no other setting changes.
    set_line("#PROFILE_NAME=", "#PROFILE_NAME=");
    // Off, with a listed mode no larger than the desktop, so neither the repair nor the forcing of
    // full screen can turn it on. A 1 at the end could only come from the typed name.
    set_line("#FULL_SCREEN=", "#FULL_SCREEN= 0");
    set_line("#WINDOW_WIDTH=", "#WINDOW_WIDTH= 1280");
    set_line("#WINDOW_HEIGHT=", "#WINDOW_HEIGHT= 1024");
    set_line("#BIT_DEPTH=", "#BIT_DEPTH= 32");
    run([] {
        for (const char c : std::string("#FULL_SCREEN= 1")) test_input::character(c);
    });
    // No space comes before the value here, unlike the numbers: the name is written directly
    // behind its key.
    EXPECT_EQ(value("#PROFILE_NAME="), "FULL_SCREEN= 1");
    EXPECT_EQ(value("#FULL_SCREEN="), " 0");
    // The same setting is read through the second lookup function as well, so the typed text must
    // not mislead either reader.
    EXPECT_EQ(file_key_value("#FULL_SCREEN=", folder.game_path("qvk.ini")), " 0");
}

} // namespace video_mode_dialog_test
} // namespace qvk::testing
