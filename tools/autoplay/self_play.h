// A whole game with the computer on every side: the game's own window over a program folder of its own,
// headless, on the test clock, started from the main menu with the game's debug_ai switch on, so that the
// game's own turn loop plays every side-turn to the end of the war. What each side-turn did is written down
// as one line; failures logged on the way are kept.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "window/main_window.h"

namespace qvk::autoplay {

// A campaign date as the summary lines write it: "1939-09-01".
std::string iso_date(const Date& date);

struct SelfPlaySettings {
    // Against the computer, its debug switch giving it every side; or a game between people at one screen
    // or by e-mail, where each person ends the turn as it opens, from the game menu, and the turn is handed
    // over as the play mode hands it over (at one screen: the autosave and the side's password; by e-mail:
    // the turn stored in the e-mail folder, the main menu, and the turn opened again from the multiplayer
    // menu's continue, with the side's password).
    enum class Mode { computer, hotseat, email };
    Mode mode = Mode::computer;
    std::filesystem::path data_folder;    // the game's data folder, read only
    std::string campaign = "Europe 1939"; // a campaign of its Campaigns folder, without ".cgn"
    uint32_t seed = 1;
    int32_t side_turn_limit = 0; // 0: to the end of the game
    // With a folder: each time a side-turn has been passed to the side that moves next, the game's autosave
    // is written, as it is before a person's turn, and kept there as "side-turn N.sav" (N the side-turn
    // just played); then the random numbers go on from reseed(seed, N), and what the next side-turn's line
    // counts starts from the game as stored.
    std::filesystem::path store_folder;
    // A game so kept, taken up again as the last game's autosave from the main menu instead of a new game:
    // the random numbers from reseed(seed, opened_after) on, the side-turns numbered on from opened_after.
    std::filesystem::path opened_game;
    int32_t opened_after = 0;
};

// The seed of the random numbers after a game stored after the side-turn.
uint32_t reseed(uint32_t seed, int32_t side_turn);

// Two counts, the Axis's first and the Allies' second.
using SidePair = std::array<int32_t, 2>;
// "12/30"
std::string pair_text(const SidePair& pair);

// What one side-turn did, counted from the end of the side-turn before it.
struct SideTurn {
    int32_t number = 0;            // from 1
    std::string date;              // the campaign's date as the side-turn ended, "1939-09-01"
    bool axis = true;              // the side that moved
    SidePair towns{};              // villages, cities, capitals and fortresses held
    SidePair mpp{};                // the MPP of the side's countries
    SidePair research{};           // the research levels of the side's major powers, summed
    SidePair research_areas{};     // the research areas in which a major power of the side has reached a level
    int32_t moved = 0;             // units standing elsewhere than before
    int32_t strikes = 0;           // strikes resolved
    int32_t bought = 0;            // units that came onto the map (transports aside)
    int32_t lost = 0;              // units that left it (transports aside)
    int32_t wars_begun = 0;        // countries that went to war
    int32_t chits = 0;             // diplomacy chits the side's major powers placed in the computer's turn
    std::vector<int32_t> declared; // countries that went to war in the computer's turn: its declarations
    double seconds = 0.0;          // the wall-clock time of the side-turn and the end of turn before it

    // The side-turn's line, without its time, so that two games can be compared line by line:
    // "side-turn 3 1939-09-15 Axis towns 40/61 mpp 310/420 research 12/10 areas 5/4 moved 25 strikes 9 bought 1
    // lost 2 wars 0 chits 2", and "declared" with the ids of the countries declared on, when there are any
    std::string line() const;
};

// The cities whose changes of hands a game's summary follows, in the order it writes them.
inline constexpr std::array<std::string_view, 6> watched_cities = {"Warsaw", "Paris",  "London",
                                                                   "Moscow", "Berlin", "Rome"};

// A watched city taken: the date of the side-turn that ended with it controlled by another country, and the
// side of that country ("Axis", "Allies", or "neutral" while it is not at war).
struct HandOver {
    std::string date;
    std::string side;
};

struct SelfPlaySummary {
    std::vector<SideTurn> side_turns;
    bool game_over = false;
    std::string end_date;        // the campaign's date when play stopped
    std::string winner = "none"; // "Axis", "Allies", or "none" (a stalemate, or the game not over)
    bool stalemate = false;      // the war ended at the campaign's last date, won by no side
    std::map<std::string, std::vector<HandOver>> hand_overs; // by watched city, in the order they came
    SidePair strikes{};                                      // the strikes of each side's units
    SidePair futile_strikes{};        // of them, those that changed neither the striking unit nor the one struck
    SidePair idle_units{};            // units standing where they stood 50 side-turns before the last one
    std::vector<int32_t> axis_minors; // the minor countries at war on the Axis side as play stopped
    std::vector<std::string> victory_summary; // the texts of the victory summary shown
    std::vector<std::string> failures;        // the error log's lines written during the game
    bool past_end_date = false;               // play reached a date after the campaign's end, the game not over
    double seconds = 0.0;                     // the whole game

    double mean_side_turn_seconds() const;
    double max_side_turn_seconds() const;
    // Something was logged as failed, or the game went on past its end date.
    bool failed() const { return !failures.empty() || past_end_date; }
    // "key value" lines: "side-turns 312", "game-over yes", "end-date 1945-12-31", "winner Allies" (or
    // "winner none, stalemate"), "past-end-date no",
    // "failures 0", "side-turn-seconds mean 0.085 max 0.412", "game-seconds 26.5", then each failure and
    // each victory text on a line of its own.
    std::vector<std::string> lines() const;
};

// Units idle this long at the end of a game are counted in its summary.
inline constexpr int32_t idle_side_turns = 50;

// The units on the map, each under its own address (a transport's cargo where the transport is): held, so
// that no address is taken again by a new unit while the list is kept.
struct StandingUnit {
    std::shared_ptr<const Unit> unit;
    MapPosition at;
    bool transport = false;
};
using StandingUnits = std::map<const Unit*, StandingUnit>;
StandingUnits standing_units(const Campaign& campaign);

// The game's main window with the player's answers given in code: the chosen campaign, the options of the
// settings file, every question answered yes; it counts what the self-play lines need.
class SelfPlayWindow : public MainWindow {
public:
    SelfPlayWindow(std::string program_folder, const SelfPlaySettings& settings);

    const SelfPlaySettings& settings;
    SelfPlaySummary summary;
    // Called after every side-turn, with its line made; a test checks the game there.
    std::function<void(SelfPlayWindow&, const SideTurn&)> after_side_turn;

    CampaignChoice select_campaign() override;
    bool run_choose_side_dialog() override;
    int32_t run_options_dialog() override;
    int32_t show_question_message(const std::string& title, const std::string&, const std::string&,
                                  const std::string&) override;
    int32_t show_decision_message(const std::string& message, const std::vector<std::string>&,
                                  const std::vector<std::string>&) override;
    void show_information_message(const std::string&, const std::string&, const std::string&,
                                  const std::string&) override;
    std::shared_ptr<Unit> run_new_units_dialog() override;
    void show_splash_victory_summary(int32_t delay, const LinkedList<std::string>& texts) override;
    // The people's answers: the mode of the settings, then the multiplayer menu's continue; the e-mail turn
    // not opened yet; each side's password its own prompt's title.
    MultiplayerChoice::Choice run_multiplayer_dialog() override;
    std::optional<std::string> run_saved_game_dialog(std::vector<SavedGameEntry> entries) override;
    std::optional<std::string> ask_for_text(const std::string& title, const std::string& prompt, bool hidden,
                                            const std::string& warning, const std::string& initial) override;
    // A game between people, from the multiplayer menu to its end (or to the side-turn limit).
    void play_people_game();
    void animate_and_handle_artificial_intelligence() override;
    void on_end_of_turn_phase(std::string_view routine) override;

    // What the summary keeps of the game: the war's end once decided; the idle units and the Axis's minors as
    // play stops.
    void note_war_end();
    void note_last_state();

    // Nobody watches: the map is not drawn nor copied to the buffer or the screen (the animations' frames), the
    // frame is not drawn again, the side to move keeps the panels' pictures of the first, the computer's
    // working texts are not written, the mini map, its box, the MPP, the unit box and the info bar's place are
    // not put on the screen at every centring and move, the splashes only pass their time, and the pauses
    // only move the test clock on.
    void draw_map_layers_on_map_surface() override;
    void reset_war_map_surface() override {}
    void draw_map_to_screen() override {}
    void draw_map_entry_to_screen(const MapPosition&) override {}
    void draw_map_surface_to_buffer() override {}
    void draw_map_entry_to_buffer(int32_t, int32_t, int32_t, int32_t) override {}
    void draw_map_to_screen_from_buffer() override {}
    void draw_map_entry_to_screen_from_buffer(const MapPosition&, int32_t, int32_t) override {}
    void draw_reset_buffer_dc() override {}
    void draw_client_buffer_to_screen() override {}
    void initialize_side_dependent_pictures() override {}
    void draw_working_text_to_screen(const std::string&) override {}
    void draw_mini_map_to_screen() override {}
    void draw_scroll_box_to_screen(int32_t, int32_t) override {}
    void draw_mpp_text_to_screen() override {}
    void draw_unit_box_to_screen() override {}
    void draw_map_position_text_to_screen(int32_t, int32_t) override {}
    void show_splash_message(int32_t delay, const std::string&, int32_t) override { wait_milliseconds(delay); }
    void show_event_splash_message(int32_t delay, const std::string&, int32_t, const std::vector<std::string>&,
                                   const std::vector<std::string>&) override
    {
        wait_milliseconds(delay);
    }
    void show_splash_raider_summary(int32_t delay, const LinkedList<std::string>&, const LinkedList<int32_t>&) override
    {
        wait_milliseconds(delay);
    }
    void show_splash_turn_summary(int32_t delay, const std::string&, const std::string&) override
    {
        wait_milliseconds(delay);
    }
    void show_splash_convoy_mpp_summary(int32_t delay, const Array<int32_t>&, const Array<int32_t>&,
                                        const Array<LinkedList<int32_t>>&, const std::array<std::vector<int32_t>, 7>&,
                                        const Array<LinkedList<int32_t>>&, const Array<LinkedList<int32_t>>&) override
    {
        wait_milliseconds(delay);
    }
    void wait_milliseconds(int32_t milliseconds) override;

protected:
    void combat_strike(const MapPosition& attacker, const MapPosition& defender, const CombatFlags& flags) override;

private:
    // Where each unit stood at the end of the side-turn before (a transport's cargo where the transport is).
    StandingUnits last_units;
    std::map<int32_t, bool> last_at_war;
    // At the start of the computer's turn: who was at war, and the diplomacy chits of the major powers.
    std::map<int32_t, bool> at_war_before_turn;
    std::map<int32_t, std::vector<int32_t>> chits_before_turn;
    int32_t strikes = 0;
    std::chrono::steady_clock::time_point side_turn_start;
    // The opened game's random numbers are seeded anew as soon as it is on the screen.
    bool reseed_when_shown = false;
    int32_t multiplayer_menus = 0;
    std::set<std::string> opened_turns;

    // The side-turn each unit last stood elsewhere (or came onto the map), counted from the game's start.
    std::map<const Unit*, int32_t> last_moved;
    // The watched cities found on the map, with the country that controlled each at the end of the side-turn
    // before.
    struct WatchedCity {
        std::string name;
        MapPosition at;
        int32_t controller = -1;
    };
    std::vector<WatchedCity> cities;
    bool stock_taken_at_start = false;
    void take_stock();
    SideTurn side_turn_line();
    bool cities_looked_for = false;
    void follow_cities(const std::string& date);
};

// Plays the campaign to its end (or to the side-turn limit) and tells what happened.
SelfPlaySummary play_whole_game(const SelfPlaySettings& settings,
                                std::function<void(SelfPlayWindow&, const SideTurn&)> after_side_turn = {});

// A game stored between two side-turns and read back goes on as it would have: the game is played with
// every side-turn's game kept (store_folder), then the games kept after every `every`-th side-turn are
// opened and played on for `side_turns_after` side-turns, each side-turn's line compared with the one the
// whole game had. One text per opened game that went otherwise (its first line that differs, or what it
// logged as failed); the whole game's own failures come first.
std::vector<std::string> reload_differences(const SelfPlaySettings& settings, int32_t side_turns_after,
                                            int32_t every = 1);

} // namespace qvk::autoplay
