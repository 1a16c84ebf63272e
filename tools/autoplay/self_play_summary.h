// What a self-played game is asked to play and what it tells: the settings, one line per side-turn, the summary
// of the whole game.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/map_position.h"
#include "support/stored_containers.h"

namespace qvk {
class Campaign;
class Unit;
} // namespace qvk

namespace qvk::autoplay {

// The seconds of the wall clock since then.
double seconds_since(std::chrono::steady_clock::time_point start);

// A campaign date as the summary lines write it: "1939-09-01".
std::string iso_date(const Date& date);

struct SelfPlaySettings {
    // Against the computer, its debug switch giving it every side; or a game between people at one screen
    // or by e-mail, where each person ends the turn as it opens, and the turn is handed over as the play mode
    // hands it over (at one screen: the autosave and the side's password; by e-mail: the turn stored in the
    // e-mail folder and opened again by the other side, with its password).
    enum class Mode { computer, hotseat, email };
    Mode mode = Mode::computer;
    // Against the computer: the side of a person who ends every turn as it opens, the computer playing the
    // other one; none, and the computer plays every side.
    enum class Side { none, axis, allies };
    Side passive_side = Side::none;
    std::filesystem::path data_folder;    // the game's data folder, read only
    std::string campaign = "Europe 1939"; // a campaign of its Campaigns folder, without ".cgn"
    uint32_t seed = 1;
    int32_t side_turn_limit = 0; // 0: to the end of the game
    // With a folder: each time a side-turn has been passed to the side that moves next, the game is stored as
    // its autosave stores it and kept there as "side-turn N.sav" (N the side-turn just played); then the
    // random numbers go on from reseed(seed, N), and what the next side-turn's line counts starts from the
    // game as stored (by e-mail: the game of the turn the other side opens).
    std::filesystem::path store_folder;
    // A game so kept (in any mode), opened again as a stored game opens instead of
    // a new game and taken up as the next side's turn begins: the random numbers from reseed(seed,
    // opened_after) on, the side-turns numbered on from opened_after.
    std::filesystem::path opened_game;
    int32_t opened_after = 0;

    // The computer plays every side: no person's turn to end.
    bool all_sides_computer() const { return mode == Mode::computer && passive_side == Side::none; }
};

// The seed of the random numbers after a game stored after the side-turn.
uint32_t reseed(uint32_t seed, int32_t side_turn);

// Two counts, the Axis's first and the Allies' second.
using SidePair = std::array<int32_t, 2>;
// The side names of a SidePair, as the lines write them.
inline constexpr std::array<const char*, 2> side_names = {"Axis", "Allies"};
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

// Something that befell a country, or a plan of the computer that started, on the date of the side-turn that
// ended with it: "1940-06-15 France".
struct DatedName {
    std::string date;
    std::string name;

    bool operator==(const DatedName&) const = default;
};

struct SelfPlaySummary {
    std::vector<SideTurn> side_turns;
    bool game_over = false;
    std::string end_date;        // the campaign's date when play stopped
    std::string winner = "none"; // "Axis", "Allies", or "none" (a stalemate, or the game not over)
    bool stalemate = false;      // the war ended at the campaign's last date, won by no side
    std::map<std::string, std::vector<HandOver>> hand_overs; // by watched city, in the order they came
    SidePair strikes{};                                      // the strikes of each side's units
    SidePair futile_strikes{}; // of them, those that changed neither the striking unit nor the one struck
    SidePair idle_units{};     // units standing where they stood 50 side-turns before the last one
    SidePair units{};          // the units on the map as play stopped (transports aside)
    // The idle units of each side by the country whose land (or sea) they stand on.
    std::array<std::map<std::string, int32_t>, 2> idle_by_area;
    // The minor countries at war on each side as play stopped (the surrendered aside), by name.
    std::array<std::vector<std::string>, 2> minors_at_war;
    std::vector<DatedName> surrenders;        // each country that surrendered, when
    std::vector<DatedName> liberations;       // each surrendered country freed again
    std::vector<DatedName> appearances;       // each country that came to own land it did not own as play began
    std::vector<DatedName> plans_started;     // each of the campaign's named plans that the computer started
    std::vector<std::string> campaign_plans;  // the names of the campaign's plans as play began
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
    // each victory text on a line of its own; then the war's lines (war_lines).
    std::vector<std::string> lines() const;
    // What the war did, a line each: "surrendered Poland 1939-09-29, France 1940-06-15", "liberated ...",
    // "appeared Vichy France 1940-06-15", "plans Case White 1939-09-01, Operation Bolero 1942-03-01 x5, ..."
    // (each plan's first start, and how often it started), "idle Axis 40 of 160 (25.0 %): Norway 34, ...;
    // Allies ...", "futile Axis 120 of 1400 (8.6 %); Allies ...", "minors at war Axis Hungary, Romania;
    // Allies Canada".
    std::vector<std::string> war_lines() const;
};

// "8.6 %"
std::string percent(int32_t part, int32_t whole);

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

} // namespace qvk::autoplay
