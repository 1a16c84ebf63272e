// A rule of the turn run by the core alone, with a view that writes down what it is told to show: storms at
// sea strike the ships of the side whose turn ends, each shown where it is with its news, the storm heard
// once; behind the fog of war the computer's ships are struck unseen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "model/data_map_entry.h"
#include "model/economy.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "rules/drawn_map.h"
#include "rules/storm_map_fixture.h"
#include "rules/supply_map_fixture.h"
#include "rules/turn/country_join.h"
#include "rules/turn/end_of_turn.h"
#include "rules/turn/naval_damage_at_sea.h"
#include "rules/turn/surrender.h"
#include "rules/turn/turn_handler_state.h"
#include "rules/turn/turn_start.h"
#include "rules/turn/turn_view.h"
#include "support/country_ids.h"
#include "support/localization_text.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk::testing {
namespace turn_view_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

std::string cell(const MapPosition& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

class RecordingTurnView : public TurnView {
public:
    bool computer_turn = false;
    bool replay = false;
    bool focused = true;
    std::vector<std::string> shown;
    int waits = 0;

    bool turn_in_computer_turn() const override { return computer_turn; }
    bool turn_playing_replay() const override { return replay; }
    bool turn_focused() const override { return focused; }
    TurnHandlerState& turn_state() override { return state; }
    bool turn_sound_effects() const override { return false; }
    int32_t turn_weather_in_view() const override { return 0; }
    void turn_phase(std::string_view routine) override { phases.emplace_back(routine); }
    void turn_frame(TurnFrame step) override { shown.push_back("frame " + std::to_string(int(step))); }
    bool turn_weather_sound(int32_t) override { return false; }
    void turn_side_to_move(bool computer) override { computer_turn = computer; }
    void turn_hand_over(TurnHandOver next) override { hand_overs.push_back(next); }
    std::vector<std::string> phases;
    std::vector<TurnHandOver> hand_overs;
    bool turn_all_sides_computer() const override { return false; }
    PositionList turn_placement_list(const Unit&) override { return {}; }
    bool turn_debug_logging() const override { return false; }
    std::string turn_text(std::string_view key) const override { return std::string(key); }
    const LocalizationText& turn_texts() const override { return texts; }
    void turn_wait(int32_t) override { ++waits; }
    void turn_wait_cursor() override { shown.push_back("wait cursor"); }
    void turn_default_cursor() override { shown.push_back("default cursor"); }
    void turn_centre(const MapPosition& p) override { shown.push_back("centre " + cell(p)); }
    void turn_highlight(const MapPosition& p) override { shown.push_back("highlight " + cell(p)); }
    void turn_resource_highlight(const MapPosition& p) override { shown.push_back("resource highlight " + cell(p)); }
    void turn_marker(const MapPosition& p) override { shown.push_back("marker " + cell(p)); }
    void turn_screen() override {}
    void turn_redraw() override { shown.push_back("redraw"); }
    void turn_layers() override {}
    void turn_entry(const MapPosition& p) override { shown.push_back("entry " + cell(p)); }
    void turn_mpp_shown() override { shown.push_back("mpp"); }
    void turn_explosion(const MapPosition& p) override { shown.push_back("explosion " + cell(p)); }
    void turn_mini_map(const MapPosition& p) override { shown.push_back("mini map " + cell(p)); }
    void turn_mini_map_redrawn() override { shown.push_back("mini map redrawn"); }
    void turn_mini_map_shown(bool) override { shown.push_back("mini map shown"); }
    void turn_facing() override { shown.push_back("facing"); }
    void turn_splash(int32_t delay, const std::string& text, int32_t country_id) override
    {
        shown.push_back("splash " + std::to_string(delay) + " " + text + " / " + std::to_string(country_id));
    }
    void turn_event_splash(int32_t delay, const std::string& text, int32_t country_id, const std::vector<std::string>&,
                           const std::vector<std::string>&) override
    {
        turn_splash(delay, text, country_id);
    }
    void turn_victory(const std::string& text, bool at_once) override
    {
        shown.push_back("victory " + text + (at_once ? " shown" : ""));
    }
    void turn_countdown(int32_t delay, const std::string& first, const std::string& second) override
    {
        shown.push_back("countdown " + std::to_string(delay) + " " + first + " / " + second);
    }
    void turn_convoy_summary(int32_t delay, const Array<int32_t>&, const Array<int32_t>&,
                             const Array<LinkedList<int32_t>>&, const std::array<std::vector<int32_t>, 7>&,
                             const Array<LinkedList<int32_t>>&, const Array<LinkedList<int32_t>>&) override
    {
        shown.push_back("convoy summary " + std::to_string(delay));
    }
    bool turn_decision(const std::string& message, const std::vector<std::string>&,
                       const std::vector<std::string>&) override
    {
        shown.push_back("decision " + message);
        return true;
    }
    void turn_missed_splash(const std::string& line) override { shown.push_back("missed " + line); }
    void turn_raider_summary(int32_t delay, const LinkedList<std::string>& lines, const LinkedList<int32_t>&) override
    {
        std::string line = "raider summary " + std::to_string(delay);
        for (const std::string& text : lines) line += " / " + text;
        shown.push_back(line);
    }
    void turn_sound(TurnSound sound) override { shown.push_back("sound " + std::to_string(int(sound))); }
    void turn_activity(const std::string& line) override { shown.push_back("activity " + line); }
    void turn_research_news(const std::string& line) override { shown.push_back("research " + line); }
    void turn_record(const std::shared_ptr<ReplayStruct>& record) override { records.push_back(record->type); }
    void turn_summaries() override { shown.push_back("summaries"); }
    void turn_loop_arrivals() override { shown.push_back("loop arrivals"); }
    Campaign* turn_start_campaign() override { return turn_start.get(); }
    void turn_opening_put_off() override { shown.push_back("put off"); }
    void turn_new_units() override { shown.push_back("new units"); }
    std::vector<int> records;             // the kinds recorded for the other player
    std::shared_ptr<Campaign> turn_start; // the game as the turn began, when the view keeps one
    TurnHandlerState state;

private:
    ApplicationText texts;
};

TEST(TurnView, TheCoreStrikesTheShipsAndTellsTheViewWhatToShow)
{
    StormMap map;
    auto ajax = map.unit(2, 2, U::cruiser, C::uk, 5);
    ajax->strength = 3;
    ajax->name = "Ajax";
    map.unit(6, 2, U::destroyer, C::uk, 5)->name = "Cossack";
    auto game = map.game();
    RecordingTurnView view;
    handle_naval_damages_at_sea(*game, view);
    EXPECT_FALSE(game->has_unit(MapPosition(2, 2))) << "three points of three sink the cruiser";
    EXPECT_EQ(game->campaign->unit_map.item(6, 2)->strength, 7);
    const std::string uk = std::to_string(C::uk);
    const std::vector<std::string> expected = {"wait cursor",
                                               "centre 2,2",
                                               "highlight 2,2",
                                               "sound " + std::to_string(int(TurnSound::storm)),
                                               "splash 3000 Ajax #LOST_AT_SEA= / " + uk,
                                               "redraw",
                                               "centre 6,2",
                                               "highlight 6,2",
                                               "splash 3000 Cossack #DAMAGED_AT_SEA= / " + uk,
                                               "redraw",
                                               "default cursor"};
    EXPECT_EQ(view.shown, expected);
    EXPECT_GT(view.waits, 0);

    // Behind the fog of war the computer's ships are struck and nothing is shown.
    StormMap hidden;
    hidden.unit(2, 2, U::cruiser, C::uk, 5);
    auto computer_game = hidden.game();
    computer_game->options->fog_of_war = true;
    RecordingTurnView computer;
    computer.computer_turn = true;
    handle_naval_damages_at_sea(*computer_game, computer);
    EXPECT_EQ(computer_game->campaign->unit_map.item(2, 2)->strength, 7);
    EXPECT_EQ(computer.shown, (std::vector<std::string>{"wait cursor", "default cursor"}));
    EXPECT_EQ(computer.waits, 0);
}

// War declared on Norway (a minor of columns 0 and 1 of a 4 x 2 map, one corps to start on (0, 0)) by the
// Axis, as each way of playing sees it: who gets the units and who is sent the record of the join and of the
// placed unit.
TEST(TurnView, ADeclarationOfWarIsRecordedForTheOtherPlayerAndShownAsEachWayOfPlayingSeesIt)
{
    using A = PoliticalAlignmentConstants;
    struct Case {
        const char* way;
        bool email, replay, computer_turn;
        bool placed, told;
        std::vector<int> records;
    };
    const Case cases[] = {
        {"a solo game", false, false, false, true, true, {}},
        {"an e-mail turn played",
         true,
         false,
         false,
         true,
         true,
         {ReplayAction::country_join, ReplayAction::unit_placement}},
        {"an e-mail turn played back", true, true, false, false, false, {}},
        {"the computer's turn played back", false, true, true, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        auto campaign = uniform_campaign(4, 2);
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 2; ++y) tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = C::norway;
        Country& norway = *campaign->country_array.item(C::norway);
        norway.alignment = A::neutral;
        norway.activation = 20;
        norway.initial_units_list.wipe_out();
        auto entry = std::make_shared<DataMapEntry>();
        entry->object = fixtures::unit(norway, U::corps, "Norwegian Corps");
        norway.initial_units_list.extend(entry);
        campaign->axis_turn = true;
        auto game = fixtures::game_of(campaign);
        game->options->email = c.email;
        RecordingTurnView view;
        view.replay = c.replay;
        view.computer_turn = c.computer_turn;

        handle_declaration_of_war(*game, view, C::norway);

        EXPECT_EQ(norway.activation, Country::at_war);
        EXPECT_EQ(norway.alignment, A::allied);
        EXPECT_EQ(tile(*campaign, 1, 1).control_id, norway.allied_parent_id);
        EXPECT_EQ(game->has_unit(MapPosition(0, 0)), c.placed);
        EXPECT_EQ(view.records, c.records);
        const std::string norway_id = std::to_string(C::norway);
        std::vector<std::string> expected = {"mini map 0,0", "mini map 0,1", "mini map 1,0", "mini map 1,1"};
        if (c.told) expected.push_back("activity #AXIS= #DECLARED_WAR_ON= #NORWAY=" + norway_id);
        expected.push_back("facing");
        EXPECT_EQ(view.shown, expected);
    }
}

// Paris, France's seat of government on (1, 0) of an 8 x 2 map (France owns and holds columns 0 to 3 and has
// no unit there), has fallen to Germany as the Axis ends its turn. With Lyon on (3, 1) still French the
// government moves there; without it France surrenders. The core alone decides, and tells the view each step.
TEST(TurnView, AFallenSeatOfGovernmentMovesOrTheCountrySurrendersAsTheViewIsTold)
{
    using R = ResourceIdConstants;
    const std::string france = std::to_string(C::france), germany = std::to_string(C::germany);
    struct Case {
        const char* way;
        bool lyon;
        std::vector<int32_t> surrendered;
        std::vector<std::string> first_shown; // the view's first steps, in order
        std::string summary;                  // the line of the activity summary
    };
    const Case cases[] = {
        {"the government moves",
         true,
         {},
         {"centre 3,1", "resource highlight 3,1", "sound " + std::to_string(int(TurnSound::government_moves)),
          "splash 3000 #FRANCE= #MOVES_GOVERNMENT_TO= Lyon / " + france,
          "activity #FRANCE= #MOVED_GOVERNMENT_TO= Lyon" + france, "redraw"},
         "activity #FRANCE= #MOVED_GOVERNMENT_TO= Lyon" + france},
        {"France surrenders",
         false,
         {C::france},
         // The decisions that ask for its surrender come first (none here: the cursor waits after them).
         {"wait cursor", "centre 1,0", "splash 3000 #FRANCE= #SURRENDERS= / " + france,
          "activity #FRANCE= #SURRENDERED=" + france},
         "activity #FRANCE= #SURRENDERED=" + france},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        auto campaign = uniform_campaign(8, 2);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 2; ++y) tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = C::france;
        Country& country = *campaign->country_array.item(C::france);
        place_resource(*campaign, 1, 0, R::capital)->name = "Paris";
        country.capitals_list.extend(fixtures::position(1, 0));
        tile(*campaign, 1, 0).control_id = C::germany;
        if (c.lyon) {
            place_resource(*campaign, 3, 1, R::city)->name = "Lyon";
            country.capitals_list.extend(fixtures::position(3, 1));
        }
        campaign->axis_turn = true;
        auto game = fixtures::game_of(campaign);
        RecordingTurnView view;

        handle_country_surrender(*game, view, LinkedList<int32_t>{C::france});

        EXPECT_EQ(view.state.surrender_list.items(), c.surrendered);
        EXPECT_EQ(country.surrendered, !c.lyon);
        ASSERT_GE(view.shown.size(), c.first_shown.size());
        EXPECT_EQ(
            std::vector<std::string>(view.shown.begin(), view.shown.begin() + std::ptrdiff_t(c.first_shown.size())),
            c.first_shown);
        EXPECT_EQ(std::count(view.shown.begin(), view.shown.end(), c.summary), 1);
        if (c.lyon) {
            EXPECT_EQ(*country.capitals_list.first(), MapPosition(3, 1)) << "the new seat leads the capitals";
            EXPECT_EQ(campaign->resource_map.item(3, 1)->id, R::capital);
            EXPECT_EQ(campaign->resource_map.item(1, 0)->id, R::city);
        } else {
            EXPECT_EQ(country.occupier_id, C::germany);
            EXPECT_EQ(tile(*campaign, 0, 0).control_id, C::germany) << "France's land goes to its conqueror";
        }
    }
}

// The end of turn on the core alone, over the small campaign (7-day turns, the date moving on once both sides
// have played; the Axis ends its turn): the phases run in their order and the turn goes to whoever moves next;
// a computer's side is played (here it does nothing) and closed in the same loop until a person moves again.
TEST(TurnView, TheEndOfTurnRunsItsPhasesAndHandsTheTurnToWhoeverMovesNext)
{
    struct Case {
        const char* game;
        bool ai;
        std::vector<TurnHandOver> hand_overs;
        bool axis_turn;
        Date date;
    };
    const Case cases[] = {
        {"between two people", false, {TurnHandOver::person_turn}, false, Date(1940, 5, 1)},
        {"the computer plays the Allies",
         true,
         {TurnHandOver::computer_turn, TurnHandOver::person_turn},
         true,
         Date(1940, 5, 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        auto campaign = fixtures::weekly_small_campaign();
        auto game = fixtures::game_of(campaign);
        game->options->set_ai(c.ai);
        game->options->set_axis_ai(false);
        RecordingTurnView view;

        handle_end_turn(*game, view);

        EXPECT_EQ(view.hand_overs, c.hand_overs);
        EXPECT_EQ(campaign->axis_turn, c.axis_turn);
        EXPECT_EQ(campaign->date, c.date);
        EXPECT_FALSE(view.computer_turn) << "a person moves next";
        const std::vector<std::string> order = {"advance_date",
                                                "handle_weather",
                                                "handle_country_surrender",
                                                "handle_end_of_turn_decision_scripts",
                                                "handle_victory_scripts",
                                                "calculate_naval_connection_map",
                                                "calculate_supply",
                                                "calculate_fog_of_war",
                                                "reset_war_map_surface"};
        auto from = view.phases.begin();
        for (const std::string& phase : order) {
            from = std::find(from, view.phases.end(), phase);
            ASSERT_NE(from, view.phases.end()) << phase << " is missing or out of order";
        }
        const bool adjusted = std::count(view.phases.begin(), view.phases.end(), "handle_dynamic_convoy_adjustment");
        EXPECT_EQ(adjusted, c.ai) << "the convoys are adjusted when the computer's side ends its turn";
        if (!c.ai) continue;
        // The computer's side is told what a side is told as its turn opens, before it plays.
        from = std::find(view.phases.begin(), view.phases.end(), "reset_war_map_surface");
        for (const char* phase : {"calculate_fog_of_war", "handle_splash_summaries", "handle_loop_arrivals",
                                  "handle_unit_intelligence_reports", "handle_beginning_of_turn_popup_scripts",
                                  "animate_and_handle_artificial_intelligence"}) {
            from = std::find(from, view.phases.end(), phase);
            ASSERT_NE(from, view.phases.end()) << phase << " is missing or out of order in the computer's start";
        }
        EXPECT_EQ(std::count(view.shown.begin(), view.shown.end(), "loop arrivals"), 1);
        EXPECT_EQ(std::count(view.shown.begin(), view.shown.end(), "new units"), 0) << "the computer buys its own";
    }
}

// A person's turn opens on the core alone: the fog and the facing anew, the countdown, the person's own view
// back, the last turn's summaries and the loops' travellers; then, with the player there, the intelligence
// reports (copied into the game as the turn began), the opening scripts and the new units, which wait while
// the player is away.
TEST(TurnView, APersonsTurnOpensWithTheirViewTheSummariesAndTheNewUnitsOrWaitsForThem)
{
    struct Case {
        const char* player;
        bool focused;
        std::string last; // what the view is told last
        bool scripts;
    };
    auto frame = [](TurnFrame step) { return "frame " + std::to_string(int(step)); };
    const std::string person_view = frame(TurnFrame::person_view), redrawn = frame(TurnFrame::after_turn);
    const Case cases[] = {
        {"at the screen", true, "new units", true},
        {"away", false, "put off", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        auto campaign = fixtures::small_campaign();
        auto game = fixtures::game_of(campaign);
        RecordingTurnView view;
        view.focused = c.focused;
        // The game as the turn began marks a unit as reported where the reports of this turn find none.
        view.turn_start = std::make_shared<Campaign>(*campaign);
        MapPosition unit_cell(0, 0);
        for (int x = 0; x < campaign->unit_map.width(); ++x)
            for (int y = 0; y < campaign->unit_map.height(); ++y)
                if (campaign->unit_map.item(x, y)) unit_cell = MapPosition(x, y);
        const std::shared_ptr<Unit> unit = campaign->unit_map.item(unit_cell.x, unit_cell.y);
        ASSERT_TRUE(unit);
        view.turn_start->intelligence_map.put(unit, unit_cell.x, unit_cell.y);

        start_person_turn(*game, view);

        const auto back = std::find(view.shown.begin(), view.shown.end(), person_view);
        ASSERT_NE(back, view.shown.end()) << "the person's view comes back";
        const std::vector<std::string> after_view = {person_view, redrawn, "summaries", "loop arrivals"};
        ASSERT_GE(view.shown.end() - back, std::ptrdiff_t(after_view.size()));
        EXPECT_EQ(std::vector<std::string>(back, back + std::ptrdiff_t(after_view.size())), after_view);
        EXPECT_EQ(view.shown.back(), c.last);
        const std::vector<std::string> first = {"calculate_fog_of_war",    "verify_mirror_status_of_unit_map",
                                                "handle_turns_remaining",  "draw_map_layers_on_map_surface",
                                                "handle_splash_summaries", "handle_loop_arrivals"};
        ASSERT_GE(view.phases.size(), first.size());
        EXPECT_EQ(std::vector<std::string>(view.phases.begin(), view.phases.begin() + std::ptrdiff_t(first.size())),
                  first);
        const bool scripts =
            std::count(view.phases.begin(), view.phases.end(), "handle_beginning_of_turn_popup_scripts");
        EXPECT_EQ(scripts, c.scripts);
        EXPECT_EQ(view.turn_start->intelligence_map.item(unit_cell.x, unit_cell.y) == nullptr, c.focused)
            << "the game as the turn began takes the intelligence map the reports leave";
    }
}

} // namespace turn_view_test
} // namespace qvk::testing
