// Saving a game under a name from the game screen: the message line says it is saved and under which name;
// a name that cannot be a file name is asked again and nothing is said saved.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "fixtures/player_window.h"
#include "platform/file_system.h"
#include "shell/program_window.h"
#include "support/drawn_texts.h"

namespace qvk {
namespace saving_said_test {

// The names the player types, in turn; none left is the player going back.
struct NamingWindow : fixtures::PlayerWindow {
    using fixtures::PlayerWindow::PlayerWindow;
    std::deque<std::string> names;
    std::optional<std::string> ask_for_text(const std::string&, const std::string&, bool, const std::string&,
                                            const std::string&) override
    {
        if (names.empty()) return std::nullopt;
        std::string name = names.front();
        names.pop_front();
        return name;
    }
};

struct SavingSaid : testing::ProgramWindowTest<NamingWindow> {};

TEST_F(SavingSaid, TheMessageLineSaysTheGameIsSavedUnderItsName)
{
    ASSERT_TRUE(fixtures::start_game_from_main_menu(window));
    const Rect middle = window.screen_layout().info_bar_middle_text_rectangle();
    std::vector<std::string> messages;
    watch_drawn_texts([&](const DrawnText& t) {
        if (t.rectangle == middle) messages.push_back(t.text);
    });
    const std::string said = window.localized_text("#GAME_SAVED_TEXT=") + " Kept game";
    window.names = {"a/b", " Kept game "};
    window.save_game_under_name();
    EXPECT_TRUE(file_system::exists(window.play_mode_folder() + "\\Kept game.sav"));
    EXPECT_EQ(messages.empty() ? std::string() : messages.back(), said);
    // Gone back from the question: nothing is said.
    messages.clear();
    window.save_game_under_name();
    watch_drawn_texts({});
    for (const std::string& m : messages) EXPECT_NE(m, said);
}

} // namespace saving_said_test
} // namespace qvk
