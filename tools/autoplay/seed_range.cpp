#include "seed_range.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qvk::autoplay {

namespace {

// The side names of a SidePair, as the lines write them.
constexpr std::array<const char*, 2> side_names = {"Axis", "Allies"};

std::string percent(int32_t part, int32_t whole)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", whole > 0 ? 100.0 * part / whole : 0.0);
    return text;
}

// The date by which the campaign's own scripts expect the early blows to have fallen.
constexpr const char* mid_1941 = "1941-06-30";

} // namespace

std::string SeedGame::line() const
{
    std::ostringstream text;
    text << "seed " << seed;
    if (!played) {
        text << " did not report";
        return text.str();
    }
    text << " winner " << summary.winner << (summary.stalemate ? ", stalemate" : "") << " end " << summary.end_date
         << " side-turns " << side_turns;
    for (const std::string_view city : watched_cities) {
        text << " " << city;
        const auto changes = summary.hand_overs.find(std::string(city));
        if (changes == summary.hand_overs.end())
            text << " -";
        else
            for (const HandOver& change : changes->second) text << " " << change.side << " " << change.date;
    }
    text << " futile " << pair_text(summary.futile_strikes) << " of " << pair_text(summary.strikes) << " idle "
         << pair_text(summary.idle_units) << " failures " << failures;
    return text.str();
}

std::string game_record(const SelfPlaySummary& summary)
{
    std::ostringstream text;
    text << "winner " << summary.winner << "\n"
         << "stalemate " << summary.stalemate << "\n"
         << "game-over " << summary.game_over << "\n"
         << "end-date " << summary.end_date << "\n"
         << "side-turns " << summary.side_turns.size() << "\n"
         << "failures " << summary.failures.size() << "\n"
         << "strikes " << summary.strikes[0] << " " << summary.strikes[1] << "\n"
         << "futile " << summary.futile_strikes[0] << " " << summary.futile_strikes[1] << "\n"
         << "idle " << summary.idle_units[0] << " " << summary.idle_units[1] << "\n"
         << "axis-minors";
    for (const int32_t id : summary.axis_minors) text << " " << id;
    text << "\n";
    for (const auto& [city, changes] : summary.hand_overs)
        for (const HandOver& change : changes)
            text << "hand-over " << city << " " << change.date << " " << change.side << "\n";
    return text.str();
}

SeedGame read_game_record(uint32_t seed, const std::string& record)
{
    SeedGame game;
    game.seed = seed;
    std::istringstream lines(record);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string key;
        in >> key;
        SelfPlaySummary& summary = game.summary;
        if (key == "winner") {
            in >> summary.winner;
            game.played = true;
        } else if (key == "stalemate") {
            in >> summary.stalemate;
        } else if (key == "game-over") {
            in >> summary.game_over;
        } else if (key == "end-date") {
            in >> summary.end_date;
        } else if (key == "side-turns") {
            in >> game.side_turns;
        } else if (key == "failures") {
            in >> game.failures;
        } else if (key == "strikes") {
            in >> summary.strikes[0] >> summary.strikes[1];
        } else if (key == "futile") {
            in >> summary.futile_strikes[0] >> summary.futile_strikes[1];
        } else if (key == "idle") {
            in >> summary.idle_units[0] >> summary.idle_units[1];
        } else if (key == "axis-minors") {
            for (int32_t id; in >> id;) summary.axis_minors.push_back(id);
        } else if (key == "hand-over") {
            std::string city;
            HandOver change;
            in >> city >> change.date >> change.side;
            summary.hand_overs[city].push_back(change);
        }
    }
    return game;
}

std::vector<std::string> seed_range_summary(const std::vector<SeedGame>& games)
{
    std::vector<std::string> out;
    int32_t axis = 0, allies = 0, stalemates = 0, unfinished = 0, failed = 0;
    SidePair strikes{}, futile{}, idle{};
    std::map<int32_t, int32_t> axis_minors;
    for (const SeedGame& game : games) {
        const SelfPlaySummary& summary = game.summary;
        if (!game.played || game.failures > 0) ++failed;
        if (!game.played) continue;
        if (summary.winner == "Axis")
            ++axis;
        else if (summary.winner == "Allies")
            ++allies;
        else if (summary.stalemate)
            ++stalemates;
        else
            ++unfinished;
        for (size_t side = 0; side < 2; ++side) {
            strikes[side] += summary.strikes[side];
            futile[side] += summary.futile_strikes[side];
            idle[side] += summary.idle_units[side];
        }
        for (const int32_t id : summary.axis_minors) ++axis_minors[id];
    }
    out.push_back("games " + std::to_string(games.size()) + " Axis " + std::to_string(axis) + " Allies " +
                  std::to_string(allies) + " stalemates " + std::to_string(stalemates) + " unfinished " +
                  std::to_string(unfinished) + " failed " + std::to_string(failed));
    for (const std::string_view city : watched_cities) {
        std::vector<std::string> first_changes;
        int32_t by_mid_1941 = 0;
        for (const SeedGame& game : games) {
            const auto changes = game.summary.hand_overs.find(std::string(city));
            if (changes == game.summary.hand_overs.end() || changes->second.empty()) continue;
            first_changes.push_back(changes->second.front().date);
            if (first_changes.back() <= mid_1941) ++by_mid_1941;
        }
        std::string text = std::string(city) + " changed hands in " + std::to_string(first_changes.size()) + " games";
        if (!first_changes.empty()) {
            std::ranges::sort(first_changes);
            text += ", first " + first_changes.front() + " median " + first_changes[first_changes.size() / 2] +
                    " last " + first_changes.back() + ", by " + mid_1941 + " in " + std::to_string(by_mid_1941);
        }
        out.push_back(text);
    }
    for (size_t side = 0; side < 2; ++side)
        out.push_back(std::string("strikes ") + side_names[side] + " " + std::to_string(strikes[side]) +
                      ", changed neither unit " + std::to_string(futile[side]) + " (" +
                      percent(futile[side], strikes[side]) + ")");
    out.push_back("idle units at the end (" + std::to_string(idle_side_turns) + "+ side-turns) Axis " +
                  std::to_string(idle[0]) + " Allies " + std::to_string(idle[1]));
    std::string minors = "minors on the Axis side at the end (country: games)";
    for (const auto& [id, count] : axis_minors) minors += " " + std::to_string(id) + ": " + std::to_string(count);
    out.push_back(minors);
    return out;
}

bool play_seed_range(const SelfPlaySettings& settings, uint32_t first, uint32_t last, int32_t jobs)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string parent = std::to_string(getpid());
    auto record_path = [&](uint32_t seed) {
        return folder / ("qvk_autoplay_seed_" + parent + "_" + std::to_string(seed) + ".txt");
    };
    std::vector<SeedGame> games;
    std::map<pid_t, uint32_t> running;
    uint32_t next = first;
    size_t printed = 0;
    std::fflush(stdout);
    while (next <= last || !running.empty()) {
        if (next <= last && int32_t(running.size()) < std::max(1, jobs)) {
            const uint32_t seed = next++;
            const pid_t child = fork();
            if (child == 0) {
                SelfPlaySettings own = settings;
                own.seed = seed;
                const SelfPlaySummary summary = play_whole_game(own);
                std::ofstream(record_path(seed)) << game_record(summary);
                _exit(0);
            }
            if (child < 0) {
                SeedGame unplayed;
                unplayed.seed = seed;
                games.push_back(unplayed);
                continue;
            }
            running[child] = seed;
            continue;
        }
        int status = 0;
        const pid_t ended = wait(&status);
        if (ended < 0) break;
        const auto found = running.find(ended);
        if (found == running.end()) continue;
        const uint32_t seed = found->second;
        running.erase(found);
        std::ifstream in(record_path(seed));
        std::stringstream record;
        record << in.rdbuf();
        in.close();
        std::filesystem::remove(record_path(seed));
        games.push_back(read_game_record(seed, record.str()));
        // The lines in the order of the seeds, each as soon as every seed before it has ended.
        std::ranges::sort(games, {}, &SeedGame::seed);
        while (printed < games.size() && games[printed].seed == first + printed) {
            std::printf("%s\n", games[printed].line().c_str());
            std::fflush(stdout);
            ++printed;
        }
    }
    std::ranges::sort(games, {}, &SeedGame::seed);
    for (; printed < games.size(); ++printed) std::printf("%s\n", games[printed].line().c_str());
    for (const std::string& line : seed_range_summary(games)) std::printf("%s\n", line.c_str());
    return std::ranges::none_of(games, [](const SeedGame& game) { return !game.played || game.failures > 0; });
}

} // namespace qvk::autoplay
