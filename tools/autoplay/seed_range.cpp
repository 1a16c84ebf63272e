/*
 * Plays one game per seed in child processes, several at once, and sums up the results.
 * play_seed_range forks a child for a seed; the child plays and writes its result as text with
 * game_record, and the parent waits for it, turns the text back into a SeedGame with
 * read_game_record and prints the lines in seed order. When the last child has ended,
 * seed_range_summary counts over all games. The text record is the one path from child to parent,
 * so a key or an order of values changed in the writer must be changed in the reader too.
 */
#include "seed_range.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "play_folder.h"

namespace qvk::autoplay {

namespace {

// The date by which the campaign's own scripts expect the early blows to have fallen.
constexpr const char* mid_1941 = "1941-06-30";

} // namespace

// A game without a record stops after its seed, since its summary holds nothing that was read. The
// numbers of side-turns and failures come from the SeedGame itself: the record carries only their
// counts, so the summary's own lists stay unfilled on this side.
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
        // A city that did not change hands gets a dash, so each watched city has its place in the
        // line.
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

std::vector<std::string> SeedGame::lines() const
{
    std::vector<std::string> out = {line()};
    if (played)
        for (const std::string& war : summary.war_lines()) out.push_back("  " + war);
    return out;
}

namespace {

// The rest of a record's line after its key and the values read before, without the space that leads it:
// a name may hold spaces.
std::string rest_of(std::istringstream& in)
{
    std::string rest;
    // Leading white space is skipped, then the line is taken to its end, so "United Kingdom" stays
    // one name.
    std::getline(in >> std::ws, rest);
    return rest;
}

// The middle of the values, sorted (the later of two middles); empty for none.
template <typename T>
T median_of(std::vector<T> values)
{
    if (values.empty()) return T{};
    std::ranges::sort(values);
    // Four values 1, 3, 5, 9 give index 2 and so 5; no mean is taken, which lets the same code
    // serve for dates held as text.
    return values[values.size() / 2];
}

} // namespace

// Writes one fact per line, the key first. A name that may hold spaces stands last on its line,
// after the numbers or the date, because the reader takes the rest of the line for it.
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
         << "units " << summary.units[0] << " " << summary.units[1] << "\n";
    for (const auto& [city, changes] : summary.hand_overs)
        for (const HandOver& change : changes)
            text << "hand-over " << city << " " << change.date << " " << change.side << "\n";
    for (size_t side = 0; side < 2; ++side) {
        for (const auto& [area, count] : summary.idle_by_area[side])
            text << "idle-area " << side << " " << count << " " << area << "\n";
        for (const std::string& minor : summary.minors_at_war[side]) text << "minor " << side << " " << minor << "\n";
    }
    // These four keys share one layout, date and then name, and the reader handles them in one
    // branch. The first entry is spelt out as a pair so that the type of the list can be deduced
    // from it.
    for (const auto& [key, names] : {std::pair{"surrendered", &summary.surrenders},
                                     {"liberated", &summary.liberations},
                                     {"appeared", &summary.appearances},
                                     {"plan", &summary.plans_started}})
        for (const DatedName& dated : *names) text << key << " " << dated.date << " " << dated.name << "\n";
    for (const std::string& plan : summary.campaign_plans) text << "campaign-plan " << plan << "\n";
    return text.str();
}

// Only the winner line marks the game as played, so an empty record gives an unplayed game. An
// unfinished game still writes that line, with nothing after the key, and counts as played. Lines
// with an unknown key are passed over.
SeedGame read_game_record(uint32_t seed, const std::string& record)
{
    SeedGame game;
    game.seed = seed;
    std::istringstream lines(record);
    for (std::string line; std::getline(lines, line);) {
        // Each line gets a stream of its own, so a missing value cannot take the key of the next
        // line in its place.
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
        } else if (key == "units") {
            in >> summary.units[0] >> summary.units[1];
        } else if (key == "idle-area" || key == "minor") {
            size_t side = 0;
            int32_t count = 0;
            in >> side;
            if (key == "idle-area") in >> count;
            const std::string name = rest_of(in);
            // The side is an index into arrays of two, so a line with a greater number is dropped
            // before it is used.
            if (side > 1) continue;
            if (key == "idle-area")
                summary.idle_by_area[side][name] = count;
            else
                summary.minors_at_war[side].push_back(name);
        } else if (key == "surrendered" || key == "liberated" || key == "appeared" || key == "plan") {
            DatedName dated;
            in >> dated.date;
            dated.name = rest_of(in);
            (key == "surrendered" ? summary.surrenders
             : key == "liberated" ? summary.liberations
             : key == "appeared"  ? summary.appearances
                                  : summary.plans_started)
                .push_back(dated);
        } else if (key == "campaign-plan") {
            summary.campaign_plans.push_back(rest_of(in));
        } else if (key == "hand-over") {
            std::string city;
            HandOver change;
            in >> city >> change.date >> change.side;
            // Changes are appended in the order of the record, which the summary relies on when it
            // takes the front one as the first.
            summary.hand_overs[city].push_back(change);
        }
    }
    return game;
}

namespace {

// Per country or plan, over the games: the games in which it happened and the date it first did in each.
struct Happenings {
    // One date per game in which it happened. A name with an empty list is known but has not
    // happened in a game so far.
    std::map<std::string, std::vector<std::string>> first_dates;
    std::vector<std::string> order; // the names as they first came

    void add_game(const std::vector<DatedName>& happened)
    {
        std::map<std::string, std::string> first;
        // try_emplace keeps the entry already there, so a country that surrendered twice in a game
        // counts once, with the date that stands first in the list.
        for (const DatedName& dated : happened) first.try_emplace(dated.name, dated.date);
        for (const auto& [name, date] : first) {
            know(name);
            first_dates[name].push_back(date);
        }
    }
    // Enters a name without a date, so that it is listed even if it happens in no game. A name
    // already known keeps its dates and its place in the order.
    void know(const std::string& name)
    {
        if (first_dates.try_emplace(name).second) order.push_back(name);
    }
    // The names, those of the most games first.
    std::vector<std::string> by_games() const
    {
        std::vector<std::string> names = order;
        // The stable sort leaves names with equally many games in the order they first came.
        std::ranges::stable_sort(names, std::ranges::greater{},
                                 [&](const std::string& name) { return first_dates.at(name).size(); });
        return names;
    }
    // "in 30 games, median 1940-06-15"
    std::string text(const std::string& name) const
    {
        const std::vector<std::string>& dates = first_dates.at(name);
        // A name without dates reads "in 0 games", with no median.
        return "in " + std::to_string(dates.size()) + " games" + (dates.empty() ? "" : ", median " + median_of(dates));
    }
};

// "Axis: Norway 340, Germany 60; Allies: United Kingdom 390" with the most idle areas of each side first.
std::string areas_text(const std::array<std::map<std::string, int32_t>, 2>& areas, size_t most)
{
    std::string text;
    for (size_t side = 0; side < 2; ++side) {
        // A map is ordered by its key alone, so the pairs are copied out to be sorted by count.
        // Areas with equal counts stay in the order of their names.
        std::vector<std::pair<std::string, int32_t>> sorted(areas[side].begin(), areas[side].end());
        std::ranges::stable_sort(sorted, std::ranges::greater{}, &std::pair<std::string, int32_t>::second);
        text += std::string(side == 0 ? "" : "; ") + side_names[side] + ":";
        for (size_t i = 0; i < sorted.size() && i < most; ++i)
            text += (i == 0 ? " " : ", ") + sorted[i].first + " " + std::to_string(sorted[i].second);
        if (sorted.empty()) text += " -";
    }
    return text;
}

} // namespace

// Goes through the games once to gather the totals, then builds the lines in their fixed order.
// With no games at all it still gives the general lines, with zeros and without medians of dates.
std::vector<std::string> seed_range_summary(const std::vector<SeedGame>& games)
{
    std::vector<std::string> out;
    int32_t axis = 0, allies = 0, stalemates = 0, unfinished = 0, failed = 0;
    SidePair strikes{}, futile{}, idle{};
    std::array<std::vector<std::string>, 2> win_dates;
    std::array<std::vector<double>, 2> idle_shares;
    std::array<std::map<std::string, int32_t>, 2> minors, idle_areas;
    std::vector<int32_t> surrendered_per_game;
    Happenings surrenders, liberations, appearances, plans;
    for (const SeedGame& game : games) {
        const SelfPlaySummary& summary = game.summary;
        // Failed is counted beside the outcome, not instead of it. Of 10 games with one unplayed
        // and two that logged failures, failed is 3, while Axis, Allies, stalemates and unfinished
        // add up to 9.
        if (!game.played || game.failures > 0) ++failed;
        if (!game.played) continue;
        if (summary.winner == "Axis") {
            ++axis;
            win_dates[0].push_back(summary.end_date);
        } else if (summary.winner == "Allies") {
            ++allies;
            win_dates[1].push_back(summary.end_date);
        } else if (summary.stalemate) {
            ++stalemates;
        } else {
            ++unfinished;
        }
        for (size_t side = 0; side < 2; ++side) {
            strikes[side] += summary.strikes[side];
            futile[side] += summary.futile_strikes[side];
            idle[side] += summary.idle_units[side];
            // A side without units has no share: it would divide by zero, and it is left out of
            // the median instead of counting as 0. With 3 idle of 12 units the share is 25.0.
            if (summary.units[side] > 0)
                idle_shares[side].push_back(100.0 * summary.idle_units[side] / summary.units[side]);
            for (const std::string& minor : summary.minors_at_war[side]) ++minors[side][minor];
            for (const auto& [area, count] : summary.idle_by_area[side]) idle_areas[side][area] += count;
        }
        surrenders.add_game(summary.surrenders);
        liberations.add_game(summary.liberations);
        appearances.add_game(summary.appearances);
        // The campaign's plans are entered before the started ones, so a plan that no game started
        // still gets its line.
        for (const std::string& plan : summary.campaign_plans) plans.know(plan);
        plans.add_game(summary.plans_started);
        // Distinct names are counted, so a country that fell, was freed and fell again is one. A
        // game without surrenders adds a 0 and so takes part in the median.
        std::set<std::string> fallen;
        for (const DatedName& dated : summary.surrenders) fallen.insert(dated.name);
        surrendered_per_game.push_back(int32_t(fallen.size()));
    }
    out.push_back("games " + std::to_string(games.size()) + " Axis " + std::to_string(axis) + " Allies " +
                  std::to_string(allies) + " stalemates " + std::to_string(stalemates) + " unfinished " +
                  std::to_string(unfinished) + " failed " + std::to_string(failed));
    std::string wins = "wins";
    for (size_t side = 0; side < 2; ++side)
        wins += std::string(side == 0 ? " " : "; ") + side_names[side] + " " + std::to_string(win_dates[side].size()) +
                (win_dates[side].empty() ? "" : ", median end " + median_of(win_dates[side]));
    out.push_back(wins);
    for (const std::string_view city : watched_cities) {
        std::vector<std::string> first_changes;
        int32_t by_mid_1941 = 0;
        for (const SeedGame& game : games) {
            const auto changes = game.summary.hand_overs.find(std::string(city));
            // An unplayed game has no hand-overs and drops out here as well.
            if (changes == game.summary.hand_overs.end() || changes->second.empty()) continue;
            first_changes.push_back(changes->second.front().date);
            // Dates written year, month, day with leading zeros sort as text in the order of time:
            // "1940-06-22" comes before "1941-06-30". The day itself still counts.
            if (first_changes.back() <= mid_1941) ++by_mid_1941;
        }
        std::string text = std::string(city) + " changed hands in " + std::to_string(first_changes.size()) + " games";
        if (!first_changes.empty()) {
            std::ranges::sort(first_changes);
            // The dates are sorted just above, so front, middle and back are the first, the median
            // and the last; of two middles the later is taken, as in median_of.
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
    char shares[96];
    // snprintf is used for the single decimal, and it is given the size of the buffer so that it
    // cannot write past its end. A side without shares shows 0.0.
    std::snprintf(shares, sizeof shares,
                  "idle share of the side's units, median of the games: Axis %.1f %% Allies %.1f %%",
                  median_of(idle_shares[0]), median_of(idle_shares[1]));
    out.push_back(shares);
    out.push_back("idle units by land area, all games: " + areas_text(idle_areas, 8));
    for (size_t side = 0; side < 2; ++side) {
        std::string text =
            std::string("minors on the ") + (side == 0 ? "Axis" : "Allied") + " side at the end (country: games)";
        for (const auto& [name, count] : minors[side]) text += " " + name + ": " + std::to_string(count);
        out.push_back(text);
    }
    const std::vector<int32_t>& fallen = surrendered_per_game;
    // The smallest and largest of an empty range are undefined, so 0 stands for them when no game
    // was played.
    out.push_back("countries surrendered per game: median " + std::to_string(median_of(fallen)) + ", fewest " +
                  std::to_string(fallen.empty() ? 0 : std::ranges::min(fallen)) + ", most " +
                  std::to_string(fallen.empty() ? 0 : std::ranges::max(fallen)));
    for (const std::string& country : surrenders.by_games()) {
        std::string text = country + " surrendered " + surrenders.text(country);
        // This counts the games with at least one liberation of the country, not the liberations;
        // the line is left without it when there was none in any game.
        if (liberations.first_dates.contains(country))
            text += ", freed again in " + std::to_string(liberations.first_dates.at(country).size());
        out.push_back(text);
    }
    for (const std::string& country : appearances.by_games())
        out.push_back(country + " came to own land " + appearances.text(country));
    for (const std::string& plan : plans.by_games()) out.push_back("plan " + plan + " started " + plans.text(plan));
    return out;
}

// Returns true only when each game was played and logged no failure. The loop starts children
// while there are seeds left and fewer than jobs are running, and otherwise waits for one to end;
// a jobs value below 1 is taken as 1.
bool play_seed_range(const SelfPlaySettings& settings, uint32_t first, uint32_t last, int32_t jobs)
{
    const std::filesystem::path folder = temporary_folder();
    // Taken before any fork: a child has another process id, yet must write to the file name the
    // parent will read. The id also keeps two ranges running at once from sharing files.
    const std::string parent = std::to_string(getpid());
    auto record_path = [&](uint32_t seed) {
        return folder / ("qvk_autoplay_seed_" + parent + "_" + std::to_string(seed) + ".txt");
    };
    std::vector<SeedGame> games;
    std::map<pid_t, uint32_t> running;
    uint32_t next = first;
    size_t printed = 0;
    // A child gets a copy of whatever output is still buffered, which could then be printed twice.
    // The buffer is emptied here and again after the lines printed in the loop.
    std::fflush(stdout);
    while (next <= last || !running.empty()) {
        if (next <= last && int32_t(running.size()) < std::max(1, jobs)) {
            const uint32_t seed = next++;
            const pid_t child = fork();
            if (child == 0) {
                SelfPlaySettings own = settings;
                own.seed = seed;
                // An exception must not leave this block, or the child would unwind into the
                // parent's callers and go on as a second parent.
                try {
                    const SelfPlaySummary summary = play_whole_game(own);
                    // The unnamed stream is closed at the end of this statement, so the record is
                    // written out before the process ends.
                    std::ofstream(record_path(seed)) << game_record(summary);
                } catch (const std::exception& failure) {
                    // No record: the game counts as not played.
                    std::fprintf(stderr, "autoplay: seed %u: %s\n", seed, failure.what());
                    std::fflush(stderr);
                }
                // Ends the child here without going back into the loop. _exit runs no exit
                // handlers and flushes no stdio buffers, which is why stderr is flushed by hand
                // above. The status is 0 even after a failure, as the parent goes by the record
                // alone.
                _exit(0);
            }
            if (child < 0) {
                // When no process could be started the seed is kept as an unplayed game, so it
                // still gets its line and counts as failed, and the loop goes on to the next seed.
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
        // A child that was not started by this loop has no seed here and is passed over.
        if (found == running.end()) continue;
        const uint32_t seed = found->second;
        running.erase(found);
        // If the child left no file, the stream reads as empty and the game comes out as unplayed.
        // Removing a file that is not there is no error either, so no case of its own is needed.
        std::ifstream in(record_path(seed));
        std::stringstream record;
        record << in.rdbuf();
        in.close();
        std::filesystem::remove(record_path(seed));
        games.push_back(read_game_record(seed, record.str()));
        // The lines in the order of the seeds, each as soon as every seed before it has ended.
        std::ranges::sort(games, {}, &SeedGame::seed);
        // With first 5, when seed 7 ends before 5 and 6, games[0] is 7 and not 5, so nothing is
        // printed. After 5 ends its line appears, and after 6 ends those of 6 and 7 follow.
        while (printed < games.size() && games[printed].seed == first + printed) {
            for (const std::string& line : games[printed].lines()) std::printf("%s\n", line.c_str());
            std::fflush(stdout);
            ++printed;
        }
    }
    // Unplayed seeds are added without sorting or printing, so some may still be waiting after the
    // last child was read. They are put in order and printed before the summary.
    std::ranges::sort(games, {}, &SeedGame::seed);
    for (; printed < games.size(); ++printed)
        for (const std::string& line : games[printed].lines()) std::printf("%s\n", line.c_str());
    for (const std::string& line : seed_range_summary(games)) std::printf("%s\n", line.c_str());
    return std::ranges::none_of(games, [](const SeedGame& game) { return !game.played || game.failures > 0; });
}

} // namespace qvk::autoplay
