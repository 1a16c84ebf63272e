// The six lines of the chat on the map: a status the game says at every turn keeps one line, and the players'
// own lines stay beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/draw_text_routines.h"
#include "window/main_window.h"

namespace qvk {
namespace chat_lines_test {

TEST(ChatLines, AStatusSaidAtEveryTurnKeepsOneLineAndThePlayersLinesStay)
{
    MainWindow window;
    const std::string waiting = "Waiting for the other player's turn...";
    window.draw_chat_text_to_screen("Good luck", white_color);
    for (int turn = 0; turn < 8; ++turn) window.draw_status_text_to_screen(waiting);
    window.draw_chat_text_to_screen("Good luck", white_color);
    const std::vector<ChatStruct> expected = {
        {"Good luck", white_color}, {waiting, soft_grey_font_color}, {"Good luck", white_color}};
    EXPECT_EQ(window.chat_list, expected);
    // Said again, it moves to the last line.
    window.draw_status_text_to_screen(waiting);
    EXPECT_EQ(window.chat_list.back(), (ChatStruct{waiting, soft_grey_font_color}));
    EXPECT_EQ(window.chat_list.size(), 3u);
}

} // namespace chat_lines_test
} // namespace qvk
