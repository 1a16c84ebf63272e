/*
 * Writes the rule tables as aligned text files and copies the template folders. write_inf_files
 * builds each file as one string, a commented heading followed by a table, and hands it to
 * write_bytes. Values held in UnitTypeInfo go through unit_table, which asks a callback for each
 * cell; sections kept as words go through rows_table, which prints them unchanged. Column titles
 * and row names are given here and matched to the data by position alone, so a change of order in
 * the rules needs the same change here. write_templates works on its own and needs no rules.
 */
#include "text_files.h"

#include "picture.h"

#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace qvk::sample {

namespace {

void write_text(const std::string& path, const std::string& text) { write_bytes(path, text.data(), text.size()); }

// The lines start with ';' and a blank line sets them off from the table. Both texts must be free
// of line breaks, or the rest would lose its ';'.
std::string heading(const std::string& title, const std::string& about)
{
    return "; " + title + "\n; " + about + "\n; Written by the sample-data tool from its rule tables.\n\n";
}

// One table of the unit types: a column of names and the chosen values.
template <typename Value>
std::string unit_table(const RuleTables& rules, const std::vector<std::string>& columns, Value value)
{
    // `value` is called as value(unit, column index) for each title in `columns`, so the number of
    // titles also bounds the index the callback uses on its arrays.
    std::ostringstream s;
    s << std::left << std::setw(4) << "id" << std::setw(22) << "unit";
    for (const auto& c : columns) s << std::right << std::setw(7) << c;
    s << "\n";
    for (const auto& u : rules.units) {
        // setw holds for the next item only and is a least width, while left and right stay in
        // force until changed. A name longer than 22 characters is not cut but pushes its row to
        // the right.
        s << std::left << std::setw(4) << u.id << std::setw(22) << u.name;
        for (size_t i = 0; i < columns.size(); ++i) s << std::right << std::setw(7) << value(u, i);
        s << "\n";
    }
    return s.str();
}

std::string rows_table(const RuleTables& rules, const std::string& section, const std::vector<std::string>& names,
                       const std::vector<std::string>& columns)
{
    std::ostringstream s;
    s << std::left << std::setw(16) << "";
    for (const auto& c : columns) s << std::right << std::setw(7) << c;
    s << "\n";
    // Throws if the section is missing, before any of this file is written; an empty section gives
    // just the title line.
    const auto& rows = rules.section(section);
    for (size_t r = 0; r < rows.size(); ++r) {
        // Rows beyond the given names are labelled by their number from 1, and names beyond the
        // rows are left out.
        s << std::left << std::setw(16) << (r < names.size() ? names[r] : std::to_string(r + 1));
        // The row sets the number of cells, not `columns`, so a longer row runs on without titles.
        for (const auto& v : rows[r]) s << std::right << std::setw(7) << v;
        s << "\n";
    }
    return s.str();
}

} // namespace

void write_inf_files(const std::string& folder, const RuleTables& rules)
{
    auto file = [&folder](const std::string& name, const std::string& text) { write_text(folder + "/" + name, text); };
    // One digit after the point, so whole values show it too: 2 is written as "2.0".
    auto fixed = [](float v) {
        std::ostringstream s;
        s << std::fixed << std::setprecision(1) << v;
        return s.str();
    };

    // The files are written one by one in this order. A missing section therefore throws with the
    // earlier files already in place: without "damage", the first six exist.
    file("build.inf", heading("Build limits", "How many units of each type a major power may have built at once.") +
                          unit_table(rules, {"limit"}, [](const UnitTypeInfo& u, size_t) { return u.limit; }));
    file("cost.inf", heading("Unit costs", "The base price of each unit type in production points (MPP).") +
                         unit_table(rules, {"MPP"}, [](const UnitTypeInfo& u, size_t) { return u.cost; }));
    file("delay.inf", heading("Production delays", "Turns between buying a unit and its arrival.") +
                          unit_table(rules, {"turns"}, [](const UnitTypeInfo& u, size_t) { return u.delay; }));
    // The 15 titles run over two arrays: columns 0 to 7 read attack, and column 8 (sd) reads
    // defence[0], up to column 14 (ud) at defence[6].
    file("combat.inf",
         heading("Combat values", "Attack and defence of each unit type against each target class.") +
             unit_table(
                 rules, {"sa", "ta", "aa", "ba", "na", "ca", "ua", "ra", "sd", "td", "ad", "bd", "nd", "cd", "ud"},
                 [&](const UnitTypeInfo& u, size_t i) { return fixed(i < 8 ? u.attack[i] : u.defence[i - 8]); }));
    // The 13 titles stand in the order of the `combat` array; an extra title would read past its
    // end.
    file("target.inf",
         heading("Target classes and ranges",
                 "tt target class (0 soft, 1 tank, 2 air, 3 bomber, 4 naval, 5 carrier, 6 sub), spotting on land and "
                 "at sea, action points, strike range, strikes, operational range, suppression values.") +
             unit_table(rules, {"tt", "sl", "sn", "ap", "sr", "srk", "opr", "de", "dm", "spla", "spld", "spna", "spnd"},
                        [](const UnitTypeInfo& u, size_t i) { return u.combat[i]; }));
    file("reinforce.inf",
         heading("Reinforcement and reformation",
                 "Percent of a unit's cost per strength point, the elite rate, the least supply, and whether a "
                 "destroyed unit can be formed again, at what cost and delay.") +
             unit_table(rules, {"cost%", "elite%", "supply", "reform", "rcost", "rdelay"},
                        [](const UnitTypeInfo& u, size_t i) {
                            // Gathers the separate fields in the order of the six titles above, so
                            // that the column index can select one.
                            int v[6] = {u.reinforce_cost, u.elite_reinforce_cost, u.min_supply,
                                        u.reformable,     u.reformation_cost,     u.reformation_delay};
                            return v[i];
                        }));
    file("damage.inf",
         heading("Damage", "Strength lost by naval units at sea and resources under attack, by trigger.") +
             rows_table(rules, "damage", {"trigger 1", "trigger 2", "trigger 3"}, {"trig", "min", "max"}));
    // The section is expected to hold a single row with one cost per tile feature; a second row
    // would be labelled "2".
    file("movement.inf", heading("Movement costs", "Action points to enter a tile, by its feature.") +
                             rows_table(rules, "movement_costs", {"cost"},
                                        {"clear", "forest", "marsh", "field", "bocage", "hill", "mount", "oasis",
                                         "desert", "depr", "road", "rail", "river"}));
    file("resource.inf",
         heading("Resources", "Production points per strength point and the highest strength of each resource type.") +
             rows_table(rules, "resources",
                        {"port", "oil", "mine", "village", "city", "capital", "fortification", "fortress"},
                        {"value", "max"}));
    // Row 0 is open ground, then come the terrain features and last the resource types. A row
    // inserted in the rules would shift the names of those after it.
    file("terrain.inf",
         heading("Terrain defence", "Defence bonus against each attacker class and the highest entrenchment, "
                                    "for open ground, each terrain feature and each resource type.") +
             rows_table(rules, "terrain_defence",
                        {"open ground", "river", "forest", "marsh", "field", "bocage", "hill", "mountain", "oasis",
                         "desert", "depression", "port", "oil", "mine", "village", "city", "capital", "fortification",
                         "fortress"},
                        {"tank", "soft", "air", "bomber", "naval", "carrier", "sub", "entr"}));
    // The 18 names follow the row order of the "research" section; a row added at the end without
    // a name here shows as 19.
    file("upgrade.inf",
         heading("Research and upgrades",
                 "Per research area: chit price, highest level, most chits, the gain per level "
                 "for real and whole values, and the progression.") +
             rows_table(rules, "research",
                        {"infantry", "heavy tanks", "jets", "heavy bombers", "gun radar", "long range", "adv. subs",
                         "artillery", "rockets", "anti-tank", "motorization", "anti-sub", "aa radar", "amphibious",
                         "intelligence", "infrastructure", "production", "industry"},
                        {"cost", "max", "chits", "real+", "int+", "prog"}));
}

void write_templates(const std::string& folder, const std::string& source)
{
    namespace fs = std::filesystem;
    for (const char* kind : {"Events", "AI"}) {
        // Creates the target folder along with missing parents and does nothing if it is there, so
        // the tool can run again on the same folder.
        fs::create_directories(fs::path(folder) / kind);
        // Only files directly in the source folder are copied, and subfolders are passed over.
        // Files of the same name are replaced, where copy_file would otherwise throw; others in
        // the target stay. A missing source folder throws std::filesystem::filesystem_error.
        for (const auto& entry : fs::directory_iterator(fs::path(source) / kind))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), fs::path(folder) / kind / entry.path().filename(),
                              fs::copy_options::overwrite_existing);
    }
}

} // namespace qvk::sample
