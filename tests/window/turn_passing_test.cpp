#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "events/victory_event.h"
#include "fixtures/graph_compare.h"
#include "fixtures/recording_windows.h"
#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "fixtures/small_campaign.h"
#include "model/campaign_check.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "rules/supply/unit_supply_calculations.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/stored_graph.h"
#include "support/support_files.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace turn_passing_test {

using Phases = std::vector<std::string>;

// The end of turn on a game window over the small campaign, with the clock stopped so that its waits take no
// time: the Axis moves first in each pair, 7-day turns, and the game is between two people unless a test
// gives a side to the computer.
class EndOfTurn : public ::testing::Test {
protected:
    EndOfTurn() { window.set_game(fixtures::game_of(campaign)); }

    Options& options() { return *window.game->options; }

    // Where the phase stands in the trace of the last end of turn; -1 when it did not run.
    int place_of(const std::string& routine, int from = 0) const
    {
        auto found = std::find(window.phases.begin() + from, window.phases.end(), routine);
        return found == window.phases.end() ? -1 : int(found - window.phases.begin());
    }

    std::shared_ptr<Campaign> campaign = fixtures::weekly_small_campaign();
    fixtures::RecordingWindow window;
    clock::ScopedTestClock test_clock;
};

TEST_F(EndOfTurn, ThePhasesRunInTheirFixedOrder)
{
    options().set_diplomacy(true);
    options().set_research(true);
    campaign->economy->collect = true;
    window.handle_end_turn();
    const Phases order = {"advance_date",
                          "handle_weather",
                          "reset_lists_and_flags",
                          "calculate_maximum_surrender_mpp",
                          "handle_control_update_of_empty_tiles_around_resources",
                          "handle_control_update_of_abandoned_tiles",
                          "handle_country_liberation",
                          "handle_country_surrender",
                          "handle_end_of_turn_decision_scripts",
                          "handle_surrender_1_scripts",
                          "handle_war_entry_scripts",
                          "handle_loop_scripts",
                          "handle_fortification_completions",
                          "handle_supply_scripts",
                          "handle_strength_scripts",
                          "handle_diplomacy",
                          "handle_active_convoy_event_list",
                          "handle_convoy_scripts",
                          "handle_research_development_levels",
                          "handle_mpp_collection",
                          "handle_victory_scripts",
                          "wipe_out_production_lists_for_surrendered_or_annexed_countries",
                          "calculate_naval_connection_map",
                          "draw_panels_to_screen",
                          "initialize_side_dependent_pictures",
                          "draw_calculating_supply_notice",
                          "calculate_resource_strength",
                          "calculate_supply",
                          "calculate_map_supply",
                          "calculate_entrenchment",
                          "calculate_action_points",
                          "calculate_unit_morale",
                          "calculate_unit_strikes",
                          "calculate_fog_of_war",
                          "verify_mirror_status_of_unit_map",
                          "reset_war_map_surface",
                          "handle_turns_remaining",
                          "handle_splash_summaries",
                          "handle_loop_arrivals",
                          "handle_unit_intelligence_reports",
                          "handle_beginning_of_turn_decision_scripts",
                          "new_units_command"};
    int last = -1;
    for (const std::string& routine : order) {
        const int place = place_of(routine, last + 1);
        ASSERT_GT(place, last) << routine << " is missing or out of order";
        last = place;
    }
    EXPECT_EQ(place_of("handle_dynamic_convoy_adjustment"), -1); // only when the computer's side ends
    EXPECT_EQ(window.computer_turns, 0);
}

// The supply map the next side's turn begins with is the one a game opened from its file builds: made from
// the HQs' supply as the turn begins (after the units' supply), which the file holds, not from the supply the
// HQs had before it.
TEST_F(EndOfTurn, TheNextSidesSupplyMapIsTheOneItsSavedGameBuilds)
{
    auto& hq = *campaign->unit_map.item(0, 1);
    hq.set_supply(0);
    window.handle_end_turn();
    ASSERT_FALSE(campaign->axis_turn);
    ASSERT_GT(hq.supply, 0) << "the end of turn supplies the HQ";
    auto opened = fixtures::game_of(deep_copy(*campaign));
    UnitSupplyCalculations(*opened).calculate_map_supply(campaign->axis_turn);
    for (int32_t y = 0; y < campaign->tile_map.height(); ++y)
        for (int32_t x = 0; x < campaign->tile_map.width(); ++x)
            EXPECT_EQ(window.game->supply_map.item(x, y), opened->supply_map.item(x, y)) << x << "," << y;
}

TEST_F(EndOfTurn, SwitchedOffPhasesAreLeftOutAndNothingElseMoves)
{
    options().set_diplomacy(true);
    options().set_research(true);
    campaign->economy->collect = true;
    window.handle_end_turn();
    const Phases all = window.phases;
    struct Case {
        const char* phase;
        void (*switch_off)(Options&, Campaign&);
    };
    const Case cases[] = {
        {"handle_diplomacy", [](Options& o, Campaign&) { o.set_diplomacy(false); }},
        {"handle_research_development_levels", [](Options& o, Campaign&) { o.set_research(false); }},
        {"handle_mpp_collection", [](Options&, Campaign& c) { c.economy->collect = false; }},
        {"handle_country_liberation", [](Options&, Campaign& c) { c.objectives = true; }},
    };
    for (const Case& c : cases) {
        c.switch_off(options(), *campaign);
        window.phases.clear();
        window.handle_end_turn();
        Phases expected = all;
        expected.erase(std::remove(expected.begin(), expected.end(), std::string(c.phase)), expected.end());
        if (std::string(c.phase) == "handle_country_liberation")
            expected.erase(std::remove(expected.begin(), expected.end(), std::string("handle_country_surrender")),
                           expected.end());
        EXPECT_EQ(window.phases, expected) << c.phase;
        options().set_diplomacy(true);
        options().set_research(true);
        campaign->economy->collect = true;
        campaign->objectives = false;
    }
}

TEST_F(EndOfTurn, TheDateMovesWhenTheSecondMoverOfThePairEnds)
{
    struct Case {
        bool alternate, axis_started, axis_turn;
        int days;
    };
    const Case cases[] = {
        {false, true, true, 0},  // the Axis began the pair and ends first
        {false, true, false, 7}, // the Allies close the pair
        {false, false, true, 7}, {false, false, false, 0}, {true, true, true, 7}, // every turn counts
        {true, false, false, 7},
    };
    for (const Case& c : cases) {
        campaign->economy->alternate = c.alternate;
        campaign->axis_started = c.axis_started;
        campaign->set_axis_turn(c.axis_turn);
        campaign->set_date(Date(1940, 6, 20));
        window.handle_end_turn();
        EXPECT_EQ(campaign->date, Date(1940, 6, 20).plus_days(c.days)) << c.alternate << c.axis_started << c.axis_turn;
        EXPECT_EQ(campaign->season, season_of(campaign->date.month(), campaign->date.day()));
    }
}

TEST_F(EndOfTurn, BetweenPeopleTheSideFlipsAndTheNextPersonStarts)
{
    window.handle_end_turn();
    EXPECT_FALSE(campaign->axis_turn);
    EXPECT_FALSE(window.ai_turn);
    EXPECT_FALSE(window.playing_replay);
    EXPECT_FALSE(window.new_units_dialog_skipped);
    window.handle_end_turn();
    EXPECT_TRUE(campaign->axis_turn);
    EXPECT_EQ(campaign->date, Date(1940, 5, 8));
}

TEST_F(EndOfTurn, AWindowInTheBackgroundLeavesTheStartOfTurnDialogsForLater)
{
    window.focused = false;
    window.handle_end_turn();
    EXPECT_TRUE(window.new_units_dialog_skipped);
    EXPECT_NE(place_of("handle_loop_arrivals"), -1);
    EXPECT_EQ(place_of("handle_unit_intelligence_reports"), -1);
    EXPECT_EQ(place_of("new_units_command"), -1);
    EXPECT_EQ(std::count(window.screen.begin(), window.screen.end(), "command 17"), 0);
}

TEST_F(EndOfTurn, TheComputersTurnIsPlayedAndClosedBeforeThePersonMovesAgain)
{
    options().set_ai(true);
    options().set_axis_ai(false); // the person plays the Axis and ends its turn
    window.handle_end_turn();
    EXPECT_EQ(window.computer_turns, 1);
    EXPECT_TRUE(campaign->axis_turn);
    EXPECT_FALSE(window.ai_turn);
    EXPECT_EQ(std::count(window.phases.begin(), window.phases.end(), "advance_date"), 2);
    EXPECT_EQ(std::count(window.phases.begin(), window.phases.end(), "handle_dynamic_convoy_adjustment"), 1);
    EXPECT_EQ(campaign->date, Date(1940, 5, 8));
    // The new units are offered to the person only, as the last thing of the end of turn.
    EXPECT_EQ(std::count(window.screen.begin(), window.screen.end(), "command 17"), 1);
    EXPECT_EQ(window.screen.back(), "command 17");
}

TEST_F(EndOfTurn, WithDebugAiTheComputerPlaysTurnAfterTurnUntilTheWarIsDecided)
{
    options().set_ai(true);
    options().set_axis_ai(true);
    window.debug_ai = true;
    int victories_checked = 0;
    window.at_phase = [&](std::string_view routine) {
        if (routine == "handle_victory_scripts" && ++victories_checked == 50) campaign->set_game_over(true);
    };
    window.handle_end_turn();
    EXPECT_EQ(window.computer_turns, 49);
    EXPECT_EQ(std::count(window.screen.begin(), window.screen.end(), "command 17"), 0);
    EXPECT_TRUE(campaign->game_over);
    EXPECT_FALSE(window.ai_turn);
    EXPECT_FALSE(window.playing_replay);
}

TEST_F(EndOfTurn, AVictoryClosesTheGameWithTheSideToMoveUnchanged)
{
    options().set_fog_of_war(true);
    const auto buttons_before = window.game_menu_buttons_state_array;
    bool buttons_off_before_the_last_redraw = false;
    window.at_phase = [&](std::string_view routine) {
        if (routine == "handle_victory_scripts") campaign->set_game_over(true);
        if (routine == "reset_war_map_surface")
            buttons_off_before_the_last_redraw =
                window.game_menu_buttons_state_array[1] == 4 && window.game_menu_buttons_state_array[3] == 4;
    };
    window.handle_end_turn();
    EXPECT_TRUE(campaign->axis_turn);
    EXPECT_FALSE(options().fog_of_war);
    EXPECT_NE(place_of("disable_game_menu_buttons"), -1);
    EXPECT_EQ(place_of("calculate_map_supply"), -1);
    EXPECT_EQ(place_of("new_units_command"), -1);
    EXPECT_EQ(std::count(window.screen.begin(), window.screen.end(), "command 17"), 0);
    // Ending the turn and the new units stay off; every other button is as it was, and the column is
    // drawn once more with them off.
    EXPECT_TRUE(buttons_off_before_the_last_redraw);
    auto expected = buttons_before;
    expected[1] = expected[3] = 4;
    EXPECT_EQ(window.game_menu_buttons_state_array, expected);
    EXPECT_EQ(window.screen.back(), "buttons");
}

// The computer on every side plays a game a few turns from its end to the end: a victory event that fires,
// or the end date passing without one, decides the war, and the victory summary shows how.
TEST_F(EndOfTurn, WithDebugAiAGameNearItsEndIsPlayedToItsOutcome)
{
    struct Case {
        const char* what;
        std::optional<Date> allied_victory_from; // an Allied victory for holding London, from that date
        int computer_turns;
        Date last_date;
        const char* summary;
    };
    const Case cases[] = {
        // Pairs on 1, 8 and 15 May; the last moves the date past the end.
        {"the end date passes", std::nullopt, 5, Date(1940, 5, 22), "Stalemate"},
        {"a victory on its date", Date(1940, 5, 8), 1, Date(1940, 5, 8), "London holds: the Allies win"},
    };
    for (const Case& c : cases) {
        campaign = fixtures::small_campaign();
        campaign->economy->seasonal = false;
        campaign->economy->turn_length = 7;
        campaign->axis_started = true;
        campaign->set_axis_turn(true);
        campaign->set_date(Date(1940, 5, 1));
        campaign->end_date = Date(1940, 5, 15);
        if (c.allied_victory_from) {
            auto victory = std::make_shared<VictoryEvent>();
            auto any_variable = std::make_shared<GlobalVariableStruct>();
            any_variable->make_global_variable(1, 1, 100);
            auto unlinked = std::make_shared<LinkStruct>();
            unlinked->make_link(0, 0);
            victory->make_game_event({}, "Allied victory", "London holds: the Allies win", "", "", 100, true, 0, 0, 0,
                                     any_variable, unlinked);
            victory->date = *c.allied_victory_from;
            victory->alignment = PoliticalAlignmentConstants::allied;
            victory->list.extend(fixtures::position(0, 0));
            campaign->victory_event_list.extend(victory);
        }
        fixtures::RecordingWindow computer;
        computer.texts = {{"#STALEMATE=", "Stalemate"}};
        computer.set_game(fixtures::game_of(campaign));
        computer.game->make_script_variable_arrays();
        computer.game->options->set_ai(true);
        computer.game->options->set_axis_ai(true);
        computer.debug_ai = true;
        computer.sound_effects = true;
        computer.handle_end_turn();
        EXPECT_TRUE(campaign->game_over) << c.what;
        EXPECT_EQ(computer.computer_turns, c.computer_turns) << c.what;
        EXPECT_EQ(campaign->date, c.last_date) << c.what;
        EXPECT_TRUE(computer.game->war_end.decided()) << c.what;
        // The summary comes once, with the game-over sound before it, and the game is closed after it.
        const std::vector<std::string> told = {"game over sound", std::string("victory splash 0 ") + c.summary};
        auto sound = std::find(computer.calls.begin(), computer.calls.end(), told[0]);
        ASSERT_NE(sound, computer.calls.end()) << c.what;
        EXPECT_EQ(std::vector<std::string>(sound, sound + 2), told) << c.what;
        EXPECT_EQ(std::count(computer.calls.begin(), computer.calls.end(), told[1]), 1) << c.what;
        EXPECT_EQ(computer.victory_summary_list.first(), c.summary) << c.what;
        EXPECT_FALSE(computer.ai_turn) << c.what;
        EXPECT_EQ(computer.game_menu_buttons_state_array[1], 4) << c.what;
    }
}

// The screen's side of the end of turn, between two people: what each step asks of the screen, right after
// the step is announced and before the next one. The Axis ends first (the date stays, the Allies' pictures
// come), then the Allies (the date moves, the Axis pictures come).
TEST_F(EndOfTurn, EachStepAsksTheScreenForItsPicturesInItsPlace)
{
    const std::string mark = "> ";
    window.at_phase = [&](std::string_view routine) { window.screen.push_back(mark + std::string(routine)); };
    // What the screen was asked between the step's announcement and the next one.
    auto asked_at = [&](const std::string& routine) {
        std::vector<std::string> asked;
        auto at = std::find(window.screen.begin(), window.screen.end(), mark + routine);
        if (at == window.screen.end()) return std::vector<std::string>{"(not announced)"};
        for (++at; at != window.screen.end() && at->rfind(mark, 0) != 0; ++at) asked.push_back(*at);
        return asked;
    };
    using Asked = std::vector<std::string>;
    const Asked panels = {"info bar", "unit box", "resource box", "date box", "flag box", "blank buttons"};
    struct Turn {
        const char* date;
        const char* pictures;
    };
    for (const Turn& turn :
         {Turn{"date 1940-5-1", "pictures of the Allies"}, Turn{"date 1940-5-8", "pictures of the Axis"}}) {
        window.screen.clear();
        window.handle_end_turn();
        const struct {
            const char* step;
            Asked asked;
        } steps[] = {
            {"draw_info_bar_to_screen", {"info bar", "unit box", "resource box"}},
            {"draw_date_text_to_screen", {turn.date}},
            {"draw_panels_to_screen", panels},
            {"initialize_side_dependent_pictures", {turn.pictures}},
            {"draw_calculating_supply_notice", {"calculating"}},
            {"new_units_command", {"command 17"}},
        };
        for (const auto& step : steps) EXPECT_EQ(asked_at(step.step), step.asked) << step.step << " " << turn.date;
        // The new units are the last thing the end of turn asks for.
        EXPECT_EQ(window.screen.back(), "command 17");
        // The notice and the panels come after the side changed and before the next side's calculations.
        auto at = [&](const std::string& entry) {
            return std::find(window.screen.begin(), window.screen.end(), entry) - window.screen.begin();
        };
        EXPECT_LT(at(mark + "calculate_naval_connection_map"), at("blank buttons"));
        EXPECT_LT(at("calculating"), at(mark + "calculate_resource_strength"));
    }
}

// With the economy collecting, the MPP figures beside the flags are drawn again once the income is in, before
// the victory scripts; without, the collection and its figures are left out.
TEST_F(EndOfTurn, TheMppFiguresAreRedrawnAfterTheIncome)
{
    for (bool collect : {true, false}) {
        campaign->economy->collect = collect;
        window.calls.clear();
        std::vector<std::string> calls_at_victory;
        window.at_phase = [&](std::string_view routine) {
            if (routine == "handle_victory_scripts") calls_at_victory = window.calls;
        };
        window.handle_end_turn();
        const auto summary = std::find_if(calls_at_victory.begin(), calls_at_victory.end(),
                                          [](const std::string& c) { return c.rfind("convoy summary", 0) == 0; });
        const auto figures = std::find(calls_at_victory.begin(), calls_at_victory.end(), "mpp text");
        EXPECT_EQ(summary != calls_at_victory.end(), collect);
        EXPECT_EQ(figures != calls_at_victory.end(), collect);
        if (collect) {
            EXPECT_LT(summary, figures) << "the figures before the income";
        }
    }
}

// The tray icon's blinking (timer 4) stops as the turn closes and starts again once the turn is closed, with
// the game's own icon shown in between whatever the blink had left.
TEST_F(EndOfTurn, TheTrayIconHoldsStillWhileTheTurnCloses)
{
    window.tray_icon.emplace();
    window.tray_icon->set_icon(GameWindow::class_icon_green);
    window.tray_icon->add();
    window.set_timer(4, 500);
    std::vector<std::pair<std::string, bool>> timer_at;
    window.at_phase = [&](std::string_view routine) { timer_at.emplace_back(routine, window.has_timer(4)); };
    for (bool game_over : {false, true}) {
        timer_at.clear();
        campaign->set_game_over(game_over);
        window.handle_end_turn();
        ASSERT_GE(timer_at.size(), 3u);
        auto running_at = [&](const std::string& routine) {
            for (const auto& [name, running] : timer_at)
                if (name == routine) return running;
            ADD_FAILURE() << routine << " was not announced";
            return false;
        };
        EXPECT_TRUE(running_at("stop_tray_icon_timer")) << "it ran as the turn began";
        for (const char* still : {"advance_date", "handle_weather", "handle_victory_scripts",
                                  "calculate_naval_connection_map", "start_tray_icon_timer"})
            EXPECT_FALSE(running_at(still)) << still << (game_over ? " at game over" : "");
        if (!game_over) {
            EXPECT_TRUE(running_at("calculate_resource_strength"));
        }
        EXPECT_TRUE(window.has_timer(4));
        EXPECT_EQ(window.tray_icon->icon(), GameWindow::class_icon);
        EXPECT_EQ(window.tray_icon->shown_icon(), GameWindow::class_icon);
    }
}

TEST_F(EndOfTurn, ASeatTakenFallsAtTheEndOfTheConquerorsTurnAndIsFreedAtTheEndOfItsOwnSidesTurn)
{
    // Germany holds London as the Axis ends its turn; the UK has no land unit left to hold out.
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 4; ++y)
            if (const auto& unit = campaign->unit_map.item(x, y);
                unit && unit->country_id == CountryIdConstants::uk && unit->type_id == TypeIdConstants::land)
                campaign->unit_map.put(nullptr, x, y);
    campaign->tile_map.write(0, 0)->control_id = CountryIdConstants::germany;
    Country& uk = *campaign->country_array.item(CountryIdConstants::uk);
    window.handle_end_turn();
    EXPECT_TRUE(uk.surrendered);
    EXPECT_EQ(uk.occupier_id, CountryIdConstants::germany);
    EXPECT_EQ(window.surrender_list.items(), std::vector<int32_t>{CountryIdConstants::uk});
    EXPECT_EQ(uk.mpp, 0);
    EXPECT_FALSE(campaign->axis_turn);
    EXPECT_EQ(campaign->tile_map.item(1, 1)->control_id, CountryIdConstants::germany); // the land went too
    EXPECT_LT(place_of("handle_country_surrender"), place_of("handle_surrender_status_update"));

    // France retakes London before the Allies end their turn: the UK is free again and gets its land back.
    campaign->tile_map.write(0, 0)->control_id = CountryIdConstants::france;
    window.phases.clear();
    window.handle_end_turn();
    EXPECT_FALSE(uk.surrendered);
    EXPECT_TRUE(uk.surrendered_once);
    EXPECT_TRUE(campaign->axis_turn);
    EXPECT_LT(place_of("handle_country_liberation"), place_of("handle_country_surrender"));
}

// The sample campaign played headless for 60 turns in which both sides pass: the date moves by the turn
// length with each pair, nothing fails, the campaign stays sound, and at every tenth turn the game stored
// and read back is the game in memory, which storing leaves as it was. The campaign's history happens on
// its dates: nothing before its date, and by the end of the first turn on or after it.
TEST(EndOfTurnSampleCampaign, SixtyTurnsPassedByBothSides)
{
    auto campaign = fixtures::sample_campaign();
    ASSERT_TRUE(campaign) << "the build has not written the sample data";
    clock::ScopedTestClock test_clock;
    fixtures::RecordingWindow window;
    window.set_game(fixtures::game_of(campaign, fixtures::sample_data_folder()));
    window.game->make_script_variable_arrays();
    auto country = [&](int id) -> const Country& { return *campaign->country_array.item(id); };
    const struct {
        const char* what;
        Date date;
        std::function<bool()> happened;
    } history[] = {
        {"Italy enters the war", Date(1940, 6, 10),
         [&] { return country(CountryIdConstants::italy).activation == 100; }},
        {"the Baltic States are annexed", Date(1940, 6, 15),
         [&] { return country(CountryIdConstants::baltic_states).annexed; }},
        {"Greece leans to the Allies", Date(1940, 10, 1),
         [&] { return country(CountryIdConstants::greece).alignment == PoliticalAlignmentConstants::allied; }},
    };

    for (int turn = 1; turn <= 60; ++turn) {
        const Date opened = campaign->date;
        for (const auto& h : history) {
            if (h.happened()) {
                ASSERT_GE(opened, h.date) << h.what << " before its date, at turn " << turn;
            }
        }
        const Date before = campaign->date;
        const bool pair_closes = campaign->economy->alternate || campaign->axis_started != campaign->axis_turn;
        const bool side = campaign->axis_turn;
        window.handle_end_turn();
        ASSERT_EQ(campaign->date, pair_closes ? before.plus_days(campaign->economy->turn_length_of(before)) : before)
            << "turn " << turn;
        ASSERT_NE(campaign->axis_turn, side) << "turn " << turn;
        ASSERT_NO_THROW(check_campaign(*campaign)) << "turn " << turn;
        for (const auto& h : history) {
            if (opened >= h.date) {
                ASSERT_TRUE(h.happened()) << h.what << " by the end of turn " << turn;
            }
        }
        if (turn % 10 == 0) {
            const auto kept = deep_copy(*campaign);
            MemorySink sink;
            store_graph(*campaign, sink);
            MemorySource source(sink.bytes);
            const auto read_back = std::dynamic_pointer_cast<Campaign>(retrieve_graph(source));
            ASSERT_TRUE(read_back) << "turn " << turn;
            EXPECT_TRUE(fixtures::same_graph_by_attributes(*read_back, *campaign)) << "turn " << turn;
            EXPECT_TRUE(same_graph(*kept, *campaign)) << "storing changed the game at turn " << turn;
        }
    }
    // A failure in the sequence ends the turn with an exception, which fails the test; the shared error
    // log is not read here, since the other test programs write to it at the same time.
}

// The sample campaign in its last months, both sides passing: no turn opens after its end date, and the
// close of the pair of turns that passes it ends the war in a stalemate, neither side's aim met (Paris is
// French, Berlin and Rome the Axis's); the victory summary shows it once, after the game-over sound, and the
// game is closed with nothing left to play.
TEST(EndOfTurnSampleCampaign, TheWarEndsWithTheLastPairOfTurns)
{
    auto campaign = fixtures::sample_campaign();
    ASSERT_TRUE(campaign) << "the build has not written the sample data";
    clock::ScopedTestClock test_clock;
    fixtures::RecordingWindow window;
    campaign->set_date(Date(1945, 11, 1));
    window.set_game(fixtures::game_of(campaign, fixtures::sample_data_folder()));
    window.game->make_script_variable_arrays();
    window.sound_effects = true;
    window.texts = {{"#STALEMATE=", "Stalemate"}};
    // Pairs of turns open on 1 and 22 November and 13 December (21-day turns of the fall): two after this one.
    EXPECT_EQ(window.game->turns_remaining(), 2);
    int turns = 0;
    while (!campaign->game_over && turns < 20) {
        ASSERT_LE(campaign->date, campaign->end_date) << "a turn opened after the end date";
        ++turns;
        window.handle_end_turn();
        ASSERT_NO_THROW(check_campaign(*campaign)) << "turn " << turns;
    }
    EXPECT_EQ(turns, 6);
    EXPECT_TRUE(campaign->game_over);
    EXPECT_GT(campaign->date, campaign->end_date);
    EXPECT_EQ(window.game->war_end.outcome, WarEnd::Outcome::stalemate);
    EXPECT_EQ(window.game->war_end.winner, Alignment::neutral);
    const std::string shown = "victory splash 0 Stalemate";
    EXPECT_EQ(std::count(window.calls.begin(), window.calls.end(), shown), 1);
    auto sound = std::find(window.calls.begin(), window.calls.end(), "game over sound");
    ASSERT_NE(sound, window.calls.end());
    EXPECT_EQ(*(sound + 1), shown);
    // The war is decided: the end of turn and the new units stay off, and a further end of turn decides
    // nothing again.
    EXPECT_EQ(window.game_menu_buttons_state_array[1], 4);
    EXPECT_EQ(window.game_menu_buttons_state_array[3], 4);
    EXPECT_FALSE(window.game->decide_war().decided());
}

} // namespace turn_passing_test
} // namespace qvk
