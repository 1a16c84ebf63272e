// Victory: the first victory event whose side controls all its positions, from its date on, ends the game
// with its text; no other victory event is tried again.
#include "events/script_fixture.h"
#include "events/victory_event.h"
#include "rules/turn/victory_scripts.h"
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace qvk {
namespace victory_scripts_test {

// Each test lists its events through victory(), runs handle_victory_scripts on the fixture's game
// and view, and reads the outcome from the campaign's game_over flag and event list and from the
// view's summary list, recorded calls and drawn panels. The tests that loop over cases share one
// campaign and one view, so they put that state back before each case.
class VictoryScripts : public testing::ScriptTest {
protected:
    // A victory of the side for holding the positions.
    std::shared_ptr<VictoryEvent> victory(Alignment alignment, std::initializer_list<std::pair<int, int>> cells,
                                          const std::string& popup = "The Axis wins")
    {
        auto e = event<VictoryEvent>("Victory", 0, popup);
        // Earlier than the 1 January 1940 the tests play on, so the date holds unless a case moves
        // it.
        e->date = Date(1939, 9, 1);
        e->alignment = alignment;
        for (const auto& [x, y] : cells) e->list.extend(fixtures::position(x, y));
        // The caller goes on changing the event through the returned pointer, and the expected
        // results rely on the list holding that same object.
        campaign->victory_event_list.extend(e);
        return e;
    }
    bool called(const std::string& call) const
    {
        // The whole text must match, arguments included, but the place of the call among the
        // others is not looked at.
        return std::find(view.calls.begin(), view.calls.end(), call) != view.calls.end();
    }
};

TEST_F(VictoryScripts, EachRuleOfTheWin)
{
    struct Case {
        const char* what;
        std::function<void(Campaign&, VictoryEvent&)> set_up;
        bool won;
        // 0 does not by itself mean a win: a one-chance event that fails its roll leaves the list
        // too, with the game still on.
        int left; // victory events left in the list
    };
    // The event each row receives would win as it stands, and the row changes just what it names.
    // Emptying the positions does not stop the win: with none to check, none is in the wrong
    // hands.
    const Case cases[] = {
        {"every position held by the side", [](Campaign&, VictoryEvent&) {}, true, 0},
        {"a position held by the other side",
         [](Campaign& c, VictoryEvent&) { c.tile_map.write(1, 0)->control_id = C::uk; }, false, 1},
        {"no position to hold", [](Campaign&, VictoryEvent& e) { e.list.wipe_out(); }, true, 0},
        {"the date not come", [](Campaign&, VictoryEvent& e) { e.date = Date(1945, 5, 8); }, false, 1},
        {"switched off", [](Campaign&, VictoryEvent& e) { e.flag = false; }, false, 1},
        {"the roll fails: a one-chance event goes", [](Campaign&, VictoryEvent& e) { e.trigger = 0; }, false, 0},
        {"the roll fails: a later turn for type 1",
         [](Campaign&, VictoryEvent& e) {
             // A trigger of 0 makes the roll fail. With type 0, as in the row above, the event is
             // then gone and 0 are left; with type 1 it stays and 1 is left.
             e.trigger = 0;
             e.type = 1;
         },
         false, 1},
        {"waiting for a decision", [](Campaign&, VictoryEvent& e) { e.link = link(2, 1); }, false, 1},
    };
    for (const Case& c : cases) {
        // Rows that do not fire may leave their event behind; without this the next row would
        // count 2 events and might win through the old one.
        campaign->victory_event_list.wipe_out();
        campaign->set_game_over(false);
        view.victory_summary_list.wipe_out();
        view.calls.clear();
        view.screen.clear();
        campaign->set_date(Date(1940, 1, 1));
        // Undoes the row that hands (1, 0) to the UK, so that the Axis holds all three cells
        // again.
        for (int x = 0; x < 3; ++x) campaign->tile_map.write(x, 0)->control_id = C::germany;
        auto e = victory(A::axis, {{0, 0}, {1, 0}, {2, 0}});
        // Runs after the cells and the event are ready, because it overrides them.
        c.set_up(*campaign, *e);
        handle_victory_scripts(*view.game, view);
        EXPECT_EQ(campaign->game_over, c.won) << c.what;
        EXPECT_EQ(campaign->victory_event_list.count(), c.left) << c.what;
        EXPECT_EQ(view.victory_summary_list.count(), c.won ? 1 : 0) << c.what;
        EXPECT_EQ(called("victory splash 0 The Axis wins"), c.won) << c.what;
        // The frame is drawn afresh under the victory's splash, the game menu column blank.
        const std::vector<std::string> panels = {"info bar", "unit box", "resource box",
                                                 "date box", "flag box", "blank buttons"};
        EXPECT_EQ(view.screen, c.won ? panels : std::vector<std::string>{}) << c.what;
    }
}

TEST_F(VictoryScripts, OnlyTheFirstOfTwoFiresAndTheRestOfTheListGoesUntried)
{
    campaign->set_date(Date(1940, 1, 1));
    victory(A::allied, {{0, 0}}, "The Allies win");
    victory(A::allied, {{1, 1}}, "The Allies win again");
    // i_th counts from 1, so this is the second event.
    campaign->victory_event_list.i_th(2)->set_trigger(0); // would be retired if it were tried
    handle_victory_scripts(*view.game, view);
    EXPECT_TRUE(campaign->game_over);
    EXPECT_TRUE(campaign->victory_event_list.is_empty());
    ASSERT_EQ(view.victory_summary_list.count(), 1);
    // The list is empty either way, so it is this single line that tells which of the two events
    // won.
    EXPECT_EQ(view.victory_summary_list.first(), "The Allies win");
}

TEST_F(VictoryScripts, TheWalkStopsAtTheFirstPositionOfTheWrongSide)
{
    campaign->set_date(Date(1940, 1, 1));
    // The UK holds (0, 0), Italy (3, 0): an Allied victory fails at the second position whatever follows.
    victory(A::allied, {{0, 0}, {3, 0}, {1, 0}}, "The Allies win");
    handle_victory_scripts(*view.game, view);
    EXPECT_FALSE(campaign->game_over);
    // Positions in the wrong hands do not use up the event: even a type 0 victory waits for a
    // later turn.
    EXPECT_EQ(campaign->victory_event_list.count(), 1);
}

TEST_F(VictoryScripts, WithoutATextTheGameEndsSilently)
{
    campaign->set_date(Date(1940, 1, 1));
    // Sound is on, so the empty list of calls below shows that the missing text holds back the
    // sound as well as the splash.
    view.sound_effects = true;
    victory(A::allied, {{0, 0}}, "");
    handle_victory_scripts(*view.game, view);
    EXPECT_TRUE(campaign->game_over);
    EXPECT_TRUE(view.victory_summary_list.is_empty());
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(view.screen.empty());
}

TEST_F(VictoryScripts, ANetworkGameKeepsTheTextButShowsAndPlaysNothing)
{
    struct Case {
        bool network, sound_effects;
        bool splash, sound;
    };
    // Sound effects are on in the network case, so its silence comes from the network option and
    // not from the sound setting.
    for (const Case& c :
         {Case{false, true, true, true}, Case{false, false, true, false}, Case{true, true, false, false}}) {
        // Every case ends the game, so the flag is cleared for the next one; otherwise the check
        // below would pass on the old value.
        campaign->set_game_over(false);
        view.calls.clear();
        view.victory_summary_list.wipe_out();
        campaign->set_date(Date(1940, 1, 1));
        options().network = c.network;
        view.sound_effects = c.sound_effects;
        victory(A::allied, {{0, 0}}, "The Allies win");
        handle_victory_scripts(*view.game, view);
        EXPECT_TRUE(campaign->game_over);
        EXPECT_EQ(view.victory_summary_list.count(), 1);
        EXPECT_EQ(called("victory splash 0 The Allies win"), c.splash) << c.network << c.sound_effects;
        EXPECT_EQ(called("game over sound"), c.sound) << c.network << c.sound_effects;
    }
}

} // namespace victory_scripts_test
} // namespace qvk
