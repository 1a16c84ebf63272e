// The message boxes: their picture by the message's lines, their answers, and what they show.
#include "dialogs/messages/message_box_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dialog_fixture.h"
#include "fixtures/build_folders.h"
#include "platform/keys.h"
#include "platform/png_io.h"
#include "support/draw_text_routines.h"
#include "support/drawn_texts.h"

namespace qvk::testing {
namespace message_box_dialog_test {

// Opens message boxes over the test window, answers them by click or key, and checks the result,
// the picture and the texts drawn. Opening a box is a call that returns once it is answered, so a
// test sets its input in when_shown beforehand. What it needs of the open box, such as its screen
// or rectangles, is copied out there too and compared after the call. The pictures saved on the
// way are for looking at; no check here reads them.
class MessageBoxes : public DialogTest {
protected:
    // Buttons count from 0: in a question 0 is yes and 1 is no, in a message 0 is ok. The click
    // goes to the middle of the rectangle, so it doesn't depend on the button's size.
    static void click_button(const MessageBoxDialog& box, int i)
    {
        const Rect r = box.button_rectangles()[i];
        test_input::left_click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    static void keep_picture(const Window& box, const std::string& name)
    {
        // Creating a folder that is already there does nothing, so the tests can save their
        // pictures in whatever order they run.
        std::filesystem::create_directories(std::filesystem::path(qvk::fixtures::build_folder()) / "screens");
        save_png(*box.screen(), std::filesystem::path(qvk::fixtures::build_folder()) / "screens" / (name + ".png"));
    }
};

TEST_F(MessageBoxes, PictureByTheTwoLinesOfTheMessage)
{
    // The limit lies between these two lengths: two lines of 64 letters still take picture 2,
    // while 65 in either one takes picture 3. With one of the two lines empty the length doesn't
    // count and picture 1 stays.
    const std::string line_64(64, 'x'), line_65(65, 'x');
    const struct {
        std::string message_1, message_2, message_3;
        int picture;
    } cases[] = {
        {"", "", "one line", 1},   {line_65, "", "", 1}, // a first line alone, however long
        {"", line_65, "", 1},      {line_64, line_64, "", 2},      {line_65, "short", "", 3},
        {"short", line_65, "", 3}, {"", "", line_65 + line_65, 1}, // the one-line message never changes it
    };
    QuestionMessageMainDialog box;
    for (const auto& c : cases) {
        box.message_1 = c.message_1;
        box.message_2 = c.message_2;
        box.message_3 = c.message_3;
        EXPECT_EQ(box.picture_number(), c.picture) << c.message_1.size() << " " << c.message_2.size();
    }
}

TEST_F(MessageBoxes, AQuestionAnsweredBothWaysAndByTheKeys)
{
    Scripted<QuestionMessageMainDialog> box;
    // One box serves the four openings. Its shown flag is put back and the new answer set before
    // it opens, because activate_dialog returns only after that answer.
    auto ask = [&](std::function<void(Scripted<QuestionMessageMainDialog>&)> answer) {
        box.shown = false;
        box.when_shown = answer;
        return box.activate_dialog(window, white_color, "End the turn?", "", "", "Your units still have moves.");
    };
    EXPECT_EQ(ask([](auto& b) {
                  keep_picture(b, "question_message_main_dialog");
                  click_button(b, 0);
              }),
              MessageBoxDialog::yes_result);
    EXPECT_TRUE(window.dialog_popped_up);
    EXPECT_EQ(ask([](auto& b) { click_button(b, 1); }), MessageBoxDialog::no_result);
    EXPECT_EQ(ask([](auto&) { test_input::key_press(VirtualKey::enter, CharacterCode::enter); }),
              MessageBoxDialog::yes_result);
    // Escape is expected to give the general cancel command of the game's dialogs, so a caller
    // that asks for yes must not take whatever closes the box as consent.
    EXPECT_EQ(ask([](auto&) { test_input::key_press(VirtualKey::escape, CharacterCode::escape); }),
              GameDialog::cancel_command);
}

TEST_F(MessageBoxes, OverTheGameScreenTheBoxShowsTheScreenAsItStands)
{
    // The window's buffer is behind what it shows; a box over the game screen takes the screen anew.
    const ColorRef shown = rgb(90, 60, 30);
    Scripted<InformationMessageMainDialog> box;
    Bitmap seen(0, 0);
    box.when_shown = [&](auto& b) {
        // A copy of the whole picture, taken before Enter closes the box, so that it can be
        // compared after the call.
        seen = *b.screen();
        test_input::key_press(VirtualKey::enter, CharacterCode::enter);
    };
    for (const bool show_game : {false, true}) {
        window.show_game = show_game;
        // The buffer and the window itself get different colours, so the pixel read below tells
        // which of the two the box took as its backdrop. Both are painted again in each pass, as
        // the same window is used twice.
        window.client_buffer_dc->fill_rect(Rect{0, 0, width, height}, backdrop);
        window.get_dc().fill_rect(Rect{0, 0, width, height}, shown);
        box.shown = false;
        box.activate_dialog(window, white_color, "Saved", "", "", "The game was saved.");
        // The pixel at 2, 2 is in the corner, away from the box, where the backdrop shows.
        EXPECT_EQ(seen.pixel(2, 2), show_game ? shown : backdrop) << show_game;
    }
}

TEST_F(MessageBoxes, AMessageShowsItsLinesOverADialogAndAnswersOk)
{
    // A box opened from another box: the outer one's picture is its backdrop.
    Scripted<InformationMessageMainDialog> outer;
    Scripted<InformationMessageDialog> inner;
    Bitmap seen(0, 0);
    Rect line;
    inner.when_shown = [&](auto& b) {
        seen = *b.screen();
        line = b.message_3_rectangle();
        keep_picture(b, "information_message_dialog");
        test_input::key_press(VirtualKey::enter, CharacterCode::enter);
    };
    int32_t inner_result = 0;
    outer.when_shown = [&](auto& b) {
        // The inner box runs from opening to answer inside the outer one's when_shown. Its result
        // must be in before the next line clicks the outer box's ok, which ends the outer call.
        inner_result = inner.activate_dialog(b, white_color, "Warning", "", "", "Not enough production points.");
        click_button(b, 0);
    };
    EXPECT_EQ(outer.activate_dialog(window, white_color, "Notice", "First line", "Second line", ""),
              MessageBoxDialog::ok_result);
    EXPECT_EQ(inner_result, MessageBoxDialog::ok_result);
    // The box opened from another box still has the game's window as its main window; its parent
    // is the box it was opened from.
    EXPECT_EQ(inner.main_window, &window);
    EXPECT_EQ(inner.parent_window, &outer);
    // White text somewhere on the one line.
    bool white_seen = false;
    for (int y = line.top; y < line.bottom && !white_seen; ++y)
        for (int x = line.left; x < line.right && !white_seen; ++x) white_seen = seen.pixel(x, y) == white_color;
    EXPECT_TRUE(white_seen);
}

// A two-line message with a third line (where a saved turn lies): the three lines stand one under the other,
// none over another, all above the button, each written whole in its row.
TEST_F(MessageBoxes, AThirdLineStandsUnderTheTwoLinesOfAMessage)
{
    Scripted<InformationMessageMainDialog> box;
    std::vector<DrawnText> drawn;
    std::vector<Rect> rows;
    Rect button;
    box.when_shown = [&](auto& b) {
        rows = {b.message_1_rectangle(), b.message_2_rectangle(), b.message_3_rectangle()};
        button = b.button_rectangles()[0];
        keep_picture(b, "information_message_three_lines");
        test_input::key_press(VirtualKey::enter, CharacterCode::enter);
    };
    // The watcher gathers the texts drawn while the box is up, the title and button among them, so
    // the lines are looked up by their words further down.
    watch_drawn_texts([&](const DrawnText& t) { drawn.push_back(t); });
    // The first two lines are both shorter than 65 letters, so the box takes picture 2; the third
    // doesn't change that.
    const std::vector<std::string> lines = {"Your turn is saved in the Email folder.",
                                            "Send the saved game to the other player.",
                                            "Multiplayer/Email/Europe 1939 - Allied Turn 3.sav"};
    box.activate_dialog(window, white_color, "Turn Saved", lines[0], lines[1], lines[2]);
    // Taken off before the first ASSERT, which may leave the test early: the watcher holds a
    // reference to the local list and must not outlive it.
    watch_drawn_texts({});
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        // The text's own height in its row: 14-pixel letters from the row's top.
        const Rect text_row{rows[i].left, rows[i].top, rows[i].right, rows[i].top + 16};
        // Compares each pair of rows once, by the 16 pixels the text takes and not by the whole
        // rectangles. Tops 20 pixels apart pass; tops 10 apart would share 6 pixels and fail.
        for (size_t j = i + 1; j < rows.size(); ++j)
            EXPECT_TRUE(text_row.intersect({rows[j].left, rows[j].top, rows[j].right, rows[j].top + 16}).empty()) << j;
        EXPECT_LE(text_row.bottom, button.top);
        const auto line =
            std::find_if(drawn.begin(), drawn.end(), [&](const DrawnText& t) { return t.text == lines[i]; });
        // The lines below read through this iterator, so a text that was not drawn has to end the
        // test here.
        ASSERT_NE(line, drawn.end());
        EXPECT_EQ(line->rectangle, rows[i]);
        EXPECT_TRUE(drawn_text_fits(*line));
    }
}

} // namespace message_box_dialog_test
} // namespace qvk::testing
