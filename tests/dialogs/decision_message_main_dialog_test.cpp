// The decision dialog: the text in lines, the answers, its picture over the game screen, its sound.
#include "dialogs/messages/decision_message_main_dialog.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "splash_fixture.h"

namespace qvk::testing {
namespace decision_message_main_dialog_test {

// A "%N" mark ends a line and the blank before it is dropped, two marks in a row give an empty
// line, and a mark at the very end adds none. Text without marks is cut at 95 characters, or after
// the last blank within them: 120 letters without a blank become 95 and 25.
TEST(DecisionMessageLines, BreaksAtTheMarksAndAfterTheLastBlankOfEachWindow)
{
    const std::string word_120(120, 'w');
    std::string long_text;
    // The remainder keeps the number to one digit, so the 180 characters split into two lines of
    // 90, each keeping its closing blank.
    for (int k = 0; k < 30; ++k) long_text += "word" + std::to_string(k % 10) + " "; // 30 words of 6 characters
    const struct {
        std::string message;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"x", {"x"}},
        {"Join the Axis? %NThe Allies will not forgive.", {"Join the Axis?", "The Allies will not forgive."}},
        // The last character before the mark stays when it is not a blank.
        {"Join the Axis?%NYes or no.", {"Join the Axis?", "Yes or no."}},
        {"First%N%NThird", {"First", "", "Third"}},
        {"Ends with a mark%N", {"Ends with a mark"}},
        {"One%Nz", {"One", "z"}},
        {word_120, {std::string(95, 'w'), std::string(25, 'w')}},
        // 95 characters hold 15 words and 5 letters: the line ends with the 15th word's blank.
        {long_text, {long_text.substr(0, 90), long_text.substr(90, 90)}},
    };
    for (const auto& c : cases) EXPECT_EQ(decision_message_lines(c.message), c.lines) << c.message;
}

class DecisionTest : public SplashTest {
protected:
    static void click(const Rect& r)
    {
        test_input::mouse_move((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        test_input::left_click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    Scripted<DecisionMessageMainDialog> dialog;
    const std::string text = "Spain is asked to join the Axis. %NDoes Spain agree?";
};

TEST_F(DecisionTest, AnsweredYesNoByEnterAndByEscape)
{
    const struct {
        const char* how;
        // The answer is given the open dialog because a click needs the places of its buttons; the
        // key rows ignore it.
        std::function<void(DecisionMessageMainDialog&)> answer;
        int32_t result;
    } cases[] = {
        {"yes", [](auto& d) { click(d.yes_button_rectangle()); }, DecisionMessageMainDialog::yes_result},
        {"no", [](auto& d) { click(d.no_button_rectangle()); }, DecisionMessageMainDialog::no_result},
        {"Enter", [](auto&) { test_input::key_press(VirtualKey::enter, CharacterCode::enter); },
         DecisionMessageMainDialog::yes_result},
        {"Escape", [](auto&) { test_input::key_press(VirtualKey::escape, CharacterCode::escape); }, 2},
    };
    for (const auto& c : cases) {
        // Scripted plays its hook once and then sets this flag, so without the reset the second
        // row's answer would never be played.
        dialog.shown = false;
        Bitmap seen(0, 0);
        // The hook refers to this pass's picture and row, so it has to be set again before each
        // opening.
        dialog.when_shown = [&](auto& d) {
            seen = *d.screen();
            c.answer(d);
        };
        EXPECT_EQ(dialog.activate_dialog(window, text, "", ""), c.result) << c.how;
        // Whichever answer closes it, the dialog must have let go of its buffer and its picture by
        // the time it returns.
        EXPECT_FALSE(dialog.client_buffer_dc || dialog.dialog_bitmap) << c.how;
        if (std::string(c.how) == "yes") keep_picture(seen, "decision_message_main_dialog");
    }
}

TEST_F(DecisionTest, ThePictureCentredWithTheTextInLinesAndTheButtonsBelow)
{
    Bitmap seen(0, 0);
    Rect line, yes, no;
    Point origin;
    // The places are read while the dialog is open, since it gives up its picture on closing;
    // Escape then ends it.
    dialog.when_shown = [&](auto& d) {
        seen = *d.screen();
        line = d.message_line_rectangle();
        yes = d.yes_button_rectangle();
        no = d.no_button_rectangle();
        origin = d.dialog_origin();
        test_input::key_press(VirtualKey::escape, CharacterCode::escape);
    };
    dialog.activate_dialog(window, text, "", "");
    // Half of an 880 by 420 picture is taken from the middle of the window: at 1024 by 768 the
    // corner would be at 72, 174.
    EXPECT_EQ(origin, (Point{width / 2 - 440, height / 2 - 210}));
    EXPECT_EQ(line, (Rect{origin.x + 100, origin.y + 114, origin.x + 780, origin.y + 131}));
    // The picture's bottom is at height / 2 + 210; both buttons are 100 by 36, end 31 above it and
    // leave 20 between them.
    EXPECT_EQ(yes, (Rect{width / 2 - 110, height / 2 + 210 - 67, width / 2 - 10, height / 2 + 210 - 31}));
    EXPECT_EQ(no, (Rect{width / 2 + 10, height / 2 + 210 - 67, width / 2 + 110, height / 2 + 210 - 31}));
    // Black letters on both lines, nothing under a third.
    auto letters = [&](int k) {
        // Lines follow each other every 17 pixels, the height of the first line's box, so k = 2
        // looks 34 pixels below it.
        return count_of(seen, Rect{line.left, line.top + 17 * k, line.right, line.bottom + 17 * k}, black_color);
    };
    EXPECT_GT(letters(0), 0);
    EXPECT_GT(letters(1), 0);
    EXPECT_EQ(letters(2), 0);
    EXPECT_EQ(seen.pixel(0, 0), backdrop);
}

TEST_F(DecisionTest, OneOfTheEventsSoundsIsDrawnWhenEveryNameIsThere)
{
    const struct {
        const char* sounds;
        bool drawn;
    } cases[] = {{"horn.wav", true},
                 {" horn.wav , horn.wav ", true},
                 {"horn.wav, gone.wav", false},
                 {"horn", false},
                 {"", false}};
    for (const auto& c : cases) {
        window.game->rnd.set_seed(1234);
        // A copy gives the next number without moving the game's own sequence on.
        RandomSequence copy = window.game->rnd;
        const float fresh = copy.next_real();
        dialog.shown = false;
        dialog.when_shown = [](auto&) { test_input::key_press(VirtualKey::escape, CharacterCode::escape); };
        dialog.activate_dialog(window, text, "", c.sounds);
        // If the dialog drew a number, the game's sequence is already past the copy's first one
        // and the two differ; the fixed seed makes each run alike.
        EXPECT_EQ(window.game->rnd.next_real() != fresh, c.drawn) << c.sounds;
    }
}

} // namespace decision_message_main_dialog_test
} // namespace qvk::testing
