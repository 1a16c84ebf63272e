// The one dialog base: set-up, paint over the opener, the button protocol, Enter, Escape and closing.
#include "dialogs/game_dialog.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "platform/keys.h"

namespace qvk::testing {
namespace game_dialog_test {

// Two buttons of the small sheet; button 1 closes the dialog with result 1, every command is written down.
class TwoButtonDialog : public GameDialog {
public:
    // The picture's name is empty here because dialog_bitmap_name gives it when the dialog runs.
    // The 100 × 36 is the size of the two button rectangles below.
    static constexpr DialogLayout layout{.look = {"", "small_menu_buttons.bmp", {100, 36}}};

    TwoButtonDialog() : GameDialog("two_button_dialog", layout) {}

    std::vector<Rect> button_rectangles() const override
    {
        // Worked out from the origin at each call, so the buttons follow the picture when the
        // window or the picture has another size.
        const Point o = dialog_origin();
        return {Rect{o.x + 90, o.y + 152, o.x + 190, o.y + 188}, Rect{o.x + 313, o.y + 152, o.x + 413, o.y + 188}};
    }

    // A test may change this before running the dialog; set-up asks for the name through
    // dialog_bitmap_name.
    std::string picture = "choose_side_dialog.bmp";
    std::vector<int32_t> commands;

protected:
    std::string dialog_bitmap_name() const override { return picture; }
    void on_command(int32_t command) override
    {
        // Written down before the close, so the command that closes the dialog is in the list as
        // well.
        commands.push_back(command);
        // The first button has command 40001, so this is 40002, the second button.
        if (command == first_button_command + 1) close_dialog(1);
    }
};

class GameDialogTest : public DialogTest {
protected:
    // The centre of button i.
    Point inside(int i) const { return centre(dialog.button_rectangles()[i]); }
    static Point centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    // Plays the input, then Escape unless the input closes the dialog.
    int32_t run(const std::function<void()>& input, bool then_escape = true)
    {
        // The function is kept in the dialog and called later from run_dialog, so input and
        // then_escape are captured by value.
        dialog.when_shown = [&, input, then_escape](auto&) {
            input();
            // With then_escape false the input itself has to close the dialog, or run_dialog does
            // not return.
            if (then_escape) test_input::key_press(VirtualKey::escape, CharacterCode::escape);
        };
        return dialog.run_dialog(window);
    }

    Scripted<TwoButtonDialog> dialog;
};

TEST_F(GameDialogTest, CoversItsOpenerWithThePictureCentredOnTheOpenersPicture)
{
    Bitmap seen(0, 0);
    Rect picture;
    dialog.when_shown = [&](auto&) {
        // A copy, because the dialog lets its buffer go on closing and the pixels are compared
        // after that.
        seen = *dialog.client_buffer_bitmap;
        const Point o = dialog.dialog_origin();
        picture = Rect{o.x, o.y, o.x + dialog.dialog_bitmap->width(), o.y + dialog.dialog_bitmap->height()};
        EXPECT_EQ(dialog.window_rect(), (Rect{0, 0, width, height}));
        test_input::key_press(VirtualKey::escape, CharacterCode::escape);
    };
    EXPECT_EQ(dialog.run_dialog(window), GameDialog::cancel_command);
    EXPECT_EQ(dialog.main_window, &window);
    ASSERT_EQ(seen.width(), width);
    EXPECT_EQ(seen.pixel(0, 0), backdrop); // the opener's picture around the dialog's own
    EXPECT_EQ(picture.left, width / 2 - picture.width() / 2);
    EXPECT_NE(seen.pixel(picture.left + 5, picture.top + 5), backdrop);
    // One pixel left of the picture is still the opener's, so the picture begins exactly at its
    // left edge.
    EXPECT_EQ(seen.pixel(picture.left - 1, picture.top), backdrop);
    // Escape let every drawing object go once the window went.
    EXPECT_FALSE(dialog.client_buffer_dc || dialog.dialog_bitmap || dialog.buttons_sprite_bitmap);
}

// The first button's command leaves the dialog open, so the second click still finds it. That one
// closes it with result 1, and no Escape is needed.
TEST_F(GameDialogTest, APressReleasedInsideIssuesTheButtonsCommand)
{
    EXPECT_EQ(run(
                  [&] {
                      test_input::mouse_move(inside(0).x, inside(0).y);
                      test_input::left_click(inside(0).x, inside(0).y);
                      test_input::left_click(inside(1).x, inside(1).y);
                  },
                  false),
              1);
    EXPECT_EQ(dialog.commands, (std::vector<int32_t>{40001, 40002}));
    EXPECT_FALSE(dialog.client_dc); // closed: 1 × 1 and its objects gone
    EXPECT_EQ(dialog.window_rect().width(), 1);
}

// Two ways to lose a press. In the first the button is released off the rectangle; in the second
// the pointer leaves and comes back before the release, which ends inside but no longer counts.
TEST_F(GameDialogTest, NoCommandWhenReleasedOutsideOrAfterLeavingTheButton)
{
    run([&] {
        const Point p = inside(0);
        test_input::mouse_move(p.x, p.y);
        test_input::left_button_down(p.x, p.y);
        test_input::left_button_up(p.x, p.y + 100); // released outside
        test_input::mouse_move(p.x, p.y);
        test_input::left_button_down(p.x, p.y);
        test_input::mouse_move(p.x, p.y + 100); // leaving forgets the press
        test_input::mouse_move(p.x, p.y);
        test_input::left_button_up(p.x, p.y);
    });
    EXPECT_EQ(dialog.commands, (std::vector<int32_t>{GameDialog::cancel_command})); // only the Escape
}

// A point on the left or the bottom edge is outside, while one pixel in from the top left corner
// is inside. Of the three clicks only the last gives 40001.
TEST_F(GameDialogTest, ThePressedButtonsEdgeIsOutside)
{
    run([&] {
        const Rect r = dialog.button_rectangles()[0];
        test_input::left_click(r.left, (r.top + r.bottom) / 2);
        test_input::left_click((r.left + r.right) / 2, r.bottom);
        test_input::left_click(r.left + 1, r.top + 1);
    });
    EXPECT_EQ(dialog.commands, (std::vector<int32_t>{40001, GameDialog::cancel_command}));
}

TEST_F(GameDialogTest, ADoubleClickPressesTwiceAndEnterComesAsCommandOne)
{
    run([&] {
        const Point p = inside(0);
        test_input::left_click(p.x, p.y);
        // Windows sends a double-click message in place of the second button-down. The dialog has
        // to take it as a press, or the release that follows would issue no command.
        test_input::left_button_double_click(p.x, p.y);
        test_input::left_button_up(p.x, p.y);
        // Enter reaches on_command as 1 and leaves this dialog open, since its handler closes only
        // on 40002.
        test_input::key_press(VirtualKey::enter, CharacterCode::enter);
    });
    // Escape reaches the dialog's commands as 2 before the loop ends with 2.
    EXPECT_EQ(dialog.commands, (std::vector<int32_t>{40001, 40001, 1, 2}));
}

TEST_F(GameDialogTest, ButtonCommandsAndTheOriginsHalves)
{
    EXPECT_EQ(dialog.return_button_menu_constant(0), 40001);
    EXPECT_EQ(dialog.return_button_menu_constant(1), 40002);
    // There are two buttons, numbered from 0, so 2 and -1 name none and give 0.
    EXPECT_EQ(dialog.return_button_menu_constant(2), 0);
    EXPECT_EQ(dialog.return_button_menu_constant(-1), 0);
    // Odd sizes show the rounding: the window's half and the picture's half are each rounded down
    // and then subtracted, 512 − 250 = 262 across and 5 − 5 = 0 down.
    dialog.dialog_bitmap = make_bitmap(501, 11);
    dialog.move_window(0, 0, 1025, 10);
    EXPECT_EQ(dialog.dialog_origin().x, 512 - 250);
    EXPECT_EQ(dialog.dialog_origin().y, 5 - 5);
}

// The failure is logged once and still reaches the caller of run_dialog. The log line joins the
// dialog's name, the step that failed and the reason.
TEST_F(GameDialogTest, AMissingPictureIsReportedWithTheDialogsName)
{
    dialog.picture = "no_such_picture.bmp";
    EXPECT_THROW(dialog.run_dialog(window), Failure);
    ASSERT_EQ(window.logged.size(), 1u);
    EXPECT_EQ(window.logged[0],
              "two_button_dialog: setup_dialog: No picture no_such_picture.bmp in the Interface folders");
}

} // namespace game_dialog_test
} // namespace qvk::testing
