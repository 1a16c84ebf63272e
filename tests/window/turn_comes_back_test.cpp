// What the player finds as the turn comes back to them, on the real window object over the sample campaign:
// after the computer's turn, however far it scrolled the map, the view they left and the summary of what
// happened; and a game opened again from its autosave with its convoys listed, as a new game has them, and
// with what its turn's start had still to show and bring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/splash/splash_summary_dialog.h"
#include "fixtures/player_window.h"
#include "model/campaign.h"
#include "model/loop_circuit.h"
#include "model/unit.h"
#include "rules/game.h"
#include "shell/program_window.h"

namespace qvk {
namespace turn_comes_back_test {

// The window notes where the view stood at each step of the computer's turn, gives the computer's turn one
// line of activity to report, and notes what the person's turn had to show as it opened.
struct WatchingWindow : fixtures::PlayerWindow {
    using fixtures::PlayerWindow::PlayerWindow;
    std::vector<Point> computer_views;
    int32_t activity_at_person_turn = -1;
    bool summary_setting_at_person_turn = false;
    void on_end_of_turn_phase(std::string_view routine) override
    {
        if (ai_turn) computer_views.push_back(Point{map_offset_x, map_offset_y});
        if (ai_turn && routine == "animate_and_handle_artificial_intelligence")
            activity_summary_list.extend("The computer reports 1");
        if (!ai_turn && routine == "handle_splash_summaries") {
            activity_at_person_turn = activity_summary_list.count();
            summary_setting_at_person_turn = last_turn_summary;
        }
    }
};

struct TurnComesBack : testing::ProgramWindowTest<WatchingWindow> {};

TEST_F(TurnComesBack, ThePlayersViewAndTheSummaryOfTheComputersTurn)
{
    ASSERT_TRUE(fixtures::start_game_from_main_menu(window));
    // The view on the Low Countries, away from where the sample campaign starts the view.
    window.center_map_on_map_position(MapPosition(52, 25), true);
    const Point person{window.map_offset_x, window.map_offset_y};

    window.on_menu_command(15); // the end of the turn, asked and answered yes
    ASSERT_TRUE(window.game->campaign->axis_turn) << "the turn came back to the player";
    ASSERT_FALSE(window.ai_turn);
    bool scrolled = false;
    for (const Point& p : window.computer_views) scrolled = scrolled || p.x != person.x || p.y != person.y;
    EXPECT_TRUE(scrolled) << "the computer's turn never moved the view: the test shows nothing";
    EXPECT_EQ(window.map_offset_x, person.x);
    EXPECT_EQ(window.map_offset_y, person.y);

    // The summary option is on in the settings: the computer's report was there to be shown, and was.
    EXPECT_TRUE(window.summary_setting_at_person_turn);
    EXPECT_GE(window.activity_at_person_turn, 1);
    EXPECT_GE(window.splash_summary_dialog().header_flag, 2) << "no activity summary was shown";
    EXPECT_TRUE(window.activity_summary_list.is_empty());
}

TEST_F(TurnComesBack, AGameOpenedFromItsAutosaveListsItsConvoys)
{
    ASSERT_TRUE(fixtures::start_game_from_main_menu(window));
    const int32_t convoys =
        window.game->active_convoy_event_list.count() + window.game->inactive_convoy_event_list.count();
    ASSERT_GT(convoys, 0) << "the sample campaign's new game lists its convoys";
    window.store_autosave();
    window.on_menu_command(30); // back to the main menu
    ASSERT_FALSE(window.initialized);
    window.on_menu_command(11); // Continue: the autosave written last
    ASSERT_TRUE(window.game && window.initialized);
    EXPECT_EQ(window.game->active_convoy_event_list.count() + window.game->inactive_convoy_event_list.count(), convoys);
    EXPECT_EQ(window.game->active_convoy_event_path_list.count(), window.game->active_convoy_event_list.count());
}

// The player's own corps (the first of the side on the map) sent round a loop that lets it out, next to the
// tile it left, at the first turn's start after it went; where it stood.
MapPosition send_round_a_loop(Game& game)
{
    Campaign& campaign = *game.campaign;
    for (int32_t y = 0; y < campaign.unit_map.height(); ++y)
        for (int32_t x = 0; x < campaign.unit_map.width(); ++x) {
            const std::shared_ptr<Unit> unit = campaign.unit_map.item(x, y);
            if (!unit || !game.axis_unit(*unit)) continue;
            auto traveller = std::make_shared<LoopStruct>();
            traveller->make_loop_struct(unit, nullptr, nullptr, 0);
            campaign.unit_map.put(nullptr, x, y);
            auto circuit = std::make_shared<LoopCircuit>();
            circuit->make_loop_circuit({traveller}, {std::make_shared<MapPosition>(x, y)},
                                       {std::make_shared<MapPosition>(x, y)}, 1, 3);
            campaign.loop_list.extend(circuit);
            return MapPosition(x, y);
        }
    return MapPosition(-1, -1);
}

int32_t units_on_map(const Campaign& campaign)
{
    int32_t count = 0;
    for (int32_t y = 0; y < campaign.unit_map.height(); ++y)
        for (int32_t x = 0; x < campaign.unit_map.width(); ++x) count += campaign.unit_map.item(x, y) ? 1 : 0;
    return count;
}

// The autosave is the game as the person's turn began, before the turn's start showed the last turn's
// summaries and let the loops' travellers out: taken up again, the turn begins as it would have. A game saved
// by name is the game as the player left it, the turn's start long done: it opens as it was.
TEST_F(TurnComesBack, AGameTakenUpAgainFromItsAutosaveBeginsItsTurnAsTheTurnWouldHaveBegun)
{
    struct Case {
        const char* what;
        bool autosave;
        bool begun; // the turn's start runs on the game read back
    };
    for (const Case& c : {Case{"the autosave, continued", true, true}, Case{"a game saved by name", false, false}}) {
        ASSERT_TRUE(fixtures::start_game_from_main_menu(window)) << c.what;
        ASSERT_TRUE(window.game->campaign->axis_turn && !window.ai_turn) << c.what << ": the player's turn is open";
        const int32_t units = units_on_map(*window.game->campaign);
        ASSERT_GE(send_round_a_loop(*window.game).x, 0) << c.what;
        window.activity_summary_list.extend("The computer reports 1");
        window.splash_summary_dialog().header_flag = 0;
        const std::string named = window.play_mode_folder() + "\\Named.sav";
        if (c.autosave)
            window.store_autosave();
        else
            ASSERT_TRUE(window.store_saved_game(window.play_mode_folder(), "Named.sav")) << c.what;
        window.on_menu_command(30); // back to the main menu
        ASSERT_FALSE(window.initialized) << c.what;
        if (c.autosave)
            window.on_menu_command(11); // Continue: the autosave written last
        else
            window.open_saved_game_file(named);
        ASSERT_TRUE(window.game && window.initialized) << c.what;
        const Campaign& campaign = *window.game->campaign;
        int32_t travelling = 0;
        for (const auto& circuit : campaign.loop_list) travelling += circuit->unit_list.count();
        EXPECT_EQ(travelling, c.begun ? 0 : 1) << c.what << ": the corps is out";
        EXPECT_EQ(units_on_map(campaign), c.begun ? units : units - 1) << c.what;
        EXPECT_EQ(window.activity_summary_list.is_empty(), c.begun) << c.what << ": the summary was shown";
        EXPECT_EQ(window.splash_summary_dialog().header_flag >= 2, c.begun) << c.what;
        window.on_menu_command(30);
    }
}

} // namespace turn_comes_back_test
} // namespace qvk
