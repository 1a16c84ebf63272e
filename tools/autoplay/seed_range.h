// Many self-played games side by side, one per seed of a range, each in a process of its own, to see how the
// campaign is balanced: lines per game (its winner, the dates the watched cities changed hands, and what its
// war did) and a summary (wins, stalemates, cities, strikes that changed neither unit, idle units, minors at
// war, surrenders, plans started).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "self_play.h"

namespace qvk::autoplay {

// What the table keeps of one game: its summary without the side-turns.
struct SeedGame {
    uint32_t seed = 0;
    bool played = false; // the game's process reported back
    int32_t side_turns = 0;
    int32_t failures = 0;
    SelfPlaySummary summary;

    // "seed 3 winner Axis end 1942-05-01 side-turns 132 Warsaw Axis 1939-09-15 Paris Axis 1940-06-01 London -
    // ... futile 120/230 of 1400/2100 idle 3/12 failures 0"
    std::string line() const;
    // That line, then the game's war lines (SelfPlaySummary::war_lines), indented.
    std::vector<std::string> lines() const;
};

// The record a game's process hands back, as "key value" lines, and the record read from them.
std::string game_record(const SelfPlaySummary& summary);
SeedGame read_game_record(uint32_t seed, const std::string& record);

// The summary of the games: wins per side, stalemates, unfinished and failed games, and the median end of each
// side's wins; per watched city the games in which it changed hands and the dates of the first change; the
// strikes that changed neither unit and the idle units per side (their median share of the side's units, and
// by land area); the minor countries at war on each side at the end; the median number of countries that
// surrendered in a game, and per country the games in which it surrendered (the median date of its first
// surrender) and came to own land; per plan of the campaign the games in which it started.
std::vector<std::string> seed_range_summary(const std::vector<SeedGame>& games);

// Plays the seeds first to last with the settings (their seed aside), at most `jobs` games at once, and prints
// each game's line as the games before it have ended, then the summary. False when a game failed.
bool play_seed_range(const SelfPlaySettings& settings, uint32_t first, uint32_t last, int32_t jobs);

} // namespace qvk::autoplay
