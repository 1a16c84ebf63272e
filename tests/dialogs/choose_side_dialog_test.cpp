// The choice of side: the two buttons, the difficulty and bonus arrows within their bounds, the network
// timer kept in the settings file, and its picture kept for a person to look at.
#include "dialogs/setup/choose_side_dialog.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "fixtures/build_folders.h"
#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "platform/keys.h"
#include "platform/png_io.h"
#include "support/drawn_texts.h"
#include "support/options.h"
#include "support/text_directory_file_support.h"

namespace qvk::testing {
namespace choose_side_dialog_test {

class ChooseSide : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        window.game = fixtures::game_of(fixtures::small_campaign());
        // Shares the game's own options, so a test sees what the dialog writes without asking the
        // window again.
        options = window.game->options;
    }
    static Point centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    void click(const Rect& r)
    {
        const Point p = centre(r);
        test_input::left_click(p.x, p.y);
    }
    // Plays the input, then Escape unless the input closes the dialog; returns the dialog's result.
    int32_t run(const std::function<void()>& input, bool network = false, bool then_escape = true)
    {
        // The input is handed over before the dialog opens, since activate_dialog returns only
        // when the dialog has closed.
        dialog.shown = false;
        dialog.when_shown = [&, input, then_escape](auto&) {
            input();
            // Escape ends a dialog that the input leaves open. Input that presses a closing button
            // passes then_escape as false, so that no extra key is sent.
            if (then_escape) test_input::key_press(VirtualKey::escape, CharacterCode::escape);
        };
        return dialog.activate_dialog(window, network);
    }
    // The left pair steps the difficulty, or the minutes per turn in a network game; the right
    // pair steps the experience bonus.
    Rect left_up() const { return dialog.arrows.up_arrow(dialog.left_arrows_rectangle()); }
    Rect left_down() const { return dialog.arrows.down_arrow(dialog.left_arrows_rectangle()); }
    Rect right_up() const { return dialog.arrows.up_arrow(dialog.right_arrows_rectangle()); }
    Rect right_down() const { return dialog.arrows.down_arrow(dialog.right_arrows_rectangle()); }

    Scripted<ChooseSideDialog> dialog;
    std::shared_ptr<Options> options;
};

TEST_F(ChooseSide, TheSideButtonsSetWhoTheComputerPlays)
{
    // Starts on the opposite of what the first click sets, so an unchanged option cannot pass.
    options->axis_ai = true;
    // Taking the Axis answers 1 and hands the Axis back from the computer; taking the Allies
    // answers 2 and gives it the Axis.
    EXPECT_EQ(run([&] { click(dialog.axis_button_rectangle()); }, false, false), 1);
    EXPECT_FALSE(options->axis_ai);
    EXPECT_EQ(run([&] { click(dialog.allied_button_rectangle()); }, false, false), 2);
    EXPECT_TRUE(options->axis_ai);
    EXPECT_EQ(run([] {}), 2); // Escape leaves the side as it was
    EXPECT_TRUE(options->axis_ai);
    // Back, under the two sides, chooses none: the opener gives the new game up.
    std::vector<Rect> buttons;
    EXPECT_EQ(run(
                  [&] {
                      // The rectangles are taken while the dialog is open and kept for the checks
                      // after it has closed.
                      buttons = dialog.button_rectangles();
                      click(buttons.at(ChooseSideDialog::back_button));
                  },
                  false, false),
              ChooseSideDialog::went_back);
    EXPECT_TRUE(options->axis_ai);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(dialog.button_labels()[2], window.localized_text("#BACK_BUTTON="));
    // The Back button must not overlap a side button, or a click could mean both.
    for (const Rect& side : {buttons[0], buttons[1]}) EXPECT_TRUE(side.intersect(buttons[2]).empty());
}

TEST_F(ChooseSide, EachArrowStepsItsOwnValueWithinItsBounds)
{
    // From 1 the first click up reaches 2 and the other three change nothing. The bonus moves by
    // 0.5 a click, so three clicks from 0 give 1.5.
    options->difficulty = 1;
    options->computer_experience_bonus = 0.0f;
    run([&] {
        for (int i = 0; i < 4; ++i) click(left_up());  // 2 at most
        click(right_down());                           // the bonus is at 0: nothing
        for (int i = 0; i < 3; ++i) click(right_up()); // 1.5
        // A press on one arrow released over another steps nothing.
        const Point from = centre(left_down());
        const Point to = centre(right_up());
        test_input::left_button_down(from.x, from.y);
        test_input::left_button_up(to.x, to.y);
    });
    EXPECT_EQ(options->difficulty, 2);
    EXPECT_FLOAT_EQ(options->computer_experience_bonus, 1.5f);
    EXPECT_EQ(dialog.left_value_text(), " Very Hard (+100%)");
    EXPECT_EQ(dialog.right_value_text(), " + 1.5");

    // Carries on from the values of the first run. Seven clicks down from 2 would give -5 and are
    // held at -2; two clicks up from 1.5 would give 2.5 and are held at 2.
    run([&] {
        for (int i = 0; i < 7; ++i) click(left_down());
        click(right_up());
        click(right_up());
    });
    EXPECT_EQ(options->difficulty, -2);
    EXPECT_FLOAT_EQ(options->computer_experience_bonus, 2.0f);
    EXPECT_EQ(dialog.left_value_text(), " Very Easy (-100%)");
    // A whole bonus is shown without decimals, unlike " + 1.5" above.
    EXPECT_EQ(dialog.right_value_text(), " + 2");
}

TEST_F(ChooseSide, TheNetworkTimerIsCappedAndKeptInTheSettingsFile)
{
    // 75 is above the limit of 60, so the dialog has to bring it down when it opens, before any
    // arrow is clicked.
    replace_in_file("#TIMER= 0", "#TIMER= 75", folder.game_path("qvk.ini"));
    window.load_settings(folder.game_path("qvk.ini"));
    run(
        [&] {
            EXPECT_EQ(dialog.master_play_time_minutes, 60);
            click(left_up());   // at 60 already
            click(left_down()); // 59
        },
        true);
    EXPECT_EQ(dialog.master_play_time_minutes, 59);
    // The new time must reach both the file and the settings the window holds in memory.
    EXPECT_NE(folder.read("qvk.ini").find("#TIMER= 59\n"), std::string::npos);
    EXPECT_EQ(window.setting_whole_number("#TIMER="), 59);
    EXPECT_EQ(dialog.left_value_text(), " 59 minutes per turn");
}

TEST_F(ChooseSide, TheTitleLineSaysWhatEachArrowPairSets)
{
    window.show_main_screen = true;
    window.client_dc = window.get_dc();
    std::vector<std::string> lines;
    // The watcher writes into a local list, so it has to be taken off again before this test ends.
    watch_drawn_texts([&](const DrawnText& drawn) { lines.push_back(drawn.text); });
    std::vector<std::vector<std::string>> seen;
    auto hover = [&](const Rect& r) {
        const Point p = centre(r);
        test_input::mouse_move(p.x, p.y);
    };
    for (const bool network : {false, true}) {
        run(
            [&] {
                // Forgets what was drawn while the dialog opened, so the first record holds just
                // the texts drawn for the hover.
                dialog.then([&] { lines.clear(); });
                hover(dialog.left_arrows_rectangle());
                dialog.then([&] { seen.push_back(lines), lines.clear(); });
                hover(dialog.right_arrows_rectangle());
                dialog.then([&] { seen.push_back(lines), lines.clear(); });
                // This point lies away from both arrow pairs, so the title has to come back.
                test_input::mouse_move(2, 2);
                dialog.then([&] { seen.push_back(lines), lines.clear(); });
            },
            network);
    }
    watch_drawn_texts({});
    auto has = [](const std::vector<std::string>& drawn, const std::string& text) {
        return std::find(drawn.begin(), drawn.end(), text) != drawn.end();
    };
    // Three records a run: 0 to 2 are the local game, 3 to 5 the network game, in the order left
    // arrows, right arrows, neither.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_TRUE(has(seen[0], window.localized_text("#CHOOSE_SIDE_DIFFICULTY_HINT="))) << "the difficulty";
    EXPECT_TRUE(has(seen[1], window.localized_text("#CHOOSE_SIDE_BONUS_HINT="))) << "the bonus";
    EXPECT_TRUE(has(seen[2], window.localized_text("#CHOOSE_SIDE_MENU="))) << "the title again";
    EXPECT_TRUE(has(seen[3], window.localized_text("#CHOOSE_SIDE_TIMER_HINT="))) << "the network game's timer";
    EXPECT_TRUE(seen[4].empty() || has(seen[4], window.localized_text("#CHOOSE_SIDE_MENU=")))
        << "no bonus in a network game";
    // An empty text would make the comparisons above say nothing about the hint.
    for (const char* key : {"#CHOOSE_SIDE_DIFFICULTY_HINT=", "#CHOOSE_SIDE_BONUS_HINT=", "#CHOOSE_SIDE_TIMER_HINT="})
        EXPECT_FALSE(window.localized_text(key).empty()) << key;
}

TEST_F(ChooseSide, ItsPictureIsKeptForAPersonToSee)
{
    Bitmap seen(0, 0);
    Rect text;
    run([&] {
        seen = *dialog.screen();
        text = dialog.left_value_text_rectangle();
    });
    std::filesystem::create_directories(std::filesystem::path(qvk::fixtures::build_folder()) / "screens");
    save_png(seen, std::filesystem::path(qvk::fixtures::build_folder()) / "screens" / "choose_side_dialog.png");
    bool drawn = false;
    // Looks along one row, 8 pixels below the top of the text's rectangle, for a pixel that
    // differs from its corner; one is enough to show that something is drawn there.
    for (int x = text.left; x < text.right && !drawn; ++x)
        drawn = seen.pixel(x, text.top + 8) != seen.pixel(text.left, text.top);
    EXPECT_TRUE(drawn);
}

TEST_F(ChooseSide, TheNetworkSideButtonsAreNamedAsTheOtherChoiceOfSideNamesThem)
{
    std::vector<Bitmap> shots;
    std::vector<int32_t> highlighted;
    std::vector<Rect> buttons;
    dialog.shown = false;
    dialog.when_shown = [&](auto&) {
        buttons = {dialog.axis_button_rectangle(), dialog.allied_button_rectangle()};
        // The mouse on each button in turn, straight from the one to the other: each highlighted at once.
        for (const Rect& button : buttons) {
            const Point p = centre(button);
            test_input::mouse_move(p.x, p.y);
            // The picture and the highlighted index are taken in a step queued behind the mouse
            // move, so they show its effect.
            dialog.then([&] {
                shots.push_back(*dialog.screen());
                highlighted.push_back(dialog.last_button_highlighted);
            });
        }
        // Escape is queued as well, behind both pictures; sent directly it could close the dialog
        // before they are taken.
        dialog.then([] { test_input::key_press(VirtualKey::escape, CharacterCode::escape); });
    };
    dialog.activate_dialog(window, true);
    // The checks below index both pictures, so the test stops here if one is missing.
    ASSERT_EQ(shots.size(), 2u);
    const std::filesystem::path screens = std::filesystem::path(qvk::fixtures::build_folder()) / "screens";
    std::filesystem::create_directories(screens);
    save_png(shots[0], screens / "network_choose_side_on_axis.png");
    save_png(shots[1], screens / "network_choose_side_on_allies.png");
    // Each button's word stands on its face, lit or at rest, in the buttons' light grey.
    for (const Bitmap& shot : shots)
        for (size_t i = 0; i < buttons.size(); ++i) {
            // Counts the pixels in the letters' colour over the whole button. Both pictures are
            // searched on both buttons, so the word must be there lit and at rest.
            int letters = 0;
            for (int y = buttons[i].top; y < buttons[i].bottom; ++y)
                for (int x = buttons[i].left; x < buttons[i].right; ++x)
                    letters += shot.pixel(x, y) == light_grey_font_color;
            EXPECT_GT(letters, 15) << "no word on button " << i;
        }
    // 0 is the Axis button and 1 the Allied one, in the order the mouse visits them.
    EXPECT_EQ(highlighted, (std::vector<int32_t>{0, 1}));
    // The button under the mouse is drawn lit, the other at rest.
    auto same = [](const Bitmap& a, const Bitmap& b, const Rect& r) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) return false;
        return true;
    };
    // Each button is lit in one picture and at rest in the other, so neither may look the same in
    // both.
    EXPECT_FALSE(same(shots[0], shots[1], buttons[0]));
    EXPECT_FALSE(same(shots[0], shots[1], buttons[1]));
}

} // namespace choose_side_dialog_test
} // namespace qvk::testing
