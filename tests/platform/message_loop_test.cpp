/*
 * Drives the window message loop with synthetic input under a test clock and compares the order in
 * which windows receive their messages. LoggingWindow and AnswerDialog append a text entry per
 * handled message to a Log, and the MessageLoop fixture supplies a shown window whose log has been
 * emptied. A test queues input, invalidates a window or advances the clock, then runs the loop
 * through run_until_idle, run_message_loop or a dialog's run_modal, and reads the log afterwards.
 * Since run_modal returns when the dialog has ended, whatever ends it must be queued or put on a
 * timer beforehand.
 */
#include "platform/message_loop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/platform_error.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace qvk {
namespace message_loop_test {

using Log = std::vector<std::string>;

// A window that writes down every message it receives.
class LoggingWindow : public TopLevelWindow {
public:
    explicit LoggingWindow(Log& log) : log_(log) {}
    void on_paint() override { log_.push_back("paint"); }
    void on_timer(int id) override { log_.push_back("timer " + std::to_string(id)); }
    void on_set_focus() override { log_.push_back("focus"); }
    void on_show() override { log_.push_back("show"); }
    void on_destroy() override { log_.push_back("destroy"); }
    void on_mouse_move(int keys, int x, int y) override { log_.push_back(text("move", keys, x, y)); }
    void on_left_button_down(int keys, int x, int y) override { log_.push_back(text("down", keys, x, y)); }
    void on_left_button_up(int keys, int x, int y) override { log_.push_back(text("up", keys, x, y)); }
    void on_left_button_double_click(int keys, int x, int y) override { log_.push_back(text("double", keys, x, y)); }
    void on_right_button_down(int keys, int x, int y) override { log_.push_back(text("right", keys, x, y)); }
    void on_char_down(int c) override { log_.push_back("char " + std::to_string(c)); }
    void on_key_down(int vk, int) override { log_.push_back("key " + std::to_string(vk)); }
    void on_menu_command(int id) override { log_.push_back("command " + std::to_string(id)); }

    // Builds entries such as "move 0 5,6": the message, its key flags, then the position. It is
    // public and static so that tests can build an expected entry from named flags.
    static std::string text(const char* what, int keys, int x, int y)
    {
        return std::string(what) + " " + std::to_string(keys) + " " + std::to_string(x) + "," + std::to_string(y);
    }

private:
    // The log is held by reference and must outlive the window.
    Log& log_;
};

// A dialog that ends on its first command with a result chosen by the test, logging what it gets.
class AnswerDialog : public DialogWindow {
public:
    AnswerDialog(Log& log, int answer) : log_(log), answer_(answer) {}
    void setup_dialog() override
    {
        log_.push_back("setup");
        set_focus();
    }
    void on_paint() override
    {
        log_.push_back("dialog paint");
        // The dialog takes its owner's size at its first paint. Until then it is 1 x 1, so a click
        // queued before that paint misses it.
        move_window(0, 0, owner()->client_width(), owner()->client_height());
    }
    void on_timer(int id) override { log_.push_back("dialog timer " + std::to_string(id)); }
    void on_left_button_down(int, int x, int y) override
    {
        log_.push_back("dialog down " + std::to_string(x) + "," + std::to_string(y));
    }
    void on_key_down(int vk, int) override { log_.push_back("dialog key " + std::to_string(vk)); }
    void on_char_down(int c) override { log_.push_back("dialog char " + std::to_string(c)); }
    void on_menu_command(int id) override
    {
        log_.push_back("dialog command " + std::to_string(id));
        // Command 1, sent by Enter, is the one that ends the dialog with the chosen answer. Other
        // commands are just logged.
        if (id == DialogResult::ok) end_dialog(answer_);
    }
    void on_destroy() override { log_.push_back("dialog destroy"); }

private:
    Log& log_;
    int answer_;
};

class MessageLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Message state is shared by the whole process, so it is reset before the window exists.
        reset_message_state_for_tests();
        window.create("test", 0, 0, 320, 200);
        window.show();
        run_until_idle(); // the first paint
        // Showing the window logged its show, focus and paint; clearing them lets each test
        // compare the log from empty.
        log.clear();
    }
    void TearDown() override
    {
        window.destroy();
        // Destroying a top-level window requests the end of the loop. The reset has to come after
        // it, or that request would reach the next test.
        reset_message_state_for_tests();
    }

    // Time starts at 10000 and moves when a test advances it or a waiting loop runs on to the next
    // timer.
    clock::ScopedTestClock test_clock{10000};
    Log log;
    // Declared after the log it writes to, so it is built later and destroyed earlier.
    LoggingWindow window{log};
};

TEST_F(MessageLoop, ShowingTheWindowSendsShowFocusAndOnePaint)
{
    Log shown;
    LoggingWindow other(shown);
    other.create("other", 0, 0, 100, 100);
    other.show();
    run_until_idle();
    EXPECT_EQ(shown, (Log{"show", "focus", "paint"}));
    other.destroy();
}

TEST_F(MessageLoop, TimerTicksCoalesceToOnePerIdAndAreNotCaughtUp)
{
    window.set_timer(7, 100);
    window.set_timer(8, 250);
    // Timer 7 was due at 100 and is 900 late, timer 8 was due at 250 and is 750 late. Hence 7
    // comes first, and the missed periods are dropped.
    clock::advance(1000); // many periods of both timers have passed
    run_until_idle();
    EXPECT_EQ(log, (Log{"timer 7", "timer 8"})); // one tick each, the more overdue first
    log.clear();
    // Timer 7 ticked at 1000, so its next tick is due at 1100: nothing comes at 1099. Timer 8
    // would follow at 1250.
    clock::advance(99);
    run_until_idle();
    EXPECT_TRUE(log.empty()); // the next period counts from the tick that was delivered
    clock::advance(1);
    run_until_idle();
    EXPECT_EQ(log, (Log{"timer 7"}));
}

TEST_F(MessageLoop, SettingATimerAgainReplacesItsPeriodAndKillingStopsIt)
{
    window.set_timer(1, 100);
    // Setting id 1 again does not add a second timer. One tick comes at 50, by the new period.
    window.set_timer(1, 50);
    clock::advance(50);
    run_until_idle();
    EXPECT_EQ(log, (Log{"timer 1"}));
    window.kill_timer(1);
    window.kill_timer(2); // a timer that does not run: no effect
    clock::advance(500);
    run_until_idle();
    EXPECT_EQ(log, (Log{"timer 1"}));
    EXPECT_FALSE(window.has_timer(1));
}

TEST_F(MessageLoop, InputAndCommandsComeFirstThenPaintThenTimers)
{
    window.set_timer(1, 10);
    clock::advance(10);
    window.invalidate();
    // The timer is due and the window invalid before any input is queued, so the expected order
    // comes from priority and not from arrival.
    test_input::mouse_move(5, 6);
    post_menu_command(window, 15);
    // The key code is that of the capital letter, 65 + 6 = 71, while the character keeps its case:
    // 'g' is 103.
    test_input::key_press(VirtualKey::letter_a + 6, 'g');
    run_until_idle();
    EXPECT_EQ(log, (Log{"move 0 5,6", "command 15", "key 71", "char 103", "paint", "timer 1"}));
}

TEST_F(MessageLoop, TakePendingMessageTakesExactlyOneAndNeverWaits)
{
    test_input::mouse_move(1, 1);
    // Two moves in a row stay two messages; the later one does not replace the earlier.
    test_input::mouse_move(2, 2);
    window.invalidate();
    EXPECT_TRUE(take_pending_message());
    EXPECT_EQ(log, (Log{"move 0 1,1"}));
    EXPECT_TRUE(take_pending_message());
    EXPECT_TRUE(take_pending_message());
    EXPECT_EQ(log.back(), "paint");
    uint32_t before = clock::tick_count();
    window.set_timer(3, 1000);
    EXPECT_FALSE(take_pending_message()); // nothing due: returns at once, the clock untouched
    EXPECT_EQ(clock::tick_count(), before);
    // Two moves and one paint: the call that returned false delivered nothing.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(MessageLoop, InvalidateThenUpdatePaintsAtOnceButNotWhenHidden)
{
    window.invalidate();
    window.update_window();
    EXPECT_EQ(log, (Log{"paint"}));
    // Painting made the window valid again, so neither this call nor the loop paints a second
    // time.
    window.update_window(); // nothing invalid any more
    run_until_idle();
    EXPECT_EQ(log, (Log{"paint"}));

    Log hidden_log;
    LoggingWindow hidden(hidden_log);
    hidden.create("hidden", 0, 0, 10, 10);
    // This window is created but never shown, so its invalid area must not lead to a paint.
    hidden.invalidate();
    hidden.update_window();
    run_until_idle();
    EXPECT_TRUE(hidden_log.empty());
    hidden.destroy();
}

TEST_F(MessageLoop, QuitEndsTheLoopWithItsCodeAfterTheQueuedInput)
{
    test_input::mouse_move(3, 3);
    // The quit request waits behind input already queued: the move is still delivered, then the
    // loop returns 4.
    post_quit_message(4);
    EXPECT_EQ(run_message_loop(), 4);
    EXPECT_EQ(log, (Log{"move 0 3,3"}));
}

TEST_F(MessageLoop, DestroyingTheTopWindowRunsOnDestroyAndEndsTheLoop)
{
    Log destroyed;
    LoggingWindow other(destroyed);
    other.create("other", 0, 0, 50, 50);
    other.set_timer(1, 10);
    other.destroy();
    EXPECT_EQ(destroyed, (Log{"destroy"}));
    EXPECT_FALSE(other.has_timer(1));
    // No quit was posted here by hand; the destroy did it, with code 0. Without that request this
    // call would not return normally.
    EXPECT_EQ(run_message_loop(), 0);
}

TEST_F(MessageLoop, TakePendingMessageLeavesTheQuitRequestForTheMainLoop)
{
    post_quit_message(0);
    // A pending quit does not count as a message taken, so a caller that polls gets false and the
    // request stays.
    EXPECT_FALSE(take_pending_message());
    EXPECT_TRUE(quit_requested());
    run_message_loop();
    EXPECT_FALSE(quit_requested());
}

TEST_F(MessageLoop, MouseMessagesCarryKeyFlagsAndKeyStateFollowsTheQueue)
{
    test_input::key_down(VirtualKey::left_control);
    test_input::left_button_down(10, 20);
    // The key state changes as messages are taken from the queue, not when the input arrives, so
    // it agrees with the message being handled.
    EXPECT_FALSE(is_key_down(VirtualKey::control)); // not before the key message is taken
    run_until_idle();
    EXPECT_TRUE(is_key_down(VirtualKey::control));
    EXPECT_TRUE(is_key_down(VirtualKey::left_button));
    // The flags of a button press include the button itself along with the control key held at
    // that time.
    EXPECT_EQ(log.back(), LoggingWindow::text("down", MouseKeys::left_button | MouseKeys::control, 10, 20));
    test_input::key_up(VirtualKey::left_control);
    test_input::left_button_up(11, 21);
    run_until_idle();
    EXPECT_FALSE(is_key_down(VirtualKey::control));
    EXPECT_FALSE(is_key_down(VirtualKey::left_button));
    EXPECT_EQ(cursor_position(), (Point{11, 21}));
    // The release reports flags of 0, because the button counts as up already and control was
    // released before it.
    EXPECT_EQ(log.back(), LoggingWindow::text("up", 0, 11, 21));
}

TEST_F(MessageLoop, ArrowKeysStayDownUntilReleased)
{
    test_input::key_down(VirtualKey::left);
    run_until_idle();
    EXPECT_TRUE(is_key_down(VirtualKey::left));
    EXPECT_FALSE(is_key_down(VirtualKey::right));
    test_input::key_up(VirtualKey::left);
    run_until_idle();
    EXPECT_FALSE(is_key_down(VirtualKey::left));
    // The low bit flips with each press and keeps its value after the release.
    EXPECT_EQ(key_state(VirtualKey::left) & 1, 1); // toggled once
}

TEST_F(MessageLoop, ADialogRunsItsOwnLoopAndReturnsItsResult)
{
    AnswerDialog dialog(log, DialogResult::yes);
    // Enter is queued before the modal loop starts, so it is the first thing that loop takes.
    test_input::key_press(VirtualKey::enter, CharacterCode::enter);
    int result = dialog.run_modal(window);
    EXPECT_EQ(result, DialogResult::yes);
    EXPECT_EQ(dialog.result_id(), DialogResult::yes);
    // Enter is command 1 in a dialog, not a key or a character.
    EXPECT_EQ(log, (Log{"setup", "dialog command 1", "dialog destroy", "focus"}));
    EXPECT_FALSE(dialog.exists());
    EXPECT_TRUE(window.has_focus());
    EXPECT_TRUE(window.is_invalidated()); // what the dialog covered is painted again
}

TEST_F(MessageLoop, TheCharacterOfTheKeyThatClosedADialogReachesNoWindow)
{
    auto characters = [&] {
        Log seen;
        // The test for position 0 picks the window's own entries; "dialog char 97" contains the
        // same word but does not start with it.
        for (const std::string& entry : log)
            if (entry.rfind("char ", 0) == 0) seen.push_back(entry);
        return seen;
    };
    for (auto [key, character] :
         {std::pair{VirtualKey::enter, CharacterCode::enter}, std::pair{VirtualKey::escape, CharacterCode::escape}}) {
        AnswerDialog dialog(log, DialogResult::yes);
        // A press queues both the key and its character. The key ends the dialog, so the character
        // would otherwise be left for the window beneath.
        test_input::key_press(key, character);
        dialog.run_modal(window);
        run_until_idle();
        EXPECT_EQ(characters(), Log{}) << "the window under the dialog took the key's character " << character;
        // The next press of the key is the window's again.
        test_input::key_press(key, character);
        run_until_idle();
        EXPECT_EQ(characters(), Log{"char " + std::to_string(character)});
        log.clear();
    }
}

TEST_F(MessageLoop, EscapeEndsADialogWithCancelAfterItsCommandHandler)
{
    AnswerDialog dialog(log, DialogResult::yes);
    test_input::key_press(VirtualKey::escape, CharacterCode::escape);
    EXPECT_EQ(dialog.run_modal(window), DialogResult::cancel);
    // The first entry is "setup". The handler does nothing more with command 2, so the cancel
    // result comes from the dialog's own handling of Escape.
    EXPECT_EQ(log[1], "dialog command 2");
}

TEST_F(MessageLoop, InputGoesToTheDialogWhileOtherWindowsKeepTheirTimers)
{
    // 7 is not one of the results named in these tests, and it is passed back unchanged.
    AnswerDialog dialog(log, 7);
    window.set_timer(1, 100);
    test_input::left_button_down(30, 40); // lands while the dialog is still 1 x 1: dropped
    // A timer of the dialog sends Enter once time has run on, inside the dialog's own loop.
    struct Closer : Window {
        void on_timer(int) override
        {
            // Stopped first, so that the input below is queued once.
            kill_timer(9);
            test_input::left_button_down(30, 40);
            test_input::key_press(VirtualKey::letter_a, 'a');
            test_input::key_press(VirtualKey::enter, CharacterCode::enter);
        }
    } closer;
    // With nothing else to do, the loop runs the clock on: timer 1 ticks at 100 and 200, then this
    // one at 250. That is why two "timer 1" entries precede the click, which now hits the dialog
    // at its full size.
    closer.set_timer(9, 250);
    EXPECT_EQ(dialog.run_modal(window), 7);
    EXPECT_EQ(log, (Log{"setup", "dialog paint", "timer 1", "timer 1", "dialog down 30,40", "dialog key 65",
                        "dialog char 97", "dialog command 1", "dialog destroy", "focus"}));
}

TEST_F(MessageLoop, NestedDialogsReturnInnerResultFirst)
{
    struct Outer : AnswerDialog {
        using AnswerDialog::AnswerDialog;
        int inner_result = 0;
        // The inner dialog runs while the outer one is still being set up, so its loop is nested
        // before the outer loop has begun.
        void setup_dialog() override
        {
            AnswerDialog::setup_dialog();
            Log inner_log;
            AnswerDialog inner(inner_log, DialogResult::no);
            test_input::key_press(VirtualKey::enter, 0);
            inner_result = inner.run_modal(*this);
            // Queued after the inner dialog has returned, so this Enter is left for the outer one.
            test_input::key_press(VirtualKey::enter, 0);
        }
    };
    Outer outer(log, DialogResult::ok);
    EXPECT_EQ(outer.run_modal(window), DialogResult::ok);
    EXPECT_EQ(outer.inner_result, DialogResult::no);
}

TEST_F(MessageLoop, QuitDuringADialogEndsItAndTheOuterLoop)
{
    AnswerDialog dialog(log, 1);
    // The dialog's loop sees the quit request and ends with cancel but leaves the request in
    // place, so the main loop still returns 3.
    post_quit_message(3);
    EXPECT_EQ(dialog.run_modal(window), DialogResult::cancel);
    EXPECT_EQ(run_message_loop(), 3);
}

TEST_F(MessageLoop, ALoopWithNothingToWaitForUnderATestClockFails)
{
    // No input is queued and no timer is set, so the test clock has nothing to run on to. The loop
    // throws instead of hanging.
    AnswerDialog dialog(log, 1);
    EXPECT_THROW(dialog.run_modal(window), PlatformError);
}

TEST_F(MessageLoop, ATestClockPacedByTheRealTimeRunsAtMostTheFactorFaster)
{
    window.set_timer(3, 1000);
    // At a factor of 10, the 1000 ticks of the timer need at least about 100 ms of real time.
    pace_test_clock_by_real_time(10);
    const uint32_t ticks_before = clock::tick_count();
    // The steady clock is used because it does not jump when the system time is changed.
    const auto real_before = std::chrono::steady_clock::now();
    run_nested_loop([&] { return !log.empty(); });
    const auto real = std::chrono::steady_clock::now() - real_before;
    pace_test_clock_by_real_time(0);
    EXPECT_EQ(log, (Log{"timer 3"}));
    // The clock stops exactly at the moment the timer is due, however long the real wait took.
    EXPECT_EQ(clock::tick_count() - ticks_before, 1000u);
    // A tenth of the second in real time, taken by a wait (with room for a loaded machine above it).
    EXPECT_GE(real, std::chrono::milliseconds(95));
    EXPECT_LT(real, std::chrono::milliseconds(1000));
}

TEST_F(MessageLoop, FocusLossAndReturnFollowTheSystem)
{
    test_input::focus_lost();
    run_until_idle();
    EXPECT_FALSE(window.has_focus());
    test_input::focus_gained();
    run_until_idle();
    EXPECT_TRUE(window.has_focus());
    // Losing the focus logs nothing; the single entry comes from getting it back.
    EXPECT_EQ(log, (Log{"focus"}));

    // A dialog that ends while another program has the focus leaves its owner without it until the return.
    AnswerDialog dialog(log, 1);
    struct Ender : Window {
        // A local struct cannot use the local variables of the function around it, so it is handed
        // the dialog by pointer.
        DialogWindow* dialog = nullptr;
        void on_timer(int) override
        {
            kill_timer(1);
            dialog->end_dialog(1);
        }
    } ender;
    ender.dialog = &dialog;
    // A timer ends the dialog here, since no keyboard input is involved while another program has
    // the focus.
    ender.set_timer(1, 100);
    test_input::focus_lost();
    log.clear();
    dialog.run_modal(window);
    EXPECT_FALSE(window.has_focus());
    test_input::focus_gained();
    run_until_idle();
    EXPECT_TRUE(window.has_focus());
    // After the dialog is destroyed, "focus" waits for focus_gained. The paint follows it because
    // the dialog had covered the window.
    EXPECT_EQ(log, (Log{"setup", "dialog paint", "dialog destroy", "focus", "paint"}));
}

TEST_F(MessageLoop, ADialogDrawsOnTheScreenOfItsOwner)
{
    struct Painter : DialogWindow {
        void on_paint() override
        {
            move_window(0, 0, owner()->client_width(), owner()->client_height());
            DeviceContext dc = get_dc();
            // The right and bottom edges are outside the rectangle, so it fills x 10 to 11 and y
            // 20 to 21, and the pixel tested at 11,21 is its last corner.
            dc.fill_rect(Rect{10, 20, 12, 22}, rgb(1, 2, 3));
            // Ending from within the paint means that no input or timer is needed to leave the
            // loop.
            end_dialog(1);
        }
    } dialog;
    dialog.run_modal(window);
    // The owner reads the pixel at the same coordinates, because the dialog was moved to its
    // origin and draws on the same surface.
    EXPECT_EQ(window.get_dc().get_pixel(11, 21), rgb(1, 2, 3));
    EXPECT_EQ(window.get_dc().get_pixel(0, 0), black);
    present_screen(); // shown as it was drawn
    EXPECT_EQ(window.capture().pixel(11, 21), rgb(1, 2, 3));
}

TEST_F(MessageLoop, NothingIsPresentedWhileNobodyLooks)
{
    window.get_dc().fill_rect(Rect{10, 20, 12, 22}, rgb(1, 2, 3));
    // Drawing goes on while unseen and just the presenting is skipped, so the capture stays black
    // until the next present after the flag is cleared.
    WindowSystem::get().set_unseen(true);
    present_screen();
    EXPECT_EQ(window.capture().pixel(11, 21), black) << "drawn, not shown";
    EXPECT_EQ(window.get_dc().get_pixel(11, 21), rgb(1, 2, 3));
    // The window system is one shared object, so the flag is also cleared for the tests that
    // follow.
    WindowSystem::get().set_unseen(false);
    present_screen();
    EXPECT_EQ(window.capture().pixel(11, 21), rgb(1, 2, 3));
}

TEST(Cursor, TheLastChosenSystemCursorIsCurrent)
{
    set_cursor(SystemCursor::wait);
    EXPECT_EQ(current_cursor(), SystemCursor::wait);
    set_cursor(SystemCursor::arrow);
    EXPECT_EQ(current_cursor(), SystemCursor::arrow);
}

} // namespace message_loop_test
} // namespace qvk

namespace qvk {
namespace message_loop_test {

// What the system's events become: the key codes, characters and mouse messages the game compares.
TEST_F(MessageLoop, SystemEventsBecomeGameMessages)
{
    // Pushes a press and a release of one key. SDL copies an event when it is pushed, so the same
    // variable can be changed and pushed again.
    auto key = [](SDL_Keycode sym, uint16_t mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
    };
    // Control with a letter gives the control character: E is the fifth letter, hence key 69 and
    // then char 5.
    key(SDLK_e, KMOD_LCTRL);
    key(SDLK_RETURN, 0);
    key(SDLK_TAB, 0);
    // F1, Pause and the left arrow produce a key message with no character, unlike Enter and Tab
    // before them.
    key(SDLK_F1, 0);
    key(SDLK_PAUSE, 0);
    key(SDLK_LEFT, 0);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text event is UTF-8, so the two bytes C3 A9 become the single code 233. It gives
    // characters and no key messages.
    std::strcpy(text.text.text, "G\xc3\xa9"); // G and e-acute, one Latin-1 code each
    SDL_PushEvent(&text);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    // A click count of 2 arrives as a double click in place of a plain button down.
    click.button.clicks = 2;
    click.button.x = 7;
    click.button.y = 8;
    SDL_PushEvent(&click);
    // The left button was never released, so the right click carries both flags: 1 + 2 = 3.
    click.button.button = SDL_BUTTON_RIGHT;
    click.button.clicks = 1;
    SDL_PushEvent(&click);
    run_until_idle();
    EXPECT_EQ(log, (Log{"key 69", "char 5", "key 13", "char 13", "key 9", "char 9", "key 112", "key 19", "key 37",
                        "char 71", "char 233", "double 1 7,8", "right 3 7,8"}));
}

} // namespace message_loop_test
} // namespace qvk

namespace qvk {
namespace message_loop_test {

// A dialog that closes itself after a delay counted in ticks of its 55 ms timer: under the test clock the
// loop runs those ticks without real waiting, and a key closes it at once.
TEST_F(MessageLoop, ATimedDialogClosesOnTheTickAfterItsDelay)
{
    struct Timed : DialogWindow {
        int delay = 0;
        int delay_ticks = 0;
        int ticks = 0;
        void setup_dialog() override
        {
            // The same dialog object runs once per row, so the counters have to start from zero
            // each time.
            delay_ticks = 0;
            ticks = 0;
            set_focus();
            if (delay != 0) set_timer(1, 55);
        }
        void on_timer(int id) override
        {
            if (id != 1) return;
            ++ticks;
            delay_ticks += 55;
            // The comparison is strict, so a delay that is an exact multiple of 55 takes one more
            // tick. For 55, the first tick gives 55 and stays open, and the second gives 110 and
            // closes.
            if (delay_ticks > delay) {
                kill_timer(1);
                end_dialog(1);
            }
        }
        void on_key_down(int, int) override { end_dialog(1); }
    } splash;
    struct Case {
        int delay;
        int ticks;
    };
    // For 1000, 18 ticks reach 990 and the 19th reaches 1045. For 20000, 363 ticks reach 19965 and
    // the 364th reaches 20020.
    for (Case c : {Case{55, 2}, Case{1000, 19}, Case{5000, 91}, Case{20000, 364}}) {
        splash.delay = c.delay;
        uint32_t start = clock::tick_count();
        EXPECT_EQ(splash.run_modal(window), 1);
        EXPECT_EQ(splash.ticks, c.ticks) << c.delay;
        // The clock moved by whole ticks and no further: 110 for the first row, 1045 for the
        // second.
        EXPECT_EQ(clock::tick_count() - start, uint32_t(c.ticks * 55)) << c.delay;
    }
    splash.delay = 0; // no timer: only input ends it
    // With no timer running, this key has to be queued beforehand, or the loop would have nothing
    // to wait for and would throw.
    test_input::key_press(VirtualKey::f2);
    EXPECT_EQ(splash.run_modal(window), 1);
    EXPECT_EQ(splash.ticks, 0);
}

} // namespace message_loop_test
} // namespace qvk
