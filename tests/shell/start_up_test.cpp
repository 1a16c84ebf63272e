// Start-up in a program folder: each failed check shows its box, in the order of the checks, and leaves
// the window unshown; a folder with everything in place ends on the first splash screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dialogs/setup/video_mode_dialog.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "program_folder.h"
#include "window/main_window.h"

namespace qvk {
namespace start_up_test {

// Runs the main window's start-up inside the test process: a test makes a program folder, changes
// a file or setting in it, calls make() on a MainWindow for that folder and then reads the
// window's public members. RecordedBoxes stands in for the player at the message boxes, so it has
// to exist before make() is called. The StartUp fixture clears the message state that the tests
// share, and AnsweringWindow answers the one dialog that start-up can open. What start-up writes
// back is checked by reading the settings file again.
struct RecordedBoxes {
    std::vector<MessageBoxRequest> boxes;
    RecordedBoxes()
    {
        // The responder is shared by the whole process and holds a pointer to this object, so the
        // object must stay where it was built; a copy would not receive the boxes.
        set_message_box_responder([this](const MessageBoxRequest& box) {
            boxes.push_back(box);
            return 1;
        });
    }
    // Takes the responder away before the vector it writes to is gone.
    ~RecordedBoxes() { set_message_box_responder({}); }
};

struct StartUp : ::testing::Test {
    // Reset on both sides of a test: input queued by an earlier test must not reach this one, and
    // TearDown still runs when a failed ASSERT leaves the body early.
    void SetUp() override { reset_message_state_for_tests(); }
    void TearDown() override { reset_message_state_for_tests(); }
};

TEST_F(StartUp, EachFailedCheckShowsItsBoxAndLeavesTheWindowUnshown)
{
    const std::string title = "Iron Tide 1939";
    // 1000 is the width that the last case writes into the settings; the height stays at the
    // folder's own 768.
    const std::string mode_text = "The display mode 1000x768x32 is not available on this screen.\t";
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table can't capture anything.
        void (*spoil)(testing::ProgramFolder&);
        // Compared only with the beginning of the box's text, so a case gives as much of it as it
        // wants to pin down.
        std::string text_start;
        std::string box_title;
    };
    const Case cases[] = {
        {"a missing support file", [](testing::ProgramFolder& f) { f.remove("Sound"); }, "Could not find ", "QVK-MRL"},
        {"an empty unit.snf", [](testing::ProgramFolder& f) { f.write_own_file("Snf", "unit.snf", ""); },
         "Could not read Snf\\unit.snf: the file is empty or damaged", "QVK-MRL"},
        {"a road.snf of garbage",
         [](testing::ProgramFolder& f) { f.write_own_file("Snf", "road.snf", std::string(300, 'x')); },
         "Could not read Snf\\road.snf: the file is empty or damaged", "QVK-MRL"},
        {"a resource.snf that holds the map pieces of another file",
         [](testing::ProgramFolder& f) {
             // Well-filled data of the wrong kind: it has to be refused with the same text as an
             // empty file.
             f.write_own_file("Snf", "resource.snf", f.read("Campaigns/Europe 1939.cgn"));
         },
         "Could not read Snf\\resource.snf: the file is empty or damaged", "QVK-MRL"},
        {"a missing text", [](testing::ProgramFolder& f) { f.set_line("localization.txt", "#MAIN_MENU=", ""); }, "",
         "QVK-MRL"},
        {"a setting that is no number",
         [](testing::ProgramFolder& f) { f.set_line("qvk.ini", "#BIT_DEPTH=", "#BIT_DEPTH= deep"); }, "", "QVK-MRL"},
        {"a play size the display lacks",
         [](testing::ProgramFolder& f) { f.set_line("qvk.ini", "#WINDOW_WIDTH=", "#WINDOW_WIDTH= 1000"); }, mode_text,
         title},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that one case's damage can't set off the box expected in
        // the next.
        testing::ProgramFolder folder;
        c.spoil(folder);
        RecordedBoxes recorded;
        MainWindow window(folder.game_path());
        window.make();
        EXPECT_FALSE(window.runable);
        EXPECT_EQ(window.start_up_exit_code, 0);
        EXPECT_FALSE(window.is_visible());
        // Exactly one box: start-up stops at the first failed check. This is an ASSERT because the
        // lines below read the first element.
        ASSERT_EQ(recorded.boxes.size(), 1u);
        // With a start position of 0, rfind can match only at the very beginning, so 0 means
        // "starts with" and anything else gives npos.
        EXPECT_EQ(recorded.boxes[0].text.rfind(c.text_start, 0), 0u) << recorded.boxes[0].text;
        EXPECT_EQ(recorded.boxes[0].text.back(), '\t');
        EXPECT_EQ(recorded.boxes[0].title, c.box_title);
        EXPECT_FALSE(window.show_splash_1);
        window.destroy();
    }
}

TEST_F(StartUp, WithoutADisplayTheProgramSaysSoAndEndsWithStatusOne)
{
    testing::ProgramFolder folder;
    RecordedBoxes recorded;
    // SDL chooses its driver when the video subsystem starts; with video still running, the
    // changed variable would have no effect.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Copied into a string at once, as setenv may invalidate the pointer that getenv returned.
    const std::string driver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    setenv("SDL_VIDEODRIVER", "no_such_display", 1);
    MainWindow window(folder.game_path());
    window.make();
    // Put back before the first check, so that a failed ASSERT can't leave the later tests without
    // a display.
    setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    EXPECT_FALSE(window.runable);
    EXPECT_FALSE(window.exists());
    EXPECT_EQ(window.start_up_exit_code, 1);
    ASSERT_EQ(recorded.boxes.size(), 1u);
    EXPECT_EQ(recorded.boxes[0].text, "Error:  A graphics component that the game needs is missing.\t");
    EXPECT_EQ(recorded.boxes[0].title, "Iron Tide 1939");
}

TEST_F(StartUp, AFolderWithEverythingInPlaceEndsOnTheFirstSplashScreen)
{
    testing::ProgramFolder folder;
    // The spaces around the name are there to be trimmed: the window must hold just "Anna".
    folder.set_line("qvk.ini", "#PROFILE_NAME=", "#PROFILE_NAME=   Anna  ");
    RecordedBoxes recorded;
    MainWindow window(folder.game_path());
    window.make();
    EXPECT_TRUE(recorded.boxes.empty());
    ASSERT_TRUE(window.runable);
    EXPECT_TRUE(window.show_splash_1);
    // make() returns with the first splash screen due and this flag still false.
    EXPECT_FALSE(window.initialized);
    EXPECT_EQ(window.main_window_width, 1024);
    EXPECT_EQ(window.main_window_height, 768);
    EXPECT_EQ(window.client_width(), 1024);
    EXPECT_EQ(window.profile_name, "Anna");
    EXPECT_EQ(window.cursor, SystemCursor::arrow);
    EXPECT_TRUE(window.has_timer(1));
    EXPECT_TRUE(window.has_timer(5));
    EXPECT_TRUE(window.tray_icon && window.tray_icon->shown());
    EXPECT_EQ(window.last_button_down, -1);
    EXPECT_EQ(window.last_button_highlighted, -1);
    EXPECT_TRUE(window.main_screen_bitmap && window.credits_buffer_dc && window.client_buffer_dc);
    EXPECT_EQ(window.main_menu_buttons_sprite_array.count(), 4);
    window.destroy();
}

// The credits' logo is the game's own addition to its pictures: a folder without it starts, and the
// credits are drawn without it.
TEST_F(StartUp, AFolderWithoutTheLogoStartsAndShowsTheCreditsWithoutIt)
{
    testing::ProgramFolder folder;
    std::filesystem::remove(folder.own_folder("Interface") / "logo.bmp");
    RecordedBoxes recorded;
    MainWindow window(folder.game_path());
    window.make();
    EXPECT_TRUE(recorded.boxes.empty());
    ASSERT_TRUE(window.runable);
    EXPECT_FALSE(window.logo_bitmap);
    // Called directly, without going through the menu, to show that drawing copes with the absent
    // bitmap and raises neither a box nor the error flag.
    window.draw_credits_to_buffer();
    EXPECT_TRUE(recorded.boxes.empty());
    EXPECT_FALSE(window.die_error_raised);
    window.destroy();
}

// A main window that answers the video mode dialog with Enter and counts how often it is asked.
struct AnsweringWindow : MainWindow {
    using MainWindow::MainWindow;
    int asked = 0;
    void run_video_mode_dialog() override
    {
        ++asked;
        // The key press has to be waiting before the dialog runs, since nothing after the base
        // call could answer it.
        test_input::key_press(VirtualKey::enter, CharacterCode::enter);
        MainWindow::run_video_mode_dialog();
    }
};

TEST_F(StartUp, ANewDesktopSizeAsksForThePlaySizeAndIsWrittenBackToTheSettings)
{
    struct Case {
        const char* what;
        std::string width, height;
        bool asked;
    };
    // The dialog comes only when both stored sides differ from the desktop's: 1 x 2 asks, while 1
    // x 768 and 1024 x 2 each keep one side equal and don't.
    for (const Case& c : {Case{"both sides changed", "1", "2", true}, Case{"only the width", "1", "768", false},
                          Case{"only the height", "1024", "2", false}}) {
        SCOPED_TRACE(c.what);
        testing::ProgramFolder folder;
        folder.set_line("qvk.ini", "#ORIGINAL_SCREEN_WIDTH=", "#ORIGINAL_SCREEN_WIDTH= " + c.width);
        folder.set_line("qvk.ini", "#ORIGINAL_SCREEN_HEIGHT=", "#ORIGINAL_SCREEN_HEIGHT= " + c.height);
        AnsweringWindow window(folder.game_path());
        window.make();
        ASSERT_TRUE(window.runable);
        EXPECT_EQ(window.asked, c.asked ? 1 : 0);
        const std::string settings = folder.read("qvk.ini");
        // After the dialog the file must name the size the window found; otherwise it must keep
        // what the case wrote, such as 1 and 768.
        const std::string width = c.asked ? std::to_string(window.original_screen_width) : c.width;
        const std::string height = c.asked ? std::to_string(window.original_screen_height) : c.height;
        // The newline closes the value: without it, an expected 1 would also be found in 1024.
        EXPECT_NE(settings.find("#ORIGINAL_SCREEN_WIDTH= " + width + "\n"), std::string::npos) << settings;
        EXPECT_NE(settings.find("#ORIGINAL_SCREEN_HEIGHT= " + height + "\n"), std::string::npos) << settings;
        // The start-up goes on to the first splash screen at the play size.
        EXPECT_TRUE(window.show_splash_1);
        EXPECT_EQ(window.client_width(), window.main_window_width);
        window.destroy();
    }
}

} // namespace start_up_test
} // namespace qvk
