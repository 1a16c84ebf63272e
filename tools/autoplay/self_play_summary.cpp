// The side-turn lines and the summary of a self-played game.
#include "self_play_summary.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <numeric>
#include <sstream>
#include <utility>

#include "model/campaign.h"
#include "model/transport.h"
#include "model/unit.h"

namespace qvk::autoplay {

// Reads the steady clock, which is never set back, so a difference taken across a change of the
// system time stays right and is never negative.
double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string pair_text(const SidePair& pair) { return std::to_string(pair[0]) + "/" + std::to_string(pair[1]); }

// Multiplying by 100.0 first makes the whole sum floating point, so nothing is cut off by integer
// division: 120 of 1400 gives 8.571..., written "8.6 %". A whole of zero gives "0.0 %" instead of
// a division by zero.
std::string percent(int32_t part, int32_t whole)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", whole > 0 ? 100.0 * part / whole : 0.0);
    return text;
}

namespace {

// "Poland 1939-09-29, France 1940-06-15", or "-" for none.
std::string dated_names_text(const std::vector<DatedName>& names)
{
    std::string text;
    // The separator goes in front of each entry but the first. An entry holds at least the space
    // between name and date, so an empty text always means that none has been written yet.
    for (const DatedName& dated : names) text += (text.empty() ? "" : ", ") + dated.name + " " + dated.date;
    return text.empty() ? "-" : text;
}

// Each plan once, at its first start, with how often it started when more than once.
std::string plans_text(const std::vector<DatedName>& starts)
{
    // A vector searched by name rather than a map, so that the plans stay in the order of their
    // first starts. Starts A 1939, B 1940, A 1941 give "A 1939 x2, B 1940".
    std::vector<std::pair<DatedName, int32_t>> plans;
    for (const DatedName& start : starts) {
        const auto known = std::ranges::find_if(plans, [&](const auto& plan) { return plan.first.name == start.name; });
        if (known == plans.end())
            plans.push_back({start, 1});
        else
            ++known->second;
    }
    std::string text;
    for (const auto& [first, times] : plans)
        text += (text.empty() ? "" : ", ") + first.name + " " + first.date +
                (times > 1 ? " x" + std::to_string(times) : "");
    return text.empty() ? "-" : text;
}

// "40 of 160 (25.0 %)"
std::string share_text(int32_t part, int32_t whole)
{
    return std::to_string(part) + " of " + std::to_string(whole) + " (" + percent(part, whole) + ")";
}

} // namespace

// Unsigned arithmetic wraps around by definition, so a large seed or side-turn gives the same
// value on every run. The result rests on the two arguments alone: seed 1 after side-turn 3 gives
// 1000003 + 23757 = 1023760, however the game got there.
uint32_t reseed(uint32_t seed, int32_t side_turn) { return seed * 1000003u + uint32_t(side_turn) * 7919u; }

std::string iso_date(const Date& date)
{
    char text[16];
    // Zero padding keeps the width fixed, so for four-digit years the texts sort as the dates do.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return text;
}

StandingUnits standing_units(const Campaign& campaign)
{
    StandingUnits units;
    for (int32_t x = 0; x < campaign.unit_map.width(); ++x)
        for (int32_t y = 0; y < campaign.unit_map.height(); ++y)
            if (const std::shared_ptr<Unit>& unit = campaign.unit_map.item(x, y)) {
                // A transport at (4, 7) with an army aboard gives two entries at (4, 7): the
                // transport, flagged true, and the army, flagged false. Callers that count units
                // skip the flagged ones. Cargo is looked for one level deep.
                const auto* transport = dynamic_cast<const Transport*>(unit.get());
                units[unit.get()] = {unit, MapPosition(x, y), transport != nullptr};
                if (transport && transport->unit)
                    units[transport->unit.get()] = {transport->unit, MapPosition(x, y), false};
            }
    return units;
}

std::string SideTurn::line() const
{
    std::ostringstream text;
    text << "side-turn " << number << " " << date << " " << (axis ? "Axis" : "Allies") << " towns " << pair_text(towns)
         << " mpp " << pair_text(mpp) << " research " << pair_text(research) << " areas " << pair_text(research_areas)
         << " moved " << moved << " strikes " << strikes << " bought " << bought << " lost " << lost << " wars "
         << wars_begun << " chits " << chits;
    // The ids have no fixed number, so they come last, where they cannot shift the keys before
    // them.
    if (!declared.empty()) {
        text << " declared";
        for (const int32_t id : declared) text << " " << id;
    }
    return text.str();
}

double SelfPlaySummary::mean_side_turn_seconds() const
{
    // A game stopped before its first side-turn would otherwise divide zero by zero and print a
    // value that is no number.
    if (side_turns.empty()) return 0.0;
    // The starting value must be 0.0 and not 0: its type is the type of the running sum, and an
    // int would cut the fraction off after each side-turn.
    return std::accumulate(side_turns.begin(), side_turns.end(), 0.0,
                           [](double sum, const SideTurn& turn) { return sum + turn.seconds; }) /
           double(side_turns.size());
}

double SelfPlaySummary::max_side_turn_seconds() const
{
    double longest = 0.0;
    for (const SideTurn& turn : side_turns) longest = std::max(longest, turn.seconds);
    return longest;
}

// The eight fixed lines come first, then the victory texts, the failures and the war's lines, so
// the line numbers of the fixed part do not depend on how the game went.
std::vector<std::string> SelfPlaySummary::lines() const
{
    char times[96];
    std::snprintf(times, sizeof times, "side-turn-seconds mean %.3f max %.3f", mean_side_turn_seconds(),
                  max_side_turn_seconds());
    char whole[48];
    std::snprintf(whole, sizeof whole, "game-seconds %.1f", seconds);
    std::vector<std::string> out = {"side-turns " + std::to_string(side_turns.size()),
                                    std::string("game-over ") + (game_over ? "yes" : "no"),
                                    "end-date " + end_date,
                                    "winner " + winner + (stalemate ? ", stalemate" : ""),
                                    std::string("past-end-date ") + (past_end_date ? "yes" : "no"),
                                    "failures " + std::to_string(failures.size()),
                                    times,
                                    whole};
    for (const std::string& text : victory_summary) out.push_back("victory " + text);
    for (const std::string& failure : failures) out.push_back("failure " + failure);
    for (const std::string& line : war_lines()) out.push_back(line);
    return out;
}

std::vector<std::string> SelfPlaySummary::war_lines() const
{
    std::string idle = "idle", futile = "futile", minors = "minors at war";
    for (size_t side = 0; side < 2; ++side) {
        const std::string separator = side == 0 ? " " : "; ";
        // The land areas with the most idle units first.
        std::vector<std::pair<std::string, int32_t>> areas(idle_by_area[side].begin(), idle_by_area[side].end());
        // The map hands the areas over by name and the sort is stable, so areas with equal counts
        // stay in alphabetical order: Norway 34, Finland 3, Poland 3. The same game therefore
        // gives the same text.
        std::ranges::stable_sort(areas, std::ranges::greater{}, &std::pair<std::string, int32_t>::second);
        idle += separator + side_names[side] + " " + share_text(idle_units[side], units[side]);
        for (size_t i = 0; i < areas.size(); ++i)
            idle += (i == 0 ? ": " : ", ") + areas[i].first + " " + std::to_string(areas[i].second);
        futile += separator + side_names[side] + " " + share_text(futile_strikes[side], strikes[side]);
        minors += separator + side_names[side] + " ";
        for (size_t i = 0; i < minors_at_war[side].size(); ++i) minors += (i == 0 ? "" : ", ") + minors_at_war[side][i];
        if (minors_at_war[side].empty()) minors += "-";
    }
    // All seven lines are written even when nothing happened: an empty list shows as "-", and a
    // side without units as "0 of 0 (0.0 %)".
    return {"surrendered " + dated_names_text(surrenders),
            "liberated " + dated_names_text(liberations),
            "appeared " + dated_names_text(appearances),
            "plans " + plans_text(plans_started),
            idle,
            futile,
            minors};
}

} // namespace qvk::autoplay
