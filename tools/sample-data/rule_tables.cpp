/*
 * Parses the unit and rule text files into one RuleTables. Lines are first cut into words; unit
 * lines become UnitTypeInfo records, while rule lines stay as rows of words under their [section].
 * Weather zones are built from the rows of their own section, so that pass has to follow the
 * reading of the rules file. The accessors find a section by name, pick a row and convert its
 * words to numbers when asked, and throw std::runtime_error for a missing section or row.
 */
#include "rule_tables.h"

#include "countries.h"

#include <sstream>
#include <stdexcept>

namespace qvk::sample {

namespace {

// The words of a line with its comment cut off and the '|' column separators dropped.
std::vector<std::string> words(std::string line)
{
    // A '|' is dropped only when it stands alone between blanks; "5|6" stays one word. A line that
    // holds just a comment gives an empty vector, which both reading loops skip.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        if (w != "|") out.push_back(w);
    return out;
}

} // namespace

const std::vector<std::vector<std::string>>& RuleTables::section(const std::string& name) const
{
    auto it = sections.find(name);
    if (it == sections.end()) throw std::runtime_error("rules: no section [" + name + "]");
    return it->second;
}

const std::vector<std::string>& RuleTables::row(const std::string& name, size_t index) const
{
    const auto& rows = section(name);
    if (index >= rows.size()) throw std::runtime_error("rules: [" + name + "] has too few rows");
    return rows[index];
}

std::vector<int> RuleTables::integers(const std::string& name, size_t index) const
{
    std::vector<int> out;
    for (const auto& w : row(name, index)) out.push_back(std::stoi(w));
    return out;
}

std::vector<float> RuleTables::reals(const std::string& name, size_t index) const
{
    std::vector<float> out;
    for (const auto& w : row(name, index)) out.push_back(std::stof(w));
    return out;
}

RuleTables read_rule_tables(const std::string& units_path, const std::string& rules_path)
{
    RuleTables t;
    std::istringstream units(read_text_file(units_path));
    int number = 0;
    for (std::string line; std::getline(units, line);) {
        ++number;
        auto w = words(line);
        if (w.empty()) continue;
        // id, the name's words, then 37 numbers.
        if (w.size() < 39) throw std::runtime_error(units_path + ":" + std::to_string(number) + ": too few values");
        UnitTypeInfo u;
        u.id = std::stoi(w[0]);
        // Counting the numbers from the end lets a name have several words: with 40 words the
        // numbers start at index 3, so words 1 and 2 form the name.
        size_t first_number = w.size() - 37;
        for (size_t i = 1; i < first_number; ++i) u.name += (i > 1 ? " " : "") + w[i];
        std::vector<std::string> v(w.begin() + static_cast<long>(first_number), w.end());
        size_t k = 0;
        // Takes the values in file order, so the assignments below must follow the columns: 9
        // single values, 13 combat, 8 attack and 7 defence values use up the 37.
        auto next = [&] { return std::stoi(v[k++]); };
        u.cost = next();
        u.delay = next();
        u.limit = next();
        u.reinforce_cost = next();
        u.elite_reinforce_cost = next();
        u.min_supply = next();
        u.reformable = next();
        u.reformation_cost = next();
        u.reformation_delay = next();
        for (auto& c : u.combat) c = next();
        for (auto& a : u.attack) a = std::stof(v[k++]);
        for (auto& d : u.defence) d = std::stof(v[k++]);
        // Keeps the index in `units` equal to the type id; a gap, a repeat or a swapped line stops
        // the reading.
        if (u.id != static_cast<int>(t.units.size()))
            throw std::runtime_error(units_path + ":" + std::to_string(number) + ": type ids must run 0, 1, 2, ...");
        t.units.push_back(u);
    }
    if (t.units.size() != 22) throw std::runtime_error(units_path + ": expected the 22 unit types 0 to 21");

    std::istringstream rules(read_text_file(rules_path));
    std::string current;
    for (std::string line; std::getline(rules, line);) {
        auto w = words(line);
        if (w.empty()) continue;
        if (w[0].front() == '[') {
            current = w[0].substr(1, w[0].size() - 2);
            // Enters the section even if no row follows, so that section() finds it empty instead
            // of throwing. A header that comes twice adds to the same rows.
            t.sections[current];
            continue;
        }
        if (current.empty()) throw std::runtime_error(rules_path + ": values before the first [section]");
        t.sections[current].push_back(w);
    }
    for (const auto& row : t.section("weather_zones")) {
        // number, the name's words, climate, 40 chances.
        if (row.size() < 43) throw std::runtime_error(rules_path + ": a weather zone needs 40 chances");
        WeatherZoneInfo z;
        z.number = std::stoi(row[0]);
        // Index of the climate, 41 words from the end. In a row of 44 words it is 3, the name is
        // words 1 and 2, and s = 2, c = 5 reads word 3 + 1 + 25 = 29.
        size_t first = row.size() - 41;
        for (size_t i = 1; i < first; ++i) z.name += (i > 1 ? " " : "") + row[i];
        z.climate = std::stoi(row[first]);
        for (int s = 0; s < 4; ++s)
            for (int c = 0; c < 10; ++c)
                z.chances[static_cast<size_t>(s)][static_cast<size_t>(c)] =
                    std::stoi(row[first + 1 + static_cast<size_t>(s * 10 + c)]);
        t.weather_zones.push_back(z);
    }
    return t;
}

} // namespace qvk::sample
