// The multiplayer menu's buttons and its network page, and the typed line of a name or a password.
#include "dialogs/setup/multiplayer_dialog.h"
#include "dialogs/setup/text_entry_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dialog_fixture.h"
#include "fixtures/build_folders.h"
#include "platform/keys.h"
#include "platform/png_io.h"

namespace qvk::testing {
namespace multiplayer_dialog_test {

using Multiplayer = DialogTest;

// Each button carries its words: light text on the button's picture.
void expect_labels(const Bitmap& shot, const std::vector<Rect>& buttons)
{
    for (const Rect& button : buttons) {
        int lit = 0;
        for (int y = button.top; y < button.bottom; ++y)
            for (int x = button.left; x < button.right; ++x)
                if (shot.pixel(x, y) == light_grey_font_color) ++lit;
        EXPECT_GT(lit, 20) << "no label on the button at " << button.left << ", " << button.top;
    }
}

TEST_F(Multiplayer, EachButtonGivesItsChoiceAndTheNetworkPageHostsOrJoins)
{
    Scripted<MultiplayerDialog> dialog;
    auto open = [&] { return static_cast<int32_t>(dialog.activate_dialog(window)); };
    auto press = [&](int32_t button) { return [&dialog, button] { click(dialog.button_rectangles()[button]); }; };
    struct Case {
        std::vector<int32_t> buttons;
        MultiplayerDialog::Choice choice;
    };
    const Case cases[] = {
        {{0}, MultiplayerDialog::hotseat},
        {{1}, MultiplayerDialog::email},
        {{3}, MultiplayerDialog::continue_game},
        {{4}, MultiplayerDialog::back},
        {{2, 0}, MultiplayerDialog::host},
        {{2, 1}, MultiplayerDialog::join},
        // Back on the network page is the first page again, whose back button leaves.
        {{2, 2, 4}, MultiplayerDialog::back},
        {{2, 2, 0}, MultiplayerDialog::hotseat},
    };
    for (const Case& c : cases) {
        const auto result = play(
            dialog,
            [&, buttons = c.buttons] {
                for (size_t i = 0; i < buttons.size(); ++i) dialog.then(press(buttons[i]));
            },
            false, open);
        EXPECT_EQ(result, c.choice) << "after " << c.buttons.size() << " presses, first " << c.buttons[0];
    }
    EXPECT_EQ(play(
                  dialog, [] {}, true, open),
              MultiplayerDialog::back); // Escape
}

TEST_F(Multiplayer, TheMenuShowsItsFiveLabelledButtons)
{
    Scripted<MultiplayerDialog> dialog;
    Bitmap shot(0, 0);
    std::vector<Rect> buttons; // taken while the dialog is up: its picture goes when it closes
    play(
        dialog,
        [&] {
            shot = *dialog.screen();
            buttons = dialog.button_rectangles();
            escape();
        },
        false, [&] { return dialog.activate_dialog(window); });
    std::filesystem::create_directories(std::filesystem::path(qvk::fixtures::build_folder()) / "screens");
    save_png(shot, std::filesystem::path(qvk::fixtures::build_folder()) / "screens" / "multiplayer_menu.png");
    ASSERT_EQ(buttons.size(), 5u);
    expect_labels(shot, buttons);
}

using TextEntry = DialogTest;

TEST_F(TextEntry, TheTypedLineComesBackAndBackGivesNone)
{
    Scripted<TextEntryDialog> dialog;
    auto type = [](const std::string& text) {
        for (char c : text) test_input::character(static_cast<unsigned char>(c));
    };
    auto open = [&](bool hidden) {
        return [&, hidden] { return dialog.activate_dialog(window, "Password", "Enter it:", hidden, "") ? 1 : 2; };
    };
    std::string shown;
    EXPECT_EQ(play(
                  dialog,
                  [&] {
                      type("secrets");
                      test_input::character(8); // Backspace
                      type("!");
                      dialog.then([&] {
                          shown = dialog.shown_text();
                          test_input::key_press(VirtualKey::enter, CharacterCode::enter);
                      });
                  },
                  false, open(true)),
              1);
    EXPECT_EQ(dialog.typed, "secret!");
    EXPECT_EQ(shown, "*******_");
    // Back, and Escape, give no text; OK with nothing typed gives the empty text.
    EXPECT_EQ(play(
                  dialog,
                  [&] {
                      type("x");
                      dialog.then([&] { click(dialog.button_rectangles()[1]); });
                  },
                  false, open(false)),
              2);
    EXPECT_EQ(play(
                  dialog, [&] { type("x"); }, true, open(false)),
              2);
    const auto empty = [&] {
        dialog.shown = false;
        dialog.when_shown = [&](auto&) { click(dialog.button_rectangles()[0]); };
        return dialog.activate_dialog(window, "Name", "Name it:", false, "");
    }();
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, "");
}

// Pixels brighter than every text of the dialog but its white title: the button labels are light grey (224 at
// most in each colour), the words a picture may carry are lighter.
int bright_pixels(const Bitmap& shot, const Rect& box)
{
    int bright = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const ColorRef c = shot.pixel(x, y);
            if (c != white_color && std::max({red_of(c), green_of(c), blue_of(c)}) > 228) ++bright;
        }
    return bright;
}

TEST_F(TextEntry, ThePasswordQuestionShowsOnlyItsOwnTwoButtonLabels)
{
    Scripted<TextEntryDialog> dialog;
    Bitmap shot(0, 0);
    std::vector<Rect> buttons;
    Rect below_field;
    play(
        dialog,
        [&] {
            shot = *dialog.screen();
            buttons = dialog.button_rectangles();
            const Rect field = dialog.entry_rectangle();
            // Across the field's width, from under the warning line to a little under the buttons.
            below_field = Rect{field.left, field.bottom + 30, field.right, buttons[0].bottom + 10};
            escape();
        },
        false,
        [&] {
            return dialog.activate_dialog(window, "Password: Axis", "Choose a password for this side:", true, "") ? 1
                                                                                                                  : 2;
        });
    std::filesystem::create_directories(std::filesystem::path(qvk::fixtures::build_folder()) / "screens");
    save_png(shot, std::filesystem::path(qvk::fixtures::build_folder()) / "screens" / "password_question.png");
    ASSERT_EQ(buttons.size(), 2u);
    expect_labels(shot, buttons);
    // The question box's own YES and NO, written on its picture, stay hidden under these buttons: inside
    // their edges only their own labels are light.
    for (const Rect& button : buttons)
        EXPECT_EQ(bright_pixels(shot, Rect{button.left + 3, button.top + 3, button.right - 3, button.bottom - 3}), 0);
    // And none stand over them, between them or under them.
    EXPECT_EQ(bright_pixels(shot, Rect{below_field.left, below_field.top, below_field.right, buttons[0].top}), 0);
    const Rect between{buttons[0].right + 3, below_field.top, buttons[1].left - 3, below_field.bottom};
    EXPECT_EQ(bright_pixels(shot, between), 0);
    EXPECT_EQ(bright_pixels(shot, Rect{below_field.left, buttons[0].bottom + 3, below_field.right, below_field.bottom}),
              0);
}

TEST_F(TextEntry, ALineStopsAtItsLongestLength)
{
    Scripted<TextEntryDialog> dialog;
    play(
        dialog,
        [&] {
            for (int i = 0; i < 60; ++i) test_input::character('a');
            dialog.then([] { test_input::key_press(VirtualKey::enter, CharacterCode::enter); });
        },
        false, [&] { return dialog.activate_dialog(window, "Name", "Name it:", false, "") ? 1 : 2; });
    EXPECT_EQ(dialog.typed, std::string(TextEntryDialog::longest_text, 'a'));
}

} // namespace multiplayer_dialog_test
} // namespace qvk::testing
