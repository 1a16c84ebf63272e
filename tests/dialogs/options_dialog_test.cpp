// The options: what each switch and style selector writes into qvk.ini, when it may not be changed, a
// line of another form written in the one form, styles outside their range held to it, and the buttons
// of the main menu and of a game.
#include "dialogs/setup/options_dialog.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "dialogs/setup/setting_lines.h"
#include "fixtures/build_folders.h"
#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "platform/keys.h"
#include "platform/png_io.h"
#include "rules/game.h"
#include "support/options.h"
#include "support/text_directory_file_support.h"

namespace qvk::testing {
namespace options_dialog_test {

// Runs the options dialog on a small campaign and compares lines of qvk.ini before and after the
// input. A test first writes the line it starts from, then opens the dialog through run(), which
// feeds the clicks and returns the dialog's result once it has closed. Steps that must see the
// effect of a click are handed to dialog.then(), and the file is read again after the close. The
// game's options object is shared with the fixture, so a test can forbid changes in the game the
// dialog works on.
class OptionsTest : public DialogTest {
protected:
    void SetUp() override
    {
        // The base is set up first, as the lines below work on its folder and window.
        DialogTest::SetUp();
        const std::filesystem::path data = std::filesystem::path(qvk::fixtures::build_folder()) / "data";
        // The dialog gets its own copy of the bitmaps in the test's folder, next to the qvk.ini
        // that the tests rewrite.
        std::filesystem::copy(data / "Bitmaps", folder.native() / "Bitmaps", std::filesystem::copy_options::recursive);
        window.game = fixtures::game_of(fixtures::small_campaign());
        // Without borders the border controls do nothing, so the style tests need this; the test
        // of that very case turns it off again.
        window.game->campaign->borders = true;
        options = window.game->options;
    }
    // Gives the result the dialog closed with. By default Escape follows the input; a test whose
    // own click closes the dialog passes false.
    int32_t run(const std::function<void()>& input, bool then_escape = true)
    {
        return play(dialog, input, then_escape, [&] { return dialog.activate_dialog(window); });
    }
    // The line of the key in qvk.ini, as the file holds it.
    std::string line_of(const std::string& key) const
    {
        // The key is given with its equals sign, so a longer key that begins with the same words
        // doesn't match. The first matching line counts, and a key without a line gives the empty
        // text.
        for (const std::string& line : file_system::text_lines(folder.read("qvk.ini")))
            if (line.starts_with(key)) return line;
        return "";
    }

    Scripted<OptionsDialog> dialog;
    // The same object as the game's options, not a copy: a change made here holds for the game in
    // the window.
    std::shared_ptr<Options> options;
};

TEST_F(OptionsTest, ASwitchClickWritesItsLineInTheOneFormAndTheFileKeepsItsOtherLines)
{
    using S = OptionsDialog::Switch;
    struct Case {
        const char* what;
        S target;
        const char* before; // the key's line before the click
        bool allow_changes;
        const char* after;
    };
    // A value of 1 is on and others are off, so 2 becomes 1 on a click. The line is written anew
    // as key, blank and number, which drops the words after the 0 in the fifth case. The last two
    // clicks change nothing: one because the game forbids changes, the other because that switch
    // is fixed once a game runs.
    const Case cases[] = {
        {"off to on", S::grid, "#GRID= 0", true, "#GRID= 1"},
        {"on to off", S::three_d_units, "#3D_UNITS= 1", true, "#3D_UNITS= 0"},
        {"a line without its blank", S::grid, "#GRID=1", true, "#GRID= 0"},
        {"a value that counts as off", S::weather, "#WEATHER= 2", true, "#WEATHER= 1"},
        {"a line with a comment after it", S::national_colors, "#NATIONAL_COLORS= 0 wide", true, "#NATIONAL_COLORS= 1"},
        {"fog of war in a game that allows no changes", S::fog_of_war, "#FOG_OF_WAR= 1", false, "#FOG_OF_WAR= 1"},
        {"allow changes in a game", S::allow_changes, "#ALLOW_CHANGES= 0", true, "#ALLOW_CHANGES= 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string key = OptionsDialog::switch_key(c.target);
        set_line(key, c.before);
        options->allow_changes = c.allow_changes;
        // Three lines of other keys, joined into one text before the click and compared after it,
        // show that writing one setting leaves its neighbours as they were.
        const std::string untouched = line_of("#TOOL_TIPS=") + line_of("#PROFILE_NAME=") + line_of("#IP_3=");
        SwitchPictures::Look shown{};
        run([&] {
            click(dialog.switch_rectangle(c.target));
            // The look is read in a later step, after the click has been handled, and while the
            // dialog is still open.
            dialog.then([&] { shown = dialog.switch_look(c.target); });
        });
        EXPECT_EQ(line_of(key), c.after);
        // What is drawn is what the file now holds.
        const bool on = window.setting_whole_number(key.c_str()) == 1;
        // Tests for off alone, so whichever look stands for a switch that is on will pass. With
        // the weather line at 2 the click writes 1, and the look must no longer be off.
        EXPECT_EQ(shown == SwitchPictures::Look::off, !on);
        EXPECT_EQ(line_of("#TOOL_TIPS=") + line_of("#PROFILE_NAME=") + line_of("#IP_3="), untouched);
    }
}

TEST_F(OptionsTest, TheStyleSelectorsStepWithinTheirRangesAndHoldAnOutOfRangeValueToIt)
{
    using St = OptionsDialog::Style;
    using S = OptionsDialog::Switch;
    struct Case {
        const char* what;
        const char* key;
        const char* before;
        // A function and not a rectangle, so that the place is asked of the dialog while it is
        // open.
        std::function<Rect(OptionsDialog&)> target;
        const char* after;
    };
    auto up = [](St s) { return [s](OptionsDialog& d) { return d.style_up_arrow_rectangle(s); }; };
    auto down = [](St s) { return [s](OptionsDialog& d) { return d.style_down_arrow_rectangle(s); }; };
    auto at = [](S s) { return [s](OptionsDialog& d) { return d.switch_rectangle(s); }; };
    // Up lowers the number by one and down raises it, within 0 to 3 for borders and 0 to 2 for
    // counters. A value outside is first held to the range and then stepped: 7 counts as 3 and up
    // gives 2, -4 counts as 0 and down gives 1. The border switches set the same number as the
    // arrows but may jump, as from 1 to 3.
    const Case cases[] = {
        {"border 1, the second border switch", "#BORDER_STYLE=", "#BORDER_STYLE= 1", at(S::second_border),
         "#BORDER_STYLE= 3"},
        {"border 2, the first border switch", "#BORDER_STYLE=", "#BORDER_STYLE= 2", at(S::first_border),
         "#BORDER_STYLE= 0"},
        {"border 2, up", "#BORDER_STYLE=", "#BORDER_STYLE= 2", up(St::border_style), "#BORDER_STYLE= 1"},
        {"border 0, up", "#BORDER_STYLE=", "#BORDER_STYLE= 0", up(St::border_style), "#BORDER_STYLE= 0"},
        {"border 3, down", "#BORDER_STYLE=", "#BORDER_STYLE= 3", down(St::border_style), "#BORDER_STYLE= 3"},
        {"border 7 counts as 3", "#BORDER_STYLE=", "#BORDER_STYLE= 7", up(St::border_style), "#BORDER_STYLE= 2"},
        {"land 2, down", "#LAND_COUNTER_STYLE=", "#LAND_COUNTER_STYLE= 2", down(St::land_counter_style),
         "#LAND_COUNTER_STYLE= 2"},
        {"land -4 counts as 0", "#LAND_COUNTER_STYLE=", "#LAND_COUNTER_STYLE= -4", down(St::land_counter_style),
         "#LAND_COUNTER_STYLE= 1"},
        {"naval 9 counts as 2", "#NAVAL_COUNTER_STYLE=", "#NAVAL_COUNTER_STYLE= 9", up(St::naval_counter_style),
         "#NAVAL_COUNTER_STYLE= 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_line(c.key, c.before);
        run([&] { click(c.target(dialog)); });
        EXPECT_EQ(line_of(c.key), c.after);
        // A value out of range is corrected quietly, without a line in the log.
        EXPECT_TRUE(window.logged.empty());
    }
}

TEST_F(OptionsTest, ACampaignWithoutBordersLeavesTheBorderControlsAlone)
{
    window.game->campaign->borders = false;
    set_line("#BORDER_STYLE=", "#BORDER_STYLE= 1");
    // With borders the first click would turn style 1 into 3 and the down arrow would hold it
    // there, so a line still at 1 shows that neither had an effect. The first border's switch is
    // also drawn as off.
    run([&] {
        click(dialog.switch_rectangle(OptionsDialog::second_border));
        click(dialog.style_down_arrow_rectangle(OptionsDialog::border_style));
        dialog.then([&] { EXPECT_EQ(dialog.switch_look(OptionsDialog::first_border), SwitchPictures::Look::off); });
    });
    EXPECT_EQ(line_of("#BORDER_STYLE="), "#BORDER_STYLE= 1");
}

TEST_F(OptionsTest, AGameHasFourButtonsAndOkClosesWithOne)
{
    Bitmap seen(0, 0);
    size_t buttons = 0;
    EXPECT_EQ(run(
                  [&] {
                      // The count and the picture are taken ahead of the click, because button 0
                      // closes the dialog.
                      buttons = dialog.button_rectangles().size();
                      seen = *dialog.screen();
                      click(dialog.button_rectangles()[0]);
                  },
                  false),
              OptionsDialog::accepted);
    EXPECT_EQ(buttons, 4u);
    // The small campaign has no victory conditions picture: its button cannot be used.
    EXPECT_EQ(OptionsDialog::options_button_states()[2], 4);
    // Escape closes the options of a running game with a result of its own name, not with the
    // accepted that button 0 gives.
    EXPECT_EQ(run([] {}), OptionsDialog::display_changed); // Escape
    std::filesystem::create_directories(std::filesystem::path(qvk::fixtures::build_folder()) / "screens");
    save_png(seen, std::filesystem::path(qvk::fixtures::build_folder()) / "screens" / "options_dialog_in_game.png");
}

// Over the main screen (a new game's options) three buttons: Start, Advanced and Back, which gives the new
// game up.
TEST_F(OptionsTest, ANewGamesOptionsHaveAWayBack)
{
    // This flag is what turns the same dialog from a game's four buttons to the three of a new
    // game.
    window.show_main_screen = true;
    std::vector<std::string> labels;
    std::vector<Rect> buttons;
    EXPECT_EQ(run(
                  [&] {
                      labels = dialog.button_labels();
                      buttons = dialog.button_rectangles();
                      click(buttons[OptionsDialog::main_back_button]);
                  },
                  false),
              OptionsDialog::went_back);
    // Checked before the labels and rectangles are indexed; the third label must be the back
    // button's localized text.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(labels[2], window.localized_text("#BACK_BUTTON="));
    // Starting the inner loop at i + 1 compares each pair once and no button with itself.
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) EXPECT_TRUE(buttons[i].intersect(buttons[j]).empty());
    // The first button takes the new game on, so the two ways out of this dialog can be told apart
    // by the result.
    EXPECT_EQ(run([&] { click(dialog.button_rectangles()[0]); }, false), OptionsDialog::accepted);
    window.show_main_screen = false;
}

} // namespace options_dialog_test
} // namespace qvk::testing
