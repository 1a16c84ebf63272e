// The real program on an X server (Xvfb) at 1024 x 768, a new game of the sample campaign against the
// computer: the person takes the Axis and ends the turn with the keys; the computer plays the Allies' turn
// and hands the game back on the next date, with the unit box cleared and the program still running. The
// pictures are kept in build/screens/ (computer_turn_*.png).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "fixtures/player_window.h"
#include "shell/x_session.h"

namespace qvk {
namespace computer_turn_on_x_test {

using testing::box_differences;
using testing::wait_for;
using testing::X;

constexpr int width = 1024, height = 768;

void run_child()
{
    X x;
    ASSERT_TRUE(x.load()) << "no X display or XTest";
    testing::ProgramFolder folder;
    testing::set_play_size(folder, width, height);
    testing::set_same_turn_for_twins(folder);
    const testing::KeepPicture keep = testing::screen_keeper("computer_turn");
    const pid_t game = testing::start_game_on_x(folder.path());
    ASSERT_GT(game, 0);
    const testing::EndGameOnX end_game{game};

    // The twin in this process knows where the panels lie; the program's map is the twin's once it shows.
    testing::run_twin_without_display();
    fixtures::PlayerWindow twin(folder.game_path());
    Bitmap shot(0, 0);
    testing::open_new_axis_game_with_twin(x, folder, twin, width, height, keep, shot);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(twin.game->options->ai) << "the new game is not played against the computer";
    ASSERT_FALSE(twin.game->options->axis_ai) << "the computer does not play the Allies";
    const Rect map = twin.map_rect;
    const Rect date = twin.screen_layout().date_text_rectangle();
    const Rect working = twin.screen_layout().working_text_rectangle();
    // The end-turn button stands in the game menu column only while the person may act.
    const Rect end_turn_button = twin.game_menu_buttons_rect_array()[1];
    keep(shot, "axis_turn");

    // The end of the turn: Ctrl+E, and Enter answers the question yes.
    const Bitmap before_question = x.screen(width, height);
    x.control_key(XK_e);
    const Bitmap question =
        wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, before_question, map) > 1000; });
    keep(question, "end_turn_question");
    ASSERT_GT(box_differences(question, before_question, map), 1000) << "no question at the end of the turn";
    x.key(XK_Return);

    // The computer's turn, then the Axis again on the next date: the date line changes as the Allies' turn
    // closes, the end-turn button is back once the Axis may act and the unit box has no working text. The
    // turn's summaries come and go over the map (none stays longer than fifteen seconds of the game's time)
    // while the Axis's units flash there: the Axis turn counts as open once the three have held for three
    // seconds (thirty of the game's time on the program's test clock). Whatever the computer's turn showed
    // on the way is kept as it was seen.
    std::optional<Bitmap> thinking;
    std::optional<std::chrono::steady_clock::time_point> open_since;
    shot = wait_for(
        x, width, height,
        [&](const Bitmap& s) {
            const auto now = std::chrono::steady_clock::now();
            if (!thinking && box_differences(s, before_question, working) != 0) thinking = s;
            const bool open = box_differences(s, before_question, date) != 0 &&
                              box_differences(s, before_question, end_turn_button) == 0 &&
                              box_differences(s, before_question, working) == 0;
            if (!open) open_since.reset();
            if (open && !open_since) open_since = now;
            return open && now - *open_since > std::chrono::seconds(3);
        },
        std::chrono::seconds(240));
    if (thinking) keep(*thinking, "computer_thinking");
    keep(shot, "next_axis_turn");
    EXPECT_NE(box_differences(shot, before_question, date), 0) << "the date did not move on";
    EXPECT_EQ(box_differences(shot, before_question, end_turn_button), 0) << "the Axis turn did not open";
    EXPECT_EQ(box_differences(shot, before_question, working), 0) << "the unit box kept a working text";
    int status = 0;
    EXPECT_EQ(waitpid(game, &status, WNOHANG), 0) << "the program ended during the computer's turn";
    twin.destroy();
    set_message_box_responder({});
    x.close(x.display);
}

TEST(ComputerTurnOnX, TheComputerPlaysTheAlliesAndHandsTheGameBack)
{
    if (std::getenv("QVK_COMPUTER_TURN_ON_X")) {
        run_child();
        return;
    }
    fixtures::expect_passes_on_xvfb(
        {.switch_name = "QVK_COMPUTER_TURN_ON_X", .filter = "ComputerTurnOnX.*", .log_name = "computer_turn_on_x"});
}

} // namespace computer_turn_on_x_test
} // namespace qvk
